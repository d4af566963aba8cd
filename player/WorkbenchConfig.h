#pragma once

#include "platform/core/Reflection.h"

namespace planetbot {

/// The workbench upgrades' tuning record (content "Config/WorkbenchConfig"): the values the
/// enemies read when the cone blast chills them and a missile confuses them.
struct WorkbenchConfig {
  float MissileConfuseDuration = 5;         ///< seconds an enemy stays confused, >= 0
  float MissileBossConfuseDuration = 2.5f;  ///< seconds a boss stays confused, >= 0
  float ShotgunChillSpeedModifier = 0.6f;   ///< speed factor of a chilled enemy, > 0
  float ShotgunChillDamageModifier = 1.5f;  ///< damage factor on a chilled enemy, >= 0

  static void Describe(pb::Fields<WorkbenchConfig>& f) {
    f.Field("MissileConfuseDuration", &WorkbenchConfig::MissileConfuseDuration)
        .Field("MissileBossConfuseDuration", &WorkbenchConfig::MissileBossConfuseDuration)
        .Field("ShotgunChillSpeedModifier", &WorkbenchConfig::ShotgunChillSpeedModifier)
        .Field("ShotgunChillDamageModifier", &WorkbenchConfig::ShotgunChillDamageModifier);
  }
};

}  // namespace planetbot
