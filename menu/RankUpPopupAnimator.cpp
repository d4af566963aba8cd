#include "menu/RankUpPopupAnimator.h"

#include <algorithm>

#include "hud/BadgeAnimationState.h"
#include "menu/RankUpPopupElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpPopupAnimator);

void RankUpPopupAnimator::Awake() {
  _badgeAnimationState = GetGameObject().GetComponentInParent<BadgeAnimationState>(true);
  _elements = GetGameObject().GetComponent<RankUpPopupElements>();
}

void RankUpPopupAnimator::Update() {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  if (AnimateView) {
    auto* clock = _badgeAnimationState.Get();
    if (clock && clock->BadgeState() != _badgeState) {
      _badgeState = clock->BadgeState();
      e->RankUpButtonBadge->SetTranslate(pb::StyleLength::Px(0),
                                         pb::StyleLength::Px(_badgeState ? _badgeOffset : -_badgeOffset));
    }
  }
  if (_fill >= 1) {
    SetLoadingClass(false);
    return;
  }
  SetLoadingClass(true);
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
