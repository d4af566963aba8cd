#pragma once

#include <memory>
#include <optional>

#include "enemies/core/EnemyStats.h"
#include "enemies/core/IEnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Math.h"

namespace planetbot {

/// Wandering to random mesh points near the enemy; ends when the confusion is over and the
/// enemy has a target, never before it has one.
class EnemyConfuse : public IEnemyState {
 public:
  static constexpr float UpdatePositionDistance = 0.5f;

  EnemyConfuse(std::shared_ptr<const EnemyStats> stats, float duration)
      : _stats(std::move(stats)), _duration(duration) {}

  float Duration() const { return _duration; }
  const std::optional<pb::Vector3>& Destination() const { return _destination; }

  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  std::shared_ptr<const EnemyStats> _stats;
  float _duration;
  SimpleTimerRef _confuseTimer;
  std::optional<pb::Vector3> _destination;
};

}  // namespace planetbot
