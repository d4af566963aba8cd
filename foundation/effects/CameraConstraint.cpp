/*
 * Copies the main camera's pose onto its object each frame, and leaves the object where it is
 * while there is no main camera.
 */
#include "foundation/effects/CameraConstraint.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Camera.h"

namespace planetbot {

PB_REGISTER_COMPONENT(CameraConstraint);

void CameraConstraint::Update() {
  pb::Camera* camera = pb::Camera::Main();
  if (!camera) return;
  const pb::Transform& c = camera->GetTransform();
  GetTransform().SetPositionAndRotation(c.GetPosition(), c.GetRotation());
}

}  // namespace planetbot
