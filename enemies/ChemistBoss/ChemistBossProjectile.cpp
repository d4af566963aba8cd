/*
 * Plays the boss's own feedback when its projectile hits the player, and extends the base's hiding
 * of the bullet to a separate model object.
 */
#include "enemies/ChemistBoss/ChemistBossProjectile.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChemistBossProjectile);

void ChemistBossProjectile::OnPlayerHit() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_ProjectileHit();
}

void ChemistBossProjectile::HideBullet() {
  EnemyProjectile::HideBullet();
  // Without a model set, only the base's hiding takes place.
  if (auto* model = _model.Get()) model->SetActive(false);
}

}  // namespace planetbot
