#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/LineRenderer.h"
#include "platform/presentation/Tween.h"

namespace pb {
class Collider;
class GameObject;
}  // namespace pb

namespace planetbot {

/// The moving part of a laser wall: two swaying emitters joined by the beam, and the beam's
/// trigger volume, whose contacts it hands on through `OnColliderHit` (bound in content to the
/// wall's `OnPlayerHit`).
class LaserWallContainer : public pb::Component {
 public:
  pb::EventList<pb::Collider&> OnColliderHit;

  /// Stops the emitters' sway.
  void KillTweens();

  void OnTriggerEnter(pb::Collider& other) override;

  static void Describe(pb::Fields<LaserWallContainer>& f) {
    f.Field("_cylinder1", &LaserWallContainer::_cylinder1)
        .Field("_cylinder2", &LaserWallContainer::_cylinder2)
        .Field("_laser1", &LaserWallContainer::_laser1)
        .Field("OnColliderHit", &LaserWallContainer::OnColliderHit);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  pb::Handle<pb::GameObject> _cylinder1;
  pb::Handle<pb::GameObject> _cylinder2;
  pb::Handle<pb::LineRenderer> _laser1;
  pb::Tween _cylinder1Tween;
  pb::Tween _cylinder2Tween;
};

}  // namespace planetbot
