#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "player/IBarrel.h"
#include "player/IWeaponTarget.h"

namespace pb {
class Collider;
class GameObject;
}  // namespace pb

namespace planetbot {

/// One enemy or barrel a weapon reaches, and the object that carries it.
struct WeaponHit {
  IWeaponTarget* Target = nullptr;  ///< an enemy's hit points, or null
  IBarrel* Barrel = nullptr;        ///< a barrel, or null
  pb::GameObject* Object = nullptr;
};

/// How the weapons find what they hit. An enemy is counted by its object, not by its
/// colliders: one with two colliders in a blast is hurt once.
class WeaponTargets {
 public:
  /// The enemy or barrel a collider belongs to (on its object or an ancestor), or none.
  static WeaponHit Of(pb::Collider& collider);
  /// The enemies and barrels with a collider on `layerMask` within the sphere, each once, in
  /// the order the physics reports their first collider. `out` is cleared first.
  static void InSphere(const pb::Vector3& center, float radius, uint32_t layerMask,
                       std::vector<WeaponHit>& out);
};

}  // namespace planetbot
