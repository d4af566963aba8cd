/*
 * Runs the chest screen's delayed steps from Update: a call only starts a timer, and the frame
 * that finds it expired performs the step and clears it. The flash runs on tweens instead, with
 * this component as their target. Reset cancels both kinds and folds the parts away, so it belongs
 * before each showing.
 */
#include "menu/ChestViewAnimator.h"

#include "foundation/audio/AudioFeedbackEvents.h"
#include "menu/ChestViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChestViewAnimator);

namespace {

/// How far a hidden part sits from its place, in percent of its own height.
constexpr float HiddenOffset = 250;

// A negative `hiddenY` parks the part above its place, a positive one below: -250 is two and a
// half of its heights up.
void ShowPart(pb::VisualElement& part, bool shown, float hiddenY) {
  part.SetOpacity(shown ? 1.0f : 0.0f);
  part.SetTranslatePercent(0, shown ? 0.0f : hiddenY);
}

}  // namespace

void ChestViewAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetGameObject().GetComponent<ChestViewElements>();
}

void ChestViewAnimator::OnDestroy() {
  // The flash dies with the screen: its steps write into this component's elements.
  pb::Tweens::Kill(this);
}

pb::Tween ChestViewAnimator::Own(pb::Tween tween) {
  tween.SetTarget(this, this);
  return tween;
}

void ChestViewAnimator::Update() {
  ChestViewElements* e = _elements.Get();
  if (!e || !e->RootElement) return;

  // Wanted equal to hidden means the label is out of step: wanted and still hidden, or unwanted
  // and still shown. Hiding leaves no timer, so it takes effect on the next Update.
  if (_revealWanted == _revealHidden && SimpleTimer::ExpiredOrNotRunning(_revealTimer)) {
    _revealHidden = !_revealWanted;
    e->RevealLabel->SetOpacity(_revealWanted ? 1.0f : 0.0f);
  }
  if (SimpleTimer::Expired(_lootContainerTimer)) {
    _lootContainerTimer.reset();
    RaiseLootContainer();
  }
  if (SimpleTimer::Expired(_overviewTimer)) {
    _overviewTimer.reset();
    ShowOverviewParts();
  }

  // Only the badges depend on this flag; the timed steps above run without it.
  if (!AnimateView) return;
  if (const std::optional<float> y = BadgeFlip())
    for (ChestLoot& loot : e->Loot) MoveBadge(*loot.Badge, *y);
}

void ChestViewAnimator::AnimateLootContainer() {
  _lootContainerTimer = SimpleTimer::FromSeconds(_lootContainerDelay);
}

void ChestViewAnimator::RaiseLootContainer() {
  ChestViewElements& e = *_elements;
  // Its centre goes to a quarter of the view's height from the top; the scale grows about
  // the centre, so the centre measured now is where it stays.
  const pb::UIRect view = e.View->WorldBound();
  const pb::UIRect loot = e.LootContainer->WorldBound();
  // With a view at 0 of height 1000 and the offers' centre at 700, y is 250 - 700 = -450. The
  // offset is set, not added, so this counts on the zero translation Reset leaves.
  const float y = view.Y + view.Height * 0.25f - loot.Center().y;
  e.LootContainer->SetScale(1);
  e.LootContainer->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(y));
  GetGameObject().SendMessage<IChestViewAnimatorEvents>(
      [](IChestViewAnimatorEvents& events) { events.OnLootContainerVisible(); });
}

void ChestViewAnimator::AnimateOverview() {
  ChestViewElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  e->ChestLight->SetOpacity(0);
  LightVisible = false;
  _overviewTimer = SimpleTimer::FromSeconds(_overviewDelay);
}

// The scale stays at the 1 that RaiseLootContainer gave it; only the position goes back.
void ChestViewAnimator::ShowOverviewParts() {
  ChestViewElements& e = *_elements;
  ShowPart(*e.TitleLabel, true, -HiddenOffset);
  ShowPart(*e.ClaimButton, true, HiddenOffset);
  ShowPart(*e.OrContainer, true, HiddenOffset);
  e.LootContainer->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(0));
}

// The value is kept even without elements, since the flash tweens read it back as their current
// opacity.
void ChestViewAnimator::SetFlash(float opacity) {
  _flashOpacity = opacity;
  if (ChestViewElements* e = _elements.Get(); e && e->RootElement) e->ScreenFlashOverlay->SetOpacity(opacity);
}

void ChestViewAnimator::ScreenFlash() {
  pb::Tweens::Kill(this);
  const int generation = _generation;
  SetFlash(0);
  auto apply = [this](const float& v) { SetFlash(v); };
  Own(pb::Tweens::To([this] { return _flashOpacity; }, apply, _screenFlashOpacity, _screenFlashDurationIn))
      .OnComplete([this, generation, apply] {
        // A Reset since the flash began has changed the generation, so the fade-out is not started
        // over a newer showing.
        if (generation != _generation) return;
        Own(pb::Tweens::To([this] { return _flashOpacity; }, apply, 0, _screenFlashDurationOut));
      });
}

// Only records the wish; Update changes the label. Hiding drops a pending delay.
void ChestViewAnimator::SetRevealLabelWanted(bool shown, float delay) {
  _revealWanted = shown;
  if (shown && delay > 0)
    _revealTimer = SimpleTimer::FromSeconds(delay);
  else
    _revealTimer.reset();
}

void ChestViewAnimator::Reset() {
  // Raised before the kill, so a completion handler that still ran would already find its
  // generation outdated.
  ++_generation;
  pb::Tweens::Kill(this);
  _lootContainerTimer.reset();
  _overviewTimer.reset();
  SetRevealLabelWanted(false);
  ChestViewElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  SetFlash(0);
  ShowPart(*e->TitleLabel, false, -HiddenOffset);
  ShowPart(*e->ClaimButton, false, HiddenOffset);
  ShowPart(*e->OrContainer, false, HiddenOffset);
  e->LootContainer->SetScale(0);
  e->LootContainer->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(0));
}

// Display must be set as well as opacity, because the controller's Hide takes the light out of the
// layout. `LightVisible` then lets the controller copy the chest's scale to the light each frame,
// until AnimateOverview clears it.
void ChestViewAnimator::OnChestOpen() {
  ScreenFlash();
  if (ChestViewElements* e = _elements.Get(); e && e->RootElement) {
    e->ChestLight->SetDisplay(pb::DisplayStyle::Flex);
    e->ChestLight->SetOpacity(1);
  }
  LightVisible = true;
}

void ChestViewAnimator::OnChestShake() {
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnChestAnimationShake();
}

}  // namespace planetbot
