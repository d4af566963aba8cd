#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The missile boss ("Config/Enemies/MissileBossStats"): charges along its aim line and
/// missile barrages in turn, single missiles while its reinforcements live.
class MissileBossStats : public EnemyStats {
 public:
  int32_t ChargeBaseDamage = 40;
  float ChargeAimTime = 0.75f;         ///< seconds the aim line shows before the charge
  float ChargeAcceleration = 90;       ///< metres a second squared
  float ChargeDeceleration = 75;       ///< metres a second squared of the braking
  float ChargeAttackDelay = 0.35f;     ///< seconds from entering the charge to moving
  float ChargeAttackStopTime = 0.5f;   ///< seconds the boss stands after the charge
  float ChargeAttackCooldown = 0.75f;  ///< idle seconds after a charge
  int32_t HeavyMissileCount = 6;
  float HeavyMissileCooldown = 0.75f;           ///< seconds between barrage missiles
  float HeavyMissileLandingRadius = 4.5f;       ///< metres around the robot
  float HeavyMissileLandingMinDistance = 1.5f;  ///< metres between the points of a barrage
  float HeavyMissileAttackCooldown = 1.25f;     ///< idle seconds after a barrage
  float LightMissileCooldown = 2.5f;            ///< seconds between single missiles
  float LightMissileDispersion = 3;             ///< metres of random offset around the robot
  float LightMissileAttackDelay = 2;            ///< seconds before the first single missile
  float LightMissileAttackCooldown = 1.25f;     ///< idle seconds after the single missiles
  float MissileSpeed = 7;                       ///< metres a second
  int32_t MissileBaseDamage = 25;
  float MissileDamageRadius = 1.75f;
  float KnockbackModifier = 0.75f;  ///< factor on the pushes the boss takes
  float AggroMissileSpeed = 8;
  float AggroChargeAimTime = 0.6f;
  float AggroChargeAttackDelay = 0.175f;
  float AggroHeavyMissileCooldown = 1;

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Boss; }

  float GetMissileSpeed() const { return EnemyScaler::AggroNow() ? AggroMissileSpeed : MissileSpeed; }
  float GetChargeAimTime() const { return EnemyScaler::AggroNow() ? AggroChargeAimTime : ChargeAimTime; }
  float GetChargeAttackDelay() const {
    return EnemyScaler::AggroNow() ? AggroChargeAttackDelay : ChargeAttackDelay;
  }
  float GetHeavyMissileCooldown() const {
    return EnemyScaler::AggroNow() ? AggroHeavyMissileCooldown : HeavyMissileCooldown;
  }
  float GetChargeDamage() const { return EnemyScaler::Scale(static_cast<float>(ChargeBaseDamage)); }
  float GetMissileDamage() const { return EnemyScaler::Scale(static_cast<float>(MissileBaseDamage)); }

  static void Describe(pb::Fields<MissileBossStats>& f) {
    DescribeStats(f);
    f.Field("ChargeBaseDamage", &MissileBossStats::ChargeBaseDamage)
        .Field("ChargeAimTime", &MissileBossStats::ChargeAimTime)
        .Field("ChargeAcceleration", &MissileBossStats::ChargeAcceleration)
        .Field("ChargeDeceleration", &MissileBossStats::ChargeDeceleration)
        .Field("ChargeAttackDelay", &MissileBossStats::ChargeAttackDelay)
        .Field("ChargeAttackStopTime", &MissileBossStats::ChargeAttackStopTime)
        .Field("ChargeAttackCooldown", &MissileBossStats::ChargeAttackCooldown)
        .Field("HeavyMissileCount", &MissileBossStats::HeavyMissileCount)
        .Field("HeavyMissileCooldown", &MissileBossStats::HeavyMissileCooldown)
        .Field("HeavyMissileLandingRadius", &MissileBossStats::HeavyMissileLandingRadius)
        .Field("HeavyMissileLandingMinDistance", &MissileBossStats::HeavyMissileLandingMinDistance)
        .Field("HeavyMissileAttackCooldown", &MissileBossStats::HeavyMissileAttackCooldown)
        .Field("LightMissileCooldown", &MissileBossStats::LightMissileCooldown)
        .Field("LightMissileDispersion", &MissileBossStats::LightMissileDispersion)
        .Field("LightMissileAttackDelay", &MissileBossStats::LightMissileAttackDelay)
        .Field("LightMissileAttackCooldown", &MissileBossStats::LightMissileAttackCooldown)
        .Field("MissileSpeed", &MissileBossStats::MissileSpeed)
        .Field("MissileBaseDamage", &MissileBossStats::MissileBaseDamage)
        .Field("MissileDamageRadius", &MissileBossStats::MissileDamageRadius)
        .Field("KnockbackModifier", &MissileBossStats::KnockbackModifier)
        .Field("AggroMissileSpeed", &MissileBossStats::AggroMissileSpeed)
        .Field("AggroChargeAimTime", &MissileBossStats::AggroChargeAimTime)
        .Field("AggroChargeAttackDelay", &MissileBossStats::AggroChargeAttackDelay)
        .Field("AggroHeavyMissileCooldown", &MissileBossStats::AggroHeavyMissileCooldown);
  }
};

}  // namespace planetbot
