/*
 * Handles what the popup's elements report: each handler writes to SettingsManager, and those for
 * haptics, frame rate and controls then redraw from the stored value. Show and Hide switch the
 * view's display and leave opacity and movement to the animator. A close tap takes a slower path,
 * a coroutine that dismisses the rows and removes the view after a delay.
 */
#include "menu/settings/SettingsViewController.h"

#include "foundation/audio/AudioFeedbackEvents.h"
#include "foundation/settings/SettingsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/services/PlayerAuthentication.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SettingsViewController);

void SettingsViewController::Awake() {
  _elements = GetComponent<SettingsViewElements>();
  _animator = GetComponent<SettingsViewAnimator>();
}

void SettingsViewController::Start() {
  // Hiding comes before the checks, so the popup starts closed even when there are no settings to
  // show.
  Hide();
  auto* elements = _elements.Get();
  auto* settings = SettingsManager::Instance();
  if (!elements || !elements->RootElement || !settings) return;
  // Without events: opening the popup writes no volume.
  elements->MusicSlider->SetValueWithoutNotify(settings->GetMusicVolume());
  elements->SfxSlider->SetValueWithoutNotify(settings->GetSfxVolume());
  UpdateHapticSwitch();
  UpdateFps();
  UpdateControls();
}

void SettingsViewController::TapSound() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

void SettingsViewController::Show() {
  auto* elements = _elements.Get();
  if (!elements || !elements->RootElement) return;
  // The animator changes only opacity and offset, so the view has to be displayed here for its
  // animation to be seen.
  elements->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* animator = _animator.Get()) animator->Present();
}

void SettingsViewController::Hide() {
  // Drops a close still waiting, which would otherwise act on the view later.
  StopAllCoroutines();
  auto* elements = _elements.Get();
  if (!elements || !elements->RootElement) return;
  elements->View->SetDisplay(pb::DisplayStyle::None);
  // A stopped HideAnimated never reaches its own re-enabling, so the button is restored here for
  // the next opening.
  elements->CloseButton->SetEnabled(true);
  if (auto* animator = _animator.Get()) animator->Reset();
}

pb::StepList SettingsViewController::HideAnimated() {
  // Disabled for the length of the close, so that a second tap doesn't start it over.
  if (auto* elements = _elements.Get()) elements->CloseButton->SetEnabled(false);
  if (auto* animator = _animator.Get()) animator->Dismiss();
  // This delay has to outlast the animator's own sequence. With the defaults the view turns
  // transparent after 0.25 s, leaving 0.75 s for a fade before the display is switched off.
  co_await pb::WaitForSecondsRealtime(_hideDelay);
  if (auto* elements = _elements.Get()) {
    elements->CloseButton->SetEnabled(true);
    elements->View->SetDisplay(pb::DisplayStyle::None);
  }
}

void SettingsViewController::OnCloseClick() {
  TapSound();
  StopAllCoroutines();
  StartCoroutine(HideAnimated());
}

void SettingsViewController::OnMusicVolumeChanged(float volume) {
  if (auto* settings = SettingsManager::Instance()) settings->SetMusicVolume(volume);
}

void SettingsViewController::OnSfxVolumeChanged(float volume) {
  if (auto* settings = SettingsManager::Instance()) settings->SetSfxVolume(volume);
}

// A click on the slider only makes the sound; the volume arrives separately through
// OnMusicVolumeChanged.
void SettingsViewController::OnMusicClick() {
  TapSound();
}

void SettingsViewController::OnSfxClick() {
  TapSound();
}

void SettingsViewController::OnToggleHaptics() {
  TapSound();
  if (auto* settings = SettingsManager::Instance())
    settings->SetHapticsEnabled(!settings->GetHapticsEnabled());
  // Redrawn from the setting rather than from the tap, so the switch shows what is stored.
  UpdateHapticSwitch();
}

void SettingsViewController::OnFpsUp() {
  TapSound();
  // Up and down choose a fixed rate instead of stepping, so repeating either changes nothing.
  if (auto* settings = SettingsManager::Instance()) settings->SetFps(SettingsFps::Fps60);
  UpdateFps();
}

void SettingsViewController::OnFpsDown() {
  TapSound();
  if (auto* settings = SettingsManager::Instance()) settings->SetFps(SettingsFps::Fps30);
  UpdateFps();
}

void SettingsViewController::OnControlsLeft() {
  TapSound();
  if (auto* settings = SettingsManager::Instance())
    settings->SetButtonsPosition(SettingsButtonsPosition::LeftHanded);
  UpdateControls();
}

void SettingsViewController::OnControlsRight() {
  TapSound();
  if (auto* settings = SettingsManager::Instance())
    settings->SetButtonsPosition(SettingsButtonsPosition::RightHanded);
  UpdateControls();
}

void SettingsViewController::OnCopyPlayerId() {
  TapSound();
  const std::string id = pb::PlayerAuthentication::Get().PlayerId();
  // Without an id nothing is copied and the button keeps its text.
  if (id.empty()) {
    pb::Log::Warning("Player ID is null or empty");
    return;
  }
  if (auto* settings = SettingsManager::Instance()) settings->CopyPlayerId(id);
  if (auto* elements = _elements.Get(); elements && elements->RootElement)
    elements->PlayerIdCopyButton->SetText("COPIED");
}

void SettingsViewController::UpdateHapticSwitch() {
  auto* elements = _elements.Get();
  auto* settings = SettingsManager::Instance();
  if (!elements || !elements->RootElement || !settings) return;
  const bool on = settings->GetHapticsEnabled();
  // Both classes are set on each call, so exactly one of them is on whatever was there before.
  elements->HapticSwitch->EnableClass(switchOffClassName, !on);
  elements->HapticSwitch->EnableClass(switchOnClassName, on);
}

void SettingsViewController::UpdateFps() {
  auto* elements = _elements.Get();
  auto* settings = SettingsManager::Instance();
  if (!elements || !elements->RootElement || !settings) return;
  const int fps = settings->GetFps();
  elements->FpsLabel->SetText(std::to_string(fps));
  // Only the button leading to the other rate is enabled: at 30 it is up, at 60 it is down. With
  // another rate both are disabled.
  elements->FpsUpButton->SetEnabled(fps == 30);
  elements->FpsDownButton->SetEnabled(fps == 60);
}

void SettingsViewController::UpdateControls() {
  auto* elements = _elements.Get();
  auto* settings = SettingsManager::Instance();
  if (!elements || !elements->RootElement || !settings) return;
  const auto position = settings->GetButtonsPosition();
  // The comparison uses the numeric value: 0 is left handed and 1 is right handed. Renumbering
  // SettingsButtonsPosition would change the label and the enabled buttons.
  const bool left = static_cast<int>(position) == 0;
  elements->ControlsLabel->SetText(left ? "LEFT HANDED" : "RIGHT HANDED");
  elements->ControlsLeftButton->SetEnabled(static_cast<int>(position) == 1);
  elements->ControlsRightButton->SetEnabled(left);
}

}  // namespace planetbot
