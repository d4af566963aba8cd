/*
 * Opens and closes the pause view and tells listeners about it. `Show` displays the view, starts
 * the animator and raises `OnDialogShow`; an animated resume starts the dismiss steps together
 * with a timed coroutine that takes the view off and raises `OnDialogHide`. The view's buttons
 * arrive through the `IPauseViewEvents` handlers.
 */
#include "hud/PauseViewController.h"

#include "backend/ads/AdPresenter.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/audio/AudioFeedbackEvents.h"
#include "hud/PauseViewAnimator.h"
#include "hud/PauseViewElements.h"
#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PauseViewController);

namespace {

void PlayTap() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnGeneralButtonTap();
}

}  // namespace

void PauseViewController::Awake() {
  _elements = GetComponent<PauseViewElements>();
  _animator = GetComponent<PauseViewAnimator>();
  if (!_elements || !_animator)
    throw pb::InvalidOperationError("The pause view needs its elements and animator on the same object.");
}

void PauseViewController::Start() {
  Hide();
}

void PauseViewController::StopPendingHide() {
  if (_hiding.Running()) StopCoroutine(_hiding);
  _hiding = {};
}

void PauseViewController::Hide() {
  // A pending animated hide is stopped first, otherwise it would still raise `OnDialogHide` after
  // this silent close.
  StopPendingHide();
  _shown = false;
  if (PauseViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* animator = _animator.Get()) animator->Reset();
}

void PauseViewController::Show() {
  Gameplay* gameplay = Gameplay::Instance();
  if (!gameplay || !gameplay->Playing()) return;
  // A resume's pending steps would take the reopened view off again.
  StopPendingHide();
  PauseViewElements* e = _elements.Get();
  if (e && e->RootElement) {
    // The leave button is offered from level 1 on; at level 0 the player can only resume or open
    // the settings.
    e->LeaveButton->SetDisplay(PlayerLoadout::Instance().Level <= 0 ? pb::DisplayStyle::None
                                                                    : pb::DisplayStyle::Flex);
    e->View->SetDisplay(pb::DisplayStyle::Flex);
  }
  if (auto* animator = _animator.Get()) animator->Present();
  _shown = true;
  pb::Log::Info("Pause view shown");
  OnDialogShow.Invoke();
}

void PauseViewController::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Going to the background does not open the view during a rewarded video, nor while game time
  // already stands still, as it does with the view open.
  if (AdPresenter::Instance().RewardedVideoPlaying() || pb::Time::TimeScale() <= 0) return;
  Show();  // only while the level is playing
}

void PauseViewController::ResumeGame(bool animated) {
  if (!animated) {
    OnDialogHide.Invoke();
    return;
  }
  if (auto* animator = _animator.Get()) animator->Dismiss();
  // A second resume restarts the wait instead of adding one: with the default 0.25 s, clicks at 0
  // and 0.1 s give a single `OnDialogHide` at about 0.35 s.
  StopPendingHide();
  _hiding = StartCoroutine(AnimatedHide());
}

pb::StepList PauseViewController::AnimatedHide() {
  co_await pb::WaitForSecondsRealtime(_hideDelay);
  if (PauseViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::None);
  // Until this point `Shown` stays true, so the view counts as open during the whole dismiss
  // delay.
  _shown = false;
  OnDialogHide.Invoke();
}

void PauseViewController::OnResumeClick() {
  PlayTap();
  ResumeGame(true);
}

void PauseViewController::OnLeaveClick() {
  PlayTap();
  OnDialogHide.Invoke();
  // The run is dropped, except the skip-ad tokens it spent: those were paid for.
  PlayerLoot::Instance().Abandon();
  if (Gameplay* gameplay = Gameplay::Instance()) gameplay->ReturnToMainMenu();
}

void PauseViewController::OnSettingsClick() {
  PlayTap();
  // The pause view stays up and no `OnDialogHide` is raised, so game time is not restarted from
  // here.
  OnShowSettings.Invoke();
}

}  // namespace planetbot
