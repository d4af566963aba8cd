#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace planetbot {

/// The named elements of the settings popup ("settings-popup-view" of its document). While
/// enabled it keeps the popup's scroll content clear of the screen's safe area and delivers
/// its taps and slider moves to every `ISettingsViewEvents` of its object.
class SettingsViewElements : public ViewElements {
 public:
  SettingsViewElements() : ViewElements("settings popup") {}

  std::shared_ptr<pb::VisualElement> View;                 ///< "settings-popup-view"
  std::shared_ptr<pb::VisualElement> ContentView;          ///< the popup scroll view's content container
  std::shared_ptr<pb::Button> CloseButton;                 ///< "close-button"
  std::shared_ptr<pb::Slider> MusicSlider;                 ///< "music-slider"
  std::shared_ptr<pb::Slider> SfxSlider;                   ///< "sfx-slider"
  std::shared_ptr<pb::VisualElement> HapticSwitch;         ///< "haptic-switch"
  std::shared_ptr<pb::Button> FpsUpButton;                 ///< "fps-up"
  std::shared_ptr<pb::Button> FpsDownButton;               ///< "fps-down"
  std::shared_ptr<pb::Label> FpsLabel;                     ///< "fps-value"
  std::shared_ptr<pb::VisualElement> ControlsLeftButton;   ///< "controls-down"
  std::shared_ptr<pb::VisualElement> ControlsRightButton;  ///< "controls-up"
  std::shared_ptr<pb::Label> ControlsLabel;                ///< "controls-value"
  std::shared_ptr<pb::Button> PlayerIdCopyButton;          ///< "player-id-copy"
  std::shared_ptr<pb::Label> TitleLabel;                   ///< "settings-label", row 1
  std::shared_ptr<pb::VisualElement> MusicContainer;       ///< "music-container", row 2
  std::shared_ptr<pb::VisualElement> SfxContainer;         ///< "sfx-container", row 3
  std::shared_ptr<pb::VisualElement> HapticContainer;      ///< "haptic-container", row 4
  std::shared_ptr<pb::VisualElement> FpsContainer;         ///< "fps-container", row 5
  std::shared_ptr<pb::VisualElement> ControlsContainer;    ///< "controls-container", row 6
  std::shared_ptr<pb::VisualElement> PlayerIdContainer;    ///< "player-id-container", row 7

  /// The eight rows of the slide, in order (the close button last).
  std::vector<pb::VisualElement*> Rows() const;

  static void Describe(pb::Fields<SettingsViewElements>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyViewSafeArea();

  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
