#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The tesla coil boss ("Config/Enemies/TeslaCoilBossStats"): fans of lightning bolts along
/// the ground, storms summoned onto the robot, a strike when it is close and a chase after a
/// few attacks. No field has an aggressive variant.
class TeslaCoilBossStats : public EnemyStats {
 public:
  float ChaseTime = 3.5f;            ///< seconds of the longest chase
  float ChaseDistance = 8;           ///< metres (3D) that end a chase; beyond them one may start
  int32_t BoltCount = 3;             ///< bolts of a fan, >= 1
  int32_t BoltAngle = 90;            ///< degrees, width of the fan
  float BoltMinSpeed = 6;            ///< metres a second
  float BoltMaxSpeed = 9;            ///< metres a second, >= the slowest
  float BoltMinFrequency = 0.35f;    ///< radians of wiggle per metre
  float BoltMaxFrequency = 0.65f;    ///< radians of wiggle per metre, >= the lowest
  float BoltMinAmplitude = 1;        ///< metres of sideways wiggle
  float BoltMaxAmplitude = 1.5f;     ///< metres of sideways wiggle, >= the smallest
  float Shoot1Cooldown = 2.5f;       ///< seconds from the fire trigger back to idle
  int32_t BoltBaseDamage = 30;       ///< a bolt before scaling
  int32_t StormCount = 1;            ///< storms of one summoning
  float TimeBetweenStorms = 0.75f;   ///< seconds before the first storm and between storms
  float StormRadius = 2;             ///< metres
  float StormLifetime = 3.5f;        ///< seconds a storm deals damage
  float StormAimTime = 0.75f;        ///< seconds from a storm's appearance to its first tick
  float StormDispersion = 1.5f;      ///< metres, radius of a storm's random offset around the robot
  float Shoot2Cooldown = 1.5f;       ///< seconds from the last storm back to idle
  int32_t StormBaseDamage = 30;      ///< one storm tick before scaling
  float StormDamageInterval = 0.5f;  ///< seconds between storm ticks
  float MeleeBaseDamage = 35;        ///< the strike before scaling
  float MeleeDistance = 5.5f;        ///< metres (3D) to the robot that choose the strike
  float MeleeRange = 7.5f;           ///< metres, radius of the strike
  float MeleeCooldown = 1.5f;        ///< seconds the strike lasts
  float MeleeDelay = 0.65f;          ///< seconds; kept for the content, the behaviour does not read it
  float KnockbackModifier = 0.75f;   ///< factor on the pushes the boss takes
  float KnockbackCooldown = 1;       ///< seconds a push lasts at least

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Boss; }
  float GetBoltDamage() const { return EnemyScaler::Scale(static_cast<float>(BoltBaseDamage)); }
  float GetStormDamage() const { return EnemyScaler::Scale(static_cast<float>(StormBaseDamage)); }
  float GetMeleeDamage() const { return EnemyScaler::Scale(MeleeBaseDamage); }

  static void Describe(pb::Fields<TeslaCoilBossStats>& f) {
    DescribeStats(f);
    f.Field("ChaseTime", &TeslaCoilBossStats::ChaseTime)
        .Field("ChaseDistance", &TeslaCoilBossStats::ChaseDistance)
        .Field("BoltCount", &TeslaCoilBossStats::BoltCount)
        .Field("BoltAngle", &TeslaCoilBossStats::BoltAngle)
        .Field("BoltMinSpeed", &TeslaCoilBossStats::BoltMinSpeed)
        .Field("BoltMaxSpeed", &TeslaCoilBossStats::BoltMaxSpeed)
        .Field("BoltMinFrequency", &TeslaCoilBossStats::BoltMinFrequency)
        .Field("BoltMaxFrequency", &TeslaCoilBossStats::BoltMaxFrequency)
        .Field("BoltMinAmplitude", &TeslaCoilBossStats::BoltMinAmplitude)
        .Field("BoltMaxAmplitude", &TeslaCoilBossStats::BoltMaxAmplitude)
        .Field("Shoot1Cooldown", &TeslaCoilBossStats::Shoot1Cooldown)
        .Field("BoltBaseDamage", &TeslaCoilBossStats::BoltBaseDamage)
        .Field("StormCount", &TeslaCoilBossStats::StormCount)
        .Field("TimeBetweenStorms", &TeslaCoilBossStats::TimeBetweenStorms)
        .Field("StormRadius", &TeslaCoilBossStats::StormRadius)
        .Field("StormLifetime", &TeslaCoilBossStats::StormLifetime)
        .Field("StormAimTime", &TeslaCoilBossStats::StormAimTime)
        .Field("StormDispersion", &TeslaCoilBossStats::StormDispersion)
        .Field("Shoot2Cooldown", &TeslaCoilBossStats::Shoot2Cooldown)
        .Field("StormBaseDamage", &TeslaCoilBossStats::StormBaseDamage)
        .Field("StormDamageInterval", &TeslaCoilBossStats::StormDamageInterval)
        .Field("MeleeBaseDamage", &TeslaCoilBossStats::MeleeBaseDamage)
        .Field("MeleeDistance", &TeslaCoilBossStats::MeleeDistance)
        .Field("MeleeRange", &TeslaCoilBossStats::MeleeRange)
        .Field("MeleeCooldown", &TeslaCoilBossStats::MeleeCooldown)
        .Field("MeleeDelay", &TeslaCoilBossStats::MeleeDelay)
        .Field("KnockbackModifier", &TeslaCoilBossStats::KnockbackModifier)
        .Field("KnockbackCooldown", &TeslaCoilBossStats::KnockbackCooldown);
  }
};

}  // namespace planetbot
