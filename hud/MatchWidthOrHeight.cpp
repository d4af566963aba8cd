/*
 * Start compares the screen's shape with the tablet limit and hands the resulting match to
 * ApplyMatch, which the canvas variant overrides to reach its scaler.
 */
#include "hud/MatchWidthOrHeight.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Preferences.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MatchWidthOrHeight);
PB_REGISTER_COMPONENT(MatchWidthOrHeightCanvas);

float MatchWidthOrHeight::MatchFor(float width, float height) const {
  // With the default limit of 1.7, 1080 x 1920 gives 1.78 and the phone match, 1536 x 2048 gives
  // 1.33 and the tablet match. A width of 0 counts as ratio 0.
  const float ratio = width > 0 ? height / width : 0;
  return _maxTabletAspectRatio >= ratio ? _tabletMatch : _phoneMatch;
}

void MatchWidthOrHeight::Start() {
  ApplyMatch(MatchFor(static_cast<float>(pb::Device::ScreenWidth()),
                      static_cast<float>(pb::Device::ScreenHeight())));
}

void MatchWidthOrHeight::ApplyMatch(float match) {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document) return;
  document->Match = match;
  document->Panel().Settings.Match = match;
}

void MatchWidthOrHeightCanvas::ApplyMatch(float match) {
  if (auto* scaler = GetComponent<pb::CanvasScaler>()) scaler->Match = match;
}

}  // namespace planetbot
