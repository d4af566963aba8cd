/*
 * Drives when an end-of-level view is shown and when its rewards burst into the resource bar.
 * `FindParts` fills the handles the other methods read, and a handle that resolves to nothing just
 * skips its step. `_hidden` guards showing and hiding, while `StartBursts` only arms timers that
 * `Update` polls and fires.
 */
#include "hud/EndOfLevelViewController.h"

#include <string>

#include "hud/EndOfLevelViewAnimator.h"
#include "hud/EndOfLevelViewElements.h"
#include "hud/GlobalColors.h"
#include "hud/ParticlesController.h"
#include "hud/ResourceBarController.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"

namespace planetbot {

void EndOfLevelViewController::FindParts(EndOfLevelViewElements* elements, EndOfLevelViewAnimator* animator,
                                         const char* view) {
  _elements = elements;
  _viewAnimator = animator;
  // Only these two are required; the bar, particles and palette found below may be absent.
  if (!elements || !animator)
    throw pb::InvalidOperationError(std::string("The ") + view +
                                    " view needs its elements and animator on the same object.");
  _resourceBarController = GetGameObject().GetComponentInParent<ResourceBarController>(true);
  _particlesController = GetGameObject().GetComponentInParent<ParticlesController>(true);
  _colors = GlobalColors::Find(*this);
}

EndOfLevelViewElements* EndOfLevelViewController::Elements() const {
  return _elements.Get();
}

EndOfLevelViewAnimator* EndOfLevelViewController::Animator() const {
  return _viewAnimator.Get();
}

GlobalColors* EndOfLevelViewController::Colors() const {
  return _colors.Get();
}

// `_hidden` starts false, so this call does the full hide. Until it has run, `ShowView` returns
// false and does nothing.
void EndOfLevelViewController::Start() {
  HideView();
}

bool EndOfLevelViewController::HideView() {
  if (_hidden) return false;
  _hidden = true;
  if (EndOfLevelViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::None);
  if (auto* bar = _resourceBarController.Get()) bar->Hide();
  if (auto* animator = _viewAnimator.Get()) animator->Reset();
  return true;
}

bool EndOfLevelViewController::ShowView() {
  if (!_hidden) return false;
  _hidden = false;
  if (EndOfLevelViewElements* e = _elements.Get(); e && e->View) e->View->SetDisplay(pb::DisplayStyle::Flex);
  if (auto* bar = _resourceBarController.Get()) bar->Show();
  return true;
}

// With a first delay of 2 and the default 1.25, coins burst at 2 s and parts at 3.25 s; without
// coins the parts burst at 2 s. A count of zero or less leaves its timer untouched.
void EndOfLevelViewController::StartBursts(int coins, int parts) {
  float delay = _particlesDelay1;
  if (coins > 0) {
    _particlesTimer1 = SimpleTimer::CreateFromSeconds(delay);
    delay += _particlesDelay2;
  }
  if (parts > 0) _particlesTimer2 = SimpleTimer::CreateFromSeconds(delay);
}

void EndOfLevelViewController::Update() {
  EndOfLevelViewElements* e = _elements.Get();
  if (SimpleTimer::Expired(_particlesTimer1)) {
    // Dropped before the burst so that it plays once, not again on the next frame.
    _particlesTimer1.reset();
    if (auto* particles = _particlesController.Get())
      particles->PlayCoins(e ? e->CurrencyCoins.get() : nullptr);
    if (auto* bar = _resourceBarController.Get()) bar->IncrementCoins();
    if (auto* animator = _viewAnimator.Get()) animator->BounceCoins();
  }
  // Tested independently, so after a long frame both bursts can play in one update, coins first.
  if (SimpleTimer::Expired(_particlesTimer2)) {
    _particlesTimer2.reset();
    if (auto* particles = _particlesController.Get())
      particles->PlayParts(e ? e->CurrencyParts.get() : nullptr);
    if (auto* bar = _resourceBarController.Get()) bar->IncrementParts();
    if (auto* animator = _viewAnimator.Get()) animator->BounceParts();
  }
}

}  // namespace planetbot
