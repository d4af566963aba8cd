#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pb {

/// The kept session token: one file of its own, readable and writable by its owner only
/// (0600), replaced atomically. The token is a secret, so no message of this class carries it.
class SessionTokenFile {
 public:
  /// "session_token" in the data directory.
  static std::filesystem::path DefaultPath();

  explicit SessionTokenFile(std::filesystem::path path) : _path(std::move(path)) {}

  /// The kept token; empty when there is none or the file does not hold a plausible one.
  std::optional<std::string> Read() const;
  /// Keeps `token`; false (and a logged error) when the file cannot be written.
  bool Write(const std::string& token) const;
  void Delete() const;
  const std::filesystem::path& Path() const { return _path; }

  /// Printable ASCII without spaces, 1 to 512 characters.
  static bool IsPlausible(const std::string& token);

 private:
  std::filesystem::path _path;
};

}  // namespace pb
