#pragma once

#include "menu/settings/ISettingsViewEvents.h"
#include "menu/settings/SettingsViewAnimator.h"
#include "menu/settings/SettingsViewElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

/// The settings popup: music and sound volumes, haptics, frame rate, the attack buttons'
/// side and copying the player id, each written through the settings at once.
///
/// It takes no request of the menu's popup overlay: its own view dims the screen, and it
/// also opens over the pause view in a level, where there is no overlay. It is a template
/// any scene can place (its `Show` is the listener of the screen that opens it).
class SettingsViewController : public pb::Component, public ISettingsViewEvents {
 public:
  static constexpr const char* switchOnClassName = "settings-switch-on";
  static constexpr const char* switchOffClassName = "settings-switch-off";

  void Show();
  void Hide();

  void OnCloseClick() override;
  void OnMusicVolumeChanged(float volume) override;
  void OnSfxVolumeChanged(float volume) override;
  void OnMusicClick() override;
  void OnSfxClick() override;
  void OnToggleHaptics() override;
  void OnFpsUp() override;
  void OnFpsDown() override;
  void OnControlsLeft() override;
  void OnControlsRight() override;
  void OnCopyPlayerId() override;

  static void Describe(pb::Fields<SettingsViewController>& f) {
    f.Field("_hideDelay", &SettingsViewController::_hideDelay);
    f.Method("Show", &SettingsViewController::Show).Method("Hide", &SettingsViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  pb::StepList HideAnimated();
  void UpdateHapticSwitch();
  void UpdateFps();
  void UpdateControls();
  static void TapSound();

  float _hideDelay = 1;  ///< seconds of real time from the close tap to the popup gone
  pb::Handle<SettingsViewElements> _elements;
  pb::Handle<SettingsViewAnimator> _animator;
};

}  // namespace planetbot
