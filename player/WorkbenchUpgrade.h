#pragma once

#include <cstdint>

namespace planetbot {

/// A weapon upgrade the workbench offers for the rest of the level.
enum class WorkbenchUpgrade : int32_t {
  PrimaryRicochet = 0,
  PrimaryCritical = 1,
  MissileArea = 2,
  MissileSplit = 3,
  MissileConfuse = 4,
  ShotgunChill = 5,
  ShotgunFinishingTouch = 6,
};

}  // namespace planetbot
