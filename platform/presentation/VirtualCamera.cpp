/*
 * Adds the camera to the rig while it is enabled and moves it after its follow target. Enabling it
 * or changing its priority takes a new stamp, which ranks it among cameras of equal priority. The
 * first update with a target snaps into place, and later ones close the gap gradually when damping
 * is set.
 */
#include "platform/presentation/VirtualCamera.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/presentation/CameraRig.h"

namespace pb {

PB_REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::SetPriority(int priority) {
  if (priority == _priority) return;
  _priority = priority;
  _stamp = CameraRig::Current().NextStamp();
}

void VirtualCamera::OnEnable() {
  auto& rig = CameraRig::Current();
  _stamp = rig.NextStamp();
  rig.Add(this);
}

void VirtualCamera::OnDisable() {
  // The rig can be absent here, so it is looked up without being required.
  if (auto* rig = Engine::Current().FindSystem<CameraRig>()) rig->Remove(this);
}

void VirtualCamera::OnTargetObjectWarped(GameObject& target, const Vector3& delta) {
  if (!Follow.Is(&target)) return;
  GetTransform().SetPosition(GetTransform().GetPosition() + delta);
}

void VirtualCamera::UpdateCamera(float seconds) {
  GameObject* target = Follow.Get();
  if (!target) return;
  Vector3 desired = target->GetTransform().GetPosition() + FollowOffset;
  Transform& t = GetTransform();
  if (!_placed || Damping <= 0) {
    t.SetPosition(desired);
    _placed = true;
    return;
  }
  // Exponential catch-up: about 99 % of the gap closes in `Damping` seconds at any frame rate.
  float k = 1 - std::exp(-4.6f * seconds / Damping);
  // With Damping 0.5 and a step of 0.1 s, k is 1 - exp(-0.92), about 0.6, so 60 % of the remaining
  // gap closes.
  t.SetPosition(t.GetPosition() + (desired - t.GetPosition()) * k);
}

}  // namespace pb
