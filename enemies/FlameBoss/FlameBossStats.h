#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The flame boss ("Config/Enemies/FlameBossStats"): volleys of lobbed flame barrels and a
/// chase with spinning fire jets, in turn.
class FlameBossStats : public EnemyStats {
 public:
  planetbot::EnemyType Type = planetbot::EnemyType::Boss;
  int32_t MinBarrelCount = 2;              ///< fewest barrels of a volley
  int32_t MaxBarrelCount = 3;              ///< most barrels of a volley (inclusive)
  float BarrelSpeed = 7;                   ///< metres a second
  float TimeBetweenBarrels = 0.75f;        ///< seconds
  float BarrelMinDistance = 2;             ///< nearest landing distance from the robot
  float BarrelMaxDistance = 5;             ///< farthest landing distance from the robot
  float MinDistanceBetweenBarrels = 5;     ///< between the landing points of one volley
  float BarrelExplodeTime = 2.5f;          ///< fuse seconds after landing
  int32_t BarrelBaseDamage = 500;          ///< blast damage at the centre before scaling
  float BarrelDamageRadius = 3.5f;         ///< metres
  float FlameAttackDelay = 1;              ///< seconds from the flame attack's start to the fire
  float FlameAttackDuration = 4.5f;        ///< seconds the fire burns
  float FlameAttackRotationSpeed = 150;    ///< body turn, degrees a second
  int32_t FlameAttackBaseDamage = 30;      ///< one fire tick before scaling
  float FlameAttackDamageInterval = 0.4f;  ///< seconds between fire ticks
  float KnockbackModifier = 0.75f;
  float KnockbackCooldown = 1;

  planetbot::EnemyType EnemyType() const override { return Type; }
  float GetBarrelDamage() const { return EnemyScaler::Scale(static_cast<float>(BarrelBaseDamage)); }
  float GetFlameAttackDamage() const { return EnemyScaler::Scale(static_cast<float>(FlameAttackBaseDamage)); }

  static void Describe(pb::Fields<FlameBossStats>& f) {
    DescribeStats(f);
    f.Field("Type", &FlameBossStats::Type)
        .Field("MinBarrelCount", &FlameBossStats::MinBarrelCount)
        .Field("MaxBarrelCount", &FlameBossStats::MaxBarrelCount)
        .Field("BarrelSpeed", &FlameBossStats::BarrelSpeed)
        .Field("TimeBetweenBarrels", &FlameBossStats::TimeBetweenBarrels)
        .Field("BarrelMinDistance", &FlameBossStats::BarrelMinDistance)
        .Field("BarrelMaxDistance", &FlameBossStats::BarrelMaxDistance)
        .Field("MinDistanceBetweenBarrels", &FlameBossStats::MinDistanceBetweenBarrels)
        .Field("BarrelExplodeTime", &FlameBossStats::BarrelExplodeTime)
        .Field("BarrelBaseDamage", &FlameBossStats::BarrelBaseDamage)
        .Field("BarrelDamageRadius", &FlameBossStats::BarrelDamageRadius)
        .Field("FlameAttackDelay", &FlameBossStats::FlameAttackDelay)
        .Field("FlameAttackDuration", &FlameBossStats::FlameAttackDuration)
        .Field("FlameAttackRotationSpeed", &FlameBossStats::FlameAttackRotationSpeed)
        .Field("FlameAttackBaseDamage", &FlameBossStats::FlameAttackBaseDamage)
        .Field("FlameAttackDamageInterval", &FlameBossStats::FlameAttackDamageInterval)
        .Field("KnockbackModifier", &FlameBossStats::KnockbackModifier)
        .Field("KnockbackCooldown", &FlameBossStats::KnockbackCooldown);
  }
};

}  // namespace planetbot
