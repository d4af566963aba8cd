#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pb {

class RectTransform;

/// Base of what a canvas draws (images, text). A graphic fills its object's rect; with
/// `RaycastTarget` set, an enabled graphic on an active object is hit by pointers inside it.
class CanvasGraphic : public Component {
 public:
  pb::Color Color{1, 1, 1, 1};  ///< tint, each channel 0..1
  bool RaycastTarget = true;

  RectTransform* GetRectTransform() const;
  /// Whether a pointer at `screenPoint` hits this graphic (ignoring what lies above it).
  bool HitTest(Vector2 screenPoint) const;
  /// The colour's alpha times the canvas groups above.
  float EffectiveAlpha() const;
  void SetAlpha(float alpha) { Color.w = alpha; }
};

}  // namespace pb
