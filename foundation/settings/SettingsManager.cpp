/*
 * Keeps the player's settings in Preferences and passes them on to the frame rate, the mixer and
 * the haptics switch. Start applies what is stored; after that a setter writes the store first
 * and, where there is something to apply, reads it back through the getter, so defaults and
 * clamping live in one place. Listeners are told last, through static events that need no instance
 * to subscribe to.
 */
#include "foundation/settings/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/presentation/AudioMixer.h"
#include "platform/presentation/Haptics.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SettingsManager);

namespace {
// Returns a reference to the pointer itself, so the callers below can assign it as well as read
// it.
SettingsManager*& InstanceRef() {
  static SettingsManager* instance = nullptr;
  return instance;
}
}  // namespace

pb::Event<SettingsFps> SettingsManager::OnFpsChanged;
pb::Event<float> SettingsManager::OnMusicVolumeChanged;
pb::Event<float> SettingsManager::OnSfxVolumeChanged;
pb::Event<bool> SettingsManager::OnHapticsEnabledChanged;
pb::Event<SettingsButtonsPosition> SettingsManager::OnButtonsPositionChanged;
pb::Event<const std::string&> SettingsManager::OnSettingsSectionChanged;

// The mixer is bound at construction, so a volume setter called before Start already has one to
// write to.
SettingsManager::SettingsManager() : _audioMixer(&pb::AudioMixer::Main()) {}

// Also here, so that no path of destruction leaves the instance dangling.
SettingsManager::~SettingsManager() {
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

SettingsManager* SettingsManager::Instance() {
  return InstanceRef();
}

void SettingsManager::Awake() {
  InstanceRef() = this;
}

void SettingsManager::OnDestroy() {
  // Only the registered instance clears the pointer: if a second manager has awoken since,
  // destroying the first leaves the second registered.
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

// Raises no events, so a listener that needs the starting values must read the getters, as
// HapticSource does.
void SettingsManager::Start() {
  pb::Application::SetTargetFrameRate(GetFps());
  ApplyMusicVolume();
  ApplySfxVolume();
  pb::Haptics::SetEnabled(GetHapticsEnabled());
  pb::Log::Info(
      "Settings applied: " + std::to_string(GetFps()) + " fps, music volume " +
      pb::Format::N(GetMusicVolume(), 2) + ", sound volume " + pb::Format::N(GetSfxVolume(), 2) +
      ", haptics " + (GetHapticsEnabled() ? "on" : "off") + ", buttons " +
      (GetButtonsPosition() == SettingsButtonsPosition::LeftHanded ? "left-handed" : "right-handed") + ".");
}

float SettingsManager::VolumeToDecibels(float volume) {
  // The floor keeps log10 away from 0, where it gives minus infinity. Volume 1 gives 0 dB and 0.5
  // about -6 dB.
  return 20.0f * std::log10(std::max(volume, 0.0001f));
}

int SettingsManager::GetFps() const {
  return pb::Preferences::GetInt(_fpsKey, _fpsDefault);
}

float SettingsManager::GetMusicVolume() const {
  // Clamped on reading as well as on writing, so a stored value out of range from elsewhere does
  // not reach the mixer.
  return std::clamp(pb::Preferences::GetFloat(_musicVolumeKey, _musicVolumeDefault), 0.0f, 1.0f);
}

float SettingsManager::GetSfxVolume() const {
  return std::clamp(pb::Preferences::GetFloat(_sfxVolumeKey, _sfxVolumeDefault), 0.0f, 1.0f);
}

bool SettingsManager::GetHapticsEnabled() const {
  // Kept as an integer: anything above 0 is on, and with nothing stored the default 1 means on.
  return pb::Preferences::GetInt(_hapticsEnabledKey, _hapticsEnabledDefault) > 0;
}

SettingsButtonsPosition SettingsManager::GetButtonsPosition() const {
  // With nothing stored, the default 1 gives RightHanded.
  return static_cast<SettingsButtonsPosition>(
      pb::Preferences::GetInt(_buttonsPositionKey, _buttonsPositionDefault));
}

void SettingsManager::ApplyMusicVolume() {
  _audioMixer->SetFloat(_musicVolumeParameter, VolumeToDecibels(GetMusicVolume()));
}

void SettingsManager::ApplySfxVolume() {
  _audioMixer->SetFloat(_sfxVolumeParameter, VolumeToDecibels(GetSfxVolume()));
}

void SettingsManager::SetFps(SettingsFps fps) {
  pb::Preferences::SetInt(_fpsKey, static_cast<int>(fps));
  pb::Application::SetTargetFrameRate(GetFps());
  OnFpsChanged.Raise(fps);
  OnSettingsSectionChanged.Raise("FPS");
}

void SettingsManager::SetMusicVolume(float volume) {
  // The store gets the clamped value and the event the given one: 1.5 is stored as 1 and raised as
  // 1.5.
  pb::Preferences::SetFloat(_musicVolumeKey, std::clamp(volume, 0.0f, 1.0f));
  ApplyMusicVolume();
  OnMusicVolumeChanged.Raise(volume);
}

void SettingsManager::SetSfxVolume(float volume) {
  pb::Preferences::SetFloat(_sfxVolumeKey, std::clamp(volume, 0.0f, 1.0f));
  ApplySfxVolume();
  OnSfxVolumeChanged.Raise(volume);
}

void SettingsManager::SetHapticsEnabled(bool enabled) {
  pb::Preferences::SetInt(_hapticsEnabledKey, enabled ? 1 : 0);
  // The engine's switch is set before the event, so listeners run with it already changed.
  pb::Haptics::SetEnabled(GetHapticsEnabled());
  OnHapticsEnabledChanged.Raise(enabled);
  OnSettingsSectionChanged.Raise("Haptics Enabled");
}

void SettingsManager::SetButtonsPosition(SettingsButtonsPosition position) {
  pb::Preferences::SetInt(_buttonsPositionKey, static_cast<int>(position));
  OnButtonsPositionChanged.Raise(position);
  OnSettingsSectionChanged.Raise("Controls");
}

// Stores nothing; the section event only reports that the id was copied.
void SettingsManager::CopyPlayerId(const std::string& playerId) {
  pb::Clipboard::SetText(playerId);
  OnSettingsSectionChanged.Raise("Player ID");
}

}  // namespace planetbot
