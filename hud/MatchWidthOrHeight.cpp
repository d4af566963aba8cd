#include "hud/MatchWidthOrHeight.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Preferences.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MatchWidthOrHeight);

float MatchWidthOrHeight::MatchFor(float width, float height) const {
  const float ratio = width > 0 ? height / width : 0;
  return _maxTabletAspectRatio >= ratio ? _tabletMatch : _phoneMatch;
}

void MatchWidthOrHeight::Start() {
  auto* document = GetComponent<pb::UIDocument>();
  if (!document) return;
  const float match =
      MatchFor(static_cast<float>(pb::Device::ScreenWidth()), static_cast<float>(pb::Device::ScreenHeight()));
  document->Match = match;
  document->Panel().Settings.Match = match;
}

}  // namespace planetbot
