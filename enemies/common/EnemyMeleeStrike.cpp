/*
 * Hits the colliders on the player layer inside a sphere around the enemy, leaving out those
 * without a line of sight.
 */
#include "enemies/common/EnemyMeleeStrike.h"

#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"

namespace planetbot {

void EnemyMeleeStrike::Deal(const pb::Transform& enemy, float range, float damage) {
  const pb::Vector3 at = enemy.GetPosition();
  const pb::Vector3 forward = enemy.Forward();
  for (pb::Collider* c : pb::Physics::OverlapSphere(at, range, pb::LayerMask::GetMask({"Players"}))) {
    if (!Vector3Extensions::LineOfSightV2(at, c->GetTransform().GetPosition())) continue;
    pb::GameObject& object = c->GetGameObject();
    if (auto* player = object.GetComponent<Player>()) player->TakeDamage(damage, PlayerDamageSource::Default);
    // The push follows the enemy's facing and not the line to the player, so a player behind the
    // enemy is pushed the same way as one in front.
    if (auto* movement = object.GetComponent<PlayerMovement>()) movement->Knockback(forward);
  }
}

}  // namespace planetbot
