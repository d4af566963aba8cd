#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Preferences.h"
#include "platform/ui/ResolvedStyle.h"

namespace pb {

class Engine;
class UIPanel;
class VisualElement;

/// Drives the UI documents of a running engine from tests: screen and safe area, clicks by
/// name, pointer sequences, finishing transitions, and reading elements. Names are looked
/// up in every running document, the topmost document first; an unknown name raises
/// ArgumentError.
class UITestDriver {
 public:
  explicit UITestDriver(Engine& engine);

  /// Sets the screen (and a safe area following it) and lays every document out at once.
  void SetScreen(int width, int height);
  void SetSafeArea(SafeArea area);
  /// Lays every document out now, raising the geometry changes.
  void Layout();
  /// Ends every running transition, raising the transition ends.
  void FinishTransitions();

  /// The first element with the name (a panel's root answers to "root"); null when none.
  std::shared_ptr<VisualElement> Find(std::string_view name) const;
  VisualElement& Get(std::string_view name) const;

  /// Presses and releases the element at its centre; false when it is not displayed,
  /// hidden or disabled (nothing is sent then).
  bool Click(std::string_view name);
  /// Pointer input at a panel point, to the topmost document that has an element there.
  VisualElement* PointerDown(Vector2 point, int pointerId = 0);
  VisualElement* PointerMove(Vector2 point, int pointerId = 0);
  VisualElement* PointerUp(Vector2 point, int pointerId = 0);
  /// The centre of an element's bounds plus an offset, in panel units.
  Vector2 PointOf(std::string_view name, Vector2 offset = {0, 0}) const;
  /// Down at `from`, moves in `steps` even steps, up at `to`.
  void Drag(Vector2 from, Vector2 to, int steps = 4, int pointerId = 0);

  const ResolvedStyle& Style(std::string_view name) const;
  std::vector<std::string> Classes(std::string_view name) const;
  /// A label's or button's text as written (tags included); empty for other elements.
  std::string Text(std::string_view name) const;

 private:
  std::vector<UIPanel*> PanelsTopFirst() const;
  UIPanel* PanelAt(Vector2 point) const;

  Engine& _engine;
};

}  // namespace pb
