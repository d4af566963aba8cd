/*
 * Moves the shop's elements while AnimateView is on. Update passes one frame time to the drifting
 * and turning parts, while the beats and the badge bob change only when a timer runs out or the
 * badge clock flips. The refresh sequence runs beside Update as a coroutine. It shares
 * RefreshLoading and the animating flag with the re-roll button, so the blink rests while the
 * sequence sets the bar's colour itself.
 */
#include "store/ShopViewAnimator.h"

#include <cmath>

#include "hud/BadgeAnimationState.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/ResolvedStyle.h"
#include "store/ShopViewElements.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ShopViewAnimator);

namespace {

/// A background that drifts `offset` px right and up from its left and bottom edges.
void DriftBackground(pb::VisualElement& element, float offset) {
  element.SetBackgroundPositionX(pb::StyleLength::Px(offset));
  element.SetStyle(pb::StyleProperty::BackgroundPositionY, pb::StyleLength::Px(-offset));
}

/// Flips `on` and restarts `timer` with `seconds` when it is missing or has run out; true then.
bool Beat(std::shared_ptr<const SimpleTimer>& timer, bool& on, float seconds) {
  // A null timer counts as run out, so the first call flips at once. With the chest's defaults the
  // outline goes to 0.77 on the first frame and back to 1 a second later.
  if (!SimpleTimer::ExpiredOrNotRunning(timer)) return false;
  on = !on;
  timer = SimpleTimer::CreateFromSeconds(seconds);
  return true;
}

}  // namespace

void ShopViewAnimator::Awake() {
  _badgeAnimationState = GetGameObject().GetComponentInParent<BadgeAnimationState>(true);
  _elements = GetGameObject().GetComponent<ShopViewElements>();
}

void ShopViewAnimator::Start() {
  // Both layers start below zero because a beat negates the offset before using it: -14 becomes 14
  // on the first one.
  _contentOffset1 = -_packContentOffset;
  _contentOffset2 = -_packContentOffset;
}

void ShopViewAnimator::Update() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  const float dt = pb::Time::DeltaTime();
  if (!AnimateView) {
    // These timers exist only once the packs have moved, so hiding the shop resets them once and
    // later hidden frames do nothing.
    if (_contentTimer1 || _contentTimer2) ResetPacks();
    return;
  }
  AnimatePatterns(dt);
  AnimateLoaders(dt);
  AnimateBeats();
  AnimateBadges();
  AnimatePacks(dt);
  AnimateRefreshButton(dt);
}

void ShopViewAnimator::AnimatePatterns(float dt) {
  _patternOffset += _textureSpeed * dt;
  const auto& patterns = _elements->Patterns;
  // Each pattern runs a fixed distance ahead of the one before: at offset 60 the third stands at
  // 60 + 2 x 25 = 110 px.
  for (size_t k = 0; k < patterns.size(); ++k)
    DriftBackground(*patterns[k], _patternOffset + static_cast<float>(k) * _textureOffset);
}

void ShopViewAnimator::AnimateLoaders(float dt) {
  // The angle grows even while loaders are hidden, so one that appears joins the others at the
  // same angle.
  _loaderAngle += _loaderRotationSpeed * dt;
  for (auto& loader : _elements->Loaders)
    if (loader->Resolved().Display != pb::DisplayStyle::None) loader->SetRotate(_loaderAngle);
}

void ShopViewAnimator::AnimateBeats() {
  ShopViewElements& e = *_elements;
  if (Beat(_chestTimer, _chestOn, _chestDuration)) {
    e.ChestOutline->SetScale(_chestOn ? _chestOutlineScale : 1.0f);
    e.ChestImage->SetScale(pb::Vector2{1, _chestOn ? _chestImageScale : 1.0f});
  }
  if (Beat(_lootboxTimer, _lootboxOn, _lootboxDuration)) {
    e.LootboxOutline->SetScale(_lootboxOn ? _lootboxOutlineScale : 1.0f);
    e.LootboxImage->SetScale(pb::Vector2{1, _lootboxOn ? _lootboxImageScale : 1.0f});
  }
  if (SimpleTimer::ExpiredOrNotRunning(_freeLabelTimer)) {
    // The two phases differ in length: 0.2 s enlarged, then 0.8 s at normal size, a one-second
    // cycle.
    _freeLabelOn = !_freeLabelOn;
    _freeLabelTimer =
        SimpleTimer::CreateFromSeconds(_freeLabelOn ? _freeLabelScaleDuration : _freeLabelLoopDuration);
    e.ChestFree->SetScale(_freeLabelOn ? _freeLabelScale : 1.0f);
  }
}

void ShopViewAnimator::AnimateBadges() {
  auto* clock = _badgeAnimationState.Get();
  // Badges are moved only when the clock's state flips. The applied flag lets the first pass
  // through, where a clock state of false would otherwise look unchanged.
  if (!clock || (_badgeApplied && clock->BadgeState() == _badgeState)) return;
  _badgeApplied = true;
  _badgeState = clock->BadgeState();
  const float y = _badgeState ? _badgeOffset : -_badgeOffset;
  for (auto& badge : _elements->AllBadges)
    badge->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(y));
}

