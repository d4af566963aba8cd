#pragma once

namespace planetbot {

/// What the settings popup's element layer tells the components of its object.
class ISettingsViewEvents {
 public:
  virtual ~ISettingsViewEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnMusicVolumeChanged(float volume) = 0;
  virtual void OnSfxVolumeChanged(float volume) = 0;
  virtual void OnMusicClick() = 0;
  virtual void OnSfxClick() = 0;
  virtual void OnToggleHaptics() = 0;
  virtual void OnFpsUp() = 0;
  virtual void OnFpsDown() = 0;
  virtual void OnControlsLeft() = 0;
  virtual void OnControlsRight() = 0;
  virtual void OnCopyPlayerId() = 0;
};

}  // namespace planetbot
