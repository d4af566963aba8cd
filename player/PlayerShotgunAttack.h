#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/PlayerStats.h"
#include "player/WeaponTargets.h"

namespace pb {
class Transform;
}

namespace planetbot {

class IAttackButton;
class PlayerCrafting;

/// The cone blast ("ELECTRIC BLAST"), fired by the right attack button: hits every enemy and
/// barrel in sight within 12 units and 70 degrees either side of the robot's facing, harder
/// and with a longer push the closer they are. It fires with an empty cone when the marker
/// layer holds a primary target, and refuses when there is neither. The reload lives in the
/// button.
class PlayerShotgunAttack : public pb::Component {
 public:
  /// Raised on every blast; the cone-blast and barrel tutorials hear it.
  static inline pb::Event<> OnPlayerShotgunAttack;
  /// Invoked on every blast; content connects the blaster's pause.
  pb::EventList<> OnShotgunAttack;

  /// Answers the button: confirmed with the reload, or refused.
  void OnAttackButton(IAttackButton& button);
  /// Fires the blast when allowed.
  bool Shoot();
  /// Whether a blast now would push a barrel (the barrel tutorial reads it).
  bool HasBarrelAsTarget();
  void DealDamage(const WeaponHit& target);
  bool LineOfSight(const pb::GameObject& target) const;
  bool CheckAngle(const pb::GameObject& target) const;
  EnemyDamage CalculateDamage(const pb::GameObject& target, bool boss) const;

  static void Describe(pb::Fields<PlayerShotgunAttack>& f) {
    f.Field("_stats", &PlayerShotgunAttack::_stats)
        .Field("_muzzle", &PlayerShotgunAttack::_muzzle)
        .Field("_shotgunParticles", &PlayerShotgunAttack::_shotgunParticles)
        .Field("_animator", &PlayerShotgunAttack::_animator)
        .Field("OnShotgunAttack", &PlayerShotgunAttack::OnShotgunAttack);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const PlayerStats& Stats() const;
  /// The targets on the layers of `layerMask`, in the cone and in sight, into `_targets`.
  void CollectTargets(uint32_t layerMask);

  std::shared_ptr<const PlayerStats> _stats;
  pb::Handle<pb::GameObject> _muzzle;
  pb::Handle<pb::ParticleSystem> _shotgunParticles;
  pb::Handle<pb::Animator> _animator;
  pb::Handle<PlayerCrafting> _crafting;
  std::vector<WeaponHit> _targets;
  pb::Subscription _onAttack;
};

}  // namespace planetbot
