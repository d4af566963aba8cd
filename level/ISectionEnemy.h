#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace pb {
class GameObject;
}

namespace planetbot {

/// What of the level hurt an enemy.
enum class HazardSource : int32_t { Barrel = 0, Mine = 1 };

/// A hit that a level hazard (a barrel or a mine blast) deals to an enemy: it strikes
/// straight up and never chills.
struct HazardHit {
  float Damage = 0;                ///< hit points before the enemy's own modifiers, >= 0
  pb::Vector3 Knockback{0, 0, 0};  ///< push in metres; zero: none
  HazardSource Source = HazardSource::Barrel;
};

/// An enemy as the level sees it: placed by a spawn point, woken by its section, hurt by the
/// level's hazards, reported when it dies. The enemy host implements it, so the level never
/// needs the enemies' types.
class ISectionEnemy {
 public:
  /// Raised once per death by the enemy host, right after its own destroyed event, with the
  /// dying enemy's object (still readable: it goes at the end of the frame).
  static inline pb::Event<pb::GameObject&> OnEnemyDestroyed;

  virtual ~ISectionEnemy() = default;
  /// Wakes the enemy; a second call does nothing.
  virtual void Activate() = 0;
  /// The patrol route, in world points; set before the enemy first runs.
  virtual void SetPatrolPoints(std::vector<pb::Vector3> points) = 0;

  // What the loot drops and the hazards read. An enemy that states none of them is an
  // ordinary kind that level hazards cannot hurt.
  /// A boss (bosses drop their own loot).
  virtual bool IsBoss() const { return false; }
  /// The hit that killed the enemy was the cone blast's finishing touch; read while its
  /// destroyed event is raised.
  virtual bool KilledByFinishingTouch() const { return false; }
  /// The maximum hit points, after the level's scaling.
  virtual float MaxHitPoints() const { return 0; }
  /// A blast of a level hazard; ignored by a dead enemy.
  virtual void TakeHazardHit(const HazardHit& /*hit*/) {}

  /// Makes the enemy detect the robot at once (a wave enemy arrives alerted); with
  /// `playFeedback` the alert is shown and heard.
  virtual void DetectPlayer(bool /*playFeedback*/) {}
};

}  // namespace planetbot
