#pragma once

#include <vector>

#include "platform/canvas/CanvasRenderMode.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

/// The root of a tree of canvas widgets (the object also carries the root `RectTransform`).
/// A screen-space canvas covers the screen: its root rect is the screen size in pixels
/// divided by `ScaleFactor`, so widgets are laid out in canvas units whatever the device. A
/// world-space canvas is a rect of its own size in its object's x-y plane; it takes no pointers.
class Canvas : public Component {
 public:
  CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpace;
  float ScaleFactor = 1;  ///< screen pixels (screen space) or canvas units per world unit (world space), > 0
  int SortingOrder = 0;   ///< canvases with a higher order are drawn over (and hit before) lower ones

  /// The device screen in pixels.
  static Vector2 ScreenSize();
  /// The size of the root rect of a screen-space canvas, in canvas units.
  Vector2 CanvasSize() const;
  /// Whether another canvas lies above this one in the hierarchy (it then draws as part of it).
  bool IsNested() const;
  /// The active root canvases of the running engine, in draw order (first drawn first).
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

  static void Describe(Fields<Canvas>& f) {
    f.Field("RenderMode", &Canvas::RenderMode)
        .Field("ScaleFactor", &Canvas::ScaleFactor)
        .Field("SortingOrder", &Canvas::SortingOrder);
  }

 protected:
  void Awake() override;
};

}  // namespace pb
