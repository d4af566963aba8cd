#pragma once

#include <memory>

#include "enemies/common/SelfDestructStats.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/IEnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/ContentRefs.h"

namespace planetbot {

/// The dash: after the delay, straight ahead with growing speed until it blows up next to
/// the target or at an edge of the walkable area. It never ends on its own.
class EnemyDashExplodeAttack : public IEnemyState {
 public:
  EnemyDashExplodeAttack(std::shared_ptr<const SelfDestructStats> stats, float chillSpeedModifier)
      : _stats(std::move(stats)), _chillSpeedModifier(chillSpeedModifier) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext, IEnemyStateManager&) override {}

  float AttackSpeed() const { return _attackSpeed; }

 private:
  static constexpr float _collisionDistance = 0.5f;
  static constexpr float _targetDistance = 1.5f;
  std::shared_ptr<const SelfDestructStats> _stats;
  float _attackSpeed = 0;
  float _chillSpeedModifier;
  SimpleTimerRef _delayTimer;
};

/// The host of a kind that blows itself up: the blast hurts the robots around it in sight,
/// then the enemy dies by its own hand and bursts into its burning pieces.
class SelfDestructEnemy : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *BlastStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return BlastStats(); }
  /// The blast, then its death (source `Self`).
  void Explode();
  /// The blast's damage to a robot `distance` metres away: falls off to the radius, at least 1.
  float ExplodeDamage(float distance) const;

 protected:
  /// The kind's stats (its defaults when content gives none).
  virtual std::shared_ptr<const SelfDestructStats> BlastStats() const = 0;
  /// The kind's sound of its own blast.
  virtual void PlayExplosionFeedback() = 0;
  void Shatter(const EnemyDamage& damage) override;

  template <class T>
  static void DescribeSelfDestruct(pb::Fields<T>& f) {
    DescribeEnemy(f);
    f.template Field<pb::Prefab>("_explodeTemplate", &T::_explodeTemplate);
  }

  pb::Prefab _explodeTemplate;
};

}  // namespace planetbot
