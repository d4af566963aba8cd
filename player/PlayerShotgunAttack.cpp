/*
 * Fires the cone blast on a button press and works out what each target suffers. The press reaches
 * OnAttackButton, which passes Shoot as the action to try; Shoot gathers targets, deals damage,
 * then plays effects and tells its listeners. CollectTargets overwrites the member list _targets,
 * which Shoot and HasBarrelAsTarget share, so its content is good only until the next search.
 */
#include "player/PlayerShotgunAttack.h"

#include <cmath>
#include <string>

#include "backend/analytics/PlayerAnalytics.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "player/AttackPress.h"
#include "player/PlayerControls.h"
#include "player/PlayerCrafting.h"
#include "player/PlayerTargets.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerShotgunAttack);

const PlayerStats& PlayerShotgunAttack::Stats() const {
  static const PlayerStats defaults;
  return _stats ? *_stats : defaults;
}

void PlayerShotgunAttack::Awake() {
  _crafting = GetComponent<PlayerCrafting>();
}

void PlayerShotgunAttack::OnEnable() {
  // The subscription lasts only while the component is enabled, so a disabled one ignores the
  // button.
  _onAttack = PlayerControls::OnShotgunAttack.Subscribe([this](IAttackButton& b) { OnAttackButton(b); });
}

void PlayerShotgunAttack::OnDisable() {
  _onAttack.Reset();
}

void PlayerShotgunAttack::OnAttackButton(IAttackButton& button) {
  const PlayerStats& stats = Stats();
  bool reduced = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::DecreaseLightningBlastReloadTime);
  // Shoot runs inside this call, and its result tells whether the blast took place. Usage is
  // counted only when the press is answered with true.
  if (AnswerAttackPress(button, reduced ? stats.ReducedShotgunReloadTime : stats.ShotgunReloadTime,
                        [this] { return Shoot(); }))
    PlayerAnalytics::Instance().ShotgunUsed();
}

void PlayerShotgunAttack::CollectTargets(uint32_t layerMask) {
  // The sphere search narrows the field first; the angle and sight tests then run only on what it
  // found.
  WeaponTargets::InSphere(GetTransform().GetPosition(), Stats().ShotgunRange, layerMask, _targets);
  std::erase_if(_targets,
                [this](const WeaponHit& h) { return !CheckAngle(*h.Object) || !LineOfSight(*h.Object); });
}

bool PlayerShotgunAttack::CheckAngle(const pb::GameObject& target) const {
  pb::Transform& t = GetTransform();
  float angle =
      Vector3Extensions::GroundAngle(target.GetTransform().GetPosition() - t.GetPosition(), t.Forward());
  // The absolute value covers both sides and the limit is exclusive: with 70 degrees, a target at
  // 69 left or right is hit and one at 70 is not.
  return std::abs(angle) < Stats().ShotgunAngle;
}

bool PlayerShotgunAttack::LineOfSight(const pb::GameObject& target) const {
  // Both ends are raised by the muzzle's world height, not its height above the robot.
  auto* muzzle = _muzzle.Get();
  float m = muzzle ? muzzle->GetTransform().GetPosition().y : 0;
  pb::Vector3 lift(0, m, 0);
  // Only covers and ramps block the blast, so enemies and barrels do not shield one another.
  return !pb::Physics::Linecast(GetTransform().GetPosition() + lift,
                                target.GetTransform().GetPosition() + lift,
                                pb::LayerMask::GetMask({"Covers", "Ramps"}));
}

bool PlayerShotgunAttack::HasBarrelAsTarget() {
  CollectTargets(pb::LayerMask::GetMask({"Barrels"}));
  return std::any_of(_targets.begin(), _targets.end(),
                     [](const WeaponHit& h) { return h.Barrel != nullptr; });
}

