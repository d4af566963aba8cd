#pragma once

#include <cstdint>

namespace planetbot {

/// Statistics of one finished level, from which the cloud function advances daily tasks.
struct TaskProgressDTO {
  int32_t Kill = 0;
  int32_t Missile = 0;
  int32_t Shotgun = 0;
  bool Workbench = false;
  bool Hard = false;
  bool Boss = false;
};

}  // namespace planetbot
