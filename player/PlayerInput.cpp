/*
 * Reads the move stick, and asks the current joystick, if there is one, whether it is held, since
 * holding and moving are separate questions.
 */
#include "player/PlayerInput.h"

#include "player/MoveStick.h"

namespace planetbot {

pb::Vector3 PlayerInput::Motion() {
  return MoveStick::Moving() ? MoveStick::Motion() : pb::Vec3::Zero;
}

bool PlayerInput::Moving() {
  return MoveStick::Moving();
}

bool PlayerInput::JoystickActive() {
  if (auto* joystick = MoveStickSource::Current()) return joystick->JoystickActive();
  return MoveStick::Moving();
}

}  // namespace planetbot
