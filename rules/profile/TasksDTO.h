#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/profile/TaskDTO.h"

namespace planetbot {

struct TasksDTO {
  bool Unlocked = false;
  int64_t SecondsToExpire = 0;  ///< seconds when the profile was sent
  std::vector<std::shared_ptr<TaskDTO>> Items;
};

}  // namespace planetbot
