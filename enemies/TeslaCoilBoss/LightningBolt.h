#pragma once

#include <memory>

#include "enemies/TeslaCoilBoss/TeslaCoilBossStats.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace pb {
class Collider;
}

namespace planetbot {

/// A lightning bolt of the tesla coil boss: snakes along the ground away from the boss on a
/// sine about its facing, hurts the robot the first time it touches it and flies on. It goes
/// when no ground is below it or after `_maxLifeTime` seconds.
class LightningBolt : public pb::Component {
 public:
  bool Hit() const { return _hit; }
  float Speed() const { return _speed; }
  float Frequency() const { return _frequency; }
  float Amplitude() const { return _amplitude; }
  float Sign() const { return _sign; }

  void OnTriggerEnter(pb::Collider& other) override;

  static void Describe(pb::Fields<LightningBolt>& f) {
    f.Field("_stats", &LightningBolt::_stats).Field("_maxLifeTime", &LightningBolt::_maxLifeTime);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  bool GroundBelow() const;

  std::shared_ptr<const TeslaCoilBossStats> _stats;
  float _maxLifeTime = 10;  ///< seconds
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Vector3 _origin{0, 0, 0};
  float _distance = 0;
  float _sign = 1;
  float _frequency = 0;
  float _amplitude = 0;
  float _speed = 0;
  pb::Quaternion _rotation = pb::Quat::Identity;
  bool _hit = false;
  bool _gone = false;
};

}  // namespace planetbot
