#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Two sets of colliders that swap while the robot is in jetpack flight: the jetpack set is
/// on only during a flight, the grounded set the rest of the time.
class SwitchColliders : public pb::Component {
 public:
  static void EnableColliders(const std::vector<pb::Handle<pb::Collider>>& colliders, bool enabled);

  static void Describe(pb::Fields<SwitchColliders>& f) {
    f.Field("_jetpackColliders", &SwitchColliders::_jetpackColliders)
        .Field("_groundedColliders", &SwitchColliders::_groundedColliders);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void SetFlying(bool flying);

  std::vector<pb::Handle<pb::Collider>> _jetpackColliders;
  std::vector<pb::Handle<pb::Collider>> _groundedColliders;
  pb::Subscription _onTakeOff;
  pb::Subscription _onLand;
};

}  // namespace planetbot
