/*
 * Runs two kinds of motion: Update drives the badges and the power count frame by frame, while the
 * flights are coroutines that set styles, wait, and set the next ones. After a wait a flight
 * either asks Elements again or uses shared pointers it held, since the frame may be gone by then.
 * The chest and tab-unlock flights raise _tabAnimating, which makes UpdateBadges hide the badges
 * until they land. The material and power animations keep a handle, so a new one can replace the
 * one running.
 */
#include "menu/MainMenuAnimator.h"

#include <cmath>
#include <string>

#include "foundation/audio/AudioFeedbackEvents.h"
#include "menu/MainMenuElements.h"
#include "menu/PlayViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MainMenuAnimator);

namespace {

// World bounds put elements with different parents in one coordinate space, so two centres can be
// subtracted.
pb::Vector2 CentreOf(const pb::VisualElement& e) {
  return e.WorldBound().Center();
}

// Replaces the translate instead of adding to it, so a delta must be measured while the element
// has none. The flights clear or zero it at their end, which keeps the next measurement true.
void TranslateBy(pb::VisualElement& e, pb::Vector2 delta) {
  e.SetTranslate(pb::StyleLength::Px(delta.x), pb::StyleLength::Px(delta.y));
}

}  // namespace

void MainMenuAnimator::Awake() {
  _elements = GetComponent<MainMenuElements>();
  BadgeClockAnimator::Awake();
}

MainMenuElements* MainMenuAnimator::Elements() const {
  MainMenuElements* e = _elements.Get();
  return e && e->RootElement ? e : nullptr;
}

void MainMenuAnimator::Update() {
  if (!AnimateView) return;
  UpdateBadges();
  UpdatePower();
}

void MainMenuAnimator::UpdateBadges() {
  MainMenuElements* e = Elements();
  if (!e) return;
  BounceBadges(e->AllBadges);
  // The flags are equal exactly when the badges lag behind the tab state, so the loop runs once
  // per change. When a flight starts both are true, the badges hide and _badgesVisible turns
  // false; the next frame finds them different and skips.
  if (_tabAnimating == _badgesVisible) {
    _badgesVisible = !_tabAnimating;
    for (auto& badge : e->AllBadges) {
      badge->SetVisibility(_badgesVisible ? pb::VisibilityStyle::Visible : pb::VisibilityStyle::Hidden);
      badge->SetScale(_badgesVisible ? 1.0f : 0.0f);
    }
  }
}

void MainMenuAnimator::UpdatePower() {
  if (!_animatePower) return;
  const float step = _powerUpdateSpeed * pb::Time::DeltaTime();
  const float target = static_cast<float>(_targetPower);
  // Within one step of the target the count snaps to it, which prevents overshooting and swinging
  // around it. From 100 to 150 at 100 per second, a frame of 0.02 s moves it by 2.
  _currentPower = std::fabs(target - _currentPower) <= step ? target
                  : _currentPower < target                  ? _currentPower + step
                                                            : _currentPower - step;
  // Halves to even, as the count's figures are rounded everywhere in the menu.
  const int value = static_cast<int>(std::nearbyint(_currentPower));
  // Tests the rounded figure, so a count at 149.6 with a target of 150 is already done.
  if (value == _targetPower) _animatePower = false;
  if (value != _powerValue) {
    _powerValue = value;
    if (MainMenuElements* e = Elements()) e->PowerValue->SetText(std::to_string(value));
  }
}

void MainMenuAnimator::OnTabAnimationFinished(int tabIndex) {
  _tabAnimating = false;
  StartCoroutine(Bounce(tabIndex));
}

pb::StepList MainMenuAnimator::Bounce(int tabIndex) {
  MainMenuElements* e = Elements();
  // An index outside the tabs bounces nothing, so callers need not check theirs.
  if (!e || tabIndex < 0 || tabIndex >= static_cast<int>(e->Tabs.size())) co_return;
  // Held over the wait: the tab outlives any change of the frame's lists.
  auto tab = e->Tabs[tabIndex];
  tab->SetScale(_tabBarBounceScale);
  co_await pb::WaitForSeconds(_tabBarBounceDuration);
  tab->SetScale(1);
}

// ---- chest ----

void MainMenuAnimator::AnimateChest() {
  StartCoroutine(ChestFlight());
}

