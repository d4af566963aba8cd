#pragma once

#include <memory>
#include <string>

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

/// Draws its object with a material, headless: it keeps the material and the per-instance
/// colour overrides. Hidden while disabled (`SetEnabled`).
class Renderer : public Component {
 public:
  std::shared_ptr<const Material> SharedMaterial;  ///< content path of the shared material
  /// The drawn shape's box in the object's local space. Nothing is drawn here, so content
  /// states the box a model would have; the default is a unit cube about the origin.
  Vector3 LocalBoundsCenter{0, 0, 0};  ///< metres, local space
  Vector3 LocalBoundsSize{1, 1, 1};    ///< metres, local space, each >= 0

  static void Describe(Fields<Renderer>& f) {
    f.Field("SharedMaterial", &Renderer::SharedMaterial)
        .Field("LocalBoundsCenter", &Renderer::LocalBoundsCenter)
        .Field("LocalBoundsSize", &Renderer::LocalBoundsSize);
  }

  /// The world-space box that encloses the local box as the object now stands (position,
  /// rotation and scale of the whole hierarchy).
  Bounds GetBounds() const;

  /// This renderer's own copy of its material, made from the shared one on first use.
  Material& GetMaterial();
  /// Gives the renderer its own material (null: back to the shared one).
  void SetMaterial(std::shared_ptr<Material> material) { _own = std::move(material); }
  bool HasOwnMaterial() const { return _own != nullptr; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
  bool HasPropertyBlock() const { return !_block.IsEmpty(); }

  /// The colour drawn: the property block's, else the own material's, else the shared one's.
  Color GetVisibleColor(const std::string& name) const;

 private:
  std::shared_ptr<Material> _own;
  MaterialPropertyBlock _block;
};

}  // namespace pb
