#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A checkpoint volume: the robot walking into it makes it the level controller's respawn
/// point, and a respawn puts the robot back at it.
///
/// Kept to what the level controller needs (tracking and placing); the bridges and moving
/// mechanisms that share its folder come with their own work.
class RespawnPoint : public pb::Component {
 public:
  /// Places the robot at this point, facing the point's forward.
  void Respawn(pb::Transform& player);

  static void Describe(pb::Fields<RespawnPoint>&) {}

  void OnTriggerEnter(pb::Collider& other) override;
};

}  // namespace planetbot
