/*
 * Moves the pause view between a hidden and a shown style by setting opacities and button offsets.
 * `Reset` and `Present` set everything at once, while `Dismiss` runs a coroutine that hides the
 * title and buttons first and the view after a delay. All three begin by stopping a running
 * dismiss, so at most one is in flight.
 */
#include "hud/PauseViewAnimator.h"

#include "hud/PauseViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PauseViewAnimator);

void PauseViewAnimator::Awake() {
  _elements = GetComponent<PauseViewElements>();
  if (!_elements)
    throw pb::InvalidOperationError("The pause view animator needs its elements on the same object.");
}

void PauseViewAnimator::StopDismiss() {
  if (_dismiss.Running()) StopCoroutine(_dismiss);
  _dismiss = {};
}

void PauseViewAnimator::Reset() {
  StopDismiss();
  PauseViewElements* e = _elements.Get();
  // `PauseViewElements` sets `RootElement` last, after all its lookups, so this one test covers
  // the title and buttons used below without checks of their own.
  if (!e || !e->RootElement) return;
  e->View->SetOpacity(0);
  e->TitleLabel->SetOpacity(0);
  for (auto* button : {e->ResumeButton.get(), e->LeaveButton.get(), e->SettingsButton.get()}) {
    button->SetOpacity(0);
    button->SetTranslatePercent(-_hiddenPercent, 0);
  }
}

void PauseViewAnimator::Present() {
  // A view shown again within the dismiss steps would otherwise fade out under the player.
  StopDismiss();
  PauseViewElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  e->View->SetOpacity(1);
  e->TitleLabel->SetOpacity(1);
  for (auto* button : {e->ResumeButton.get(), e->LeaveButton.get(), e->SettingsButton.get()}) {
    button->SetOpacity(1);
    button->SetTranslatePercent(0, 0);
  }
}

void PauseViewAnimator::Dismiss() {
  StopDismiss();
  _dismiss = StartCoroutine(DismissSteps());
}

pb::StepList PauseViewAnimator::DismissSteps() {
  PauseViewElements* e = _elements.Get();
  if (!e || !e->RootElement) co_return;
  e->TitleLabel->SetOpacity(0);
  for (auto* button : {e->ResumeButton.get(), e->LeaveButton.get(), e->SettingsButton.get()}) {
    button->SetOpacity(0);
    button->SetTranslatePercent(-_hiddenPercent, 0);
  }
  co_await pb::WaitForSecondsRealtime(_elementsDelay);
  // The elements are fetched again because they may have gone during the wait.
  if (PauseViewElements* now = _elements.Get(); now && now->View) now->View->SetOpacity(0);
}

}  // namespace planetbot
