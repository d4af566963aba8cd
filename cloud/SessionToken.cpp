/*
 * Draws tokens and player ids from OpenSSL's random generator as lower-case hex, and turns a
 * presented token into the digest the store looks up, after checking its form.
 */
#include "cloud/SessionToken.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace planetbot::cloud {

namespace {

std::string RandomHex(size_t bytes) {
  std::array<unsigned char, 32> buffer{};
  // The size check comes first, so a request beyond the 32-byte buffer throws before anything is
  // written.
  if (bytes > buffer.size() || RAND_bytes(buffer.data(), static_cast<int>(bytes)) != 1)
    throw std::runtime_error("The system's random source gave no bytes for a session token.");
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes * 2);
  for (size_t i = 0; i < bytes; ++i) {
    // The high half of the byte comes first: 0xA7 becomes "a7".
    out += digits[buffer[i] >> 4];
    out += digits[buffer[i] & 15];
  }
  return out;
}

}  // namespace

std::string SessionToken::Generate() {
  return RandomHex(32);
}

std::string SessionToken::GeneratePlayerId() {
  return RandomHex(16);
}

bool SessionToken::IsWellFormed(std::string_view token) {
  if (token.size() != 64) return false;
  for (char ch : token)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  return true;
}

std::optional<SessionToken::Hash> SessionToken::HashOf(std::string_view token) {
  if (!IsWellFormed(token)) return std::nullopt;
  Hash hash{};
  unsigned int length = 0;
  // The digest covers the 64 hex characters, not the 32 bytes they spell.
  if (EVP_Digest(token.data(), token.size(), hash.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != hash.size())
    throw std::runtime_error("SHA-256 of a session token failed.");
  return hash;
}

}  // namespace planetbot::cloud
