#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/profile/BatchCommandType.h"
#include "rules/profile/TaskProgressDTO.h"

namespace planetbot {

/// One player command on the wire. An empty `Id` travels as null (the unset text).
struct BatchCommandDTO {
  BatchCommandType Type = BatchCommandType::UPGRADE;
  std::string Id;  ///< gear type key, product id, task id or level number, per type
  int32_t Param1 = 0;
  int32_t Param2 = 0;
  int32_t Param3 = 0;
  bool Flag = false;
  std::optional<TaskProgressDTO> Progress;  ///< set only by VICTORY and DEFEAT
};

}  // namespace planetbot
