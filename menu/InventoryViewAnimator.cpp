/*
 * Bounces the inventory cards' badges on each update while AnimateView is set, taking the badges
 * from the elements component that Awake finds on the same object.
 */
#include "menu/InventoryViewAnimator.h"

#include "menu/InventoryViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InventoryViewAnimator);

void InventoryViewAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetGameObject().GetComponent<InventoryViewElements>();
}

void InventoryViewAnimator::Update() {
  if (!AnimateView) return;
  if (auto* elements = _elements.Get()) BounceBadges(elements->Badges);
}

}  // namespace planetbot
