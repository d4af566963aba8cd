/*
 * Switches the view's opacity and the rows' opacity and offset between a shown and a hidden state.
 * Presenting shows the view first and the rows after a delay; dismissing runs the other way round.
 * Each public entry point first stops the running sequence, so a late step of one can't undo the
 * other.
 */
#include "menu/settings/SettingsViewAnimator.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SettingsViewAnimator);

void SettingsViewAnimator::Awake() {
  _elements = GetComponent<SettingsViewElements>();
}

void SettingsViewAnimator::UpdateElement(pb::VisualElement& element, bool visible) const {
  element.SetOpacity(visible ? 1.0f : 0.0f);
  // By default a hidden row waits at -110 %, to the left; _arriveFromRight turns the sign.
  const float x = visible ? 0.0f : (_arriveFromRight ? _hiddenPercent : -_hiddenPercent);
  element.SetTranslatePercent(x, 0);
}

void SettingsViewAnimator::SetRows(bool visible) const {
  if (auto* elements = _elements.Get())
    for (pb::VisualElement* row : elements->Rows()) UpdateElement(*row, visible);
}

void SettingsViewAnimator::Reset() {
  StopAllCoroutines();
  auto* elements = _elements.Get();
  if (!elements || !elements->RootElement) return;
  elements->View->SetOpacity(0);
  SetRows(false);
}

void SettingsViewAnimator::Present() {
  StopAllCoroutines();
  StartCoroutine(PresentAnimated());
}

void SettingsViewAnimator::Dismiss() {
  StopAllCoroutines();
  StartCoroutine(DismissAnimated());
}

pb::StepList SettingsViewAnimator::PresentAnimated() {
  if (auto* elements = _elements.Get(); elements && elements->RootElement) elements->View->SetOpacity(1);
  co_await pb::WaitForSecondsRealtime(_overlayDelay);
  SetRows(true);
}

pb::StepList SettingsViewAnimator::DismissAnimated() {
  SetRows(false);
  co_await pb::WaitForSecondsRealtime(_elementsDelay);
  // The handle is looked up again because the elements may have gone during the wait.
  if (auto* elements = _elements.Get(); elements && elements->RootElement) elements->View->SetOpacity(0);
}

}  // namespace planetbot
