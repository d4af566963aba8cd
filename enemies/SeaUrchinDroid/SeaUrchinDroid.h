#pragma once

#include <memory>
#include <optional>

#include "enemies/SeaUrchinDroid/SeaUrchinDroidStats.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {
class Collider;
}

namespace planetbot {

/// Finds a heading away from its facing with open ground ahead, then turns smoothly to it.
class SeaUrchinDroidIdle : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  const std::optional<pb::Vector3>& Direction() const { return _direction; }
  /// A backward ground direction with `MoveRaycastDistance` of open mesh ahead, if any.
  std::optional<pb::Vector3> SearchDirection(const EnemyContext& context) const;

 private:
  const SeaUrchinDroidStats& Droid() const { return static_cast<const SeaUrchinDroidStats&>(*_stats); }
  std::optional<pb::Vector3> _direction;
  float _idleTime = 0;
  pb::Quaternion _originalRotation = pb::Quat::Identity;
};

/// The dash: speeds up for `MoveTime` (or until an edge is near ahead), then brakes to a stop.
class SeaUrchinDroidMove : public IEnemyState {
 public:
  explicit SeaUrchinDroidMove(std::shared_ptr<const SeaUrchinDroidStats> stats) : _stats(std::move(stats)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  float Speed() const { return _speed; }
  bool Braking() const { return !SimpleTimer::Running(_moveTimer); }

 private:
  std::shared_ptr<const SeaUrchinDroidStats> _stats;
  SimpleTimerRef _moveTimer;
  float _speed = 0;
  bool _finished = false;
};

/// The sea urchin droid: heedless of the robot, it hurts it on contact.
class SeaUrchinDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return IdleState; }

  std::shared_ptr<SeaUrchinDroidIdle> IdleState;
  std::shared_ptr<SeaUrchinDroidMove> MoveState;

  static void Describe(pb::Fields<SeaUrchinDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &SeaUrchinDroid::_stats);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override {}

 private:
  std::shared_ptr<const SeaUrchinDroidStats> DroidStats() const;
  std::shared_ptr<const SeaUrchinDroidStats> _stats;
};

/// The droid's spiky body: hurts the robot on every entry.
class SeaUrchinDamageArea : public pb::Component {
 public:
  static void Describe(pb::Fields<SeaUrchinDamageArea>& f) {
    f.Field("_stats", &SeaUrchinDamageArea::_stats);
  }

 protected:
  void OnTriggerEnter(pb::Collider& other) override;

 private:
  std::shared_ptr<const SeaUrchinDroidStats> _stats;
};

}  // namespace planetbot
