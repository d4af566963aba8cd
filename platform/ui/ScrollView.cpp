/*
 * Scrolls content by shifting it inside a clipping viewport, with the scroller's value as the one
 * stored offset. Drags and `SetScrollOffset` only set that value; its change event then moves the
 * content. Each layout pass resizes the viewport and derives the scroller's range from what
 * overflows it.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace pb {

ScrollView::ScrollView() {
  AddClass("scroll-view");
  _viewport = std::make_shared<VisualElement>();
  _viewport->SetName(ViewportName);
  _viewport->AddClass("scroll-view__viewport");
  _viewport->SetStyle(StyleProperty::FlexGrow, 1.0f);
  SetClipsChildrenOf(*_viewport, true);
  _content = std::make_shared<VisualElement>();
  _content->SetName(ContentContainerName);
  _content->AddClass("scroll-view__content");
  _scroller = std::make_shared<Scroller>();
  _scroller->SetName(VerticalScrollerName);
  _scroller->SetStyle(StyleProperty::Position, static_cast<int>(PositionStyle::Absolute));
  AddPartTo(*_viewport, _content);
  AddPart(_viewport);
  AddPart(_scroller);
  SetContentContainer(*_content);
  _valueChanged = _scroller->OnValueChanged.Subscribe([this](const ValueChangedEvent&) { ApplyOffset(); });
  _down = OnPointerDown.Subscribe([this](const PointerEvent& e) {
    if (e.CurrentTarget != this) return;
    _dragging = true;
    _dragPointer = e.PointerId;
    _dragStartY = e.Position.y;
    _dragStartOffset = _scroller->GetValue();
  });
  // The offset is worked out from where the drag began, not summed move by move. A press at y 300
  // with offset 40, moved to 260, gives 40 - (260 - 300) = 80.
  _move = OnPointerMove.Subscribe([this](const PointerEvent& e) {
    if (e.CurrentTarget == this && _dragging && e.PointerId == _dragPointer)
      _scroller->SetValue(_dragStartOffset - (e.Position.y - _dragStartY));
  });
  _up = OnPointerUp.Subscribe([this](const PointerEvent& e) {
    if (e.CurrentTarget == this && e.PointerId == _dragPointer) _dragging = false;
  });
}

void ScrollView::SetScrollOffset(Vector2 offset) {
  _scroller->SetValue(offset.y);
}

void ScrollView::ApplyOffset() {
  SetBoundsShiftOf(*_content, {0, -_scroller->GetValue()});
}

void ScrollView::AfterLayout() {
  // The viewport is the view's inner box however tall its content is; the rest scrolls.
  const ResolvedStyle& s = Resolved();
  float bottom = Layout().Height - s.PaddingBottom.Resolve(Layout().Height);
  SetLayoutSizeOf(*_viewport, {_viewport->Layout().Width, std::max(0.0f, bottom - _viewport->Layout().Y)});
  float overflow = std::max(0.0f, _content->Layout().Height - _viewport->Layout().Height);
  _scroller->SetRange(0, overflow);
  // `SetRange` raises no change when the value stays put, so the shift is applied here as well.
  ApplyOffset();
}

}  // namespace pb
