#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/presentation/Material.h"
#include "platform/presentation/MaterialPropertyBlock.h"

namespace pb {

/// Draws its object with a material, headless: it keeps the material and the per-instance
/// colour overrides. Hidden while disabled (`SetEnabled`).
class Renderer : public Component {
 public:
  std::shared_ptr<const Material> SharedMaterial;  ///< content path of the shared material

  static void Describe(Fields<Renderer>& f) { f.Field("SharedMaterial", &Renderer::SharedMaterial); }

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
