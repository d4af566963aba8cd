#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "player/PlayerMissile.h"
#include "player/PlayerStats.h"
#include "player/WorkbenchConfig.h"

namespace planetbot {

class IAttackButton;
class PlayerCrafting;

/// The missile launcher, fired by the left attack button: one missile at each of the marker
/// layer's missile targets (nearest first), from muzzle A, then B, A, ... It refuses when
/// there is no target. The reload lives in the button.
class PlayerMissileAttack : public pb::Component {
 public:
  /// Raised on every launch; the missile tutorial hears it.
  static inline pb::Event<> OnPlayerMissileAttack;
  /// Invoked on every launch; content connects the blaster's pause.
  pb::EventList<> OnMissileAttack;

  void OnAttackButton(IAttackButton& button);
  bool Shoot();
  void SpawnProjectile(pb::GameObject& target);
  void CalculateDamage(float& damage, float& knockback) const;

  static void Describe(pb::Fields<PlayerMissileAttack>& f) {
    f.Field("_stats", &PlayerMissileAttack::_stats)
        .Field("_workbenchConfig", &PlayerMissileAttack::_workbenchConfig)
        .Field("_muzzleA", &PlayerMissileAttack::_muzzleA)
        .Field("_muzzleB", &PlayerMissileAttack::_muzzleB)
        .Field("_missileSpawner", &PlayerMissileAttack::_missileSpawner)
        .Field("_animator", &PlayerMissileAttack::_animator)
        .Field("OnMissileAttack", &PlayerMissileAttack::OnMissileAttack);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const PlayerStats& Stats() const;

  std::shared_ptr<const PlayerStats> _stats;
  std::shared_ptr<const WorkbenchConfig> _workbenchConfig;
  pb::Handle<pb::GameObject> _muzzleA;
  pb::Handle<pb::GameObject> _muzzleB;
  pb::Handle<PlayerMissileSpawner> _missileSpawner;
  pb::Handle<pb::Animator> _animator;
  pb::Handle<PlayerCrafting> _crafting;
  bool _muzzle = true;  // the next missile leaves from muzzle A
  pb::Subscription _onAttack;
};

}  // namespace planetbot
