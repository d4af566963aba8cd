#pragma once

#include <memory>

#include "enemies/LaserBoss/LaserBossStats.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/Tween.h"

namespace pb {
class Collider;
class GameObject;
}  // namespace pb

namespace planetbot {

/// A laser wall thrown by the laser boss: slides along its forward at `WallSpeed` and breaks
/// into two flying halves at the first thing its beam touches, hurting the robot when that is
/// the robot. It goes after `_maxLifeTime` seconds, broken or not.
class LaserWall : public pb::Component {
 public:
  /// A contact of the beam's volume, heard from the container's `OnColliderHit` (the wall
  /// listens when it is created; a content binding cannot pass a collider): the first one
  /// breaks the wall.
  void OnPlayerHit(pb::Collider& other);

  bool Hit() const { return _hit; }
  const pb::Vector3& Velocity() const { return _velocity; }

  static void Describe(pb::Fields<LaserWall>& f) {
    f.Field("_stats", &LaserWall::_stats)
        .Field("_maxLifeTime", &LaserWall::_maxLifeTime)
        .Field("_container", &LaserWall::_container)
        .Field("_fracturedModelTemplate", &LaserWall::_fracturedModelTemplate);
  }

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const LaserBossStats> _stats;
  float _maxLifeTime = 5;  ///< seconds
  pb::Handle<pb::GameObject> _container;
  pb::Prefab _fracturedModelTemplate;
  pb::Handle<pb::Rigidbody> _rigidbody;
  pb::Vector3 _velocity{0, 0, 0};
  bool _hit = false;
  pb::Tween _swayTween;
  int _hitListener = 0;
};

}  // namespace planetbot
