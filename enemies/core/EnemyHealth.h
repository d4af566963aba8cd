#pragma once

#include <memory>

#include "enemies/core/EnemyDamage.h"
#include "enemies/core/EnemyType.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Material.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/Renderer.h"
#include "player/IWeaponTarget.h"
#include "player/WorkbenchConfig.h"

namespace planetbot {

class EnemyStats;

/// An enemy's hit points, the only way to hurt it. Hits, chill and confusion reach the other
/// components of the object through their handler interfaces, the host first. The stats are
/// the host's on the same object.
class EnemyHealth : public pb::Component, public IWeaponTarget {
 public:
  /// While set, hits remove nothing (but still count as hits). Content only.
  bool ShieldActive = false;

  float CurrentHP() const { return _currentHP; }
  float MaxHP() const { return _maxHP; }
  /// Current over maximum after the last hit: 1 at the start, 0 when dead.
  float FractionHP() const { return _fractionHP; }
  bool Chilled() const { return SimpleTimer::Running(_chillTimer); }
  bool Dead() const { return _currentHP <= 0; }
  planetbot::EnemyType EnemyType() const;

  void TakeDamage(const EnemyDamage& damage) override;
  /// Confuses the enemy for the missile upgrade's duration.
  void Confuse() override;
  bool IsBoss() const override { return EnemyType() == planetbot::EnemyType::Boss; }
  void ChillStart(float seconds);
  void ChillRecover();

  static void Describe(pb::Fields<EnemyHealth>& f) {
    f.Field("_workbenchConfig", &EnemyHealth::_workbenchConfig)
        .Field("_renderer", &EnemyHealth::_renderer)
        .Field("_defaultMaterial", &EnemyHealth::_defaultMaterial)
        .Field("_chillMaterial", &EnemyHealth::_chillMaterial)
        .Field("_shotgunParticles", &EnemyHealth::_shotgunParticles)
        .Field("_confuseParticles", &EnemyHealth::_confuseParticles)
        .Field("ShieldActive", &EnemyHealth::ShieldActive);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  const EnemyStats* Stats() const;
  const WorkbenchConfig& Workbench() const;

  std::shared_ptr<const WorkbenchConfig> _workbenchConfig;
  pb::Handle<pb::Renderer> _renderer;
  std::shared_ptr<const pb::Material> _defaultMaterial;
  std::shared_ptr<const pb::Material> _chillMaterial;
  pb::Handle<pb::ParticleSystem> _shotgunParticles;
  pb::Handle<pb::ParticleSystem> _confuseParticles;
  float _currentHP = 1;
  float _maxHP = 1;
  float _fractionHP = 1;
  SimpleTimerRef _chillTimer;
  SimpleTimerRef _confuseTimer;
};

}  // namespace planetbot
