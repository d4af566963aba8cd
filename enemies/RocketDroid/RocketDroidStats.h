#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The rocket droid ("Config/Enemies/RocketDroidStats"): stands, faces its target and lobs
/// missiles around it. It turns at `ChaseAngularSpeed`; it has no aggressive variants.
class RocketDroidStats : public EnemyStats {
 public:
  float MinCooldown = 1.25f;          ///< shortest pause between two launches, seconds
  float MaxCooldown = 1.75f;          ///< longest pause between two launches, seconds
  float AttackDelay = 0.5f;           ///< seconds from the shoot state's start to the earliest launch
  float AttackDuration = 0.5f;        ///< seconds the shoot state lasts after the launch
  int32_t MissileBaseDamage = 25;     ///< missile damage before scaling
  float MissileSpeed = 7;             ///< metres a second, handed to the launcher
  float MissileDamageRadius = 1.75f;  ///< metres of the missile's blast
  float MissileDispersion = 3;        ///< radius of the disc about the target where missiles land

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetMissileDamage() const { return EnemyScaler::Scale(static_cast<float>(MissileBaseDamage)); }

  static void Describe(pb::Fields<RocketDroidStats>& f) {
    DescribeStats(f);
    f.Field("MinCooldown", &RocketDroidStats::MinCooldown)
        .Field("MaxCooldown", &RocketDroidStats::MaxCooldown)
        .Field("AttackDelay", &RocketDroidStats::AttackDelay)
        .Field("AttackDuration", &RocketDroidStats::AttackDuration)
        .Field("MissileBaseDamage", &RocketDroidStats::MissileBaseDamage)
        .Field("MissileSpeed", &RocketDroidStats::MissileSpeed)
        .Field("MissileDamageRadius", &RocketDroidStats::MissileDamageRadius)
        .Field("MissileDispersion", &RocketDroidStats::MissileDispersion);
  }
};

}  // namespace planetbot
