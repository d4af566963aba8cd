#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The ranged minion ("Config/Enemies/RangedMinionStats"): walks to a firing spot, aims for a
/// random while and fires single shots on a cooldown. It has no aggressive variants.
class RangedMinionStats : public EnemyStats {
 public:
  int32_t BaseDamage = 5;          ///< damage of one shot before scaling, >= 0
  float MinAimTime = 0.15f;        ///< seconds, >= 0
  float MaxAimTime = 0.75f;        ///< seconds, >= the shortest
  float StartAttackDistance = 12;  ///< ground metres within which (in sight) a spot is a firing spot
  float StopAttackDistance = 13;   ///< ground metres beyond which (or out of sight) it walks again
  float CooldownTime = 1.5f;       ///< seconds between shots
  float ProjectileSpeed = 8;       ///< metres per second

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Minion; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<RangedMinionStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &RangedMinionStats::BaseDamage)
        .Field("MinAimTime", &RangedMinionStats::MinAimTime)
        .Field("MaxAimTime", &RangedMinionStats::MaxAimTime)
        .Field("StartAttackDistance", &RangedMinionStats::StartAttackDistance)
        .Field("StopAttackDistance", &RangedMinionStats::StopAttackDistance)
        .Field("CooldownTime", &RangedMinionStats::CooldownTime)
        .Field("ProjectileSpeed", &RangedMinionStats::ProjectileSpeed);
  }
};

}  // namespace planetbot
