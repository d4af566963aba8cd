/*
 * Plays the ranged hit feedback when the shot hits the player, or nothing while no FeedbackEvents
 * instance exists.
 */
#include "enemies/RangedDroid/RangedDroidProjectile.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RangedDroidProjectile);

void RangedDroidProjectile::OnPlayerHit() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_RangedEnemy_ProjectileHit();
}

}  // namespace planetbot
