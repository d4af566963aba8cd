#pragma once

#include <memory>
#include <string>

#include "platform/canvas/CanvasGraphic.h"
#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Material.h"

namespace pb {

/// A picture drawn over its rect, tinted by `Color`, optionally only partly filled, and
/// optionally drawn with a material (a gradient, say) whose colours the game may set.
class CanvasImage : public CanvasGraphic {
 public:
  std::string Sprite;    ///< content path of the picture; empty: a plain tinted rect
  float FillAmount = 1;  ///< drawn fraction, 0..1 (a radial or bar fill in the picture's style)
  std::shared_ptr<const pb::Material> SharedMaterial;  ///< content path; shared by every image using it

  /// Sets the fill, clamped to 0..1.
  void SetFillAmount(float amount);
  /// The image's own copy of its material, made on first use (from the shared one, or empty),
  /// so its colours can change without touching other images.
  pb::Material& GetMaterial();
  /// The material the image is drawn with: its own copy once made, else the shared one (or null).
  const pb::Material* DrawnMaterial() const { return _own ? _own.get() : SharedMaterial.get(); }
  bool HasOwnMaterial() const { return _own != nullptr; }

  static void Describe(Fields<CanvasImage>& f) {
    f.Field("Sprite", &CanvasImage::Sprite)
        .Field("Color", static_cast<pb::Color CanvasImage::*>(&CanvasImage::Color))
        .Field("FillAmount", &CanvasImage::FillAmount)
        .Field("Material", &CanvasImage::SharedMaterial)
        .Field("RaycastTarget", static_cast<bool CanvasImage::*>(&CanvasImage::RaycastTarget));
  }

 private:
  std::shared_ptr<pb::Material> _own;
};

}  // namespace pb
