/*
 * Probes for ground each physics step and keeps the result, which TakeOff combines with the
 * obstacle flag that two level events switch.
 */
#include "player/PlayerTakeOffDetector.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "player/PlayerInput.h"
#include "player/PlayerLevel.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerTakeOffDetector);

bool PlayerTakeOffDetector::TakeOff() const {
  // The stick is asked again because _grounded dates from the last physics step.
  return _obstacle && PlayerInput::Moving() && !_grounded;
}

void PlayerTakeOffDetector::OnEnable() {
  _onObstacleEnter = PlayerLevel::OnPlayerObstacleEnter.Subscribe([this] { OnObstacleEnter(); });
  _onObstacleExit = PlayerLevel::OnPlayerObstacleExit.Subscribe([this] { OnObstacleExit(); });
}

void PlayerTakeOffDetector::OnDisable() {
  // The subscribed lambdas capture this, so they are dropped whenever the component is disabled.
  _onObstacleEnter.Reset();
  _onObstacleExit.Reset();
}

void PlayerTakeOffDetector::FixedUpdate() {
  if (!PlayerInput::Moving()) {
    _grounded = true;
    return;
  }
  pb::Vector3 origin = GetTransform().GetPosition() + PlayerInput::Motion() * _offset;
  _grounded =
      pb::Physics::Raycast(origin, pb::Vec3::Down, _raycastLength, pb::LayerMask::GetMask({"Ground"}));
}

}  // namespace planetbot
