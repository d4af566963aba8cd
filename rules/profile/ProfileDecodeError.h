#pragma once

#include <stdexcept>
#include <string>

namespace planetbot {

/// A cloud answer or a command list that does not have the wire format. The message names
/// the member at fault ("DailyShop.Items[2].Quantity").
class ProfileDecodeError : public std::runtime_error {
 public:
  explicit ProfileDecodeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace planetbot
