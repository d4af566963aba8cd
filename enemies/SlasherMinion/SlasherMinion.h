/*
 * Splits a whirling minion into a host, its states, and two components for the blades' glow and
 * sound. The host shares its stats with the states and hands the whirlwind a handle to each
 * component. The whirlwind drives them one way, by writing a flag and a volume; neither component
 * refers to the states. An empty handle only skips that effect, and the attack runs on. The states
 * exist once Awake has made them, so the default state is null before that.
 */
#pragma once

#include <memory>

#include "enemies/SlasherMinion/SlasherMinionStats.h"
#include "enemies/common/EnemyBladeGlow.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

/// The blades' sound: louder as the spin grows.
class SlasherMinionFeedback : public pb::Component {
 public:
  /// `_minVolume` to `_maxVolume` for `volume` 0 to 1 (clamped).
  void SetBladesVolume(float volume);

  static void Describe(pb::Fields<SlasherMinionFeedback>& f) {
    f.Field("_bladesAudio", &SlasherMinionFeedback::_bladesAudio)
        .Field("_minVolume", &SlasherMinionFeedback::_minVolume)
        .Field("_maxVolume", &SlasherMinionFeedback::_maxVolume);
  }

 protected:
  // Sets the volume to _minVolume, which is silence only if that field is 0.
  void Start() override { SetBladesVolume(0); }

 private:
  pb::Handle<pb::AudioSource> _bladesAudio;
  float _minVolume = 0;
  float _maxVolume = 1;
};

/// The blades' glow while the minion whirls.
class SlasherMinionBlades : public pb::Component {
 public:
  bool Attacking = false;  ///< set by the whirlwind

  bool Glowing() const { return _glow.Active(); }

  static void Describe(pb::Fields<SlasherMinionBlades>& f) {
    f.Field("_stats", &SlasherMinionBlades::_stats)
        .Field("_renderer", &SlasherMinionBlades::_renderer)
        .Field("_emissiveMaterialIndex", &SlasherMinionBlades::_emissiveMaterialIndex)
        .Field("_emissionColor", &SlasherMinionBlades::_emissionColor)
        .Field("_defaultColor", &SlasherMinionBlades::_defaultColor);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  // May be null; Update then uses default-built stats.
  std::shared_ptr<const SlasherMinionStats> _stats;
  pb::Handle<pb::Renderer> _renderer;
  int _emissiveMaterialIndex = 1;
  pb::Color _emissionColor{1, 0.3f, 0.1f, 1};
  pb::Color _defaultColor{0, 0, 0, 1};
  EnemyBladeGlow _glow;
};

/// Chases the target until it is near and in sight.
class SlasherMinionChase : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext) override {}
  void Update(EnemyContext context) override;
  // Drops the path, so that the chase no longer steers once the whirlwind moves the minion itself.
  void Exit(EnemyContext context) override { ResetPath(context); }
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  // The cast holds because the host's Awake passes SlasherMinionStats; any unrelated stats type
  // here would be undefined behaviour.
  const SlasherMinionStats& Minion() const { return static_cast<const SlasherMinionStats&>(*_stats); }
};

// Passed through in this order; a hit cuts Whirlwind short, and Finished lasts until Transition
// switches to the rest.
enum class WhirlwindPhase { Accelerate = 0, Whirlwind = 1, Decelerate = 2, Finished = 3 };

/// The whirlwind: spins up, races along a line that curves the drawn way and bounces off the
/// mesh edges, hurts the robot once (and bounces back from it), spins down.
class SlasherMinionAttack : public IEnemyState {
 public:
  // The stats must not be null, as Update reads them unchecked; either handle may be empty.
  SlasherMinionAttack(std::shared_ptr<const SlasherMinionStats> stats, float chillSpeedModifier,
                      pb::Handle<SlasherMinionBlades> blades, pb::Handle<SlasherMinionFeedback> feedback)
      : _stats(std::move(stats)),
        _chillSpeedModifier(chillSpeedModifier),
        _blades(std::move(blades)),
        _feedback(std::move(feedback)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  WhirlwindPhase Phase() const { return _phase; }
  float RelativeSpeed() const { return _relativeSpeed; }
  float Sign() const { return _sign; }
  const pb::Vector3& Direction() const { return _direction; }

 private:
  // Metres ahead at which an edge is looked for; at 12 metres a second and 60 frames a second, one
  // step is 0.2.
  static constexpr float _collisionDistance = 0.5f;
  // Ground metres within which the whirl hits, the limit included.
  static constexpr float _targetDistance = 1.5f;
  void SetAttacking(bool attacking);

  std::shared_ptr<const SlasherMinionStats> _stats;
  float _chillSpeedModifier;
  pb::Handle<SlasherMinionBlades> _blades;
  pb::Handle<SlasherMinionFeedback> _feedback;
  // Share of full speed, kept within 0 to 1 by the limits in Update.
  float _relativeSpeed = 0;
  // Level travel direction, of unit length or zero.
  pb::Vector3 _direction{0, 0, 0};
  float _sign = 1;
  WhirlwindPhase _phase = WhirlwindPhase::Finished;
  // Started at full speed, so the spin-up does not use up WhirlwindTime.
  SimpleTimerRef _whirlwindTimer;
};

/// Rests after the whirlwind.
class SlasherMinionCooldown : public IEnemyState {
 public:
  explicit SlasherMinionCooldown(std::shared_ptr<const SlasherMinionStats> stats)
      : _stats(std::move(stats)) {}
  // A fresh timer for each rest, since the one state object is reused.
  void Enter(EnemyContext) override { _cooldownTimer = SimpleTimer::CreateFromSeconds(_stats->Cooldown); }
  // This state neither moves the minion nor turns it to the target.
  void Update(EnemyContext) override {}
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  std::shared_ptr<const SlasherMinionStats> _stats;
  SimpleTimerRef _cooldownTimer;
};

/// The slasher minion: chases and whirls into the robot.
class SlasherMinion : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return MinionStats(); }
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }

  // Public because each state's Transition picks its successor from here.
  std::shared_ptr<SlasherMinionChase> ChaseState;
  std::shared_ptr<SlasherMinionAttack> AttackState;
  std::shared_ptr<SlasherMinionCooldown> CooldownState;

  static void Describe(pb::Fields<SlasherMinion>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &SlasherMinion::_stats)
        .Field("_blades", &SlasherMinion::_blades)
        .Field("_feedback", &SlasherMinion::_feedback);
  }

 protected:
  void Awake() override;
  void OnEnemyDestroy() override;

 private:
  std::shared_ptr<const SlasherMinionStats> MinionStats() const;

  std::shared_ptr<const SlasherMinionStats> _stats;
  pb::Handle<SlasherMinionBlades> _blades;
  pb::Handle<SlasherMinionFeedback> _feedback;
};

}  // namespace planetbot