pb::StepList MainMenuAnimator::ChestFlight() {
  // Raised before the delay, so the badges are hidden during that wait too. With the default
  // durations the flight takes 0.75 + 1 + 0.5 + 0.4 = 2.65 seconds.
  _tabAnimating = true;
  co_await pb::WaitForSeconds(_chestDelay);
  MainMenuElements* e = Elements();
  if (!e) co_return;
  if (PlayViewElements* play = _playViewElements.Get(); play && play->PlayButton)
    e->ChestView->SetTop(pb::StyleLength::Px(CentreOf(*play->PlayButton).y));
  e->ChestView->SetDisplay(pb::DisplayStyle::Flex);
  e->ChestIcon->SetScale(_chestScale1);
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnPlayReceiveChest();
  co_await pb::WaitForSeconds(_chestDuration1);

  if (!(e = Elements())) co_return;
  // The view travels by the distance between the two icons' centres, not from its own centre: a
  // chest icon at (200, 600) and a shop icon at (60, 900) give (-140, 300).
  TranslateBy(*e->ChestView, CentreOf(*e->ShopIcon) - CentreOf(*e->ChestIcon));
  e->ChestView->SetScale(_chestScale2);
  co_await pb::WaitForSeconds(_chestDuration2);

  if (!(e = Elements())) co_return;
  e->ChestView->SetScale(0);
  co_await pb::WaitForSeconds(_chestDuration3);

  if (!(e = Elements())) co_return;
  // Hidden first, so the jump back to the starting place is not seen. The icon returns to scale 0,
  // from which the next flight grows it.
  e->ChestView->SetDisplay(pb::DisplayStyle::None);
  e->ChestView->ClearStyle(pb::StyleProperty::Translate);
  e->ChestView->SetScale(1);
  e->ChestIcon->SetScale(0);
  _tabAnimating = false;
  StartCoroutine(Bounce(0));
}

// ---- material ----

void MainMenuAnimator::AnimateMaterials(bool useFakeTarget) {
  CancelMaterialsAnimation();
  _materialsAnimationCoroutine = StartCoroutine(MaterialsFlight(useFakeTarget));
}

void MainMenuAnimator::CancelMaterialsAnimation() {
  if (!_materialsAnimationCoroutine) return;
  StopCoroutine(_materialsAnimationCoroutine);
  _materialsAnimationCoroutine = {};
  ResetMaterials();
}

void MainMenuAnimator::ResetMaterials() {
  MainMenuElements* e = Elements();
  if (!e) return;
  e->MaterialsContainer->SetDisplay(pb::DisplayStyle::None);
  e->MaterialsContainer->ClearStyle(pb::StyleProperty::Translate);
  e->MaterialsContainer->SetScale(0);
}

pb::StepList MainMenuAnimator::MaterialsFlight(bool useFakeTarget) {
  co_await pb::WaitForSeconds(_materialsDelay);
  MainMenuElements* e = Elements();
  if (!e) co_return;
  const pb::VisualElement& target = useFakeTarget ? *e->FakeMaterialTarget : *e->InventoryIcon;
  // Runs from the root's centre, so the container lands on the target only if it rests centred in
  // the root. It is worked out before the wait, so the plain reference in target is not used after
  // it.
  const pb::Vector2 delta = CentreOf(target) - CentreOf(*e->RootElement);
  e->MaterialsContainer->SetDisplay(pb::DisplayStyle::Flex);
  e->MaterialsContainer->SetScale(1);
  co_await pb::WaitForSeconds(_materialsDuration1);

  if (!(e = Elements())) co_return;
  TranslateBy(*e->MaterialsContainer, delta);
  co_await pb::WaitForSeconds(_materialsDuration2);

  if (!(e = Elements())) co_return;
  e->MaterialsContainer->SetScale(0);
  co_await pb::WaitForSeconds(_materialsDuration3);

  if (!useFakeTarget) StartCoroutine(Bounce(2));
  ResetMaterials();
}

// ---- power ----

void MainMenuAnimator::AnimatePowerIncrease(int oldPower, int newPower, bool unlocked) {
  CancelPowerAnimation();
  // The count of a notification this one replaces stops too: it would write its figures
  // over the new notification's until the new count begins.
  _animatePower = false;
  BindPowerNotification(unlocked);
  _powerAnimationCoroutine = StartCoroutine(PowerNotificationSteps(oldPower, newPower));
}

