/*
 * Tracks whether the robot is at a workbench and turns a chosen upgrade into the chances and flags
 * that the getters expose. Trigger volumes tagged "Workbench" open the offer, and a choice, an
 * abandoned offer or leaving the volume closes it. Update polls that state together with the stick
 * and combat, and passes the resulting pose to the animator and the weapon.
 */
#include "player/PlayerCrafting.h"

#include "backend/run/PlayerLoadout.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/MoveStick.h"
#include "player/PlayerControls.h"
#include "player/PlayerTargets.h"
#include "player/PlayerWeapon.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerCrafting);

const WorkbenchConfig& PlayerCrafting::Stats() const {
  // Without _stats, one default-constructed config stands in, so callers can read the chances
  // without a null check.
  static const WorkbenchConfig defaults;
  return _stats ? *_stats : defaults;
}

void PlayerCrafting::Awake() {
  _weapon = GetComponent<PlayerWeapon>();
  if (_stats) _stats->CheckOnce();
}

void PlayerCrafting::OnEnable() {
  _onSelected =
      PlayerControls::OnUpgradeSelected.Subscribe([this](WorkbenchUpgrade u) { OnUpgradeSelected(u); });
  _onAbandoned = PlayerControls::OnUpgradeAbandoned.Subscribe([this] { OnUpgradeAbandoned(); });
}

void PlayerCrafting::OnDisable() {
  _onSelected.Reset();
  _onAbandoned.Reset();
}

void PlayerCrafting::OnUpgradeSelected(WorkbenchUpgrade type) {
  // Closing the offer first ends the pose at the next Update, whatever the type; only entering a
  // workbench trigger opens it again.
  _workbench = false;
  switch (type) {
    case WorkbenchUpgrade::PrimaryRicochet:
      // The loadout's chance replaces the configured one; the two are not added.
      _primaryRicochetChance =
          PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::IncreaseChanceOfRicochet)
              ? PlayerLoadout::IncreasedRicochetChance
              : Stats().PrimaryRicochetChance;
      return;
    case WorkbenchUpgrade::PrimaryCritical:
      _primaryCriticalChance = Stats().PrimaryCriticalChance;
      return;
    case WorkbenchUpgrade::MissileArea:
      _missileAreaEnabled = true;
      return;
    case WorkbenchUpgrade::MissileSplit:
      _missileSplitEnabled = true;
      return;
    case WorkbenchUpgrade::MissileConfuse:
      _missileConfuseEnabled = true;
      return;
    case WorkbenchUpgrade::ShotgunChill:
      _shotgunChillEnabled = true;
      return;
    case WorkbenchUpgrade::ShotgunFinishingTouch:
      _shotgunFinishingTouch = true;
      return;
  }
  throw pb::NotImplementedError();
}

void PlayerCrafting::OnUpgradeAbandoned() {
  _workbench = false;
}

bool PlayerCrafting::IsCrafting() const {
  if (MoveStick::Moving() || !_workbench) return false;
  auto* targets = PlayerTargets::Current();
  return !(targets && targets->IsInCombat());
}

void PlayerCrafting::Update() {
  bool c = IsCrafting();
  if (auto* a = _animator.Get()) a->SetBool("Crafting", c);
  // The weapon is told only when the pose changes, while the animator is set every frame.
  if (c == _crafting) return;
  _crafting = c;
  if (auto* w = _weapon.Get()) w->HideWeapon(c);
}

void PlayerCrafting::OnTriggerEnter(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Workbench")) _workbench = true;
}

void PlayerCrafting::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Workbench")) _workbench = false;
}

}  // namespace planetbot
