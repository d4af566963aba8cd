#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The training droid ("Config/Enemies/TrainingDroidStats"): walks up to the robot and
/// strikes it at the hit instant of its attack clip.
class TrainingDroidStats : public EnemyStats {
 public:
  int32_t Damage = 10;          ///< hit points per strike before scaling, >= 0
  float AttackRange = 2;        ///< metres on the ground from which it strikes, > 0
  float AttackAngle = 30;       ///< degrees off its facing within which it strikes
  float AttackCooldown = 1.2f;  ///< seconds from one strike to the next, >= 0

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(Damage)); }

  static void Describe(pb::Fields<TrainingDroidStats>& f) {
    DescribeStats(f);
    f.Field("Damage", &TrainingDroidStats::Damage)
        .Field("AttackRange", &TrainingDroidStats::AttackRange)
        .Field("AttackAngle", &TrainingDroidStats::AttackAngle)
        .Field("AttackCooldown", &TrainingDroidStats::AttackCooldown);
  }
};

}  // namespace planetbot
