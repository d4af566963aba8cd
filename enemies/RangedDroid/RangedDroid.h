#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "enemies/RangedDroid/RangedDroidStats.h"
#include "enemies/common/EnemyFiringSpotChase.h"
#include "enemies/common/EnemyProjectileSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Walks to a firing spot; there it turns into the attack.
class RangedDroidChase : public EnemyFiringSpotChase {
 public:
  using EnemyFiringSpotChase::EnemyFiringSpotChase;
  float StartAttackDistance() const override { return Droid().StartAttackDistance; }
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const RangedDroidStats& Droid() const { return static_cast<const RangedDroidStats&>(*_stats); }
};

/// Turns body and pivot onto the target and plays its volley once the cooldown is over and it
/// points within 5 degrees.
class RangedDroidAttack : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const RangedDroidStats& Droid() const { return static_cast<const RangedDroidStats&>(*_stats); }
  static constexpr float _maxAttackAngle = 5;
  SimpleTimerRef _cooldownTimer;
};

/// The ranged droid: single shots or fans, each shot from the next of its muzzles in turn.
class RangedDroid : public Enemy {
 public:
  /// Raised after every volley (listeners in content: the variant's shot sound).
  pb::EventList<> OnShoot;

  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  /// The volley clip's hit instant: one shot, or the fan.
  void OnAttackHit() override;
  /// One shot from the next muzzle; `angle` degrees turn a fan's shot (clockwise from above).
  void SpawnProjectile(std::optional<float> angle);
  int32_t MuzzleIndex() const { return _muzzleIndex; }

  std::shared_ptr<RangedDroidChase> ChaseState;
  std::shared_ptr<RangedDroidAttack> AttackState;

  static void Describe(pb::Fields<RangedDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &RangedDroid::_stats)
        .Field("_muzzles", &RangedDroid::_muzzles)
        .Field("OnShoot", &RangedDroid::OnShoot);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnemyDestroy() override;

 private:
  const RangedDroidStats& Droid() const { return static_cast<const RangedDroidStats&>(Stats()); }

  std::shared_ptr<const RangedDroidStats> _stats;
  std::vector<pb::Handle<EnemyProjectileSpawner>> _muzzles;
  int32_t _muzzleIndex = 0;  ///< the muzzle that fires next
};

}  // namespace planetbot
