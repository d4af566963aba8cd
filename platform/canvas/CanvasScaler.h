#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

/// Scales the screen-space `Canvas` on its object with the screen: the canvas's
/// `ScaleFactor` is kept so that the reference resolution fills the screen, following its
/// width (`Match` 0), its height (1) or a blend of both. It follows the screen every frame.
class CanvasScaler : public Component {
 public:
  float ReferenceWidth = 1080;   ///< canvas units across at the reference resolution, > 0
  float ReferenceHeight = 1920;  ///< canvas units down at the reference resolution, > 0
  float Match = 0;               ///< 0 follows the screen width, 1 its height, 0 .. 1

  /// Sets the canvas's scale for the current screen now.
  void Apply();

  static void Describe(Fields<CanvasScaler>& f) {
    f.Field("ReferenceWidth", &CanvasScaler::ReferenceWidth)
        .Field("ReferenceHeight", &CanvasScaler::ReferenceHeight)
        .Field("Match", &CanvasScaler::Match);
  }

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace pb
