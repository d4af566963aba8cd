#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace pb {

class RectTransform;

/// Space kept free inside a layout group's rect, in canvas units.
struct CanvasPadding {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;

  static void Describe(Fields<CanvasPadding>& f) {
    f.Field("Left", &CanvasPadding::Left)
        .Field("Right", &CanvasPadding::Right)
        .Field("Top", &CanvasPadding::Top)
        .Field("Bottom", &CanvasPadding::Bottom);
  }
};

/// Base of the components that place the child rects of their object. A rebuild (see
/// `CanvasLayoutSystem`) runs four passes over the marked tree: the horizontal input pass
/// (deepest groups first), the horizontal set-layout pass (top first), then the vertical
/// input pass and the vertical set-layout pass in the same orders. A group writes its
/// children's anchors, position and size only through `SetChildAlongAxis`.
class CanvasLayoutGroup : public Component {
 public:
  CanvasPadding Padding;

  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutHorizontal() {}
  virtual void SetLayoutVertical() {}

  /// Asks for one rebuild of this group's layout before the next hit test or frame end.
  void SetDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& GetRectTransform() const;
  /// The active child rects in hierarchy order.
  std::vector<RectTransform*> RectChildren() const;
  /// Places `child` along `axis` (0 horizontal, 1 vertical): `position` from the own rect's
  /// left edge (x) or top edge (y, downwards) and `size`, both in canvas units. The child's
  /// anchors on that axis move to the left (or top) edge.
  void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
};

}  // namespace pb
