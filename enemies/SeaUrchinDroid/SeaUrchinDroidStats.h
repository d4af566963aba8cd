#pragma once

#include <cstdint>

#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

/// The sea urchin droid ("Config/Enemies/SeaUrchinDroidStats"): turns away, dashes, brakes,
/// and hurts on contact.
class SeaUrchinDroidStats : public EnemyStats {
 public:
  int32_t BaseDamage = 30;        ///< contact damage before scaling
  float IdleRelativeSpeed = 1;    ///< turn progress a second
  float MoveTime = 1;             ///< seconds of acceleration and cruise before braking
  float MoveSpeed = 6;            ///< top dash speed
  float MoveAcceleration = 25;    ///< metres a second squared
  float MoveDeceleration = 25;    ///< metres a second squared
  float MoveRaycastDistance = 5;  ///< open walkable metres a new direction needs
  float MoveBrakingDistance = 1;  ///< look-ahead metres at which an edge starts the braking

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Droid; }
  float GetDamage() const { return EnemyScaler::Scale(static_cast<float>(BaseDamage)); }

  static void Describe(pb::Fields<SeaUrchinDroidStats>& f) {
    DescribeStats(f);
    f.Field("BaseDamage", &SeaUrchinDroidStats::BaseDamage)
        .Field("IdleRelativeSpeed", &SeaUrchinDroidStats::IdleRelativeSpeed)
        .Field("MoveTime", &SeaUrchinDroidStats::MoveTime)
        .Field("MoveSpeed", &SeaUrchinDroidStats::MoveSpeed)
        .Field("MoveAcceleration", &SeaUrchinDroidStats::MoveAcceleration)
        .Field("MoveDeceleration", &SeaUrchinDroidStats::MoveDeceleration)
        .Field("MoveRaycastDistance", &SeaUrchinDroidStats::MoveRaycastDistance)
        .Field("MoveBrakingDistance", &SeaUrchinDroidStats::MoveBrakingDistance);
  }
};

}  // namespace planetbot
