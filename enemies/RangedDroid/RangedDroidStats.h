#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The ranged droid ("Config/Enemies/RangedDroidStats", the fan droid's
/// "Config/Enemies/RangedDroidFanStats"): walks to a firing spot and fires single shots, or
/// fans of shots, on a cooldown; faster shots and a shorter cooldown while aggressive.
class RangedDroidStats : public EnemyStats {
 public:
  int32_t BaseDamage = 30;           ///< damage of one shot before scaling, >= 0
  float StartAttackDistance = 3.5f;  ///< ground metres within which (in sight) a spot is a firing spot
  float StopAttackDistance = 4.5f;   ///< ground metres beyond which (or out of sight) it walks again
  float CooldownTime = 1.75f;        ///< seconds between volleys
  float ProjectileSpeed = 7;         ///< metres per second
  bool AttackVersion2 = false;       ///< a fan instead of one shot
  float SpreadAngle = 15;            ///< degrees between neighbouring shots of a fan
  int32_t ProjectileCount = 3;       ///< shots in a fan; none at 0 or less
  float AggroProjectileSpeed = 8.75f;
  float AggroCooldownTime = 1.4f;

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }
  float GetProjectileSpeed() const {
    return EnemyScaler::AggroNow() ? AggroProjectileSpeed : ProjectileSpeed;
  }
  float GetCooldownTime() const { return EnemyScaler::AggroNow() ? AggroCooldownTime : CooldownTime; }

  static void Describe(pb::Fields<RangedDroidStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &RangedDroidStats::BaseDamage)
        .Field("StartAttackDistance", &RangedDroidStats::StartAttackDistance)
        .Field("StopAttackDistance", &RangedDroidStats::StopAttackDistance)
        .Field("CooldownTime", &RangedDroidStats::CooldownTime)
        .Field("ProjectileSpeed", &RangedDroidStats::ProjectileSpeed)
        .Field("AttackVersion2", &RangedDroidStats::AttackVersion2)
        .Field("SpreadAngle", &RangedDroidStats::SpreadAngle)
        .Field("ProjectileCount", &RangedDroidStats::ProjectileCount)
        .Field("AggroProjectileSpeed", &RangedDroidStats::AggroProjectileSpeed)
        .Field("AggroCooldownTime", &RangedDroidStats::AggroCooldownTime);
  }
};

}  // namespace planetbot
