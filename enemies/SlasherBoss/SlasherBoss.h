#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enemies/SlasherBoss/SlasherBlade.h"
#include "enemies/SlasherBoss/SlasherBossStats.h"
#include "enemies/common/EnemyBladeGlow.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Renderer.h"
#include "platform/presentation/TrailRenderer.h"

namespace planetbot {

/// Throws the boss's blades from its own pose.
class SlasherBossSpawner : public pb::Component {
 public:
  pb::EventList<> OnBladeSpawned;

  /// A blade looking along `direction`; without a template an error naming the spawner is
  /// logged and nothing is made.
  SlasherBlade* SpawnBlade(const pb::Vector3& direction);

  static void Describe(pb::Fields<SlasherBossSpawner>& f) {
    f.Field("_bladeTemplate", &SlasherBossSpawner::_bladeTemplate)
        .Field("OnBladeSpawned", &SlasherBossSpawner::OnBladeSpawned);
  }

 private:
  pb::Prefab _bladeTemplate;
};

/// The blades' trails and sound; the melee and whirlwind hooks are for clip events too.
class SlasherBossFeedback : public pb::Component {
 public:
  void SetBladesVolume(float volume);
  void StartBladeTrails();
  void StopBladeTrails();
  void OnMeleeStarted() { StartBladeTrails(); }
  void OnMeleeEnded() { StopBladeTrails(); }
  void OnWhirlwindStarted();
  void OnWhirlwindEnded() { StopBladeTrails(); }

  bool TrailsEmitting() const;

  static void Describe(pb::Fields<SlasherBossFeedback>& f) {
    f.Field("_bladeTrails", &SlasherBossFeedback::_bladeTrails)
        .Field("_bladesAudio", &SlasherBossFeedback::_bladesAudio)
        .Field("_minVolume", &SlasherBossFeedback::_minVolume)
        .Field("_maxVolume", &SlasherBossFeedback::_maxVolume);
    f.Method("OnMeleeStarted", &SlasherBossFeedback::OnMeleeStarted)
        .Method("OnMeleeEnded", &SlasherBossFeedback::OnMeleeEnded)
        .Method("OnWhirlwindStarted", &SlasherBossFeedback::OnWhirlwindStarted)
        .Method("OnWhirlwindEnded", &SlasherBossFeedback::OnWhirlwindEnded);
  }

 protected:
  void Start() override { SetBladesVolume(0); }

 private:
  std::vector<pb::Handle<pb::TrailRenderer>> _bladeTrails;
  pb::Handle<pb::AudioSource> _bladesAudio;
  float _minVolume = 0;
  float _maxVolume = 1;
};

/// The spinning blades on the boss's body: faster, glowing and louder while it attacks, their
/// spin kept apart from the body's turning.
class SlasherBossBlades : public pb::Component {
 public:
  bool Attacking = false;  ///< set by the whirlwind and the melee

  float Speed() const { return _speed; }
  float RotationZ() const { return _rotationZ; }
  bool Glowing() const { return _glow.Active(); }

  static void Describe(pb::Fields<SlasherBossBlades>& f) {
    f.Field("_stats", &SlasherBossBlades::_stats)
        .Field("_bladesBone", &SlasherBossBlades::_bladesBone)
        .Field("_renderer", &SlasherBossBlades::_renderer)
        .Field("_emissiveMaterialIndex", &SlasherBossBlades::_emissiveMaterialIndex)
        .Field("_emissionColor", &SlasherBossBlades::_emissionColor)
        .Field("_defaultColor", &SlasherBossBlades::_defaultColor)
        .Field("_bladeEmissionEase", &SlasherBossBlades::_bladeEmissionEase)
        .Field("_feedback", &SlasherBossBlades::_feedback);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  const SlasherBossStats& Stats() const;

  std::shared_ptr<const SlasherBossStats> _stats;
  pb::Handle<pb::GameObject> _bladesBone;
  pb::Handle<pb::Renderer> _renderer;
  int _emissiveMaterialIndex = 1;
  pb::Color _emissionColor{1, 0.3f, 0.1f, 1};
  pb::Color _defaultColor{0, 0, 0, 1};
  pb::Ease _bladeEmissionEase = pb::Ease::InSine;
  pb::Handle<SlasherBossFeedback> _feedback;
  pb::Handle<pb::GameObject> _boss;  ///< the root, whose yaw the spin leaves out
  float _rotationZ = 0;
  float _speed = 0;
  float _maxDelta = 0;
  EnemyBladeGlow _glow;
};

class SlasherBoss;

/// Turns to the target and picks the next attack at once.
class SlasherBossIdle : public EnemyState {
 public:
  enum class SlasherBossAttack { None = 0, Whirlwind = 1, Shoot = 2, Melee = 3 };

  using EnemyState::EnemyState;
  void Enter(EnemyContext) override {}
  void Update(EnemyContext context) override { RotateTowardsTarget(context); }
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  int Attacks() const { return _attacks; }
  SlasherBossAttack LastChoice() const { return _lastChoice; }

