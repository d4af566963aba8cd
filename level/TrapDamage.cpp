/*
 * Converts a trap's fraction into hit points and resolves a trigger's collider to the player.
 */
#include "level/TrapDamage.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace planetbot {

void TrapDamage::Deal(Player& player, float percent) {
  // With 200 hit points, a fraction of 0.15 deals 30.
  player.TakeDamage(percent * static_cast<float>(player.HP()), PlayerDamageSource::Default);
}

Player* TrapDamage::FindPlayer(const pb::Collider& collider) {
  pb::GameObject& object = collider.GetGameObject();
  if (!object.CompareTag("Player")) return nullptr;
  return object.GetComponent<Player>();
}

}  // namespace planetbot
