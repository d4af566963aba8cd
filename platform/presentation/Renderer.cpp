#include "platform/presentation/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace pb {

PB_REGISTER_COMPONENT(Renderer);

Material& Renderer::GetMaterial() {
  if (!_own)
    _own = SharedMaterial ? std::make_shared<Material>(*SharedMaterial) : std::make_shared<Material>();
  return *_own;
}

Bounds Renderer::GetBounds() const {
  // The enclosing box of a transformed box: the centre maps as a point, and each world
  // half extent sums the absolute matrix entries of its row times the local half extents.
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  const Vector3 half = glm::max(LocalBoundsSize, Vec3::Zero) * 0.5f;
  Bounds b;
  b.Center = Vector3(m * Vector4(LocalBoundsCenter, 1.0f));
  for (int row = 0; row < 3; ++row)
    b.Extents[row] =
        std::abs(m[0][row]) * half.x + std::abs(m[1][row]) * half.y + std::abs(m[2][row]) * half.z;
  return b;
}

Color Renderer::GetVisibleColor(const std::string& name) const {
  if (auto c = _block.FindColor(name)) return *c;
  if (_own) return _own->GetColor(name);
  return SharedMaterial ? SharedMaterial->GetColor(name) : Color(0, 0, 0, 0);
}

}  // namespace pb
