#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace planetbot::cloud {

/// A session token: 256 random bits, handed to the client as 64 lower-case hex digits.
/// The store keeps only its SHA-256 hash, so a copy of the database signs nobody in.
class SessionToken {
 public:
  using Hash = std::array<uint8_t, 32>;

  /// A new token from the system's cryptographic random source.
  static std::string Generate();
  /// A new player id (128 random bits as hex); not a secret.
  static std::string GeneratePlayerId();
  /// The hash of a well-formed token; empty for any text that is not one.
  static std::optional<Hash> HashOf(std::string_view token);
  static bool IsWellFormed(std::string_view token);
};

}  // namespace planetbot::cloud
