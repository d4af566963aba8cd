/*
 * Stacks the children from the top with one common gap, and each layout pass repeats the whole
 * arrangement.
 */
#include "menu/map/VerticalSpaceEvenly.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VerticalSpaceEvenly);

void VerticalSpaceEvenly::Arrange() {
  auto& own = GetRectTransform();
  const pb::Vector2 size = own.Size();
  auto children = RectChildren();
  float heights = 0;
  for (auto* child : children) heights += child->Size().y;
  // Two children of 20 in a height of 100 without padding leave gaps of 20. Children taller than
  // the space make it negative and overlap.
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
