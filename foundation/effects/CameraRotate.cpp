/*
 * Adds a small turn each frame, scaled by the frame time so that the speed does not depend on the
 * frame rate.
 */
#include "foundation/effects/CameraRotate.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(CameraRotate);

void CameraRotate::Update() {
  GetTransform().Rotate(pb::Vector3(speedX, speedY, speedZ) * pb::Time::DeltaTime());
}

}  // namespace planetbot
