/*
 * Resolves the material of each slot and the object's world box. Slot 0 has fields of its own,
 * while slot n sits at index n - 1 of the slot vectors. GetMaterial copies the shared material on
 * first use and keeps the copy; GetVisibleColor only reads and makes no copy.
 */
#include "platform/presentation/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Transform.h"

namespace pb {

PB_REGISTER_COMPONENT(Renderer);

const Material* Renderer::Shared(int slot) const {
  if (slot == 0) return SharedMaterial.get();
  if (slot < 0 || slot >= MaterialCount()) return nullptr;
  return SlotMaterials[static_cast<size_t>(slot - 1)].get();
}

Material& Renderer::GetMaterial(int slot) {
  if (slot < 0 || slot >= MaterialCount())
    throw ArgumentError("Renderer of " + GetGameObject().GetName() + " has no material slot " +
                        std::to_string(slot) + ".");
  std::shared_ptr<Material>* own = &_own;
  if (slot > 0) {
    // Content can add slots after the first call. Growing the vector moves the pointers, not the
    // materials, so references returned earlier stay valid.
    if (_ownSlots.size() < SlotMaterials.size()) _ownSlots.resize(SlotMaterials.size());
    own = &_ownSlots[static_cast<size_t>(slot - 1)];
  }
  if (!*own) {
    const Material* shared = Shared(slot);
    *own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
  }
  return **own;
}

Bounds Renderer::GetBounds() const {
  // The enclosing box of a transformed box: the centre maps as a point, and each world
  // half extent sums the absolute matrix entries of its row times the local half extents.
  const glm::mat4 m = GetTransform().LocalToWorldMatrix();
  const Vector3 half = glm::max(LocalBoundsSize, Vec3::Zero) * 0.5f;
  Bounds b;
  b.Center = Vector3(m * Vector4(LocalBoundsCenter, 1.0f));
  // The matrix is indexed column first. A unit cube turned 45 degrees about z gets x and y extents
  // of about 0.354 + 0.354 = 0.707, and z stays 0.5.
  for (int row = 0; row < 3; ++row)
    b.Extents[row] =
        std::abs(m[0][row]) * half.x + std::abs(m[1][row]) * half.y + std::abs(m[2][row]) * half.z;
  return b;
}

Color Renderer::GetVisibleColor(const std::string& name, int slot) const {
  if (slot < 0 || slot >= MaterialCount()) return Color(0, 0, 0, 0);
  if (auto c = _block.FindColor(name)) return *c;
  const Material* own = slot == 0 ? _own.get()
                        : static_cast<size_t>(slot - 1) < _ownSlots.size()
                            ? _ownSlots[static_cast<size_t>(slot - 1)].get()
                            : nullptr;
  // An own material decides alone: a colour it lacks reads as (0, 0, 0, 0), even if the shared one
  // has it.
  if (own) return own->GetColor(name);
  const Material* shared = Shared(slot);
  return shared ? shared->GetColor(name) : Color(0, 0, 0, 0);
}

}  // namespace pb
