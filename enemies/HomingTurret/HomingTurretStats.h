#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The homing turret ("Config/Enemies/HomingTurretStats"): sweeps, tracks within its range and
/// fires homing missiles. It turns its bone at `ChaseAngularSpeed`.
class HomingTurretStats : public EnemyStats {
 public:
  int32_t BaseDamage = 30;                    ///< missile damage before scaling
  bool AttackBeforeActivation = false;        ///< takes the robot as target from its first run
  float Range = 20;                           ///< straight-line metres within which it engages
  float AimTime = 0.25f;                      ///< seconds from the shoot state's start to the launch
  float ShootTime = 0.5f;                     ///< seconds the shoot state lasts after the launch
  float CooldownTime = 1.5f;                  ///< seconds before the next shoot state (plus `ShootTime`)
  float KnockbackAngularSpeed = 10;           ///< degrees a second the bone spins while pushed
  float KnockbackCooldown = 0.5f;             ///< shortest stay in the knockback state, seconds
  float ProjectileSpeed = 7.5f;               ///< metres a second
  float ProjectileAngularSpeed = 60;          ///< missile turning at launch, degrees a second
  float ProjectileMaxAngle = 90;              ///< turn from the launch heading beyond which turning fades
  float ProjectileAngularDeceleration = 120;  ///< fade of the turning, degrees a second squared
  float AggroCooldownTime = 1.3f;             ///< cooldown while enemies are aggressive

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Turret; }
  float PatrolAngularSpeed() const override { return 25; }
  float ConfuseAngularSpeed() const override { return 150; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }
  float GetCooldownTime() const { return EnemyScaler::AggroNow() ? AggroCooldownTime : CooldownTime; }

  static void Describe(pb::Fields<HomingTurretStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &HomingTurretStats::BaseDamage)
        .Field("AttackBeforeActivation", &HomingTurretStats::AttackBeforeActivation)
        .Field("Range", &HomingTurretStats::Range)
        .Field("AimTime", &HomingTurretStats::AimTime)
        .Field("ShootTime", &HomingTurretStats::ShootTime)
        .Field("CooldownTime", &HomingTurretStats::CooldownTime)
        .Field("KnockbackAngularSpeed", &HomingTurretStats::KnockbackAngularSpeed)
        .Field("KnockbackCooldown", &HomingTurretStats::KnockbackCooldown)
        .Field("ProjectileSpeed", &HomingTurretStats::ProjectileSpeed)
        .Field("ProjectileAngularSpeed", &HomingTurretStats::ProjectileAngularSpeed)
        .Field("ProjectileMaxAngle", &HomingTurretStats::ProjectileMaxAngle)
        .Field("ProjectileAngularDeceleration", &HomingTurretStats::ProjectileAngularDeceleration)
        .Field("AggroCooldownTime", &HomingTurretStats::AggroCooldownTime);
  }
};

}  // namespace planetbot
