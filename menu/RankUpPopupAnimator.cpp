/*
 * Bounces the badge while AnimateView is set and grows the button fill frame by frame, with the
 * loading outline on until the fill reaches 1. RankUpPopupController restarts the fill and waits
 * for IsFilled.
 */
#include "menu/RankUpPopupAnimator.h"

#include <algorithm>
#include <array>

#include "menu/RankUpPopupElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpPopupAnimator);

void RankUpPopupAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetGameObject().GetComponent<RankUpPopupElements>();
}

void RankUpPopupAnimator::Update() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  if (AnimateView) BounceBadges(std::array{e->RankUpButtonBadge.get()});
  if (_fill >= 1) {
    SetLoadingClass(false);
    return;
  }
  SetLoadingClass(true);
  // The sum may pass 1, so the drawn scale is clamped: at speed 3, frames of 0.1 s give 0.3, 0.6,
  // 0.9, then 1.2 drawn as 1.
  _fill += pb::Time::DeltaTime() * _buttonFillSpeed;
  e->RankUpButtonFill->SetScale(pb::Vector2{std::clamp(_fill, 0.0f, 1.0f), 1});
}

void RankUpPopupAnimator::SetLoadingClass(bool loading) {
  if (loading == _loadingClass) return;
  _loadingClass = loading;
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  e->RankUpButtonOutline->AddClass(loading ? outlineLoadingClass : outlineYellowClass);
  e->RankUpButtonOutline->RemoveClass(loading ? outlineYellowClass : outlineLoadingClass);
}

}  // namespace planetbot
