#include "player/PlayerMovement.h"

#include "level/MoveStick.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerMovement);

void PlayerMovement::Awake() {
  _verticalSpeed = 0;
}

pb::CharacterController* PlayerMovement::Controller() const {
  return GetGameObject().GetComponent<pb::CharacterController>();
}

bool PlayerMovement::IsBelowFallThreshold() const {
  return GetTransform().GetPosition().y < FallThreshold;
}

void PlayerMovement::RespawnToPoint(const pb::Vector3& position, const pb::Quaternion& rotation) {
  auto* controller = Controller();
  bool wasEnabled = controller && controller->GetEnabled();
  if (controller) controller->SetEnabled(false);
  GetTransform().SetPositionAndRotation(position, rotation);
  if (controller && wasEnabled) controller->SetEnabled(true);
  _verticalSpeed = 0;
  _fallen = false;
}

void PlayerMovement::OnPlayerDead(PlayerDamageSource) {
  _dead = true;
}

void PlayerMovement::Update() {
  if (_dead || _fallen) return;
  auto* controller = Controller();
  if (!controller || !controller->IsActiveAndEnabled()) return;
  float dt = pb::Time::DeltaTime();
  if (dt <= 0) return;
  pb::Vector3 motion = MoveStick::Motion();
  if (MoveStick::Moving()) GetTransform().SetForward(motion);
  _verticalSpeed = controller->IsGrounded() ? -1.0f : _verticalSpeed - Gravity * dt;
  controller->Move(motion * RunSpeed * dt + pb::Vector3(0, _verticalSpeed * dt, 0));
  if (GetTransform().GetPosition().y < FallKillHeight) {
    _fallen = true;
    OnFall.Invoke();
  }
}

}  // namespace planetbot
