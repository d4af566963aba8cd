/*
 * Completes the movement lesson by comparing the robot's position with one recorded on the first
 * frame its stick is found moving.
 */
#include "hud/tutorials/MoveTutorial.h"

#include "foundation/geometry/Vector3Extensions.h"
#include "hud/JoystickUI.h"
#include "platform/core/ComponentRegistry.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MoveTutorial);

void MoveTutorial::OnEnable() {
  _playerSpawned =
      Player::OnPlayerSpawned.Subscribe([this](Player& player) { _player = &player.GetGameObject(); });
}

void MoveTutorial::OnDisable() {
  _playerSpawned.Reset();
}

void MoveTutorial::Show() {
  ShowHint(false);
}

void MoveTutorial::Update() {
  if (_complete) return;
  auto* player = _player.Get();
  auto* joystick = JoystickUI::Instance();
  if (!player || !joystick || !joystick->Moving()) return;
  pb::Vector3 position = player->GetTransform().GetPosition();
  // The start survives releases of the stick, and only displacement is measured: 2 m out and 2 m
  // back gives 0, not 4.
  if (!_startPosition) {
    _startPosition = position;
    return;
  }
  if (Vector3Extensions::GroundDistance(*_startPosition, position) >= _moveDistanceToComplete) {
    MarkComplete("MoveTutorial");
    CompleteBanner();
  }
}

}  // namespace planetbot
