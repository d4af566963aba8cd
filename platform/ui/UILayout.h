#pragma once

#include "platform/core/Math.h"

namespace pb {

class VisualElement;

/// A headless flex layout, good enough for the bounds and positions screens read:
/// column or row flow with margins, paddings, fixed or per-cent sizes, flex-grow, justify
/// and align; absolutely positioned elements by top, left, right and bottom; relative
/// offsets; labels sized by their text at a fixed advance per character. Elements that are
/// not displayed take no space and get an empty rectangle.
class UILayout {
 public:
  /// Lays out `root` to fill `size` (panel units).
  static void Run(VisualElement& root, Vector2 size);
  /// The size an element asks for when its width or height is auto.
  static Vector2 Measure(const VisualElement& element);

 private:
  static void Place(VisualElement& element, float x, float y, float width, float height);
};

}  // namespace pb
