#pragma once

#include "platform/core/Reflection.h"

namespace planetbot {

/// The robot's tuning record: one configuration asset ("Config/PlayerStats") shared by the
/// robot's components and the in-level interface. The damage numbers come from the run
/// loadout's hit points and attack, read at every call, so a new loadout is seen at once.
struct PlayerStats {
  float KnockbackCooldown = 0.5f;           ///< seconds of standstill after a knockback push, >= 0
  float KnockbackSpeed = 10;                ///< units per second of the push, >= 0
  float KnockbackDuration = 0.5f;           ///< seconds of the push, >= 0
  float JetpackFlightTime = 3.5f;           ///< seconds of sustained flight, > 0
  float IncreasedJetpackFlightTime = 4.5f;  ///< seconds of flight with ReduceJetpackOverheating, > 0
  float JetpackTakeOffTime = 1.5f;          ///< seconds of the take-off window after the delay, >= 0
  float JetpackSpeed = 5.75f;               ///< units per second of horizontal flight, >= 0
  float SteeringLerp = 1.25f;               ///< steering blend rate per second, >= 0
  float JetpackAngularSpeed = 250;          ///< degrees per second of turn in flight, >= 0
  float TakeOffForce = 13;                  ///< units per second upwards at take-off, >= 0
  float TakeOffDelay = 0.25f;               ///< seconds before the take-off kick, >= 0
  float RespawnDamagePercent = 0.2f;        ///< fraction of the maximum hit points a respawn costs, 0 .. 1
  float JetpackMaxHeight = 3;               ///< units; no upward movement at or above it
  /// Take off by itself at ledges instead of waiting for the jetpack button.
  bool AutoTakeOff = false;
  float RunSpeed = 6.25f;                   ///< units per second on foot, >= 0
  float RunAngularSpeed = 1200;             ///< degrees per second of turn on foot and during knockback, >= 0
  float FirePlatformDamagePercent = 0.05f;  ///< fraction of the maximum hit points per burn tick, 0 .. 1
  float FirePlatformDamageInterval = 0.5f;  ///< seconds between burn ticks, > 0
  float PrimaryDamageOfAtk = 0.25f;         ///< blaster damage per attack point, >= 0
  float MinPrimaryRange = 12;  ///< units of primary target acquisition; ricochet search radius, >= 0
  float MaxPrimaryRange = 13;  ///< units at which a held primary target is dropped, >= MinPrimaryRange
  float MinPrimaryUpdateDistance =
      0.5f;                           ///< units a new target must be closer by to replace the held one, >= 0
  float PrimaryAimTime = 0.25f;       ///< seconds of aim delay after the joystick is released, >= 0
  float PrimaryRoundsPerSecond = 5;   ///< blaster shots per second, > 0
  float PrimaryProjectileSpeed = 25;  ///< units per second, > 0
  float PrimaryDispersion = 4;        ///< degrees of random spread, >= 0
  float PrimaryKnockbackForce = 0.09f;       ///< units of knockback of a blaster hit, >= 0
  float CriticalHitChill = 0.5f;             ///< seconds of chill of a critical blaster hit, >= 0
  float MissileRange = 16;                   ///< units of missile target range and arc height reference, > 0
  float MissileCooldownTime = 0.75f;         ///< seconds of blaster pause after a missile launch, >= 0
  float MissileReloadTime = 10;              ///< seconds of missile button reload, > 0
  float ReducedMissileReloadTime = 8;        ///< seconds of reload with DecreaseRocketLauncherReloadTime, > 0
  float MissileDamageOfAtk = 7.5f;           ///< missile damage per attack point, >= 0
  float MissileSplitDamageModifier = 0.75f;  ///< damage factor with the split upgrade, >= 0
  float MissileSingleKnockback = 0.5f;       ///< units of knockback of a single missile, >= 0
  float MissileSplitKnockback = 0.25f;       ///< units of knockback with the split upgrade, >= 0
  float MissileDamageRadius = 1.5f;          ///< units of blast radius, >= 0
  float MissileAreaRadius = 3;               ///< units of storm radius, >= 0
  float MissileAreaWarmup = 1;               ///< seconds of storm warm-up, >= 0
  float MissileAreaActive = 6;               ///< seconds the storm is active, >= 0
  float MissileAreaExtended = 7;             ///< seconds active with IncreaseDurationOfElectricStorm, >= 0
  float MissileAreaCooldown = 3;             ///< seconds before the ended storm is removed, >= 0
  float MissileAreaDamageOfAtk = 0.35f;      ///< storm damage per tick per attack point, >= 0
  float MissileAreaBossDamageOfAtk = 0.175f;  ///< storm damage per tick to bosses per attack point, >= 0
  float MissileAreaDamageInterval = 0.5f;     ///< seconds between storm ticks, > 0
  float MissileSpeed = 14;                    ///< units per second along the missile's path, > 0
  float MissileBarrelRadius = 5;              ///< units within which a missile pushes barrels, >= 0
  float MissileBarrelKnockback = 1;           ///< units of push given to those barrels, >= 0
  float ShotgunRange = 12;                    ///< units of cone blast reach, > 0
  float ShotgunAngle = 70;                    ///< degrees of the cone's half angle, 0 .. 180
  float ShotgunReloadTime = 5;                ///< seconds of blast button reload, > 0
  float ReducedShotgunReloadTime = 4;       ///< seconds of reload with DecreaseLightningBlastReloadTime, > 0
  float MinShotgunDamageOfAtk = 1.85f;      ///< blast damage per attack point at the edge of the range, >= 0
  float MaxShotgunDamageOfAtk = 7.5f;       ///< blast damage per attack point at point blank, >= 0
  float MinShotgunKnockbackForce = 1;       ///< units of knockback at the edge, >= 0
  float MaxShotgunKnockbackForce = 6;       ///< units of knockback at point blank, >= 0
  float MinShotgunChill = 3;                ///< seconds of chill at the edge (chill upgrade), >= 0
  float MaxShotgunChill = 6;                ///< seconds of chill at point blank, >= 0
  float BossShotgunChillMultiplier = 0.5f;  ///< chill factor for bosses, >= 0
  float ShotgunCooldownTime = 0.5f;         ///< seconds of blaster pause after a blast, >= 0

