/*
 * Keeps one movement direction shared by all callers, flattened to the ground plane.
 */
#include "level/MoveStick.h"

namespace planetbot {

namespace {
pb::Vector3& Stick() {
  static pb::Vector3 motion{0, 0, 0};
  return motion;
}
constexpr float MinMoveMagnitude = 0.001f;
}  // namespace

pb::Vector3 MoveStick::Motion() {
  return Stick();
}

bool MoveStick::Moving() {
  return pb::Vec3::Magnitude(Stick()) > MinMoveMagnitude;
}

void MoveStick::Set(const pb::Vector3& direction) {
  pb::Vector3 flat{direction.x, 0, direction.z};
  // Normalizing keeps the direction but drops the strength: (3, 0, 4) becomes (0.6, 0, 0.8).
  Stick() = pb::Vec3::Normalized(flat);
}

}  // namespace planetbot
