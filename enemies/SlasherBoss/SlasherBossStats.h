#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The slasher boss ("Config/Enemies/SlasherBossStats"): blade fans, whirlwinds and a melee
/// strike with knockback.
class SlasherBossStats : public EnemyStats {
 public:
  planetbot::EnemyType Type = planetbot::EnemyType::Boss;
  float BladesEmissionDuration = 1.5f;         ///< seconds of the body blades' glow fade
  float BladesAccelerationDuration = 0.75f;    ///< body blades low to high speed; the whirlwind's spin-up
  float BladesMeleeDurationMultiplier = 0.5f;  ///< factor on the spin-up for the melee wind-up
  float BladesLowSpeed = 360;                  ///< body blade spin at rest, degrees a second
  float BladesHighSpeed = 720;                 ///< body blade spin while attacking
  float MeleeStartDistance = 2.5f;             ///< ground metres at which the melee is chosen
  float MeleeEndDistance = 3;                  ///< ground metres beyond which a wind-up is abandoned
  int32_t MeleeBaseDamage = 25;
  float MeleeCooldown = 1.25f;  ///< seconds the melee state lasts after the strike
  int32_t WhirlwindBaseDamage = 35;
  float WhirlwindSpeed = 10;        ///< metres a second
  float WhirlwindTime = 5;          ///< longest whirlwind, seconds, spin-up included
  float WhirlwindCooldown = 3;      ///< rest after a whirlwind
  int32_t WhirlwindMaxBounces = 3;  ///< edge contacts that end a whirlwind
  int32_t BladeBaseDamage = 35;
  int32_t BladeAngle = 45;         ///< full angle of a fan of three, degrees
  float BladeSpeed = 6;            ///< metres a second along the path
  float BladeRotationSpeed = 180;  ///< thrown blade spin, degrees a second
  float BladeFrequency = 0.5f;     ///< radians of the weave per metre travelled
  float BladeAmplitude = 1.5f;     ///< sideways metres of the weave
  float ShootCooldown = 2;         ///< rest after a throw
  float KnockbackModifier = 0.75f;
  float KnockbackCooldown = 1;

  planetbot::EnemyType EnemyType() const override { return Type; }
  float GetMeleeDamage() const { return EnemyScaler::Scale(static_cast<float>(MeleeBaseDamage)); }
  float GetWhirlwindDamage() const { return EnemyScaler::Scale(static_cast<float>(WhirlwindBaseDamage)); }
  float GetBladeDamage() const { return EnemyScaler::Scale(static_cast<float>(BladeBaseDamage)); }

  static void Describe(pb::Fields<SlasherBossStats>& f) {
    DescribeStats(f);
    f.Field("Type", &SlasherBossStats::Type)
        .Field("BladesEmissionDuration", &SlasherBossStats::BladesEmissionDuration)
        .Field("BladesAccelerationDuration", &SlasherBossStats::BladesAccelerationDuration)
        .Field("BladesMeleeDurationMultiplier", &SlasherBossStats::BladesMeleeDurationMultiplier)
        .Field("BladesLowSpeed", &SlasherBossStats::BladesLowSpeed)
        .Field("BladesHighSpeed", &SlasherBossStats::BladesHighSpeed)
        .Field("MeleeStartDistance", &SlasherBossStats::MeleeStartDistance)
        .Field("MeleeEndDistance", &SlasherBossStats::MeleeEndDistance)
        .Field("MeleeBaseDamage", &SlasherBossStats::MeleeBaseDamage)
        .Field("MeleeCooldown", &SlasherBossStats::MeleeCooldown)
        .Field("WhirlwindBaseDamage", &SlasherBossStats::WhirlwindBaseDamage)
        .Field("WhirlwindSpeed", &SlasherBossStats::WhirlwindSpeed)
        .Field("WhirlwindTime", &SlasherBossStats::WhirlwindTime)
        .Field("WhirlwindCooldown", &SlasherBossStats::WhirlwindCooldown)
        .Field("WhirlwindMaxBounces", &SlasherBossStats::WhirlwindMaxBounces)
        .Field("BladeBaseDamage", &SlasherBossStats::BladeBaseDamage)
        .Field("BladeAngle", &SlasherBossStats::BladeAngle)
        .Field("BladeSpeed", &SlasherBossStats::BladeSpeed)
        .Field("BladeRotationSpeed", &SlasherBossStats::BladeRotationSpeed)
        .Field("BladeFrequency", &SlasherBossStats::BladeFrequency)
        .Field("BladeAmplitude", &SlasherBossStats::BladeAmplitude)
        .Field("ShootCooldown", &SlasherBossStats::ShootCooldown)
        .Field("KnockbackModifier", &SlasherBossStats::KnockbackModifier)
        .Field("KnockbackCooldown", &SlasherBossStats::KnockbackCooldown);
  }
};

}  // namespace planetbot
