#pragma once

#include <memory>
#include <optional>

#include "foundation/effects/ProjectileMuzzleVfx.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "player/IPlayerEvents.h"
#include "player/IPlayerKnockbackEvents.h"
#include "player/PlayerProjectile.h"
#include "player/PlayerStats.h"

namespace pb {
class GameObject;
}

namespace planetbot {

class PlayerCrafting;

/// The robot's blaster: fires by itself while the stick is released and the marker layer
/// holds a primary target. After moving it aims 0.25 s, then fires five shots a second
/// whenever the robot faces the target within 1 degree. A missile launch pauses it 0.75 s,
/// a cone blast 0.5 s (it keeps aiming); it holds fire during a knockback and while crafting,
/// and for good once the robot died. A respawn after an obstacle is no death.
class PlayerPrimaryAttack : public pb::Component, public IPlayerEvents, public IPlayerKnockbackEvents {
 public:
  /// Raised on every shot; the cone-blast tutorial shows its hint.
  static inline pb::Event<> OnPlayerPrimaryAttack;

  /// One frame of the firing rule; true while the robot should hold its aim pose.
  bool Shoot();
  void SpawnProjectile(pb::GameObject& target);
  void CalculateDamage(bool critical, float& damage, float& knockback, float& chill) const;
  /// Listeners of the launcher's and the blast's event lists: the blaster's pauses.
  void OnMissileAttack();
  void OnShotgunAttack();
  void OnPlayerDead(PlayerDamageSource source) override;
  void OnPlayerKnocbackStart() override { _knockback = true; }
  void OnPlayerKnocbackEnd() override { _knockback = false; }
  bool Dead() const { return _dead; }

  static void Describe(pb::Fields<PlayerPrimaryAttack>& f) {
    f.Field("_stats", &PlayerPrimaryAttack::_stats)
        .Field("_projectileSpawner", &PlayerPrimaryAttack::_projectileSpawner)
        .Field("_muzzleFlash", &PlayerPrimaryAttack::_muzzleFlash)
        .Field("_animator", &PlayerPrimaryAttack::_animator);
    f.Method("OnMissileAttack", &PlayerPrimaryAttack::OnMissileAttack)
        .Method("OnShotgunAttack", &PlayerPrimaryAttack::OnShotgunAttack);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  const PlayerStats& Stats() const;

  std::shared_ptr<const PlayerStats> _stats;
  pb::Handle<PlayerProjectileSpawner> _projectileSpawner;
  pb::Handle<ProjectileMuzzleVfx> _muzzleFlash;
  pb::Handle<pb::Animator> _animator;
  pb::Handle<PlayerCrafting> _crafting;
  std::optional<SimpleTimer> _fireTimer;
  std::optional<SimpleTimer> _cooldownTimer;
  std::optional<SimpleTimer> _aimTimer;
  bool _needsAim = false;
  bool _dead = false;
  bool _knockback = false;
};

}  // namespace planetbot
