/*
 * Holds the layout arithmetic of the map: the width of the scroll content, the slots of its pages
 * and an even vertical spread of children. The content's width is recomputed on enabling and on
 * size changes, and marking it for rebuild hands over to the layout pass. The two arranging
 * methods derive everything from the current sizes and keep no state between runs.
 */
#include "menu/map/MapLayout.h"

#include <algorithm>

#include "menu/map/PlayViewPage.h"
#include "platform/canvas/CanvasLayoutSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DriveContentSize);
PB_REGISTER_COMPONENT(PagedLayoutGroup);
PB_REGISTER_COMPONENT(VerticalSpaceEvenly);

namespace {

// A missing story or one without levels counts as one page, so the page count can be used as a
// divisor.
int PagesOf(const std::shared_ptr<const StoryConfig>& story) {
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
  content->SizeDelta = {w * p + (w - w * p) * static_cast<float>(PagesOf(_storyConfig)), 0};
  pb::CanvasLayoutSystem::MarkLayoutForRebuild(*content);
}

void PagedLayoutGroup::Arrange() {
  auto& own = GetRectTransform();
  const pb::Vector2 size = own.Size();
  const float n = static_cast<float>(PagesOf(_storyConfig));
  const float padding = _pagePaddingPercentage * (size.x / n);
  const float pageWidth = (size.x - padding) / n;
  int position = 0;
  for (pb::RectTransform* child : RectChildren()) {
    auto* page = child->GetComponent<PlayViewPage>();
    // Pages are reused for other levels, so their child order says nothing about their slot; their
    // own index decides it.
    const int index = page ? page->PageIndex() : position;
    SetChildAlongAxis(*child, 0, padding / 2 + pageWidth * static_cast<float>(index), pageWidth);
    SetChildAlongAxis(*child, 1, 0, size.y);
    ++position;
  }
}

void VerticalSpaceEvenly::Arrange() {
  auto& own = GetRectTransform();
  const pb::Vector2 size = own.Size();
  auto children = RectChildren();
  float heights = 0;
  for (auto* child : children) heights += child->Size().y;
  // The free height is split into one gap more than there are children, which also keeps the
  // divisor above zero when there are none. Height 500, padding 10 at both ends and children of
  // 100 and 200 give gaps of 180 / 3 = 60, so the children start at 70 and 230. Children taller
  // than the space make the gap negative and overlap.
  const float gap =
      (size.y - heights - Padding.Top - Padding.Bottom) / static_cast<float>(children.size() + 1);
  float y = Padding.Top + gap;
  for (auto* child : children) {
    const float height = child->Size().y;
    SetChildAlongAxis(*child, 0, 0, size.x);
    SetChildAlongAxis(*child, 1, y, height);
    y += height + gap;
  }
}

}  // namespace planetbot
