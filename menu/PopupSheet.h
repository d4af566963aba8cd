#pragma once

namespace pb {
class VisualElement;
}

namespace planetbot {

class OverlayController;

/// The slide of a popup's sheet over the menu's overlay. Shown, the sheet stands in its place
/// and the overlay is up; hidden, it slides below the screen (the style sheet's transition
/// makes the motion) and leaves the layout once the slide has ended. It starts hidden.
class PopupSheet {
 public:
  bool Hidden() const { return _hidden; }

  /// Shows a hidden sheet; false, and nothing done, when it is shown already.
  bool Show(pb::VisualElement& container, OverlayController* overlay);
  /// Starts the slide out of a shown sheet; false, and nothing done, when it is hidden already.
  bool Hide(pb::VisualElement& container, OverlayController* overlay);
  /// The end of the container's transition: a hidden sheet leaves the layout.
  void OnTransitionEnd(pb::VisualElement& container) const;

 private:
  bool _hidden = true;
};

}  // namespace planetbot
