/*
 * Hands the row badges to the inherited bounce each frame while AnimateView is set, a flag the
 * tasks controller switches when showing and hiding.
 */
#include "menu/TasksViewAnimator.h"

#include "menu/TasksViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TasksViewAnimator);

void TasksViewAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetGameObject().GetComponent<TasksViewElements>();
}

void TasksViewAnimator::Update() {
  if (!AnimateView) return;
  if (auto* elements = _elements.Get()) BounceBadges(elements->Badges);
}

}  // namespace planetbot