// Leaves the notification on screen as it stands, which suits AnimatePowerIncrease, as it reuses
// the elements at once; ResetPowerAnimation is the one that hides them.
void MainMenuAnimator::CancelPowerAnimation() {
  if (!_powerAnimationCoroutine) return;
  StopCoroutine(_powerAnimationCoroutine);
  _powerAnimationCoroutine = {};
}

void MainMenuAnimator::ResetPowerAnimation() {
  CancelPowerAnimation();
  MainMenuElements* e = Elements();
  if (!e) return;
  e->PowerNotification->SetDisplay(pb::DisplayStyle::None);
  e->PowerNotification->SetTranslatePercent(0, 0);
  e->PowerNotification->SetOpacity(0);
}

void MainMenuAnimator::BindPowerNotification(bool unlocked) {
  if (MainMenuElements* e = Elements()) e->PowerTitle->SetText(unlocked ? "GEAR UNLOCKED" : "GEAR RANKED UP");
}

pb::StepList MainMenuAnimator::PowerNotificationSteps(int oldPower, int newPower) {
  MainMenuElements* e = Elements();
  if (!e) co_return;
  e->PowerValue->SetText(std::to_string(oldPower));
  e->PowerIncrement->SetText("+" + std::to_string(newPower - oldPower));
  e->PowerNotification->SetDisplay(pb::DisplayStyle::Flex);
  // One frame passes with the notification displayed but its opacity and place unchanged, which
  // gives the style transitions a start to run from.
  co_await pb::NextFrame();

  if (!(e = Elements())) co_return;
  e->PowerNotification->SetOpacity(1);
  e->PowerNotification->SetTranslatePercent(0, -50);
  co_await pb::WaitForSeconds(0.45f);

  _currentPower = static_cast<float>(oldPower);
  _targetPower = newPower;
  _animatePower = true;
  // The speed fits the count into _powerUpdateDuration whatever its size: 120 to 150 in 0.5 s runs
  // at 60 per second. Equal powers give speed 0, and UpdatePower still ends at once because the
  // distance is 0 too.
  _powerUpdateSpeed = std::abs(newPower - oldPower) / _powerUpdateDuration;
  co_await pb::WaitForSeconds(_powerNotificationDuration);

  if (!(e = Elements())) co_return;
  e->PowerNotification->SetOpacity(0);
  co_await pb::WaitForSeconds(0.35f);

  if (!(e = Elements())) co_return;
  e->PowerNotification->SetDisplay(pb::DisplayStyle::None);
  e->PowerNotification->SetTranslatePercent(0, 0);
}

// ---- unlocked tab ----

void MainMenuAnimator::AnimateTabUnlock(bool shopUnlock, pb::Vector2 iconPosition) {
  StartCoroutine(TabUnlockFlight(shopUnlock, iconPosition));
}

pb::StepList MainMenuAnimator::TabUnlockFlight(bool shopUnlock, pb::Vector2 iconPosition) {
  MainMenuElements* e = Elements();
  if (!e) co_return;
  // Held over the waits, with the tab they fly to.
  auto view = shopUnlock ? e->UnlockShopView : e->UnlockInventoryView;
  auto icon = shopUnlock ? e->UnlockShopIcon : e->UnlockInventoryIcon;
  auto tabIcon = shopUnlock ? e->ShopIcon : e->InventoryIcon;
  // Index into Tabs, numbered as in MainMenuController: 0 for the shop, 2 for the inventory.
  const int tab = shopUnlock ? 0 : 2;
  _tabAnimating = true;
  view->SetTop(pb::StyleLength::Px(iconPosition.y));
  view->SetDisplay(pb::DisplayStyle::Flex);
  co_await pb::NextFrame();

  icon->SetScale(_unlockTabIconScale);
  co_await pb::WaitForSeconds(_unlockTabDuration1);

  // Both centres are read before the view's scale is set, since scaling changes the bounds they
  // come from.
  TranslateBy(*view, CentreOf(*tabIcon) - CentreOf(*icon));
  view->SetScale(_unlockTabViewScale);
  icon->SetScale(1);
  co_await pb::WaitForSeconds(_unlockTabDuration2);

  view->SetScale(0);
  co_await pb::WaitForSeconds(_unlockTabDuration3);

  view->SetDisplay(pb::DisplayStyle::None);
  view->ClearStyle(pb::StyleProperty::Translate);
  view->SetScale(1);
  _tabAnimating = false;
  StartCoroutine(Bounce(tab));
}

}  // namespace planetbot
