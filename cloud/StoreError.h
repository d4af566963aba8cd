#pragma once

#include <stdexcept>
#include <string>

namespace planetbot::cloud {

/// The profile store cannot be opened, read or written. The message names the database file
/// and what SQLite said.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace planetbot::cloud
