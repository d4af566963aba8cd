/*
 * Turns its object along with the main camera, and leaves it as it was while there is none.
 */
#include "foundation/effects/Billboard.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Camera.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Billboard);

void Billboard::LateUpdate() {
  pb::Camera* camera = pb::Camera::Main();
  if (!camera) return;
  pb::Transform& t = GetTransform();
  // The target lies one forward vector from the object itself, so the camera's position plays no
  // part.
  t.LookAt(t.GetPosition() + camera->GetTransform().Forward());
}

}  // namespace planetbot
