#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The tesla coil minion ("Config/Enemies/TeslaCoilMinionStats"): closes in, waits for its
/// turn, shocks the robot back and recoils.
class TeslaCoilMinionStats : public EnemyStats {
 public:
  int32_t BaseDamage = 15;      ///< shock damage before scaling
  float ChaseDistance = 2;      ///< ground metres within which (in sight) it stops and aims
  float AttackRange = 3;        ///< ground metres within which it stays in the attack and the shock hits
  float AttackCooldown = 1.5f;  ///< seconds of pause in the chase after each attack
  float RecoilVelocity = 2.5f;  ///< metres of the recoil push
  float RecoilSpeed = 35;       ///< metres a second of the recoil push

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Minion; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<TeslaCoilMinionStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &TeslaCoilMinionStats::BaseDamage)
        .Field("ChaseDistance", &TeslaCoilMinionStats::ChaseDistance)
        .Field("AttackRange", &TeslaCoilMinionStats::AttackRange)
        .Field("AttackCooldown", &TeslaCoilMinionStats::AttackCooldown)
        .Field("RecoilVelocity", &TeslaCoilMinionStats::RecoilVelocity)
        .Field("RecoilSpeed", &TeslaCoilMinionStats::RecoilSpeed);
  }
};

}  // namespace planetbot
