/*
 * Records the object's path once per LateUpdate, dropping expired points before it adds a new one
 * at the back, which keeps them in order of age.
 */
#include "platform/presentation/TrailRenderer.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace pb {

PB_REGISTER_COMPONENT(TrailRenderer);

std::vector<Vector3> TrailRenderer::Positions() const {
  std::vector<Vector3> out;
  for (auto& p : _points) out.push_back(p.Position);
  return out;
}

void TrailRenderer::LateUpdate() {
  // Qualified because the field Time hides the class of that name.
  float now = pb::Time::GameTime();
  std::erase_if(_points, [&](const Point& p) { return now - p.Born > Time; });
  // Expiry has already run, so a trail that stops emitting still fades.
  if (!Emitting) return;
  Vector3 here = GetTransform().GetPosition();
  if (_points.empty() || Vec3::Distance(_points.back().Position, here) >= MinVertexDistance)
    _points.push_back({here, now});
}

}  // namespace pb
