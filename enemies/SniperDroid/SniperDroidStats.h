#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The sniper droid ("Config/Enemies/SniperDroidStats", the laser sniper's
/// "Config/Enemies/SniperDroidLaserStats"): walks to a far firing spot, aims along its line and
/// fires one fast shot or burns a laser; a shorter aim and shot delay while aggressive.
class SniperDroidStats : public EnemyStats {
 public:
  int32_t BaseDamage = 15;           ///< damage of one shot or one laser touch before scaling, >= 0
  float ProjectileSpeed = 60;        ///< metres per second
  float AimTime = 1.5f;              ///< seconds the aim line shows before the attack
  float AttackDelay = 0.25f;         ///< seconds from entering the attack to firing
  float AttackTime = 1.2f;           ///< seconds the attack lasts (the shot's clip, or the burn)
  float CooldownTime = 0.5f;         ///< seconds after the attack before the next aim
  float StartAttackDistance = 20;    ///< ground metres within which (in sight) a spot is a firing spot
  float StopAttackDistance = 25;     ///< ground metres beyond which (or out of sight) aiming stops
  float KnockbackCooldown = 1.25f;   ///< seconds a knockback lasts at least
  bool ContinuousLaser = false;      ///< burn a laser instead of firing a shot
  float LaserRange = 18.5f;          ///< metres
  float LaserDamageInterval = 0.5f;  ///< seconds between two laser touches
  float AggroAimTime = 1.2f;
  float AggroAttackDelay = 0.175f;  ///< the shot's delay only: the laser keeps `AttackDelay`

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }
  float GetAimTime() const { return EnemyScaler::AggroNow() ? AggroAimTime : AimTime; }
  float GetAttackDelay() const { return EnemyScaler::AggroNow() ? AggroAttackDelay : AttackDelay; }

  static void Describe(pb::Fields<SniperDroidStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &SniperDroidStats::BaseDamage)
        .Field("ProjectileSpeed", &SniperDroidStats::ProjectileSpeed)
        .Field("AimTime", &SniperDroidStats::AimTime)
        .Field("AttackDelay", &SniperDroidStats::AttackDelay)
        .Field("AttackTime", &SniperDroidStats::AttackTime)
        .Field("CooldownTime", &SniperDroidStats::CooldownTime)
        .Field("StartAttackDistance", &SniperDroidStats::StartAttackDistance)
        .Field("StopAttackDistance", &SniperDroidStats::StopAttackDistance)
        .Field("KnockbackCooldown", &SniperDroidStats::KnockbackCooldown)
        .Field("ContinuousLaser", &SniperDroidStats::ContinuousLaser)
        .Field("LaserRange", &SniperDroidStats::LaserRange)
        .Field("LaserDamageInterval", &SniperDroidStats::LaserDamageInterval)
        .Field("AggroAimTime", &SniperDroidStats::AggroAimTime)
        .Field("AggroAttackDelay", &SniperDroidStats::AggroAttackDelay);
  }
};

}  // namespace planetbot
