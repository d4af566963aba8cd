#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The charge minion ("Config/Enemies/ChargeMinionStats"): waits for its turn, aims, charges
/// in a straight line and bounces off the robot and the edges.
class ChargeMinionStats : public EnemyStats {
 public:
  planetbot::EnemyType Type = planetbot::EnemyType::Minion;
  float AimTime = 1.5f;                 ///< seconds of aiming before the charge
  float AttackDelay = 0.35f;            ///< seconds from the start of the attack to the run
  float AttackDistance = 7.5f;          ///< ground metres within which (in sight) it queues for a turn
  float AttackAcceleration = 50;        ///< metres a second squared
  float AttackDeceleration = 100;       ///< braking after the charge point, metres a second squared
  float AttackCooldown = 5;             ///< seconds from an aim's start before the next may aim
  float BounceMinSpeed = 20;            ///< lowest starting speed of a bounce
  float BounceDeceleration = 150;       ///< metres a second squared
  float BounceAngularCoefficient = 35;  ///< spin while bouncing, degrees per metre a second
  int32_t BaseDamage = 20;              ///< charge damage before scaling
  float AggroAimTime = 0.6f;
  float AggroAttackDelay = 0.175f;

  planetbot::EnemyType EnemyType() const override { return Type; }
  float GetAimTime() const { return EnemyScaler::AggroNow() ? AggroAimTime : AimTime; }
  float GetAttackDelay() const { return EnemyScaler::AggroNow() ? AggroAttackDelay : AttackDelay; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<ChargeMinionStats>& f) {
    DescribeStats(f);
    f.Field("Type", &ChargeMinionStats::Type)
        .Field("AimTime", &ChargeMinionStats::AimTime)
        .Field("AttackDelay", &ChargeMinionStats::AttackDelay)
        .Field("AttackDistance", &ChargeMinionStats::AttackDistance)
        .Field("AttackAcceleration", &ChargeMinionStats::AttackAcceleration)
        .Field("AttackDeceleration", &ChargeMinionStats::AttackDeceleration)
        .Field("AttackCooldown", &ChargeMinionStats::AttackCooldown)
        .Field("BounceMinSpeed", &ChargeMinionStats::BounceMinSpeed)
        .Field("BounceDeceleration", &ChargeMinionStats::BounceDeceleration)
        .Field("BounceAngularCoefficient", &ChargeMinionStats::BounceAngularCoefficient)
        .Field("BaseDamage", &ChargeMinionStats::BaseDamage)
        .Field("AggroAimTime", &ChargeMinionStats::AggroAimTime)
        .Field("AggroAttackDelay", &ChargeMinionStats::AggroAttackDelay);
  }
};

}  // namespace planetbot
