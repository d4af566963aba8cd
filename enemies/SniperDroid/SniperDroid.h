#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "enemies/SniperDroid/SniperAimLine.h"
#include "enemies/SniperDroid/SniperDroidStats.h"
#include "enemies/common/EnemyFiringSpotChase.h"
#include "enemies/common/EnemyLaserLine.h"
#include "enemies/common/EnemyProjectileSpawner.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyState.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Object.h"

namespace planetbot {

/// Walks to a far firing spot; there it turns into the aim.
class SniperDroidChase : public EnemyFiringSpotChase {
 public:
  using EnemyFiringSpotChase::EnemyFiringSpotChase;
  float StartAttackDistance() const override { return Sniper().StartAttackDistance; }
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const SniperDroidStats& Sniper() const { return static_cast<const SniperDroidStats&>(*_stats); }
};

/// Stands and turns onto the target; once it points within 1 degree (and the cooldown kept
/// across visits is over) it shows the aim line for the aim time, then attacks. A target out
/// of reach or sight before the aim ran out breaks the aim off.
class SniperDroidAim : public EnemyState {
 public:
  SniperDroidAim(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                 pb::Handle<SniperAimLine> aimLine)
      : EnemyState(std::move(stats), chillSpeedModifier), _aimLine(std::move(aimLine)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

  bool Aiming() const { return _aimTimer != nullptr; }
  bool CoolingDown() const { return SimpleTimer::Running(_cooldownTimer); }

 private:
  const SniperDroidStats& Sniper() const { return static_cast<const SniperDroidStats&>(*_stats); }
  static constexpr float _maxAttackAngle = 1;
  pb::Handle<SniperAimLine> _aimLine;
  SimpleTimerRef _aimTimer;  ///< none until aiming starts
  SimpleTimerRef _cooldownTimer;
};

/// The shot: after the delay, the shot clip (whose hit instant fires) for the attack time.
class SniperDroidAttack : public EnemyState {
 public:
  using EnemyState::EnemyState;
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const SniperDroidStats& Sniper() const { return static_cast<const SniperDroidStats&>(*_stats); }
  SimpleTimerRef _shootTimer;
  SimpleTimerRef _delayTimer;
};

/// The laser: after the delay (never shortened by aggression), the beam for the attack time.
class SniperDroidContinuous : public EnemyState {
 public:
  SniperDroidContinuous(std::shared_ptr<const EnemyStats> stats, float chillSpeedModifier,
                        pb::Handle<EnemyLaserLine> laserLine)
      : EnemyState(std::move(stats), chillSpeedModifier), _laserLine(std::move(laserLine)) {}
  void Enter(EnemyContext context) override;
  void Update(EnemyContext context) override;
  void Exit(EnemyContext context) override;
  void Transition(EnemyContext context, IEnemyStateManager& stateManager) override;

 private:
  const SniperDroidStats& Sniper() const { return static_cast<const SniperDroidStats&>(*_stats); }
  pb::Handle<EnemyLaserLine> _laserLine;
  SimpleTimerRef _laserTimer;
  SimpleTimerRef _delayTimer;
};

/// The sniper droid: aims along a line, then one fast shot or a laser.
class SniperDroid : public Enemy {
 public:
  const EnemyStats& Stats() const override { return *SharedStats(); }
  std::shared_ptr<const EnemyStats> SharedStats() const override;
  EnemyStateRef DefaultActiveState() const override { return ChaseState; }
  float KnockbackCooldown() const override { return Sniper().KnockbackCooldown; }

  /// The shot clip's hit instant: the shot, carrying the cover it will meet (none for the laser).
  void OnAttackHit() override;
  /// The cover a ray along the muzzle meets within `_raycastMaxLength`, from one unit above
  /// the droid; none when it meets none.
  std::optional<int32_t> GetColliderInstanceID() const;

  std::shared_ptr<SniperDroidChase> ChaseState;
  std::shared_ptr<SniperDroidAim> AimState;
  std::shared_ptr<SniperDroidAttack> AttackState;
  std::shared_ptr<SniperDroidContinuous> ContinuousAttackState;

  static void Describe(pb::Fields<SniperDroid>& f) {
    DescribeEnemy(f);
    f.Field("_stats", &SniperDroid::_stats)
        .Field("_projectileSpawner", &SniperDroid::_projectileSpawner)
        .Field("_laserLine", &SniperDroid::_laserLine)
        .Field("_aimLine", &SniperDroid::_aimLine)
        .Field("_raycastMaxLength", &SniperDroid::_raycastMaxLength);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnemyDestroy() override;

 private:
  const SniperDroidStats& Sniper() const { return static_cast<const SniperDroidStats&>(Stats()); }

  std::shared_ptr<const SniperDroidStats> _stats;
  pb::Handle<EnemyProjectileSpawner> _projectileSpawner;
  pb::Handle<EnemyLaserLine> _laserLine;
  pb::Handle<SniperAimLine> _aimLine;
  float _raycastMaxLength = 25;  ///< metres of the cover probe
};

}  // namespace planetbot
