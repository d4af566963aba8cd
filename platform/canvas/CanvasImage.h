#pragma once

#include <string>

#include "platform/canvas/CanvasGraphic.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A picture drawn over its rect, tinted by `Color`, optionally only partly filled.
class CanvasImage : public CanvasGraphic {
 public:
  std::string Sprite;    ///< content path of the picture; empty: a plain tinted rect
  float FillAmount = 1;  ///< drawn fraction, 0..1 (a radial or bar fill in the picture's style)

  /// Sets the fill, clamped to 0..1.
  void SetFillAmount(float amount);

  static void Describe(Fields<CanvasImage>& f) {
    f.Field("Sprite", &CanvasImage::Sprite)
        .Field("Color", static_cast<pb::Color CanvasImage::*>(&CanvasImage::Color))
        .Field("FillAmount", &CanvasImage::FillAmount)
        .Field("RaycastTarget", static_cast<bool CanvasImage::*>(&CanvasImage::RaycastTarget));
  }
};

}  // namespace pb
