/*
 * Plays the defeat view's entrance as a coroutine that sets target styles step by step. Reset
 * supplies the starting places those steps move away from. The elements are reached through View,
 * which gives null until they have been found.
 */
#include "hud/DefeatViewAnimator.h"

#include <string>

#include "hud/DefeatViewElements.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DefeatViewAnimator);

EndOfLevelViewElements* DefeatViewAnimator::FindElements() const {
  return GetComponent<DefeatViewElements>();
}

DefeatViewElements* DefeatViewAnimator::View() const {
  // Awake stored what FindElements returned, so the cast holds.
  return static_cast<DefeatViewElements*>(Elements());
}

void DefeatViewAnimator::Reset() {
  DefeatViewElements* e = View();
  if (!e) return;
  UpdateCurrencyBox(true);
  e->CurrencyCoinsLabel->SetOpacity(0);
  e->CurrencyPartsLabel->SetOpacity(0);
  e->TitleView->SetOpacity(0);
  e->TitleView->SetScale(15);
  Place(*e->OutlineLabel1, 0, -75, 0);
  Place(*e->OutlineLabel2, 0, 75, 0);
  Place(*e->ClaimButton, 0, 0, 200);
  Place(*e->ResumeButton, 0, 0, 200);
  Place(*e->Triangle1Left, 0, 0, -250);
  Place(*e->Triangle1Right, 0, 0, -100);
  Place(*e->Triangle2Mid, 0, 0, 50);
  Place(*e->Triangle2Right, 0, 0, -50);
}

void DefeatViewAnimator::PresentAll(int parts, int coins) {
  StartCoroutine(Present(parts, coins));
}

pb::StepList DefeatViewAnimator::Present(int parts, int coins) {
  if (DefeatViewElements* e = View()) e->CurrencyCoinsLabel->SetText(std::to_string(coins));
  co_await pb::WaitForEndOfFrame();
  // The view can go away during a wait, so it is looked up again afterwards.
  if (!View()) co_return;
  PresentTitle(0);
  co_await pb::WaitForSeconds(_buttonDelay);

  DefeatViewElements* e = View();
  if (!e) co_return;
  Place(*e->ClaimButton, 1, 0, 0);
  Place(*e->ResumeButton, 1, 0, 0);
  UpdateCurrencyBox(false);
  co_await pb::WaitForSeconds(_labelDelay);

  e = View();
  if (!e) co_return;
  e->CurrencyCoinsLabel->SetOpacity(1);
  e->CurrencyPartsLabel->SetOpacity(1);
  // The label has held the total since the start of the coroutine; counting sets it back to 0 just
  // as it turns visible.
  CountCoins(coins);
  CountParts(parts);
}

}  // namespace planetbot
