#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "enemies/FlameBoss/FlameBossStats.h"
#include "enemies/common/EnemyBombSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/presentation/ParticleSystem.h"

namespace planetbot {

class Player;

/// The bone that carries the fire jets: while attacking it turns on in thirds of a turn
/// about its own vertical axis; stopped, it finishes the third it is on.
class FlameBossBody : public pb::Component {
 public:
  static constexpr float ThirdOfATurn = 120;

  bool TargetPositionReached() const;
  bool IsSleeping() const { return !_attacking && TargetPositionReached(); }
  bool Attacking() const { return _attacking; }
  const pb::Quaternion& TargetRotation() const { return _targetRotation; }
  void StartAttacking() { _attacking = true; }
  void StopAttacking() { _attacking = false; }

  static void Describe(pb::Fields<FlameBossBody>& f) {
    f.Field("_stats", &FlameBossBody::_stats).Field("_bodyBone", &FlameBossBody::_bodyBone);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<const FlameBossStats> _stats;
  pb::Handle<pb::GameObject> _bodyBone;
  bool _attacking = false;
  pb::Quaternion _targetRotation = pb::Quat::Identity;
};

/// One fire jet: its trigger volume sets the robot inside on fire every frame and hurts it
/// at first contact and every damage interval after.
class FlameBossFlame : public pb::Component {
 public:
  void Play();
  void Stop();
  bool Playing() const { return _playing; }

  static void Describe(pb::Fields<FlameBossFlame>& f) {
    f.Field("_stats", &FlameBossFlame::_stats).Field("_flameParticles", &FlameBossFlame::_flameParticles);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 private:
  const FlameBossStats& Stats() const;

  std::shared_ptr<const FlameBossStats> _stats;
  pb::Handle<pb::ParticleSystem> _flameParticles;
  pb::Handle<pb::BoxCollider> _collider;
  bool _playing = false;
  pb::Handle<Player> _player;
  SimpleTimerRef _damageTimer;
};

/// The flame attack's start and end for the scene's listeners, and the barrel sound.
class FlameBossFeedback : public pb::Component {
 public:
  pb::EventList<> OnFlameAttackStart;
  pb::EventList<> OnFlameAttackEnd;

  void FlameAttackStart() { OnFlameAttackStart.Invoke(); }
  void FlameAttackEnd() { OnFlameAttackEnd.Invoke(); }
  /// Bound in the template to the barrel spawner's barrel event.
  void PlayBarrelSpawned();

  static void Describe(pb::Fields<FlameBossFeedback>& f) {
    f.Field("OnFlameAttackStart", &FlameBossFeedback::OnFlameAttackStart)
        .Field("OnFlameAttackEnd", &FlameBossFeedback::OnFlameAttackEnd);
    f.Method("PlayBarrelSpawned", &FlameBossFeedback::PlayBarrelSpawned);
  }
};

/// Picks the other attack at once: the volley first, then flames, in turn.
class FlameBossIdle : public EnemyState {
 public:
  enum class FlameBossAttack { None = 0, Melee = 1, Shoot = 2 };

  using EnemyState::EnemyState;
  void Enter(EnemyContext) override {}
  void Update(EnemyContext) override {}
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  FlameBossAttack LastAttack() const { return _lastAttack; }

 private:
  FlameBossAttack _lastAttack = FlameBossAttack::None;
};

/// A volley of barrels lobbed around the robot, apart from each other, on the mesh.
class FlameBossShoot : public EnemyState {
 public:
  FlameBossShoot(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                 pb::Handle<EnemyBombSpawner> barrelSpawner)
      : EnemyState(std::move(stats), chillSpeedModifier), _barrelSpawner(std::move(barrelSpawner)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  int Barrels() const { return _barrels; }
  int BarrelCount() const { return _barrelCount; }
  const std::vector<pb::Vector3>& Destinations() const { return _destinations; }

 private:
  const FlameBossStats& Boss() const { return static_cast<const FlameBossStats&>(*_stats); }
  /// One try at a landing point around the target.
  std::optional<pb::Vector3> FindDestination(const EnemyContext& context);

  pb::Handle<EnemyBombSpawner> _barrelSpawner;
  SimpleTimerRef _barrelTimer;
  int _barrels = 0;
  int _barrelCount = 0;
  std::optional<pb::Vector3> _destination;
  std::vector<pb::Vector3> _destinations;
};

/// After a delay the jets burn while the boss chases the robot and the body spins; it ends
/// once the body is at rest on a third of a turn.
class FlameBossMelee : public EnemyState {
 public:
  FlameBossMelee(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                 std::vector<pb::Handle<FlameBossFlame>> flames, pb::Handle<FlameBossBody> body,
                 pb::Handle<FlameBossFeedback> feedback)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _flames(std::move(flames)),
        _body(std::move(body)),
        _feedback(std::move(feedback)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Burning() const { return _burning; }

 private:
  const FlameBossStats& Boss() const { return static_cast<const FlameBossStats&>(*_stats); }
  void StartFire();
  void PutOutFire();
  void StopBody();

  std::vector<pb::Handle<FlameBossFlame>> _flames;
  pb::Handle<FlameBossBody> _body;
  pb::Handle<FlameBossFeedback> _feedback;
  SimpleTimerRef _meleeTimer;
  SimpleTimerRef _delayTimer;
  bool _finished = false;
  bool _burning = false;
};

/// The flame boss.
class FlameBoss : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return BossStats(); }
  EnemyStateRef DefaultActiveState() const override { return IdleState; }
  float KnockbackModifier() const override { return BossStats()->KnockbackModifier; }
  float KnockbackCooldown() const override { return BossStats()->KnockbackCooldown; }
  void OnEnemyDamage(const EnemyDamageData& data) override;

  std::shared_ptr<FlameBossIdle> IdleState;
  std::shared_ptr<FlameBossShoot> ShootState;
  std::shared_ptr<FlameBossMelee> MeleeState;

  static void Describe(pb::Fields<FlameBoss>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &FlameBoss::_stats)
        .Field("_barrelSpawner", &FlameBoss::_barrelSpawner)
        .Field("_flames", &FlameBoss::_flames)
        .Field("_body", &FlameBoss::_body)
        .Field("_feedback", &FlameBoss::_feedback);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const FlameBossStats> BossStats() const;

  std::shared_ptr<const FlameBossStats> _stats;
  pb::Handle<EnemyBombSpawner> _barrelSpawner;
  std::vector<pb::Handle<FlameBossFlame>> _flames;
  pb::Handle<FlameBossBody> _body;
  pb::Handle<FlameBossFeedback> _feedback;
};

}  // namespace planetbot
