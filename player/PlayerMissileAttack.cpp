/*
 * Turns a press of the missile button into a volley with one launch per missile target.
 * OnAttackButton picks the reload time and passes Shoot to AnswerAttackPress. Shoot rescans,
 * copies the target list and calls SpawnProjectile per target, which packs stats, crafting
 * upgrades and damage into a PlayerMissileData for a pooled missile. Presses are heard only
 * between OnEnable and OnDisable.
 */
#include "player/PlayerMissileAttack.h"

#include <string>
#include <vector>

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "player/AttackPress.h"
#include "player/PlayerControls.h"
#include "player/PlayerCrafting.h"
#include "player/PlayerTargets.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerMissileAttack);

// Without a stats asset this returns one shared default-built set, so callers need no null check.
const PlayerStats& PlayerMissileAttack::Stats() const {
  static const PlayerStats defaults;
  return _stats ? *_stats : defaults;
}

void PlayerMissileAttack::Awake() {
  _crafting = GetComponent<PlayerCrafting>();
}

void PlayerMissileAttack::OnEnable() {
  _onAttack = PlayerControls::OnMissileAttack.Subscribe([this](IAttackButton& b) { OnAttackButton(b); });
}

void PlayerMissileAttack::OnDisable() {
  _onAttack.Reset();
}

void PlayerMissileAttack::OnAttackButton(IAttackButton& button) {
  const PlayerStats& stats = Stats();
  bool reduced = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::DecreaseRocketLauncherReloadTime);
  if (AnswerAttackPress(button, reduced ? stats.ReducedMissileReloadTime : stats.MissileReloadTime,
                        [this] { return Shoot(); }))
    PlayerAnalytics::Instance().MissileUsed();
}

bool PlayerMissileAttack::Shoot() {
  auto* targets = PlayerTargets::Current();
  if (!targets) return false;
  // Scanning first keeps the check and the volley on current targets. Both refusals return before
  // any feedback, event or missile is spent.
  targets->ForceScan();
  if (!targets->HasMissileTargets()) return false;
  // Handles: a launch runs no game code, but the list is only good for this call anyway.
  std::vector<pb::Handle<pb::GameObject>> volley;
  for (pb::GameObject* t : targets->MissileTargets()) volley.emplace_back(t);
  int launched = 0;
  for (auto& h : volley)
    if (auto* t = h.Get()) {
      SpawnProjectile(*t);
      ++launched;
    }
  pb::Log::Info("Missile volley: " + std::to_string(launched));
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_MissileShoot();
  OnPlayerMissileAttack.Raise();
  OnMissileAttack.Invoke();
  if (auto* a = _animator.Get()) a->SetTrigger("MissileShoot");
  // Called once per volley: three targets still make a single UseMissile.
  PlayerLoot::Instance().UseMissile();
  return true;
}

void PlayerMissileAttack::CalculateDamage(float& damage, float& knockback) const {
  const PlayerStats& stats = Stats();
  auto* crafting = _crafting.Get();
  bool split = crafting && crafting->MissileSplitEnabled();
  // The effect scales damage only, by 1 plus a fraction; knockback depends on the split upgrade
  // alone.
  float a = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::IncreaseDamageOfRockets)
                ? 1 + PlayerLoadout::Slightly
                : 1;
  damage = a * stats.GetMissileDamage(split);
  knockback = split ? stats.MissileSplitKnockback : stats.MissileSingleKnockback;
}

void PlayerMissileAttack::SpawnProjectile(pb::GameObject& target) {
  float damage = 0, knockback = 0;
  CalculateDamage(damage, knockback);
  pb::GameObject* muzzle = (_muzzle ? _muzzleA : _muzzleB).Get();
  // The flag outlives the volley: three targets fire from A, B, A, and the next volley starts at
  // B.
  _muzzle = !_muzzle;
  auto* spawner = _missileSpawner.Get();
  PlayerMissile* missile = spawner ? spawner->Spawn() : nullptr;
  if (!missile) return;
  const PlayerStats& stats = Stats();
  auto* crafting = _crafting.Get();
  PlayerMissileData data;
  data.Origin = (muzzle ? muzzle->GetTransform() : GetTransform()).GetPosition();
  // Only the position at launch is passed on, so the missile heads for where the target stood
  // then.
  data.Destination = target.GetTransform().GetPosition();
  data.Speed = stats.MissileSpeed;
  data.Damage = damage;
  data.Radius = stats.MissileDamageRadius;
  data.BarrelRadius = stats.MissileBarrelRadius;
  data.Knockback = knockback;
  data.BarrelKnockback = stats.MissileBarrelKnockback;
  // Sets the arc's scale: with a range of 16 and the missile's default heights, an 8-unit flight
  // peaks at 2 + 5 x 8 / 16 = 4.5.
  data.MaxDistance = stats.MissileRange;
  data.AoEEnabled = crafting && crafting->MissileAreaEnabled();
  // Filled by position, all floats: the order must match the fields of PlayerMissileAreaData, or
  // values swap silently.
  data.AoEData = {stats.MissileAreaRadius,          stats.MissileAreaWarmup,
                  stats.MissileAreaActive,          stats.MissileAreaExtended,
                  stats.MissileAreaCooldown,        stats.GetMissileAreaDamage(false),
                  stats.GetMissileAreaDamage(true), stats.MissileAreaDamageInterval};
  data.ConfuseEnabled = crafting && crafting->MissileConfuseEnabled();
  data.ConfuseData = {_workbenchConfig ? _workbenchConfig->MissileConfuseRadius
                                       : WorkbenchConfig().MissileConfuseRadius};
  missile->Launch(data);
}

}  // namespace planetbot