void ShopViewAnimator::AnimatePacks(float dt) {
  ShopViewElements& e = *_elements;
  const ShopViewElements::Pack* packs[] = {&e.StarterPack, &e.FrioPack, &e.TarenPack};
  _stripesOffset += _packTextureSpeed * dt;
  for (const auto* pack : packs) pack->Stripes->SetBackgroundPositionX(pb::StyleLength::Px(_stripesOffset));

  auto translate = [&packs](std::shared_ptr<pb::VisualElement> ShopViewElements::Pack::*layer, float y) {
    for (const auto* pack : packs)
      ((*pack).*layer)->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(y));
  };
  if (!_contentTimer1) _contentTimer1 = SimpleTimer::CreateExpiredTimer();
  if (!_contentTimer2) {
    // The second layer starts a quarter beat behind the first and trails it from then on.
    _contentTimer2 = SimpleTimer::CreateFromSeconds(_packContentDuration * 0.26f);
    // Until its first flip the second layer rests at a share of its offset: -14 x 0.26 = -3.64 px,
    // held for 1.75 x 0.26 = 0.455 s.
    translate(&ShopViewElements::Pack::Content2, _contentOffset2 * 0.26f);
  }
  if (SimpleTimer::Expired(_contentTimer1)) {
    _contentOffset1 = -_contentOffset1;
    _contentTimer1 = SimpleTimer::CreateFromSeconds(_packContentDuration);
    translate(&ShopViewElements::Pack::Content1, _contentOffset1);
  }
  if (SimpleTimer::Expired(_contentTimer2)) {
    _contentOffset2 = -_contentOffset2;
    _contentTimer2 = SimpleTimer::CreateFromSeconds(_packContentDuration);
    translate(&ShopViewElements::Pack::Content2, _contentOffset2);
  }
}

void ShopViewAnimator::ResetPacks() {
  // Null timers make the next AnimatePacks start both layers afresh, with the same delay between
  // them.
  _contentTimer1 = nullptr;
  _contentTimer2 = nullptr;
  _contentOffset1 = -_packContentOffset;
  _contentOffset2 = -_packContentOffset;
  ShopViewElements& e = *_elements;
  e.StarterPack.Content1->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(-_packContentOffset));
  e.StarterPack.Content2->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(-_packContentOffset));
}

void ShopViewAnimator::AnimateRefreshButton(float dt) {
  ShopViewElements& e = *_elements;
  if (!_refreshAnimating && SimpleTimer::ExpiredOrNotRunning(_blinkTimer)) {
    _blinkTimer = SimpleTimer::CreateFromSeconds(_dailyShopRefreshButtonDuration);
    const bool before = _blink;
    _blink = !_blink;
    e.Progress->SetBackgroundColor(before ? _dailyShopRefreshButtonColor1 : _dailyShopRefreshButtonColor2);
  }
  const float step = _dailyShopRefreshAngularSpeed * dt;
  if (RefreshLoading) {
    _refreshFinishing = true;
    _refreshAngle += step;
    if (_refreshAngle >= 360) _refreshAngle -= 360;
    e.Rotate->SetRotate(-_refreshAngle);
  } else if (_refreshFinishing) {
    // After loading ends the arrows complete their turn instead of stopping midway: from 350 with
    // steps of 6 they go to 356, are capped at 360, then start over at 0.
    _refreshAngle = std::min(360.0f, _refreshAngle + step);
    if (std::fabs(360 - _refreshAngle) < 1e-3f) {
      _refreshFinishing = false;
      _refreshAngle = 0;
    }
    e.Rotate->SetRotate(-_refreshAngle);
  }
}

void ShopViewAnimator::StartRefreshAnimation() {
  if (_refreshSequence) StopCoroutine(_refreshSequence);
  _refreshSequence = StartCoroutine(RefreshSequence());
}

pb::StepList ShopViewAnimator::RefreshSequence() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) co_return;
  _refreshAnimating = true;
  e->Progress->SetOpacity(1);
  e->Progress->SetScale(pb::Vector2{1, 1});
  e->Progress->SetBackgroundColor(_dailyShopRefreshButtonColor1);
  co_await pb::WaitForSeconds(_dailyShopRefreshProgressDuration + _dailyShopRefreshProgressDelay);
  // The full bar stays for at least 1 + 0.25 s, and longer while the command is still unconfirmed.
  auto confirmed = pb::WaitUntil([this] { return !RefreshLoading; });
  co_await confirmed;
  if (!(e = _elements.Get())) co_return;
  e->Progress->SetOpacity(0);
  co_await pb::WaitForSeconds(_dailyShopRefreshFadeDuration);
  if (!(e = _elements.Get())) co_return;
  // The bar is emptied while transparent. Once it is opaque again and the flag is down, the
  // controller may scale it to the period's progress.
  e->Progress->SetScale(pb::Vector2{0, 1});
  co_await pb::WaitForSeconds(_dailyShopRefreshProgressDuration);
  if (!(e = _elements.Get())) co_return;
  e->Progress->SetOpacity(1);
  _refreshAnimating = false;
  _blink = false;
}

}  // namespace planetbot
