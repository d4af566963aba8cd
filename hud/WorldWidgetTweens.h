#pragma once

#include "platform/canvas/CanvasGraphic.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Object.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The tweens and timings the world markers and rings share. Each tween reads and writes its
/// widget through a handle and targets the widget, so `pb::Tweens::Kill(widget)` stops it and
/// a destroyed widget is never touched.
struct WorldWidgetTweens {
  /// A canvas group's alpha to `to` over `duration` seconds.
  static pb::Tween FadeGroup(const pb::Handle<pb::CanvasGroup>& group, float to, float duration);
  /// A graphic's colour alpha to `to` over `duration` seconds.
  static pb::Tween FadeGraphic(const pb::Handle<pb::CanvasGraphic>& graphic, float to, float duration);
  /// An image's fill to `to` at `speed` per second.
  static pb::Tween FillAtSpeed(const pb::Handle<pb::CanvasImage>& image, float to, float speed);
  /// A rect's anchored x position to `to` over `duration` seconds.
  static pb::Tween AnchorX(const pb::Handle<pb::RectTransform>& rect, float to, float duration);

  /// The progress per second of something that takes `seconds`; refuses seconds that are not
  /// above 0 with an argument error naming `what`.
  static float SpeedForSeconds(float seconds, const char* what);
};

}  // namespace planetbot
