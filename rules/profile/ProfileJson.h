#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "rules/profile/BatchCommandDTO.h"
#include "rules/profile/PlayerDataDTO.h"
#include "rules/profile/ProfileDecodeError.h"

namespace planetbot {

/// The JSON wire format of the cloud function: the command list it is sent and the profile
/// it answers with. Member names are the field names; `long` fields are 64-bit; the command
/// type travels as its integer; empty text travels as null and null text reads as empty.
///
/// Decoding is all or nothing: a missing member, a null record or list, a wrong type or a
/// value out of range throws `ProfileDecodeError` and no profile comes out. Members the
/// format does not know are ignored, so the backend may add fields before the client reads
/// them.
class ProfileJson {
 public:
  static nlohmann::json EncodeCommand(const BatchCommandDTO& command);
  /// The value of the call's "commands" argument, in queue order.
  static nlohmann::json EncodeCommands(const std::vector<BatchCommandDTO>& commands);
  static BatchCommandDTO DecodeCommand(const nlohmann::json& json);
  static std::vector<BatchCommandDTO> DecodeCommands(const nlohmann::json& json);

  static nlohmann::json EncodeProfile(const PlayerDataDTO& profile);
  static std::shared_ptr<PlayerDataDTO> DecodeProfile(const nlohmann::json& json);
  /// Parses the text first; text that is not JSON is a decode error as well.
  static std::shared_ptr<PlayerDataDTO> DecodeProfileText(std::string_view text);
};

}  // namespace planetbot
