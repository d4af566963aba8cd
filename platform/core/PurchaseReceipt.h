#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pb {

/// The secret an in-app store signs its receipts with and the server checks them with. It is a
/// setting, never part of the program: 64 or more hex digits (at least 32 bytes) in the
/// environment variable `PLANETBOT_RECEIPT_KEY`, or else in a file (by default "receipt_key"
/// in the data directory), which should be readable by its owner only.
class ReceiptKey {
 public:
  static constexpr const char* EnvironmentVariable = "PLANETBOT_RECEIPT_KEY";
  static constexpr const char* FileName = "receipt_key";

  /// The key of hex text (surrounding white space ignored); empty when it is not 64 to 256 hex
  /// digits of an even count.
  static std::optional<ReceiptKey> FromHex(std::string_view text);
  /// The environment's key, else the one in `file` (empty: "receipt_key" in the data
  /// directory); empty when neither holds one. A file or variable that holds no valid key is
  /// reported in the log (never with its content).
  static std::optional<ReceiptKey> Load(const std::filesystem::path& file = {});

  const std::vector<unsigned char>& Bytes() const { return _bytes; }

 private:
  std::vector<unsigned char> _bytes;
};

/// A store's proof of one completed purchase: whose it is, what was bought, the store's unique
/// transaction id and when, signed with HMAC-SHA256 over those four fields.
///
/// On the wire: {"playerId", "productId", "transactionId", "time", "signature"}. Ids are 1 to
/// 128 characters of letters, digits, '-', '_' and '.', the time whole UTC seconds from 0, the
/// signature 64 lower-case hex digits.
struct PurchaseReceipt {
  std::string PlayerId;
  std::string ProductId;
  std::string TransactionId;
  int64_t Time = 0;  ///< UTC seconds since the epoch
  std::string Signature;

  nlohmann::json ToJson() const;
  /// Empty when `json` is not such an object.
  static std::optional<PurchaseReceipt> FromJson(const nlohmann::json& json);

  /// Sets `Signature` for the four fields under `key`.
  void Sign(const ReceiptKey& key);
  /// The signature was made with `key` over exactly these fields (compared in constant time).
  bool Verify(const ReceiptKey& key) const;

  /// An id as a receipt may carry it.
  static bool IsId(std::string_view text);
  /// 32 lower-case hex digits from the system's random source.
  static std::string NewTransactionId();

 private:
  std::string SignatureOf(const ReceiptKey& key) const;
};

}  // namespace pb
