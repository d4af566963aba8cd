/*
 * Introduces the missile button: hidden at the start, it appears with the hint when the robot
 * passes a marker in an activated section, and the first missile attack returns both buttons to
 * their default style.
 */
#include "hud/tutorials/MissileTutorial.h"

#include "platform/core/ComponentRegistry.h"
#include "player/Player.h"
#include "player/PlayerMissileAttack.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MissileTutorial);

void MissileTutorial::Start() {
  SetMissileButtonStyle(AttackButtonStyle::Hidden);
}

void MissileTutorial::OnEnable() {
  _playerSpawned =
      Player::OnPlayerSpawned.Subscribe([this](Player& player) { _player = &player.GetGameObject(); });
  _missile = PlayerMissileAttack::OnPlayerMissileAttack.Subscribe([this] {
    if (_complete) return;
    MarkComplete("MissileTutorial");
    SetMissileButtonStyle(AttackButtonStyle::Default);
    SetShotgunButtonStyle(AttackButtonStyle::Default);
    CompleteBanner();
  });
}

void MissileTutorial::OnDisable() {
  _playerSpawned.Reset();
  _missile.Reset();
}

void MissileTutorial::OnSectionActivated() {
  if (!_complete) _ready = true;
}

void MissileTutorial::Update() {
  auto* player = _player.Get();
  auto* marker = _showOnPassed.Get();

  if (!player || !marker || !_ready) return;
  // Progress is measured along z alone and must exceed the marker's: with the marker at 40, the
  // robot at 40 still waits.
  if (player->GetTransform().GetPosition().z <= marker->GetTransform().GetPosition().z) return;
  // Keeps the hint from being shown again on the next frame.
  _ready = false;
  SetMissileButtonStyle(AttackButtonStyle::Tutorial);
  SetShotgunButtonStyle(AttackButtonStyle::Disabled);
  ShowHint(true);
}

}  // namespace planetbot
