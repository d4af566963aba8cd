#pragma once

#include <cstdint>

namespace planetbot {

/// The gear effects that item ranks unlock; content writes them as integers.
enum class UniqueEffect : int32_t {
  None = 0,
  ReduceProjectileDamage = 1,
  IncreaseDropRateOfCoins = 2,
  IncreaseDamageOfLightningBlast = 3,
  IncreaseChanceOfRicochet = 4,
  IncreaseDurationOfElectricStorm = 5,
  IncreaseDropRateOfTechParts = 6,
  IncreaseDamageOfRockets = 7,
  IncreaseDefenseInFrio = 8,
  IncreaseDefenseWhenStationary = 9,
  IncreaseDurationOfRocketConfuse = 10,
  ReduceJetpackOverheating = 11,
  TripleRockets = 12,
  IncreaseLightningStunDamage = 13,
  DecreaseLightningBlastReloadTime = 14,
  ReduceFireDamage = 15,
  DecreaseRocketLauncherReloadTime = 16,
};

}  // namespace planetbot
