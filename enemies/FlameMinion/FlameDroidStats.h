#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The flame droid ("Config/Enemies/FlameDroidStats"): runs up, marks its cone while it aims,
/// then burns whatever robot stands in it. Its flame area reads the same stats.
class FlameDroidStats : public EnemyStats {
 public:
  float AttackDistance = 4;     ///< ground metres within which (in sight) it stops to aim
  float AimTime = 1.5f;         ///< seconds the cone marker shows before the flames
  float AttackTime = 2;         ///< seconds of flames
  float CooldownTime = 2;       ///< seconds after the flames before the next aim may start
  int32_t BaseDamage = 6;       ///< one flame tick before scaling
  float DamageAngle = 30;       ///< full opening of the damage cone, degrees
  float DamageRadius = 7;       ///< metres the flames reach
  float DamageInterval = 0.5f;  ///< seconds between two ticks
  float DamageDelay = 0.2f;     ///< seconds from the start of the flames to the first tick
  float AggroAimTime = 1.2f;    ///< aim seconds while enemies are aggressive

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }
  float GetAimTime() const { return EnemyScaler::AggroNow() ? AggroAimTime : AimTime; }

  template <class T>
  static void DescribeFlame(pb::Fields<T>& f) {
    DescribeStats(f);
    f.template Field<float>("AttackDistance", &T::AttackDistance)
        .template Field<float>("AimTime", &T::AimTime)
        .template Field<float>("AttackTime", &T::AttackTime)
        .template Field<float>("CooldownTime", &T::CooldownTime)
        .template Field<int32_t>("BaseDamage", &T::BaseDamage)
        .template Field<float>("DamageAngle", &T::DamageAngle)
        .template Field<float>("DamageRadius", &T::DamageRadius)
        .template Field<float>("DamageInterval", &T::DamageInterval)
        .template Field<float>("DamageDelay", &T::DamageDelay)
        .template Field<float>("AggroAimTime", &T::AggroAimTime);
  }
  static void Describe(pb::Fields<FlameDroidStats>& f) { DescribeFlame(f); }
};

/// The flame minion ("Config/Enemies/FlameMinionStats"): the flame droid's record as a minion.
class FlameMinionStats : public FlameDroidStats {
 public:
  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Minion; }
  static void Describe(pb::Fields<FlameMinionStats>& f) { DescribeFlame(f); }
};

}  // namespace planetbot
