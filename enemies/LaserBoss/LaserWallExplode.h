#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

/// A broken laser wall: its two halves fly apart along the wall's velocity, each turned away
/// by its own random angle and spun by a random torque.
class LaserWallExplode : public pb::Component {
 public:
  pb::EventList<> OnExplode;

  /// Throws the halves: the left one turned by +a degrees about the vertical, the right one by
  /// -a (a drawn for each from [`_minAngle`, `_maxAngle`]).
  void Play(const pb::Vector3& velocity);

  static void Describe(pb::Fields<LaserWallExplode>& f) {
    f.Field("OnExplode", &LaserWallExplode::OnExplode)
        .Field("_leftEmmiter", &LaserWallExplode::_leftEmmiter)
        .Field("_rightEmmiter", &LaserWallExplode::_rightEmmiter)
        .Field("_minTorque", &LaserWallExplode::_minTorque)
        .Field("_maxTorque", &LaserWallExplode::_maxTorque)
        .Field("_minAngle", &LaserWallExplode::_minAngle)
        .Field("_maxAngle", &LaserWallExplode::_maxAngle);
  }

 private:
  void Throw(pb::Rigidbody* half, const pb::Vector3& velocity, float sign);

  pb::Handle<pb::Rigidbody> _leftEmmiter;
  pb::Handle<pb::Rigidbody> _rightEmmiter;
  float _minTorque = 0.25f;  ///< newton metre seconds
  float _maxTorque = 0.5f;   ///< newton metre seconds, >= the smallest
  float _minAngle = 10;      ///< degrees
  float _maxAngle = 30;      ///< degrees, >= the smallest
};

}  // namespace planetbot