  /// The run loadout's hit points.
  int GetPlayerHp() const;
  float GetResapwnDamage() const;
  float GetFirePlatformDamage() const;
  float GetPrimaryDamage() const;
  float GetMissileDamage(bool split) const;
  float GetMissileAreaDamage(bool boss) const;
  float GetMinShotgunDamage() const;
  float GetMaxShotgunDamage() const;

  static void Describe(pb::Fields<PlayerStats>& f) {
    f.Field("KnockbackCooldown", &PlayerStats::KnockbackCooldown)
        .Field("KnockbackSpeed", &PlayerStats::KnockbackSpeed)
        .Field("KnockbackDuration", &PlayerStats::KnockbackDuration)
        .Field("JetpackFlightTime", &PlayerStats::JetpackFlightTime)
        .Field("IncreasedJetpackFlightTime", &PlayerStats::IncreasedJetpackFlightTime)
        .Field("JetpackTakeOffTime", &PlayerStats::JetpackTakeOffTime)
        .Field("JetpackSpeed", &PlayerStats::JetpackSpeed)
        .Field("SteeringLerp", &PlayerStats::SteeringLerp)
        .Field("JetpackAngularSpeed", &PlayerStats::JetpackAngularSpeed)
        .Field("TakeOffForce", &PlayerStats::TakeOffForce)
        .Field("TakeOffDelay", &PlayerStats::TakeOffDelay)
        .Field("RespawnDamagePercent", &PlayerStats::RespawnDamagePercent)
        .Field("JetpackMaxHeight", &PlayerStats::JetpackMaxHeight)
        .Field("AutoTakeOff", &PlayerStats::AutoTakeOff)
        .Field("RunSpeed", &PlayerStats::RunSpeed)
        .Field("RunAngularSpeed", &PlayerStats::RunAngularSpeed)
        .Field("FirePlatformDamagePercent", &PlayerStats::FirePlatformDamagePercent)
        .Field("FirePlatformDamageInterval", &PlayerStats::FirePlatformDamageInterval)
        .Field("PrimaryDamageOfAtk", &PlayerStats::PrimaryDamageOfAtk)
        .Field("MinPrimaryRange", &PlayerStats::MinPrimaryRange)
        .Field("MaxPrimaryRange", &PlayerStats::MaxPrimaryRange)
        .Field("MinPrimaryUpdateDistance", &PlayerStats::MinPrimaryUpdateDistance)
        .Field("PrimaryAimTime", &PlayerStats::PrimaryAimTime)
        .Field("PrimaryRoundsPerSecond", &PlayerStats::PrimaryRoundsPerSecond)
        .Field("PrimaryProjectileSpeed", &PlayerStats::PrimaryProjectileSpeed)
        .Field("PrimaryDispersion", &PlayerStats::PrimaryDispersion)
        .Field("PrimaryKnockbackForce", &PlayerStats::PrimaryKnockbackForce)
        .Field("CriticalHitChill", &PlayerStats::CriticalHitChill)
        .Field("MissileRange", &PlayerStats::MissileRange)
        .Field("MissileCooldownTime", &PlayerStats::MissileCooldownTime)
        .Field("MissileReloadTime", &PlayerStats::MissileReloadTime)
        .Field("ReducedMissileReloadTime", &PlayerStats::ReducedMissileReloadTime)
        .Field("MissileDamageOfAtk", &PlayerStats::MissileDamageOfAtk)
        .Field("MissileSplitDamageModifier", &PlayerStats::MissileSplitDamageModifier)
        .Field("MissileSingleKnockback", &PlayerStats::MissileSingleKnockback)
        .Field("MissileSplitKnockback", &PlayerStats::MissileSplitKnockback)
        .Field("MissileDamageRadius", &PlayerStats::MissileDamageRadius)
        .Field("MissileAreaRadius", &PlayerStats::MissileAreaRadius)
        .Field("MissileAreaWarmup", &PlayerStats::MissileAreaWarmup)
        .Field("MissileAreaActive", &PlayerStats::MissileAreaActive)
        .Field("MissileAreaExtended", &PlayerStats::MissileAreaExtended)
        .Field("MissileAreaCooldown", &PlayerStats::MissileAreaCooldown)
        .Field("MissileAreaDamageOfAtk", &PlayerStats::MissileAreaDamageOfAtk)
        .Field("MissileAreaBossDamageOfAtk", &PlayerStats::MissileAreaBossDamageOfAtk)
        .Field("MissileAreaDamageInterval", &PlayerStats::MissileAreaDamageInterval)
        .Field("MissileSpeed", &PlayerStats::MissileSpeed)
        .Field("MissileBarrelRadius", &PlayerStats::MissileBarrelRadius)
        .Field("MissileBarrelKnockback", &PlayerStats::MissileBarrelKnockback)
        .Field("ShotgunRange", &PlayerStats::ShotgunRange)
        .Field("ShotgunAngle", &PlayerStats::ShotgunAngle)
        .Field("ShotgunReloadTime", &PlayerStats::ShotgunReloadTime)
        .Field("ReducedShotgunReloadTime", &PlayerStats::ReducedShotgunReloadTime)
        .Field("MinShotgunDamageOfAtk", &PlayerStats::MinShotgunDamageOfAtk)
        .Field("MaxShotgunDamageOfAtk", &PlayerStats::MaxShotgunDamageOfAtk)
        .Field("MinShotgunKnockbackForce", &PlayerStats::MinShotgunKnockbackForce)
        .Field("MaxShotgunKnockbackForce", &PlayerStats::MaxShotgunKnockbackForce)
        .Field("MinShotgunChill", &PlayerStats::MinShotgunChill)
        .Field("MaxShotgunChill", &PlayerStats::MaxShotgunChill)
        .Field("BossShotgunChillMultiplier", &PlayerStats::BossShotgunChillMultiplier)
        .Field("ShotgunCooldownTime", &PlayerStats::ShotgunCooldownTime);
  }
};

}  // namespace planetbot
