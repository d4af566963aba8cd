#pragma once

#include <cstdint>

namespace planetbot {

/// The weapon upgrades the workbench offers; analytics record them by name.
enum class WorkbenchUpgrade : int32_t {
  PrimaryRicochet = 0,
  PrimaryCritical = 1,
  MissileArea = 2,
  MissileSplit = 3,
  MissileConfuse = 4,
  ShotgunChill = 5,
  ShotgunFinishingTouch = 6
};

/// The upgrade's name ("PrimaryRicochet", ...); a value outside the enumeration raises a
/// not-implemented error.
const char* WorkbenchUpgradeName(WorkbenchUpgrade upgrade);

}  // namespace planetbot
