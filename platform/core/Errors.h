#pragma once

#include <stdexcept>
#include <string>

namespace pb {

/// Raised when a caller uses an object in a state that does not allow the call.
/// The message is a full sentence meant for the log.
class InvalidOperationError : public std::logic_error {
 public:
  explicit InvalidOperationError(const std::string& message) : std::logic_error(message) {}
};

/// Raised when a caller passes an argument outside what the operation accepts.
class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message) : std::invalid_argument(message) {}
};

/// Raised when content (a scene, a template, a configuration asset) is missing or broken.
/// The message names the file and, where known, the object and field.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

/// Raised for a value a switch does not know (an enumeration value outside its list).
class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("") {}
};

}  // namespace pb
