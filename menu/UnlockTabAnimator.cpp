/*
 * Plays and rewinds the reveal's entrance by writing end or start values to the elements; the
 * style sheet turns the change into motion. Reset has to run between two reveals, since Reveal
 * writes the same end values each time.
 */
#include "menu/UnlockTabAnimator.h"

#include "menu/UnlockTabElements.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(UnlockTabAnimator);

void UnlockTabAnimator::Awake() {
  _elements = GetComponent<UnlockTabElements>();
}

void UnlockTabAnimator::AnimateReveal() {
  StartCoroutine(Reveal());
}

pb::StepList UnlockTabAnimator::Reveal() {
  // A frame in the layout first, so the transitions start from the reset values.
  co_await pb::NextFrame();
  // Looked up after the wait, so nothing fetched before it is carried across frames.
  UnlockTabElements* e = _elements.Get();
  if (!e || !e->RootElement) co_return;
  e->Icon->SetScale(1);
  e->Title->SetScale(1);
  e->Background->SetOpacity(1);
  e->Close->SetOpacity(1);
}

void UnlockTabAnimator::Reset() {
  UnlockTabElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  e->Icon->SetScale(0);
  e->Title->SetScale(0);
  e->Background->SetOpacity(0);
  e->Close->SetOpacity(0);
}

}  // namespace planetbot
