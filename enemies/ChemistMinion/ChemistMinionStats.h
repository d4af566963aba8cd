#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The chemist minion ("Config/Enemies/ChemistMinionStats"): waits for its turn, aims, dashes
/// and blows itself up.
class ChemistMinionStats : public EnemyStats {
 public:
  float AimTime = 1.8f;           ///< seconds of aiming before the dash
  float AttackDelay = 0.35f;      ///< seconds from the start of the attack to the dash
  float AttackDistance = 6;       ///< ground metres within which (in sight) it queues for a turn
  float AttackAcceleration = 50;  ///< metres a second squared
  int32_t BaseDamage = 60;        ///< blast damage at the centre before scaling
  float DamageRadius = 2.5f;      ///< metres
  float AggroAimTime = 0.8f;
  float AggroAttackDelay = 0.175f;

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Minion; }
  float GetAimTime() const { return EnemyScaler::AggroNow() ? AggroAimTime : AimTime; }
  float GetAttackDelay() const { return EnemyScaler::AggroNow() ? AggroAttackDelay : AttackDelay; }
  float GetExplodeDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<ChemistMinionStats>& f) {
    DescribeStats(f);
    f.Field("AimTime", &ChemistMinionStats::AimTime)
        .Field("AttackDelay", &ChemistMinionStats::AttackDelay)
        .Field("AttackDistance", &ChemistMinionStats::AttackDistance)
        .Field("AttackAcceleration", &ChemistMinionStats::AttackAcceleration)
        .Field("BaseDamage", &ChemistMinionStats::BaseDamage)
        .Field("DamageRadius", &ChemistMinionStats::DamageRadius)
        .Field("AggroAimTime", &ChemistMinionStats::AggroAimTime)
        .Field("AggroAttackDelay", &ChemistMinionStats::AggroAttackDelay);
  }
};

}  // namespace planetbot
