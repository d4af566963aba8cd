#pragma once

#include <memory>

#include "enemies/core/EnemyStats.h"
#include "enemies/core/IEnemyState.h"
#include "platform/core/Math.h"

namespace planetbot {

/// Base of most kinds' states, with the shared steering, turning, sight and aim tests.
/// Turning conventions: positive offsets turn clockwise seen from above; the aim pivot pitches
/// up towards a target above.
class EnemyState : public IEnemyState {
 public:
  EnemyState(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier)
      : _stats(std::move(stats)), _chillSpeedModifier(chillSpeedModifier) {}

  float ChillSpeedModifier() const { return _chillSpeedModifier; }
  const EnemyStats& Stats() const { return *_stats; }

  /// Chases the target at the (chilled) chase speed; a new path only when the target moved
  /// more than 0.5 from the destination or there is none. Nothing off the mesh or without a
  /// target.
  void ChaseTarget(const EnemyContext& context) const;
  void ResetPath(const EnemyContext& context) const;
  void RotateTowardsTarget(const EnemyContext& context) const;
  void RotateTowardsPosition(const EnemyContext& context, const pb::Vector3& position) const;
  void RotateTowardsTargetV2(const EnemyContext& context, float offset) const;
  void RotateContainer(const EnemyContext& context) const;
  void RotateUp(const EnemyContext& context) const;
  bool CheckAttackAngle(const EnemyContext& context, float maxAttackAngle) const;
  bool CheckAttackAngle(const EnemyContext& context, const pb::Vector3& attackPosition,
                        float maxAttackAngle) const;
  bool CheckAttackAngleV2(const EnemyContext& context, float maxAttackAngle, float offset) const;

  /// No "Covers" or "Ramps" collider between the two points, each raised by 1.
  static bool LineOfSight(const pb::Vector3& enemyPosition, const pb::Vector3& targetPosition);
  static bool LineOfSight(const pb::Transform& enemy, const pb::Transform& target);
  /// The centre line, then the lines shifted half `thickness` right and left of the enemy.
  static bool LineOfSight(const pb::Transform& enemy, const pb::Transform& target, float thickness);

  /// Turns `current` towards `goal` by at most `speed` degrees a second of this frame.
  static pb::Quaternion TurnTowards(const pb::Quaternion& current, const pb::Quaternion& goal, float speed);
  /// `d` turned about the vertical axis by `degrees` (clockwise seen from above).
  static pb::Vector3 TurnAboutUp(const pb::Vector3& d, float degrees);

 protected:
  std::shared_ptr<const EnemyStats> _stats;
  float _chillSpeedModifier;
};

}  // namespace planetbot
