#pragma once

#include "platform/core/Math.h"
#include "player/EnemyDamage.h"

namespace planetbot {

/// An enemy's hit points as the robot's weapons reach them. The enemies sit above the robot,
/// so the weapons state here what they need: the enemies' hit points component implements
/// it, and a weapon finds it on the object it touched (`GetComponent<IWeaponTarget>()`).
class IWeaponTarget {
 public:
  /// The only way a weapon hurts an enemy.
  virtual void TakeDamage(const EnemyDamage& damage) = 0;
  /// Confuses the enemy for the missile upgrade's duration.
  virtual void Confuse() = 0;
  /// Bosses take the blast's half chill and the storm's boss damage.
  virtual bool IsBoss() const = 0;

 protected:
  ~IWeaponTarget() = default;
};

}  // namespace planetbot
