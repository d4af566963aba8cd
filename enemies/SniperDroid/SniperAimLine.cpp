/*
 * Stretches the aim line each frame through three points along z: a target 10 metres away gives 0,
 * 10 and 14 by default.
 */
#include "enemies/SniperDroid/SniperAimLine.h"

#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SniperAimLine);

void SniperAimLine::Update() {
  auto* line = Line();
  pb::Transform* target = Target();
  // Without a target the last points stay.
  if (!line || !target) return;
  float d = Vector3Extensions::GroundDistance(GetTransform().GetPosition(), target->GetPosition());
  line->SetPositions({{0, 0, 0}, {0, 0, d}, {0, 0, d + _extraDistance}});
}

}  // namespace planetbot
