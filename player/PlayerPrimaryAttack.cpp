/*
 * Decides each frame whether the blaster aims or fires, and builds the data of each shot. Update
 * hands Shoot's answer to the animator, so true means the aim pose is held, not that a shot left.
 * The checks in Shoot run in a fixed order, and three separate timers (pause, aim, fire rate) can
 * each hold the shot back. SpawnProjectile then takes a shot from the spawner and fills it in.
 */
#include "player/PlayerPrimaryAttack.h"

#include <cmath>

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/DispersionUtility.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "player/MoveStick.h"
#include "player/PlayerCrafting.h"
#include "player/PlayerTargets.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerPrimaryAttack);

namespace {
// The robot fires only when it faces its target this closely.
constexpr float FacingTolerance = 1;
}  // namespace

// Without assigned stats, one shared default set answers, so callers never test for null.
const PlayerStats& PlayerPrimaryAttack::Stats() const {
  static const PlayerStats defaults;
  return _stats ? *_stats : defaults;
}

void PlayerPrimaryAttack::Awake() {
  _crafting = GetComponent<PlayerCrafting>();
}

void PlayerPrimaryAttack::Update() {
  if (_dead) return;
  bool aim = Shoot();
  if (auto* a = _animator.Get()) a->SetBool("Aim", aim);
}

bool PlayerPrimaryAttack::Shoot() {
  // Tested first, so moving re-arms the aim delay even during a pause, a knockback or crafting.
  if (MoveStick::Moving()) {
    _needsAim = true;
    return false;
  }
  auto* targets = PlayerTargets::Current();
  auto* crafting = _crafting.Get();
  if ((crafting && crafting->Crafting()) || !targets || !targets->HasPrimaryTarget() || _knockback)
    return false;
  // Stands before the aim step, so _needsAim survives the pause: after moving and a 0.75 s pause,
  // the 0.25 s aim still follows in full.
  if (SimpleTimer::Running(_cooldownTimer)) return true;
  if (_needsAim) {
    _needsAim = false;
    _aimTimer = SimpleTimer::FromSeconds(Stats().PrimaryAimTime);
    return true;
  }
  if (SimpleTimer::Running(_aimTimer)) return true;
  pb::GameObject* target = targets->PrimaryTarget();
  if (!target) return false;
  pb::Transform& t = GetTransform();
  float angle =
      Vector3Extensions::GroundAngle(t.Forward(), target->GetTransform().GetPosition() - t.GetPosition());
  // Holds the pose and waits for the robot to turn; other code does the turning.
  if (std::abs(angle) > FacingTolerance) return true;
  if (SimpleTimer::Running(_fireTimer)) return true;
  OnPlayerPrimaryAttack.Raise();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_PrimaryShoot();
  SpawnProjectile(*target);
  if (auto* a = _animator.Get()) a->SetTrigger("Shoot");
  if (auto* flash = _muzzleFlash.Get()) flash->Play();
  // Five rounds a second give 1 / 5 = 0.2 s between shots. The rate must be above zero.
  _fireTimer = SimpleTimer::FromSeconds(1 / Stats().PrimaryRoundsPerSecond);
  return true;
}

void PlayerPrimaryAttack::SpawnProjectile(pb::GameObject& target) {
  auto* spawner = _projectileSpawner.Get();
  if (!spawner) return;
  PlayerProjectile* projectile =
      spawner->SpawnProjectile(target.GetTransform().GetPosition() - GetTransform().GetPosition());
  if (!projectile) return;
  const PlayerStats& stats = Stats();
  pb::Transform& p = projectile->GetTransform();
  // The spawner has already turned the shot towards the target, so its forward is the undisturbed
  // line of fire that the dispersion starts from.
  pb::Vector3 velocity = DispersionUtility::CalculateVelocity(p.Forward(), stats.PrimaryProjectileSpeed,
                                                              stats.PrimaryDispersion);
  auto* crafting = _crafting.Get();
  bool critical = pb::Random::Value() < (crafting ? crafting->PrimaryCriticalChance() : 0);
  float damage = 0, knockback = 0, chill = 0;
  CalculateDamage(critical, damage, knockback, chill);
  bool ricochet = pb::Random::Value() < (crafting ? crafting->PrimaryRicochetChance() : 0);
  // The values fill PlayerProjectileData by position, so their order must match its fields:
  // critical lands in ChillEnabled and MinPrimaryRange becomes the ricochet radius. Two swapped
  // floats would still compile.
  projectile->SetData(
      {stats.MinPrimaryRange, damage, knockback, critical, chill, p.GetPosition(), velocity, ricochet});
}

// A critical hit changes only the chill here; without one the chill is 0.
void PlayerPrimaryAttack::CalculateDamage(bool critical, float& damage, float& knockback,
                                          float& chill) const {
  const PlayerStats& stats = Stats();
  damage = stats.GetPrimaryDamage();
  knockback = stats.PrimaryKnockbackForce;
  chill = critical ? stats.CriticalHitChill : 0;
}

void PlayerPrimaryAttack::OnMissileAttack() {
  // Replaces a pause that is still running instead of adding to it; the shotgun's listener writes
  // the same timer.
  _cooldownTimer = SimpleTimer::FromSeconds(Stats().MissileCooldownTime);
}

void PlayerPrimaryAttack::OnShotgunAttack() {
  _cooldownTimer = SimpleTimer::FromSeconds(Stats().ShotgunCooldownTime);
}

void PlayerPrimaryAttack::OnPlayerDead(PlayerDamageSource) {
  _dead = true;
}

}  // namespace planetbot
