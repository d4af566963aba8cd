/*
 * Puts the victory view's elements into their starting poses and plays their entrance as
 * coroutines. Reset prepares the poses; Present then moves through title, button with currency
 * box, and counters before handing over to AnimateMaterials. The coroutines fetch the elements
 * again after their waits, since the view may have gone in between.
 */
#include "hud/VictoryViewAnimator.h"

#include "hud/VictoryViewElements.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(VictoryViewAnimator);

EndOfLevelViewElements* VictoryViewAnimator::FindElements() const {
  return GetComponent<VictoryViewElements>();
}

// The downcast relies on FindElements looking up nothing but a VictoryViewElements; null stays
// null.
VictoryViewElements* VictoryViewAnimator::View() const {
  return static_cast<VictoryViewElements*>(Elements());
}

void VictoryViewAnimator::Reset() {
  VictoryViewElements* e = View();
  if (!e) return;
  // The button's 0, 0, 200 here and its 1, 0, 0 in Present are the two ends of its entrance.
  Place(*e->OpenChestButton, 0, 0, 200);
  UpdateCurrencyBox(true);
  e->CurrencyCoinsLabel->SetOpacity(0);
  e->CurrencyPartsLabel->SetOpacity(0);
  e->TitleView->SetOpacity(0);
  e->TitleView->SetScale(15);
  Place(*e->OutlineLabel1, 0, -75, 0);
  Place(*e->OutlineLabel2, 0, 75, 0);
  Place(*e->Triangle1Left, 0, 0, 120);
  Place(*e->Triangle1Right, 0, 0, -250);
  Place(*e->Triangle2Mid, 0, 0, 50);
  Place(*e->Triangle2Right, 0, 0, -110);
}

void VictoryViewAnimator::PresentAll(int parts, int coins, int powerCores) {
  StartCoroutine(Present(parts, coins, powerCores));
}

pb::StepList VictoryViewAnimator::Present(int parts, int coins, int powerCores) {
  co_await pb::WaitForEndOfFrame();
  if (!View()) co_return;
  PresentTitle(-5);
  co_await pb::WaitForSeconds(_buttonDelay);

  VictoryViewElements* e = View();
  if (!e) co_return;
  Place(*e->OpenChestButton, 1, 0, 0);
  UpdateCurrencyBox(false);
  co_await pb::WaitForSeconds(_labelDelay);

  e = View();
  if (!e) co_return;
  e->CurrencyCoinsLabel->SetOpacity(1);
  e->CurrencyPartsLabel->SetOpacity(1);
  CountCoins(coins);
  CountParts(parts);
  StartCoroutine(AnimateMaterials(powerCores));
}

pb::StepList VictoryViewAnimator::AnimateMaterials(int powerCores) {
  VictoryViewElements* e = View();
  if (!e) co_return;
  // A copy, kept alive over the waits.
  const auto tiles = e->Materials->Children();
  // With the default 0.15 s and three tiles, they pop at 0, 0.15 and 0.30 s and the power cores at
  // 0.45 s. With no power cores that last tile is left untouched.
  for (const auto& tile : tiles) {
    tile->SetScale(1);
    co_await pb::WaitForSeconds(_delayBetweenMaterials);
  }
  if (powerCores > 0) {
    if (VictoryViewElements* now = View()) now->PowerCores->SetScale(1);
    co_await pb::WaitForSeconds(_delayBetweenMaterials);
  }
}

}  // namespace planetbot
