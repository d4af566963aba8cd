/*
 * Forwards each call from content to the shared FeedbackEvents instance and does nothing when
 * there is none. The methods keep no state, so they can be called in any order.
 */
#include "enemies/RangedDroid/RangedDroidFeedback.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RangedDroidFeedback);

// Plays the same event that RangedDroid::OnAttackHit plays itself on each volley.
void RangedDroidFeedback::PlayRangedDroidShoot() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_RangedEnemy_Shoot();
}

void RangedDroidFeedback::PlayRangedDroid2Shoot() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_RangedDroid2_Shoot();
}

void RangedDroidFeedback::PlayOmniRangedDroidShoot() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_OmniRangedDroid_Shoot();
}

void RangedDroidFeedback::PlayMultiRangedDroidShoot() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_MultiRangedDroid_Shoot();
}

}  // namespace planetbot
