#include "player/PlayerInput.h"

#include "hud/JoystickUI.h"
#include "level/MoveStick.h"

namespace planetbot {

pb::Vector3 PlayerInput::Motion() {
  return MoveStick::Moving() ? MoveStick::Motion() : pb::Vec3::Zero;
}

bool PlayerInput::Moving() {
  return MoveStick::Moving();
}

bool PlayerInput::JoystickActive() {
  if (auto* joystick = JoystickUI::Instance()) return joystick->JoystickActive();
  return MoveStick::Moving();
}

}  // namespace planetbot
