#pragma once

#include "enemies/common/SelfDestructStats.h"

namespace planetbot {

/// The explosive droid ("Config/Enemies/ExplosiveDroidStats"): aims, dashes and blows itself
/// up; its burst pieces read the same stats.
class ExplosiveDroidStats : public SelfDestructStats {
 public:
  float BombKnockback = 0.1f;      ///< metres a burst piece pushes an enemy
  float BombDamagePercent = 0.5f;  ///< burst piece damage as a fraction of the blast's
  float BombDamageRadius = 2.5f;   ///< metres of a burst piece's blast

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetBombDamage() const { return GetExplodeDamage() * BombDamagePercent; }

  static void Describe(pb::Fields<ExplosiveDroidStats>& f) {
    DescribeSelfDestruct(f);
    f.Field("BombKnockback", &ExplosiveDroidStats::BombKnockback)
        .Field("BombDamagePercent", &ExplosiveDroidStats::BombDamagePercent)
        .Field("BombDamageRadius", &ExplosiveDroidStats::BombDamageRadius);
  }
};

}  // namespace planetbot
