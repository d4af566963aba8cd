/*
 * Filters the projectile's trigger contacts, so that the base class handles just those that should
 * stop it.
 */
#include "enemies/SniperDroid/SniperDroidProjectile.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace planetbot {

PB_REGISTER_COMPONENT(SniperDroidProjectile);

void SniperDroidProjectile::OnTriggerEnter(pb::Collider& other) {
  // Without a carried collider id the second test is false, and the shot then passes through
  // covers and reacts to the player alone.
  bool counts = other.GetGameObject().CompareTag("Player") ||
                (Data.ColliderInstanceID && other.GetInstanceID() == *Data.ColliderInstanceID);
  if (counts) EnemyProjectile::OnTriggerEnter(other);
}

void SniperDroidProjectile::OnPlayerHit() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_SniperEnemy_ProjectileHit();
}

}  // namespace planetbot
