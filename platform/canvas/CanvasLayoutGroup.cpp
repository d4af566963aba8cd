/*
 * Gives layout groups their shared tools: asking for a rebuild, listing the children to place and
 * writing a child's rect along one axis.
 */
#include "platform/canvas/CanvasLayoutGroup.h"

#include "platform/canvas/CanvasLayoutSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

namespace pb {

void CanvasLayoutGroup::SetDirty() {
  if (auto* rect = GetComponent<RectTransform>()) CanvasLayoutSystem::MarkLayoutForRebuild(*rect);
}

void CanvasLayoutGroup::OnEnable() {
  SetDirty();
}

void CanvasLayoutGroup::OnDisable() {
  // The parent's layout may have counted this group's children.
  if (GameObject* parent = GetGameObject().GetParent())
    if (auto* rect = parent->GetComponent<RectTransform>()) CanvasLayoutSystem::MarkLayoutForRebuild(*rect);
}

// Unlike SetDirty, which skips an object without a rect, this throws, so callers can use the
// reference unchecked.
RectTransform& CanvasLayoutGroup::GetRectTransform() const {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) throw InvalidOperationError("A layout group needs a rect on its object.");
  return *rect;
}

std::vector<RectTransform*> CanvasLayoutGroup::RectChildren() const {
  std::vector<RectTransform*> children;
  for (auto& child : GetGameObject().GetChildren())
    if (child->ActiveInHierarchy())
      if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  return children;
}

void CanvasLayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
  if (axis != 0 && axis != 1) throw ArgumentError("A layout axis is 0 (horizontal) or 1 (vertical).");
  // Anchored to the left edge (x) or the top edge (y), so `position` counts from there.
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  // Equal anchors leave no stretch, so the size delta is the size itself.
  child.AnchorMin[axis] = anchor;
  child.AnchorMax[axis] = anchor;
  child.SizeDelta[axis] = size;
  const float pivot = child.Pivot[axis];
  // Turns an edge distance into a pivot position, with y counting upwards and so negative. For
  // position 20, size 100 and pivot 0.25, x becomes 20 + 25 = 45 and y becomes -20 - 75 = -95.
  child.AnchoredPosition[axis] = axis == 0 ? position + size * pivot : -position - size * (1 - pivot);
}

}  // namespace pb
