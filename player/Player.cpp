#include "player/Player.h"

#include <algorithm>

#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "player/IPlayerEvents.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Player);

int Player::HP() const {
  return Stats ? Stats->GetPlayerHp() : static_cast<int>(MaxHealth);
}

void Player::Awake() {
  _health = static_cast<float>(HP());
}

void Player::Start() {
  _health = static_cast<float>(HP());
  OnPlayerSpawned.Raise(*this);
}

bool Player::FullHealth() const {
  return pb::Mathf::Approximately(_health, static_cast<float>(HP()));
}

void Player::TakeDamage(float damage, PlayerDamageSource source) {
  // A dead robot takes no further hits: a second death would end the level twice.
  if (Dead()) return;
  _lastDamageSource = source;
  _health = std::max(0.0f, _health - std::max(0.0f, damage));
  if (Dead()) SendPlayerDeadEvent(source);
}

void Player::ObstacleKill(bool /*fall*/) {
  if (Dead()) return;
  float cost = Stats ? Stats->GetResapwnDamage() : RespawnDamagePercent * static_cast<float>(HP());
  auto* gameplay = Gameplay::Instance();
  if (_health - cost > 0 && gameplay && gameplay->Respawn()) {
    TakeDamage(cost, PlayerDamageSource::Obstacle);
    return;
  }
  TakeDamage(_health, PlayerDamageSource::Obstacle);
}

void Player::SendPlayerDeadEvent(PlayerDamageSource source) {
  GetGameObject().SendMessage<IPlayerEvents>([source](IPlayerEvents& e) { e.OnPlayerDead(source); });
  OnPlayerDead.Raise(*this);
}

}  // namespace planetbot
