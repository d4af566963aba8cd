#pragma once

#include "platform/core/Reflection.h"

namespace planetbot {

/// The medpack ("Config/Level/LootHealthStats").
struct LootHealthStats {
  float RestoreHPPercent = 0.075f;  ///< fraction (0..1) of the robot's maximum hit points restored

  static void Describe(pb::Fields<LootHealthStats>& f) {
    f.Field("RestoreHPPercent", &LootHealthStats::RestoreHPPercent);
  }
};

}  // namespace planetbot
