#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The melee droid ("Config/Enemies/MeleeDroidStats"): chases the robot, takes its turn from
/// the robot's melee turn manager once near, and strikes at its clip's hit instant.
class MeleeDroidStats : public EnemyStats {
 public:
  int32_t BaseDamage = 30;           ///< strike damage before scaling, >= 0
  float StartAttackDistance = 3.5f;  ///< ground metres within which (in sight) the chase turns to the attack
  float StopAttackDistance = 4.5f;   ///< ground metres beyond which (or out of sight) it chases again
  float AttackRange = 2;             ///< ground metres within which the strike hits
  float AggroChaseSpeed = 5.625f;
  float AggroChaseAngularSpeed = 375;

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetChaseSpeed() const override { return EnemyScaler::AggroNow() ? AggroChaseSpeed : ChaseSpeed; }
  float GetChaseAngularSpeed() const override {
    return EnemyScaler::AggroNow() ? AggroChaseAngularSpeed : ChaseAngularSpeed;
  }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<MeleeDroidStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &MeleeDroidStats::BaseDamage)
        .Field("StartAttackDistance", &MeleeDroidStats::StartAttackDistance)
        .Field("StopAttackDistance", &MeleeDroidStats::StopAttackDistance)
        .Field("AttackRange", &MeleeDroidStats::AttackRange)
        .Field("AggroChaseSpeed", &MeleeDroidStats::AggroChaseSpeed)
        .Field("AggroChaseAngularSpeed", &MeleeDroidStats::AggroChaseAngularSpeed);
  }
};

}  // namespace planetbot
