/*
 * Turns purchase receipts into signed JSON and back, with the signing key read from the
 * environment or a file. Sign and Verify both go through SignatureOf, so the two sides agree only
 * while its message layout and the key stay the same. FromJson checks the form of a receipt but
 * not its signature; that takes a separate Verify with a loaded key. Malformed input yields an
 * empty optional or false, while a failure inside OpenSSL throws.
 */
#include "platform/core/PurchaseReceipt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

namespace pb {

namespace {

constexpr size_t MaxIdLength = 128;
constexpr size_t MaxKeyFileBytes = 1024;

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

std::string Hex(const unsigned char* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // The high four bits come first: byte 0xa7 gives digits[10] and digits[7], so "a7".
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

// Upper-case digits are refused because Verify compares the text byte for byte with the lower-case
// output of Hex.
bool IsSignatureText(std::string_view text) {
  if (text.size() != 64) return false;
  for (char ch : text)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  return true;
}

}  // namespace

std::optional<ReceiptKey> ReceiptKey::FromHex(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  // A character other than white space exists here, so the second search cannot fail. For " ab\n"
  // the first is at 1 and the last at 2, which keeps 2 characters.
  text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  if (text.size() < 64 || text.size() > 256 || text.size() % 2 != 0) return std::nullopt;
  ReceiptKey key;
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    key._bytes.push_back(static_cast<unsigned char>(high * 16 + low));
  }
  return key;
}

std::optional<ReceiptKey> ReceiptKey::Load(const std::filesystem::path& file) {
  // A variable that is set and not empty decides alone: if its value is no key, the file is not
  // tried.
  if (const char* value = std::getenv(EnvironmentVariable); value && *value) {
    if (auto key = FromHex(value)) return key;
    Log::Error(std::string("The receipt key in ") + EnvironmentVariable +
               " is not 64 to 256 hex digits; it is ignored.");
    return std::nullopt;
  }
  const std::filesystem::path path = file.empty() ? DataDirectory::Get() / FileName : file;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The spare byte lets an oversized file show: reading stops at 1025 bytes, and the size check
  // below refuses anything over 1024, even if the part read would parse.
  std::string text(MaxKeyFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (auto key = FromHex(text); key && text.size() <= MaxKeyFileBytes) return key;
  Log::Error("The receipt key file " + path.string() + " does not hold 64 to 256 hex digits; it is ignored.");
  return std::nullopt;
}

nlohmann::json PurchaseReceipt::ToJson() const {
  return {{"playerId", PlayerId},
          {"productId", ProductId},
          {"transactionId", TransactionId},
          {"time", Time},
          {"signature", Signature}};
}

std::optional<PurchaseReceipt> PurchaseReceipt::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  auto text = [&](const char* name) -> std::optional<std::string> {
    auto it = json.find(name);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  auto player = text("playerId"), product = text("productId"), transaction = text("transactionId"),
       signature = text("signature");
  auto time = json.find("time");
  if (!player || !product || !transaction || !signature || time == json.end()) return std::nullopt;
  if (!IsId(*player) || !IsId(*product) || !IsId(*transaction) || !IsSignatureText(*signature))
    return std::nullopt;
  // The unsigned test comes before the conversion to int64_t, which cannot hold values above
  // INT64_MAX. A time written as 5.0 is a float to the JSON library and is refused.
  if (!time->is_number_integer() || (time->is_number_unsigned() && time->get<uint64_t>() > INT64_MAX) ||
      time->get<int64_t>() < 0)
    return std::nullopt;
  return PurchaseReceipt{*player, *product, *transaction, time->get<int64_t>(), *signature};
}

bool PurchaseReceipt::IsId(std::string_view text) {
  if (text.empty() || text.size() > MaxIdLength) return false;
  for (char ch : text)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '-' ||
          ch == '_' || ch == '.'))
      return false;
  return true;
}

std::string PurchaseReceipt::NewTransactionId() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("The system's random source gave no bytes for a transaction id.");
  return Hex(bytes.data(), bytes.size());
}

std::string PurchaseReceipt::SignatureOf(const ReceiptKey& key) const {
  // The ids hold no line breaks (IsId), so the four fields cannot run into each other.
  const std::string message = "planetbot-receipt-1\n" + PlayerId + "\n" + ProductId + "\n" + TransactionId +
                              "\n" + std::to_string(Time);
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  // SHA-256 gives 32 bytes, which Hex turns into the 64 characters IsSignatureText asks for.
  if (!HMAC(EVP_sha256(), key.Bytes().data(), static_cast<int>(key.Bytes().size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length) ||
      length != 32)
    throw std::runtime_error("HMAC-SHA256 of a purchase receipt failed.");
  return Hex(mac.data(), length);
}

// Changing one of the four signed fields afterwards makes Verify fail until Sign is called again.
void PurchaseReceipt::Sign(const ReceiptKey& key) {
  Signature = SignatureOf(key);
}

bool PurchaseReceipt::Verify(const ReceiptKey& key) const {
  // This also bounds the comparison below: Signature is known to hold 64 characters, as many as
  // expected.
  if (!IsSignatureText(Signature)) return false;
  const std::string expected = SignatureOf(key);
  return CRYPTO_memcmp(expected.data(), Signature.data(), expected.size()) == 0;
}

}  // namespace pb