 private:
  const SlasherBossStats& Boss() const { return static_cast<const SlasherBossStats&>(*_stats); }
  int _attacks = 2;  ///< throws left before the next whirlwind
  SlasherBossAttack _lastChoice = SlasherBossAttack::None;
};

/// Faces the target within a degree, then plays the throw; its hit events throw the blades.
class SlasherBossShoot : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext) override { _finished = _waitFrame = false; }
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  static constexpr float _maxAttackAngle = 1;
  const SlasherBossStats& Boss() const { return static_cast<const SlasherBossStats&>(*_stats); }
  bool _finished = false;
  bool _waitFrame = false;  ///< the throw's clip shows its flag from the next frame
};

/// Spins up in place, then runs at the target until it hits it, time is up or it met the
/// mesh's edge for the last time.
class SlasherBossWhirlwind : public EnemyState {
 public:
  SlasherBossWhirlwind(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                       pb::Handle<SlasherBossBlades> blades, pb::Handle<SlasherBossFeedback> feedback)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _blades(std::move(blades)),
        _feedback(std::move(feedback)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  int Bounces() const { return _bounces; }
  const pb::Vector3& Direction() const { return _direction; }

 private:
  static constexpr float _collisionDistance = 2;
  static constexpr float _targetDistance = 2.5f;
  const SlasherBossStats& Boss() const { return static_cast<const SlasherBossStats&>(*_stats); }
  void AimAtTarget(const EnemyContext& context);

  pb::Handle<SlasherBossBlades> _blades;
  pb::Handle<SlasherBossFeedback> _feedback;
  pb::Vector3 _direction{0, 0, 0};
  SimpleTimerRef _whirlwindTimer;
  SimpleTimerRef _delayTimer;
  int _bounces = 0;
};

/// Winds up and strikes with a knockback unless the target left during the wind-up.
class SlasherBossMelee : public EnemyState {
 public:
  SlasherBossMelee(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                   pb::Handle<SlasherBossBlades> blades, pb::Handle<SlasherBossFeedback> feedback)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _blades(std::move(blades)),
        _feedback(std::move(feedback)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Struck() const { return _finished; }

 private:
  const SlasherBossStats& Boss() const { return static_cast<const SlasherBossStats&>(*_stats); }
  pb::Handle<SlasherBossBlades> _blades;
  pb::Handle<SlasherBossFeedback> _feedback;
  SimpleTimerRef _delayTimer;
  SimpleTimerRef _cooldownTimer;
  bool _finished = false;
};

/// A rest after an attack, made for each use; after a throw a near target cuts it short.
class SlasherBossCooldown : public EnemyState {
 public:
  SlasherBossCooldown(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier, float cooldown,
                      bool meleeInterruptsCooldown)
      : EnemyState(std::move(stats), chillSpeedModifier),
        _cooldown(cooldown),
        _meleeInterruptsCooldown(meleeInterruptsCooldown) {}
  void Enter(EnemyContext) override { _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldown); }
  void Update(EnemyContext context) override { RotateTowardsTarget(context); }
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  float Cooldown() const { return _cooldown; }
  bool MeleeInterrupts() const { return _meleeInterruptsCooldown; }

 private:
  const SlasherBossStats& Boss() const { return static_cast<const SlasherBossStats&>(*_stats); }
  float _cooldown;
  SimpleTimerRef _cooldownTimer;
  bool _meleeInterruptsCooldown;
};

/// The slasher boss: blade fans, whirlwinds and a melee strike whenever the robot is close.
class SlasherBoss : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return BossStats(); }
  EnemyStateRef DefaultActiveState() const override { return IdleState; }
  float KnockbackModifier() const override { return BossStats()->KnockbackModifier; }
  float KnockbackCooldown() const override { return BossStats()->KnockbackCooldown; }

  void OnEnemyDamage(const EnemyDamageData& data) override;
  /// Each hit event of the throw: one blade of the fan.
  void OnAttackHit() override { ShootBlade(); }
  void ShootBlade();
  /// A new rest of `cooldown` seconds.
  EnemyStateRef Rest(float cooldown, bool meleeInterrupts) const;

  std::shared_ptr<SlasherBossIdle> IdleState;
  std::shared_ptr<SlasherBossShoot> ShootState;
  std::shared_ptr<SlasherBossWhirlwind> WhirlwindState;
  std::shared_ptr<SlasherBossMelee> MeleeState;

  static void Describe(pb::Fields<SlasherBoss>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &SlasherBoss::_stats)
        .Field("_spawner", &SlasherBoss::_spawner)
        .Field("_blades", &SlasherBoss::_blades)
        .Field("_feedback", &SlasherBoss::_feedback);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;

 private:
  static constexpr int _maxBladeCount = 3;
  std::shared_ptr<const SlasherBossStats> BossStats() const;

  std::shared_ptr<const SlasherBossStats> _stats;
  pb::Handle<SlasherBossSpawner> _spawner;
  pb::Handle<SlasherBossBlades> _blades;
  pb::Handle<SlasherBossFeedback> _feedback;
  int _bladeCount = 0;
  float _angle = 0;
  float _angleDelta = 0;
};

}  // namespace planetbot
