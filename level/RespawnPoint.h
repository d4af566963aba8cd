#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A checkpoint volume: the robot walking into it, or landing inside it from a jetpack
/// flight, makes it the level controller's respawn point (flying through does not), and a
/// respawn puts the robot back at it.
class RespawnPoint : public pb::Component {
 public:
  pb::EventList<> OnRespawn;  ///< listeners assigned in content (valves to re-arm)

  /// Places the robot at this point, facing the point's forward, then raises `OnRespawn`.
  void Respawn(pb::Transform& player);
  bool PlayerInside() const { return _playerInside; }

  static void Describe(pb::Fields<RespawnPoint>& f) { f.Field("OnRespawn", &RespawnPoint::OnRespawn); }

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Track();

  bool _jetpackActive = false;
  bool _playerInside = false;
  pb::Subscription _onTakeOff;
  pb::Subscription _onLand;
};

}  // namespace planetbot
