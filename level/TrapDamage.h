#pragma once

namespace pb {
class Collider;
}

namespace planetbot {

class Player;

/// The rule every trap hurts the robot by, and how a trap's trigger finds it.
class TrapDamage {
 public:
  /// Hurts the robot by `percent` (0..1) of its maximum hit points, as a default hit.
  static void Deal(Player& player, float percent);
  /// The robot's hit points behind a collider tagged "Player", or null.
  static Player* FindPlayer(const pb::Collider& collider);
};

}  // namespace planetbot
