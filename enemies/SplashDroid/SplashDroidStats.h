#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The splash droid ("Config/Enemies/SplashDroidStats") and its smoke cloud.
class SplashDroidStats : public EnemyStats {
 public:
  float AttackDistance = 3.5f;        ///< ground metres within which (in sight) it starts its attack
  int32_t SplashBaseDamage = 5;       ///< one smoke tick before scaling
  float SplashDamageRadius = 4.5f;    ///< metres
  float SplashDamageInterval = 0.5f;  ///< seconds between two ticks
  float SplashWarmup = 0.5f;          ///< seconds from the cloud's creation to its first tick
  float SplashDuration = 3.5f;        ///< seconds the cloud hurts
  float SplashCooldown = 1;           ///< seconds from the end of the damage to the cloud's removal

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetSplashDamage() const { return EnemyScaler::Scale(static_cast<float>(SplashBaseDamage)); }

  static void Describe(pb::Fields<SplashDroidStats>& f) {
    DescribeStats(f);
    f.Field("AttackDistance", &SplashDroidStats::AttackDistance)
        .Field("SplashBaseDamage", &SplashDroidStats::SplashBaseDamage)
        .Field("SplashDamageRadius", &SplashDroidStats::SplashDamageRadius)
        .Field("SplashDamageInterval", &SplashDroidStats::SplashDamageInterval)
        .Field("SplashWarmup", &SplashDroidStats::SplashWarmup)
        .Field("SplashDuration", &SplashDroidStats::SplashDuration)
        .Field("SplashCooldown", &SplashDroidStats::SplashCooldown);
  }
};

}  // namespace planetbot
