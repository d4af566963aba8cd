#pragma once

#include <memory>

#include "enemies/SlasherBoss/SlasherBossStats.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

/// A thrown blade of the slasher boss: weaves along its leg on a sine path, spinning, and
/// starts a new leg where it bounces off a cover or a ramp; it hurts the robot once and is
/// removed `_maxLifeTime` after its throw at the latest.
class SlasherBlade : public pb::Component {
 public:
  pb::EventList<> OnPlayerHit;

  bool Hit() const { return _hit; }
  float Sign() const { return _sign; }
  const pb::Vector3& Origin() const { return _origin; }
  const pb::Vector3& Direction() const { return _direction; }
  float Distance() const { return _distance; }

  static void Describe(pb::Fields<SlasherBlade>& f) {
    f.Field("_stats", &SlasherBlade::_stats)
        .Field("_maxLifeTime", &SlasherBlade::_maxLifeTime)
        .Field("_model", &SlasherBlade::_model)
        .Field("OnPlayerHit", &SlasherBlade::OnPlayerHit);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pb::Collider& other) override;

 private:
  static constexpr float _collisionDistance = 1;
  const SlasherBossStats& Stats() const;

  std::shared_ptr<const SlasherBossStats> _stats;
  float _maxLifeTime = 10;
  pb::Handle<pb::GameObject> _model;
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Vector3 _origin{0, 0, 0};
  pb::Vector3 _position{0, 0, 0};
  pb::Quaternion _rotation = pb::Quat::Identity;
  float _distance = 0;
  float _sign = 1;
  pb::Vector3 _direction{0, 0, 1};
  bool _hit = false;
};

}  // namespace planetbot
