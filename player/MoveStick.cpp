/*
 * Answers stick reads from the registered on-screen joystick, or from the direction last fed
 * through Set while there is none.
 */
#include "player/MoveStick.h"

namespace planetbot {

namespace {
pb::Vector3& Fed() {
  static pb::Vector3 motion{0, 0, 0};
  return motion;
}
constexpr float MinMoveMagnitude = 0.001f;
}  // namespace

pb::Vector3 MoveStick::Motion() {
  if (auto* joystick = MoveStickSource::Current()) return joystick->Motion();
  return Fed();
}

bool MoveStick::Moving() {
  if (auto* joystick = MoveStickSource::Current()) return joystick->Moving();
  return pb::Vec3::Magnitude(Fed()) > MinMoveMagnitude;
}

void MoveStick::Set(const pb::Vector3& direction) {
  // Height is dropped before normalising, so (3, 5, 4) is stored as (0.6, 0, 0.8).
  Fed() = pb::Vec3::Normalized(pb::Vector3(direction.x, 0, direction.z));
}

}  // namespace planetbot
