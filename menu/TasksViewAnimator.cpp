#include "menu/TasksViewAnimator.h"

#include "hud/BadgeAnimationState.h"
#include "menu/TasksViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TasksViewAnimator);

void TasksViewAnimator::Awake() {
  _badgeAnimationState = GetGameObject().GetComponentInParent<BadgeAnimationState>(true);
  _elements = GetGameObject().GetComponent<TasksViewElements>();
}

void TasksViewAnimator::Update() {
  if (!AnimateView) return;
  auto* clock = _badgeAnimationState.Get();
  auto* elements = _elements.Get();
  if (!clock || !elements || clock->BadgeState() == _badgeState) return;
  _badgeState = clock->BadgeState();
  const float y = _badgeState ? _badgeOffset : -_badgeOffset;
  for (auto& badge : elements->Badges) badge->SetTranslate(pb::StyleLength::Px(0), pb::StyleLength::Px(y));
}

}  // namespace planetbot
