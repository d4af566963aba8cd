#pragma once

#include <cstdint>

#include "enemies/core/EnemyType.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The configuration record every kind's stats derive from ("Config/Enemies/<Kind>Stats").
/// Accessors named Get... are read at each use: the aggressive variants and the scaling may
/// differ from one level to the next.
class EnemyStats {
 public:
  static constexpr float KnockbackSpeed = 50;  ///< metres per second of a push

  int32_t BaseHP = 30;  ///< hit points before scaling, >= 1 (less is a content error)
  bool ChaseOnActive = false;
  float ChaseSpeed = 4.5f;        ///< metres per second
  float ChaseAngularSpeed = 300;  ///< degrees per second
  float VerticalAimSpeed = 30;    ///< degrees per second of the aim pivot

  virtual ~EnemyStats() = default;

  virtual planetbot::EnemyType EnemyType() const = 0;
  virtual float PatrolSpeed() const { return 3.5f; }
  virtual float PatrolAngularSpeed() const { return 650; }
  virtual float ConfuseSpeed() const { return 5.5f; }
  virtual float ConfuseAngularSpeed() const { return 650; }
  virtual float ConfuseRange() const { return 3.5f; }
  virtual float GetChaseSpeed() const { return ChaseSpeed; }
  virtual float GetChaseAngularSpeed() const { return ChaseAngularSpeed; }

  /// `BaseHP` scaled by the level's enemy scaler.
  float GetHP() const;

  /// The base fields, for each kind's own description.
  template <class T>
  static void DescribeStats(pb::Fields<T>& f) {
    f.template Field<int32_t>("BaseHP", &T::BaseHP)
        .template Field<bool>("ChaseOnActive", &T::ChaseOnActive)
        .template Field<float>("ChaseSpeed", &T::ChaseSpeed)
        .template Field<float>("ChaseAngularSpeed", &T::ChaseAngularSpeed)
        .template Field<float>("VerticalAimSpeed", &T::VerticalAimSpeed);
  }
};

}  // namespace planetbot
