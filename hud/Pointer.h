#pragma once

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// An arrow at the screen's side edge toward a target outside the view. Each frame it
/// projects the target into its canvas, clamps itself inside the margins, turns toward the
/// target and fades by how far past the side edge the target lies; on screen, or behind the
/// camera, it does not show. Kinds name the target and may restyle the arrow.
class Pointer : public pb::Component {
 public:
  /// The world transform pointed at, or null.
  virtual pb::Transform* Target() const = 0;
  pb::CanvasImage* Image() const { return _image.Get(); }

  /// The arrow's alpha for a target at canvas point `p` (pivot at the centre) of a canvas of
  /// half size `half`: the smaller of a vertical factor (1 up to `fullAlphaDistance` plus the
  /// margin short of the top and bottom edges, falling to 0 at the margin) and a horizontal
  /// one (0 inside the side edges, 1 from `fullAlphaDistance` past them).
  static float AlphaAt(pb::Vector2 p, pb::Vector2 half, pb::Vector2 margin, float fullAlphaDistance);

  /// The fields every kind writes in content; each kind's `Describe` starts with it.
  template <class T>
  static void DescribePointer(pb::Fields<T>& f) {
    f.template Field<pb::Vector2>("_margin", &T::_margin)
        .template Field<float>("_fullAlphaDistance", &T::_fullAlphaDistance);
  }

 protected:
  void Awake() override;
  void Start() override { StartStep(); }
  void Update() override { FrameStep(); }

  virtual void StartStep();
  virtual void FrameStep();
  virtual void SetAlpha(float alpha);

  pb::Vector2 _margin{20, 20};     ///< canvas units kept from the canvas edges, per axis, >= 0
  float _fullAlphaDistance = 100;  ///< canvas units past the side edge to full alpha, > 0
  pb::Handle<pb::RectTransform> _pointerRectTransform;
  pb::Handle<pb::RectTransform> _canvasRectTransform;
  pb::Handle<pb::CanvasImage> _image;
};

}  // namespace planetbot
