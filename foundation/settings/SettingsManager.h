#pragma once

#include <string>

#include "foundation/settings/SettingsButtonsPosition.h"
#include "foundation/settings/SettingsFps.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace pb {
class AudioMixer;
}

namespace planetbot {

/// The player's stored settings, applied to the engine, the audio mixer and the haptics
/// switch. One per scene; the latest created is `Instance`. Getters read the store on every
/// call, so a value written elsewhere is seen at once.
class SettingsManager : public pb::Component {
 public:
  SettingsManager();
  ~SettingsManager() override;

  /// The registered instance, or null while none is loaded.
  static SettingsManager* Instance();

  static pb::Event<SettingsFps> OnFpsChanged;
  /// The value given to the setter, before clamping.
  static pb::Event<float> OnMusicVolumeChanged;
  /// The value given to the setter, before clamping.
  static pb::Event<float> OnSfxVolumeChanged;
  static pb::Event<bool> OnHapticsEnabledChanged;
  static pb::Event<SettingsButtonsPosition> OnButtonsPositionChanged;
  /// After the frame rate, haptics, controls or player-id change, with the section's name
  /// ("FPS", "Haptics Enabled", "Controls", "Player ID"): the player analytics record it.
  static pb::Event<const std::string&> OnSettingsSectionChanged;

  int GetFps() const;
  float GetMusicVolume() const;  ///< 0..1
  float GetSfxVolume() const;    ///< 0..1
  bool GetHapticsEnabled() const;
  SettingsButtonsPosition GetButtonsPosition() const;

  // Each setter stores, applies, raises its event, then raises `OnSettingsSectionChanged`.
  void SetFps(SettingsFps fps);
  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);
  void SetHapticsEnabled(bool enabled);
  void SetButtonsPosition(SettingsButtonsPosition position);
  /// Puts the player id on the clipboard.
  void CopyPlayerId(const std::string& playerId);

  /// Mixer level of a volume: 20 log10(max(v, 0.0001)) dB, so 0 gives -80 dB.
  static float VolumeToDecibels(float volume);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr const char* _fpsKey = "SettingsFps";
  static constexpr const char* _musicVolumeKey = "SettingsMusicVolume";
  static constexpr const char* _sfxVolumeKey = "SettingsSfxVolume";
  static constexpr const char* _hapticsEnabledKey = "SettingsHapticsEnabled";
  static constexpr const char* _buttonsPositionKey = "SettingsButtonsPositionNew";
  static constexpr int _fpsDefault = 60;
  static constexpr float _musicVolumeDefault = 1.0f;
  static constexpr float _sfxVolumeDefault = 1.0f;
  static constexpr int _hapticsEnabledDefault = 1;
  static constexpr int _buttonsPositionDefault = 1;
  static constexpr const char* _musicVolumeParameter = "MusicVolume";
  static constexpr const char* _sfxVolumeParameter = "SfxVolume";

  void ApplyMusicVolume();
  void ApplySfxVolume();

  pb::AudioMixer* _audioMixer;  // the game's main mixer, which lives for the process
};

}  // namespace planetbot
