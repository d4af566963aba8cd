/*
 * Sizes a scroll content to hold one page per story level plus padding, measured from this
 * component's own width. Enabling subscribes to size changes of the own rect and applies once;
 * later changes run the same Apply. Disabling ends the subscription and clears the tracker.
 */
#include "menu/map/DriveContentSize.h"

#include <algorithm>

#include "platform/canvas/CanvasLayoutSystem.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DriveContentSize);

namespace {

int StoryPages(const std::shared_ptr<const StoryConfig>& story) {
  return std::max(1, story ? static_cast<int>(story->Levels.size()) : 1);
}

}  // namespace

void DriveContentSize::Awake() {
  _rectTransform = GetComponent<pb::RectTransform>();
}

void DriveContentSize::OnEnable() {
  if (auto* rect = _rectTransform.Get())
    _sizeWatch = pb::CanvasLayoutSystem::Current().WatchSize(*rect, [this] { Apply(); });
  Apply();
}

void DriveContentSize::OnDisable() {
  _sizeWatch.Reset();
  _tracker.Clear();
}

void DriveContentSize::Apply() {
  auto* own = _rectTransform.Get();
  auto* content = _scrollContent.Get();
  if (!own || !content) return;
  const float w = own->Size().x;
  const float p = _pagePaddingPercentage;
  _tracker.Clear();
  _tracker.Add(
      this, *content,
      pb::DrivenProperties::AnchorMin | pb::DrivenProperties::AnchorMax | pb::DrivenProperties::SizeDelta);
  content->AnchorMin = {0, 0};
  content->AnchorMax = {0, 1};
  // With w = 400, p = 0.1 and three levels the width is 40 + 360 * 3 = 1120; the zero height delta
  // leaves the height to the vertical anchors.
  content->SizeDelta = {w * p + (w - w * p) * static_cast<float>(StoryPages(_storyConfig)), 0};
  pb::CanvasLayoutSystem::MarkLayoutForRebuild(*content);
}

}  // namespace planetbot
