#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// What the kinds that aim, dash and blow themselves up read; each kind's stats derive from
/// it with their own defaults.
class SelfDestructStats : public EnemyStats {
 public:
  float AimTime = 2;                ///< seconds of aiming before the dash
  float AttackDelay = 0.35f;        ///< seconds from the start of the attack to the dash
  float AttackDistance = 6;         ///< ground metres within which (in sight) it stops to aim
  float AttackAcceleration = 50;    ///< dash acceleration, metres a second squared
  int32_t BaseDamage = 80;          ///< blast damage at zero distance, before scaling
  float DamageRadius = 5;           ///< metres of its own blast
  float AggroAimTime = 1.6f;        ///< aim seconds while enemies are aggressive
  float AggroAttackDelay = 0.175f;  ///< attack delay while enemies are aggressive

  float GetAimTime() const { return EnemyScaler::AggroNow() ? AggroAimTime : AimTime; }
  float GetAttackDelay() const { return EnemyScaler::AggroNow() ? AggroAttackDelay : AttackDelay; }
  float GetExplodeDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  /// The base fields and these, for each kind's own description.
  template <class T>
  static void DescribeSelfDestruct(pb::Fields<T>& f) {
    DescribeStats(f);
    f.template Field<float>("AimTime", &T::AimTime)
        .template Field<float>("AttackDelay", &T::AttackDelay)
        .template Field<float>("AttackDistance", &T::AttackDistance)
        .template Field<float>("AttackAcceleration", &T::AttackAcceleration)
        .template Field<int32_t>("BaseDamage", &T::BaseDamage)
        .template Field<float>("DamageRadius", &T::DamageRadius)
        .template Field<float>("AggroAimTime", &T::AggroAimTime)
        .template Field<float>("AggroAttackDelay", &T::AggroAttackDelay);
  }
};

}  // namespace planetbot
