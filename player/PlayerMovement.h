#pragma once

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "player/IPlayerEvents.h"

namespace pb {
class CharacterController;
}

namespace planetbot {

/// Runs the robot along the move stick through its character controller, with gravity.
///
/// STAND-IN for the robot's movement state machine: running and falling only (no jetpack,
/// no knockback). The robot's own movement replaces this file and keeps these names.
class PlayerMovement : public pb::Component, public IPlayerEvents {
 public:
  float RunSpeed = 6.25f;       ///< metres per second, > 0
  float Gravity = 20;           ///< metres per second squared, > 0
  float FallThreshold = -1.5f;  ///< world height (m) below which the robot counts as falling
  float FallKillHeight = -8;    ///< world height (m) at which a fall is over, < FallThreshold
  pb::EventList<> OnFall;       ///< the robot fell off the level

  /// Below the fall threshold: falling into a gap.
  bool IsBelowFallThreshold() const;
  /// Puts the robot at a point, standing still.
  void RespawnToPoint(const pb::Vector3& position, const pb::Quaternion& rotation);
  void OnPlayerDead(PlayerDamageSource source) override;

  static void Describe(pb::Fields<PlayerMovement>& f) {
    f.Field("RunSpeed", &PlayerMovement::RunSpeed)
        .Field("Gravity", &PlayerMovement::Gravity)
        .Field("FallThreshold", &PlayerMovement::FallThreshold)
        .Field("FallKillHeight", &PlayerMovement::FallKillHeight)
        .Field("OnFall", &PlayerMovement::OnFall);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  pb::CharacterController* Controller() const;

  float _verticalSpeed = 0;
  bool _dead = false;
  bool _fallen = false;
};

}  // namespace planetbot
