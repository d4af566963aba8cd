#pragma once

#include <memory>
#include <vector>

#include "enemies/core/EnemyDamage.h"
#include "enemies/core/EnemyEvents.h"
#include "enemies/core/EnemySensor.h"
#include "enemies/core/EnemyStats.h"
#include "enemies/core/IEnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "level/ISectionEnemy.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/presentation/Animator.h"
#include "player/WorkbenchConfig.h"

namespace planetbot {

/// The host of an enemy: one subclass per kind on the enemy's root object, before its
/// `EnemyHealth`, `EnemySensor`, capsule and agent. It runs the enemy's current AI state each
/// frame and switches states itself on activation, hits, pushes, confusion and death.
class Enemy : public pb::Component,
              public ISectionEnemy,
              public IEnemyDamageEvents,
              public IEnemyChillEvents,
              public IEnemyConfuseEvents,
              public IEnemyStateManager {
 public:
  static inline pb::Event<Enemy&> OnActivated;
  /// Raised once per death, after the debris and the kind's death feedback.
  static inline pb::Event<Enemy&, const EnemyDamage&> OnDestroyed;

  std::vector<pb::Vector3> PatrolPoints;  ///< world points; set by the spawn point before the first run

  // ---- the level's view ----
  void Activate() override;
  void SetPatrolPoints(std::vector<pb::Vector3> points) override { PatrolPoints = std::move(points); }
  bool IsBoss() const override { return EnemyType() == planetbot::EnemyType::Boss; }
  bool KilledByFinishingTouch() const override { return _killedByFinishingTouch; }
  float MaxHitPoints() const override;
  /// Reaches the enemy's hit points as one `EnemyDamage` of the hazard's source.
  void TakeHazardHit(const HazardHit& hit) override;
  void DetectPlayer(bool playFeedback) override;
  /// Stops the state machine and the detection (end of the level, death).
  void Deactivate();
  /// Listener of the level's game-over event.
  void OnGameOver() { Deactivate(); }

  // ---- state machine ----
  void SwitchState(EnemyStateRef newState) override;
  void SwitchToDefaultState() override;
  EnemyStateRef DefaultActiveState() const override = 0;
  const EnemyStateRef& CurrentState() const { return _currentState; }
  const EnemyStateRef& PatrolState() const { return _patrolState; }
  void SetPatrolState(EnemyStateRef state) { _patrolState = std::move(state); }
  EnemyContext CreateContext() const;

  // ---- what others read ----
  virtual const EnemyStats& Stats() const = 0;
  /// The kind's stats, shared with the states built from them.
  virtual std::shared_ptr<const EnemyStats> SharedStats() const = 0;
  virtual float KnockbackModifier() const { return _knockbackModifier; }
  virtual float KnockbackCooldown() const { return _knockbackCooldown; }
  planetbot::EnemyType EnemyType() const { return Stats().EnemyType(); }
  bool Active() const { return _active; }
  bool Chilled() const { return _chilled; }
  bool IsChasing() const;
  const planetbot::WorkbenchConfig& WorkbenchConfig() const;
  pb::NavMeshAgent* NavMeshAgent() const { return _navMeshAgent.Get(); }
  EnemySensor* Sensor() const { return _sensor.Get(); }
  pb::Animator* GetAnimator() const { return _animator.Get(); }

  // ---- content events ----
  /// The hit instant of an attack clip; kinds strike or fire here.
  virtual void OnAttackHit() {}
  void OnEnterAttack() { _animatorAttackState = true; }
  void OnExitAttack() { _animatorAttackState = false; }
  void SetAnimatorAttackState(bool playing) { _animatorAttackState = playing; }

  // ---- hits ----
  void OnEnemyDamage(const EnemyDamageData& data) override;
  void OnChillStarted() override { _chilled = true; }
  void OnChillRecovered() override { _chilled = false; }
  void OnEnemyConfused(const EnemyConfuseData& data) override;
  /// Pushes through a knockback state when `continuous`, else nudges the agent once.
  void KnockbackMove(const pb::Vector3& velocity, bool continuous);

  /// The fields and content methods every kind shares; each kind's `Describe` starts with it,
  /// since the registry finds fields and methods on the exact type.
  template <class T>
  static void DescribeEnemy(pb::Fields<T>& f) {
    f.template Field<std::vector<pb::Vector3>>("PatrolPoints", &T::PatrolPoints)
        .template Field<std::shared_ptr<const planetbot::WorkbenchConfig>>("_workbenchConfig",
                                                                           &T::_workbenchConfig)
        .template Field<pb::Handle<pb::GameObject>>("_container", &T::_container)
        .template Field<pb::Handle<pb::Animator>>("_animator", &T::_animator)
        .template Field<float>("_knockbackAnimationThreshold", &T::_knockbackAnimationThreshold)
        .template Field<pb::Prefab>("_shatterTemplate", &T::_shatterTemplate)
        .template Field<float>("KnockbackModifier", &T::_knockbackModifier)
        .template Field<float>("KnockbackCooldown", &T::_knockbackCooldown);
    f.Method("OnAttackHit", static_cast<void (T::*)()>(&T::OnAttackHit))
        .Method("OnEnterAttack", static_cast<void (T::*)()>(&T::OnEnterAttack))
        .Method("OnExitAttack", static_cast<void (T::*)()>(&T::OnExitAttack));
  }

 protected:
  /// The kind's death feedback, once.
  virtual void OnEnemyDestroy() = 0;
  virtual void Shatter(const EnemyDamage& damage);
  virtual EnemyStateRef CreatePatrolState();
  virtual EnemyStateRef CreateKnockbackState(const pb::Vector3& knockback);
  virtual EnemyStateRef CreateConfuseState(float duration);
  virtual void KnockbackAnimate(const EnemyDamage& damage);

  // Kinds that override these call the base first.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  std::shared_ptr<const planetbot::WorkbenchConfig> _workbenchConfig;
  pb::Handle<pb::GameObject> _container;
  pb::Handle<pb::Animator> _animator;
  float _knockbackAnimationThreshold = 1.5f;  ///< metres of push that play the knockback animation
  pb::Prefab _shatterTemplate;
  float _knockbackModifier = 1;  ///< factor on every push
  float _knockbackCooldown = 0;  ///< seconds a knockback state lasts at least

 private:
  void Die(const EnemyDamage& damage);

  pb::Handle<EnemySensor> _sensor;
  pb::Handle<pb::CapsuleCollider> _collider;
  pb::Handle<pb::NavMeshAgent> _navMeshAgent;
  bool _active = false;
  bool _chilled = false;
  bool _animatorAttackState = false;
  bool _started = false;
  bool _killedByFinishingTouch = false;
  SimpleTimerRef _confuseTimer;
  EnemyStateRef _currentState;
  EnemyStateRef _patrolState;
  pb::Subscription _onGameOver;
};

}  // namespace planetbot