bool PlayerShotgunAttack::Shoot() {
  CollectTargets(pb::LayerMask::GetMask({"Enemies", "Barrels"}));
  auto* targets = PlayerTargets::Current();
  // Refuses before anything is played, raised or used up.
  if (_targets.empty() && !(targets && targets->HasPrimaryTarget())) return false;
  // A kill runs its listeners (a tutorial may ask for barrels again): the hits are walked
  // from a list of their own, handed back afterwards so its room is kept.
  std::vector<WeaponHit> hits;
  hits.swap(_targets);
  for (const WeaponHit& h : hits) DealDamage(h);
  pb::Log::Info("Cone blast: " + std::to_string(hits.size()) + " targets");
  // Also discards whatever a nested search wrote into _targets during the walk.
  hits.swap(_targets);
  if (auto* p = _shotgunParticles.Get()) p->Play();
  if (auto* feedback = FeedbackEvents::Instance()) {
    feedback->Play_Attack_Shotgun_Confirmed();
    feedback->Play_Player_ShotgunShoot();
  }
  OnPlayerShotgunAttack.Raise();
  // Separate from the static event above: that one serves code that knows no instance, this list
  // belongs to the component and is wired up in content.
  OnShotgunAttack.Invoke();
  if (auto* a = _animator.Get()) a->SetTrigger("ShotgunShoot");
  PlayerLoot::Instance().UseShotgun();
  return true;
}

void PlayerShotgunAttack::DealDamage(const WeaponHit& target) {
  if (target.Target) target.Target->TakeDamage(CalculateDamage(*target.Object, target.Target->IsBoss()));
  // A barrel takes the push alone. The boss flag affects only chill, so false is fine here.
  if (target.Barrel) target.Barrel->Knockback(CalculateDamage(*target.Object, false).Knockback);
}

EnemyDamage PlayerShotgunAttack::CalculateDamage(const pb::GameObject& target, bool boss) const {
  const PlayerStats& stats = Stats();
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  auto* crafting = _crafting.Get();
  float a =
      loadout.HasUniqueEffect(UniqueEffect::IncreaseDamageOfLightningBlast) ? 1 + PlayerLoadout::Slightly : 1;
  pb::Vector3 here = GetTransform().GetPosition();
  pb::Vector3 there = target.GetTransform().GetPosition();
  // Not clamped: a target reaching into the sphere from beyond the range gets slightly less.
  float f = 1 - Vector3Extensions::GroundDistance(there, here) / stats.ShotgunRange;
  float min = stats.GetMinShotgunDamage();
  // The bonus raises only the part above the minimum: with 10 to 50 damage and f = 0.75, a = 1
  // gives 40 and a = 1.1 gives 43.
  float damage = min + a * f * (stats.GetMaxShotgunDamage() - min);
  float force =
      stats.MinShotgunKnockbackForce + f * (stats.MaxShotgunKnockbackForce - stats.MinShotgunKnockbackForce);
  pb::Vector3 g = there - here;
  // Keeps the push level, so height differences neither lift a target nor press it down.
  g.y = 0;
  pb::Vector3 knockback =
      pb::Vec3::Magnitude(g) > 1e-5f ? pb::Vec3::Normalized(g) * force : pb::Vector3(0, 0, 0);
  float chill = 0;
  // Chill needs the crafted upgrade. The boss multiplier scales the whole result: 1 to 3 seconds
  // at f = 0.5 gives 2, and a multiplier of 0.5 makes that 1.
  if (crafting && crafting->ShotgunChillEnabled())
    chill = (boss ? stats.BossShotgunChillMultiplier : 1) *
            (stats.MinShotgunChill + f * (stats.MaxShotgunChill - stats.MinShotgunChill));
  EnemyDamageSource source = crafting && crafting->ShotgunFinishingTouch()
                                 ? EnemyDamageSource::ShotgunFinishingTouch
                                 : EnemyDamageSource::Shotgun;
  return EnemyDamage(damage, g, source, knockback, chill);
}

}  // namespace planetbot
