#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

/// The slasher minion ("Config/Enemies/SlasherMinionStats"): chases, then whirls along a
/// curving line that bounces off the mesh edges and hurts the robot once.
class SlasherMinionStats : public EnemyStats {
 public:
  planetbot::EnemyType Type = planetbot::EnemyType::Minion;
  float BladesEmissionDuration = 1.5f;            ///< seconds of the blades' glow fade
  pb::Ease BladeEmissionEase = pb::Ease::InSine;  ///< ease of the glow fade
  float ChaseDistance = 8;                        ///< ground metres at which the whirlwind starts
  float WhirlwindSpeed = 12;                      ///< metres a second at full spin
  float WhirlwindAngularSpeed = 600;              ///< body spin at full spin, degrees a second
  float Acceleration = 1.5f;                      ///< relative speed gained a second
  float Deceleration = 2;                         ///< relative speed lost a second
  float WhirlwindHoming = 15;                     ///< travel turn at full spin, degrees a second
  float WhirlwindTime = 4.5f;                     ///< seconds at full spin before slowing down
  float Cooldown = 2;                             ///< seconds of rest after the whirlwind
  int32_t BaseDamage = 5;                         ///< damage of the hit before scaling

  planetbot::EnemyType EnemyType() const override { return Type; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<SlasherMinionStats>& f) {
    DescribeStats(f);
    f.Field("Type", &SlasherMinionStats::Type)
        .Field("BladesEmissionDuration", &SlasherMinionStats::BladesEmissionDuration)
        .Field("BladeEmissionEase", &SlasherMinionStats::BladeEmissionEase)
        .Field("ChaseDistance", &SlasherMinionStats::ChaseDistance)
        .Field("WhirlwindSpeed", &SlasherMinionStats::WhirlwindSpeed)
        .Field("WhirlwindAngularSpeed", &SlasherMinionStats::WhirlwindAngularSpeed)
        .Field("Acceleration", &SlasherMinionStats::Acceleration)
        .Field("Deceleration", &SlasherMinionStats::Deceleration)
        .Field("WhirlwindHoming", &SlasherMinionStats::WhirlwindHoming)
        .Field("WhirlwindTime", &SlasherMinionStats::WhirlwindTime)
        .Field("Cooldown", &SlasherMinionStats::Cooldown)
        .Field("BaseDamage", &SlasherMinionStats::BaseDamage);
  }
};

}  // namespace planetbot
