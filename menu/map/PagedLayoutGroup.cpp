/*
 * Divides the content's width into equal page slots with half the padding at either end, and puts
 * each child into its slot. The several layout callbacks all lead to the same Arrange, which works
 * from current sizes and can therefore run repeatedly.
 */
#include "menu/map/PagedLayoutGroup.h"

#include <algorithm>

#include "menu/map/PlayViewPage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PagedLayoutGroup);

namespace {

int PagesOf(const std::shared_ptr<const StoryConfig>& story) {
  return std::max(1, story ? static_cast<int>(story->Levels.size()) : 1);
}

}  // namespace

void PagedLayoutGroup::Arrange() {
  auto& own = GetRectTransform();
  const pb::Vector2 size = own.Size();
  const float n = static_cast<float>(PagesOf(_storyConfig));
  const float padding = _pagePaddingPercentage * (size.x / n);
  // Width 900, three pages and a share of 0.1 give a padding of 30 and pages of 290, so page 1
  // starts at 15 + 290 = 305.
  const float pageWidth = (size.x - padding) / n;
  int position = 0;
  for (pb::RectTransform* child : RectChildren()) {
    auto* page = child->GetComponent<PlayViewPage>();
    const int index = page ? page->PageIndex() : position;
    SetChildAlongAxis(*child, 0, padding / 2 + pageWidth * static_cast<float>(index), pageWidth);
    SetChildAlongAxis(*child, 1, 0, size.y);
    ++position;
  }
}

}  // namespace planetbot
