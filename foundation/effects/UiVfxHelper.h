#pragma once

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Camera.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// Places world-space particles behind document-UI elements.
class UiVfxHelper {
 public:
  /// A panel point as screen pixels (origin bottom left): the screen's top-left and
  /// bottom-right corners mapped into the panel, the point placed linearly between them, y
  /// flipped (the panel's top left gives (0, screen height)).
  static pb::Vector2 PanelToScreen(const pb::UIPanel& panel, pb::Vector2 position);
  /// Moves `transform` to the world point behind the centre of `element` as seen by
  /// `vfxCamera`, at a depth of minus the camera's z (the z = 0 plane for a camera placed at
  /// negative z). Nothing for an element not on a panel.
  static void PositionToElement(const pb::VisualElement& element, pb::Transform& transform,
                                const pb::Camera& vfxCamera);
};

}  // namespace planetbot
