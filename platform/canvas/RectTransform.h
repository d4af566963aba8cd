#pragma once

#include "platform/canvas/CanvasRect.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

class Canvas;

/// The layout of a canvas widget inside its parent's rect.
///
/// Anchors are fractions of the parent rect (0, 0 lower left; 1, 1 upper right); with both
/// anchors at one point the widget has the size `SizeDelta`, otherwise the anchors stretch it
/// and `SizeDelta` is added. `Pivot` (fractions of the own rect) is the point placed at the
/// anchor reference plus `AnchoredPosition`, and the point the widget scales about: the local
/// scale of the object's `Transform` (x, y) scales the widget and everything under it;
/// rotation is not used on canvases.
///
/// Local points of a rect are in its own units with the pivot at (0, 0), y up.
class RectTransform : public Component {
 public:
  Vector2 AnchorMin{0.5f, 0.5f};   ///< fractions of the parent rect, 0..1
  Vector2 AnchorMax{0.5f, 0.5f};   ///< fractions of the parent rect, 0..1, >= AnchorMin
  Vector2 Pivot{0.5f, 0.5f};       ///< fractions of the own rect
  Vector2 AnchoredPosition{0, 0};  ///< canvas units from the anchor reference point
  Vector2 SizeDelta{100, 100};     ///< canvas units added to the anchored size

  /// The rect of the parent object, or null for a canvas root (or a widget outside any rect).
  RectTransform* ParentRect() const;
  /// The root canvas above (or on) this object, or null.
  Canvas* RootCanvas() const;
  /// The own rect in local units (pivot at the origin).
  CanvasRect GetRect() const;
  Vector2 Size() const;
  /// Where the pivot lies in the parent's local space.
  Vector2 LocalPositionInParent() const;
  Vector2 LocalScale2D() const;

  /// Turns a screen point (pixels from the bottom left) into a local point of this rect;
  /// false when the rect is not on an active screen-space canvas or a scale on the way is 0.
  bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
  /// The screen point of a local point of this rect (screen-space canvases only).
  Vector2 LocalPointToScreenPoint(Vector2 localPoint) const;
  /// The world point of a local point of this rect on a world-space canvas: the root rect lies
  /// in its object's x-y plane, `ScaleFactor` canvas units to a world unit.
  Vector3 LocalPointToWorldPoint(Vector2 localPoint) const;
  /// Whether a screen point falls inside the rect.
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  static void Describe(Fields<RectTransform>& f) {
    f.Field("AnchorMin", &RectTransform::AnchorMin)
        .Field("AnchorMax", &RectTransform::AnchorMax)
        .Field("Pivot", &RectTransform::Pivot)
        .Field("AnchoredPosition", &RectTransform::AnchoredPosition)
        .Field("SizeDelta", &RectTransform::SizeDelta);
  }
};

}  // namespace pb
