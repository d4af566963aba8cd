#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The explosive droid ("Config/Enemies/ExplosiveDroidStats"): aims, dashes and blows itself
/// up; its burst pieces read the same stats.
class ExplosiveDroidStats : public EnemyStats {
 public:
  float AimTime = 2;                ///< seconds of aiming before the dash
  float AttackDelay = 0.35f;        ///< seconds from the start of the attack to the dash
  float AttackDistance = 6;         ///< ground metres within which (in sight) it stops to aim
  float AttackAcceleration = 50;    ///< dash acceleration, metres a second squared
  int32_t BaseDamage = 80;          ///< blast damage at zero distance, before scaling
  float DamageRadius = 5;           ///< metres of the droid's own blast
  float BombKnockback = 0.1f;       ///< metres a burst piece pushes an enemy
  float BombDamagePercent = 0.5f;   ///< burst piece damage as a fraction of the blast's
  float BombDamageRadius = 2.5f;    ///< metres of a burst piece's blast
  float AggroAimTime = 1.6f;        ///< aim seconds while enemies are aggressive
  float AggroAttackDelay = 0.175f;  ///< attack delay while enemies are aggressive

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetAimTime() const { return EnemyScaler::AggroNow() ? AggroAimTime : AimTime; }
  float GetAttackDelay() const { return EnemyScaler::AggroNow() ? AggroAttackDelay : AttackDelay; }
  float GetExplodeDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }
  float GetBombDamage() const { return GetExplodeDamage() * BombDamagePercent; }

  static void Describe(pb::Fields<ExplosiveDroidStats>& f) {
    DescribeStats(f);
    f.Field("AimTime", &ExplosiveDroidStats::AimTime)
        .Field("AttackDelay", &ExplosiveDroidStats::AttackDelay)
        .Field("AttackDistance", &ExplosiveDroidStats::AttackDistance)
        .Field("AttackAcceleration", &ExplosiveDroidStats::AttackAcceleration)
        .Field("BaseDamage", &ExplosiveDroidStats::BaseDamage)
        .Field("DamageRadius", &ExplosiveDroidStats::DamageRadius)
        .Field("BombKnockback", &ExplosiveDroidStats::BombKnockback)
        .Field("BombDamagePercent", &ExplosiveDroidStats::BombDamagePercent)
        .Field("BombDamageRadius", &ExplosiveDroidStats::BombDamageRadius)
        .Field("AggroAimTime", &ExplosiveDroidStats::AggroAimTime)
        .Field("AggroAttackDelay", &ExplosiveDroidStats::AggroAttackDelay);
  }
};

}  // namespace planetbot
