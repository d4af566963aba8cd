/*
 * Measures the distance from the last print and, once it exceeds _delta, casts a ray down to
 * choose the particle system by the ground's tag. The last position moves on only after the ground
 * proves to be snow or sand, so distance covered in the air or on other ground counts too, and the
 * first check on snow after a longer walk prints at once.
 */
#include "player/PlayerFootstepsVfx.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerFootstepsVfx);

void PlayerFootstepsVfx::Awake() {
  _characterController = GetGameObject().GetComponentInParent<pb::CharacterController>(true);
}

void PlayerFootstepsVfx::Start() {
  _lastEmitPosition = GetTransform().GetPosition();
}

void PlayerFootstepsVfx::Update() {
  auto* controller = _characterController.Get();
  if (!controller || !controller->IsActiveAndEnabled() || !controller->IsGrounded()) return;
  pb::Vector3 position = GetTransform().GetPosition();
  if (pb::Vec3::Distance(position, _lastEmitPosition) <= _delta) return;
  pb::RaycastHit hit;
  if (!pb::Physics::Raycast(position, pb::Vec3::Down, hit, 1, pb::LayerMask::GetMask({"Ground"})) ||
      !hit.HitCollider)
    return;
  pb::GameObject& ground = hit.HitCollider->GetGameObject();
  bool right = _dir == 1;
  pb::ParticleSystem* system = nullptr;
  if (ground.CompareTag("Snow"))
    system = right ? _snowRightParticles.Get() : _snowLeftParticles.Get();
  else if (ground.CompareTag("Sand"))
    system = right ? _sandRightParticles.Get() : _sandLeftParticles.Get();
  else
    return;
  if (system) {
    // A print is left where the foot is, pointing along the robot's heading.
    pb::Transform& print = system->GetTransform();
    // With _gap 0.5 the print lies 0.5 to the right for _dir 1 and 0.5 to the left for -1.
    print.SetPositionAndRotation(
        position + GetTransform().Right() * (_gap * static_cast<float>(_dir)),
        pb::Quat::AngleAxis(pb::Quat::EulerAngles(GetTransform().GetRotation()).y, pb::Vec3::Up));
    system->Emit(1);
  }
  // Sides alternate even where a particle system is not set.
  _dir = -_dir;
  _lastEmitPosition = position;
}

}  // namespace planetbot
