#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/presentation/Material.h"
#include "platform/presentation/MaterialPropertyBlock.h"

namespace pb {

/// An axis-aligned box in world space.
struct Bounds {
  Vector3 Center{0, 0, 0};
  Vector3 Extents{0, 0, 0};  ///< half the size on each axis, >= 0

  Vector3 Min() const { return Center - Extents; }
  Vector3 Max() const { return Center + Extents; }
  Vector3 Size() const { return Extents * 2.0f; }
};

/// Draws its object with a material per slot, headless: it keeps the materials and the
/// per-instance colour overrides. A model drawn in parts (a body and its glowing blades) has
/// a slot per part: slot 0 is `SharedMaterial`, slots 1 and on are `SlotMaterials`. Hidden
/// while disabled (`SetEnabled`).
class Renderer : public Component {
 public:
  std::shared_ptr<const Material> SharedMaterial;  ///< slot 0; content path of the shared material
  /// The shared materials of slots 1 and on, in slot order.
  std::vector<std::shared_ptr<const Material>> SlotMaterials;
  /// The drawn shape's box in the object's local space. Nothing is drawn here, so content
  /// states the box a model would have; the default is a unit cube about the origin.
  Vector3 LocalBoundsCenter{0, 0, 0};  ///< metres, local space
  Vector3 LocalBoundsSize{1, 1, 1};    ///< metres, local space, each >= 0

  static void Describe(Fields<Renderer>& f) {
    f.Field("SharedMaterial", &Renderer::SharedMaterial)
        .Field("SlotMaterials", &Renderer::SlotMaterials)
        .Field("LocalBoundsCenter", &Renderer::LocalBoundsCenter)
        .Field("LocalBoundsSize", &Renderer::LocalBoundsSize);
  }

  /// The world-space box that encloses the local box as the object now stands (position,
  /// rotation and scale of the whole hierarchy).
  Bounds GetBounds() const;

  /// Slot 0 and the slots of `SlotMaterials`.
  int MaterialCount() const { return 1 + static_cast<int>(SlotMaterials.size()); }

  /// This renderer's own copy of its slot 0 material, made from the shared one on first use.
  Material& GetMaterial() { return GetMaterial(0); }
  /// This renderer's own copy of the material of `slot`, made from that slot's shared one on
  /// first use; a slot outside 0 to `MaterialCount()` - 1 is an argument error.
  Material& GetMaterial(int slot);
  /// Gives the renderer its own slot 0 material (null: back to the shared one).
  void SetMaterial(std::shared_ptr<Material> material) { _own = std::move(material); }
  bool HasOwnMaterial() const { return _own != nullptr; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
  bool HasPropertyBlock() const { return !_block.IsEmpty(); }

  /// The colour drawn in slot 0: the property block's, else the own material's, else the
  /// shared one's.
  Color GetVisibleColor(const std::string& name) const { return GetVisibleColor(name, 0); }
  /// The same for `slot` (the property block covers every slot); black outside the slots.
  Color GetVisibleColor(const std::string& name, int slot) const;

 private:
  const Material* Shared(int slot) const;

  std::shared_ptr<Material> _own;
  std::vector<std::shared_ptr<Material>> _ownSlots;  ///< slots 1 and on, made on first use
  MaterialPropertyBlock _block;
};

}  // namespace pb
