#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

namespace planetbot {

class ISectionEnemy;
class Player;

/// One object a blast reaches: the robot or an enemy, with its object's position.
struct HazardTarget {
  Player* Robot = nullptr;
  ISectionEnemy* Enemy = nullptr;
  pb::Vector3 Position{0, 0, 0};
};

/// What the level's blasts hit. An object with several colliders in reach counts once.
class HazardTargets {
 public:
  /// The robots and enemies with a collider on `layers` within `radius` of `center`, in the
  /// order of their first collider.
  static std::vector<HazardTarget> Find(const pb::Vector3& center, float radius,
                                        std::initializer_list<const char*> layers);
  /// The horizontal unit vector from `from` to `to`; zero when closer than 0.00001 m.
  static pb::Vector3 GroundDirection(const pb::Vector3& from, const pb::Vector3& to);
};

}  // namespace planetbot
