#pragma once

#include <memory>

#include "platform/ui/Scroller.h"

namespace pb {

/// A vertically scrolling view. Its own parts are "content-viewport", holding the
/// "content-container" that children are added to, and the "vertical-scroller", whose
/// range is 0 .. (content height - viewport height) and whose value is the scroll offset.
/// A drag over the view scrolls it.
class ScrollView : public VisualElement {
 public:
  static constexpr const char* ViewportName = "content-viewport";
  static constexpr const char* ContentContainerName = "content-container";
  static constexpr const char* VerticalScrollerName = "vertical-scroller";

  ScrollView();
  const char* KindName() const override { return "ScrollView"; }

  Scroller& VerticalScroller() const { return *_scroller; }
  VisualElement& Viewport() const { return *_viewport; }
  Vector2 GetScrollOffset() const { return {0, _scroller->GetValue()}; }
  /// Scrolls to an offset (clamped to the scroller's range).
  void SetScrollOffset(Vector2 offset);

 protected:
  void AfterLayout() override;

 private:
  void ApplyOffset();

  std::shared_ptr<VisualElement> _viewport;
  std::shared_ptr<VisualElement> _content;
  std::shared_ptr<Scroller> _scroller;
  Subscription _valueChanged, _down, _move, _up;
  bool _dragging = false;
  int _dragPointer = 0;
  float _dragStartY = 0, _dragStartOffset = 0;
};

}  // namespace pb
