#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/UIEvents.h"

namespace pb {

class VisualElement;

/// How a panel maps screen pixels to its own units: it is scaled so that the reference
/// resolution fills the screen, following the width (match 0), the height (match 1) or a
/// blend of both in between.
struct PanelSettings {
  float ReferenceWidth = 1080;   ///< panel units across at the reference resolution, > 0
  float ReferenceHeight = 1920;  ///< panel units down at the reference resolution, > 0
  float Match = 0;               ///< 0 .. 1
};

/// The surface one UI document is shown on: its root, the screen-to-panel conversion, the
/// layout, the running transitions and the pointer input. Headless: the screen is
/// `pb::Device`'s.
class UIPanel {
 public:
  UIPanel();
  ~UIPanel();
  UIPanel(const UIPanel&) = delete;
  UIPanel& operator=(const UIPanel&) = delete;

  PanelSettings Settings;
  int SortingOrder = 0;  ///< panels with a higher order lie over lower ones

  const std::shared_ptr<VisualElement>& Root() const { return _root; }
  /// Screen pixels per panel unit.
  float ScaleFactor() const;
  /// The panel's size in its units (the screen's size converted).
  Vector2 Size() const;
  /// A screen point (pixels, origin bottom left) as a panel point (origin top left).
  Vector2 ScreenToPanel(Vector2 screenPixels) const;
  /// A panel point as a screen point (pixels, origin bottom left): the inverse of `ScreenToPanel`.
  Vector2 PanelToScreen(Vector2 panelPoint) const;
  /// A length in screen pixels in panel units.
  float ScreenToPanelLength(float pixels) const;
  /// The band above the screen's safe area and the one below it, in panel units.
  float SafeAreaTopInset() const;
  float SafeAreaBottomInset() const;

  /// One frame: transitions advance by `realSeconds`, then layout and geometry events.
  void Update(float realSeconds);
  /// Lays the tree out and raises geometry changes (also for a new screen or safe area).
  void RunLayout();
  /// Ends every running transition at its end value, raising the transition ends.
  void FinishTransitions();

  /// The topmost element under a panel point that takes pointer input, or null.
  VisualElement* Pick(Vector2 point) const;
  /// Pointer input at a panel point. Each returns the element that was told, or null.
  VisualElement* PointerDown(Vector2 point, int pointerId = 0);
  VisualElement* PointerMove(Vector2 point, int pointerId = 0);
  /// A release on the element that was pressed also clicks it.
  VisualElement* PointerUp(Vector2 point, int pointerId = 0);
  /// Clicks an element at its centre as a press and release would; false (and nothing sent)
  /// when it is not displayed, hidden or disabled.
  bool Click(VisualElement& element, int pointerId = 0);

  // Used by elements.
  void SetCapture(int pointerId, VisualElement* element);
  VisualElement* Capture(int pointerId) const;
  void AddAnimating(VisualElement& element);

 private:
  static VisualElement* PickIn(VisualElement& element, Vector2 point);
  void DispatchPointer(VisualElement& target, int pointerId, Vector2 point,
                       pb::Event<const PointerEvent&> VisualElement::*event);
  void DispatchClick(VisualElement& target, int pointerId, Vector2 point);
  void DispatchTransitionEnds(std::vector<TransitionEndEvent>& ended);
  bool DispatchGeometry();

  std::shared_ptr<VisualElement> _root;
  std::map<int, std::weak_ptr<VisualElement>> _captures;
  std::map<int, std::weak_ptr<VisualElement>> _pressed;
  std::vector<std::weak_ptr<VisualElement>> _animating;
  int _lastScreenWidth = 0, _lastScreenHeight = 0;
  float _lastSafe[4] = {-1, -1, -1, -1};
};

}  // namespace pb
