/*
 * Flies blaster shots, settles what they touch and recycles them through a pool. The spawner
 * places a shot and then activates it, which resets it in OnEnable; the caller passes the shot's
 * data through SetData afterwards. FixedUpdate moves it until OnTriggerEnter sets _hit, and Update
 * sends it back once its timer expires. That single timer first counts the whole flight and is
 * restarted with the impact delay when the shot stops.
 */
#include "player/PlayerProjectile.h"

#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerProjectile);
PB_REGISTER_COMPONENT(PlayerProjectileSpawner);

// ---- the shot ----

void PlayerProjectile::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
}

void PlayerProjectile::SetData(const PlayerProjectileData& data) {
  _data = data;
  // The working copy: a ricochet redirects _fireVelocity, while _data keeps the launch velocity.
  _fireVelocity = data.FireVelocity;
  _ricochet = false;
}

// A reused shot comes back stopped, with its bolt hidden and an old trail. The spawner moves it
// before activating it, so clearing the trail here avoids a streak from its last place to the
// muzzle.
void PlayerProjectile::OnEnable() {
  _hit = false;
  if (auto* bolt = _bulletVfx.Get()) bolt->SetActive(true);
  if (auto* trail = _trail.Get()) trail->Clear();
  _lifeTimer = SimpleTimer::FromSeconds(_maxLifeTime);
}

void PlayerProjectile::OnDisable() {
  _lifeTimer.reset();
  _ricochet = false;
}

void PlayerProjectile::ReleaseAfter(float seconds) {
  _lifeTimer = SimpleTimer::FromSeconds(seconds);
}

void PlayerProjectile::Update() {
  if (!SimpleTimer::Expired(_lifeTimer)) return;
  _lifeTimer.reset();
  if (auto* bolt = _bulletVfx.Get()) bolt->SetActive(false);
  ReturnToPool();
}

void PlayerProjectile::ReturnToPool() {
  // The handle is tested at the moment of return, since the spawner can be gone while its shots
  // are still in flight.
  if (auto* pool = _pool.Get())
    pool->Release(*this);
  else
    GetGameObject().Destroy();
}

void PlayerProjectile::FixedUpdate() {
  if (_hit) return;
  // Covers velocity times the fixed step: 20 units/s at 0.02 s moves the shot 0.4 units.
  pb::Vector3 next = GetTransform().GetPosition() + _fireVelocity * pb::Time::FixedDeltaTime();
  if (auto* body = _rigidbody.Get())
    body->MovePosition(next);
  else
    GetTransform().SetPosition(next);
}

void PlayerProjectile::OnTriggerEnter(pb::Collider& other) {
  if (_hit) return;
  // Effect and damage come before the ricochet because Ricochet changes the flag, rotation and
  // velocity they read. The first impact therefore plays the hit particles and pushes along the
  // incoming flight; an impact after the bounce plays the ricochet particles.
  PlayHitVfx(other);
  // A successful bounce leaves early: _hit stays false, the bolt stays visible and the launch
  // timer keeps running, so a ricochet gains no extra lifetime.
  if (TryDealDamage(other) && Ricochet(other)) return;
  ReleaseAfter(_destroyAfterHit);
  if (auto* bolt = _bulletVfx.Get()) bolt->SetActive(false);
  _hit = true;
}

void PlayerProjectile::PlayHitVfx(pb::Collider& other) {
  pb::ParticleSystem* effect = _ricochet ? _ricochetParticles.Get() : _hitParticles.Get();
  if (!effect) return;
  pb::Transform& t = GetTransform();
  pb::Vector3 forward = pb::Vec3::Normalized(t.Forward());
  pb::RaycastHit hit;
  // The shot may already overlap the collider, so the ray starts 5 units behind it and runs 10,
  // from 5 before to 5 past its position, to meet the surface from outside. On a miss no effect
  // plays.
  if (!other.Raycast(t.GetPosition() - forward * 5.0f, forward, hit, 10)) return;
  effect->GetTransform().SetPositionAndRotation(hit.Point, pb::Quat::LookRotation(hit.Normal));
  effect->Play();
}

bool PlayerProjectile::TryDealDamage(pb::Collider& other) {
  WeaponHit hit = WeaponTargets::Of(other);
  if (!hit.Target) return false;
  // The unit direction carries the knockback length: flying along (0, 0, 20) with Knockback 2
  // pushes by (0, 0, 2). A near-zero velocity gives no direction and no push.
  pb::Vector3 d =
      pb::Vec3::Magnitude(_fireVelocity) > 1e-5f ? pb::Vec3::Normalized(_fireVelocity) : pb::Vector3(0, 0, 0);
  hit.Target->TakeDamage(EnemyDamage(_data.Damage, d, EnemyDamageSource::Primary, d * _data.Knockback,
                                     _data.ChillEnabled ? _data.Chill : 0));
  return true;
}

bool PlayerProjectile::Ricochet(pb::Collider& currentHit) {
  // One bounce per shot: once _ricochet is set, the next enemy hit stops it.
  if (!_data.RicochetEnabled || _ricochet) return false;
  WeaponHit target;
  if (!FindNextTarget(currentHit, target)) return false;
  // Aims one unit above the target's position, not at its origin.
  pb::Vector3 aim = target.Object->GetTransform().GetPosition() + pb::Vector3(0, 1, 0);
  pb::Vector3 v = aim - GetTransform().GetPosition();
  if (pb::Vec3::Magnitude(v) <= 1e-5f) return false;
  // Only the direction changes; the speed is the launch speed. Every refusal above returns before
  // any state is touched, so the shot then stops as on a plain hit.
  _fireVelocity = pb::Vec3::Normalized(v) * pb::Vec3::Magnitude(_data.FireVelocity);
  GetTransform().SetRotation(pb::Quat::LookRotation(v));
  _ricochet = true;
  return true;
}

bool PlayerProjectile::FindNextTarget(pb::Collider& currentHit, WeaponHit& target) {
  pb::Vector3 here = GetTransform().GetPosition();
  WeaponHit current = WeaponTargets::Of(currentHit);
  WeaponTargets::InSphere(here, _data.PrimaryRange, pb::LayerMask::GetMask({"Enemies"}), _candidates);
  // Drops hits that are no enemy, the one just struck, and those without a clear line from the
  // shot.
  std::erase_if(_candidates, [&](const WeaponHit& h) {
    return !h.Target || h.Object == current.Object ||
           !Vector3Extensions::LineOfSight(h.Object->GetTransform().GetPosition(), here);
  });
  if (_candidates.empty()) return false;
  // Picks at random, not the nearest. The upper bound is exclusive: three candidates give index 0,
  // 1 or 2.
  target = _candidates[pb::Random::Range(0, static_cast<int>(_candidates.size()))];
  return true;
}

// ---- the pool ----

void PlayerProjectileSpawner::Awake() {
  // The callbacks are create, take, return and destroy. Taking does nothing on purpose of order:
  // SpawnProjectile must place the shot before it activates it.
  _pool = std::make_unique<pb::ScenePool<PlayerProjectile>>(
      [this] { return CreateProjectile(); }, [](PlayerProjectile&) {},
      [](PlayerProjectile& p) { p.GetGameObject().SetActive(false); },
      [](PlayerProjectile& p) { p.GetGameObject().Destroy(); }, InitialCapacity, MaxSize);
  _pool->Prewarm(InitialCapacity);
}

void PlayerProjectileSpawner::OnDestroy() {
  _pool.reset();
}

PlayerProjectile* PlayerProjectileSpawner::CreateProjectile() {
  if (!_projectile.IsSet()) return nullptr;
  pb::Transform& t = GetTransform();
  pb::GameObject* o = pb::Engine::Current().Instantiate(_projectile, t.GetPosition(), t.GetRotation());
  auto* p = o ? o->GetComponent<PlayerProjectile>() : nullptr;
  if (p) p->SetPool(this);
  return p;
}

PlayerProjectile* PlayerProjectileSpawner::SpawnProjectile(const pb::Vector3& direction) {
  if (!_pool) return nullptr;
  PlayerProjectile* p = _pool->Get();
  if (!p) return nullptr;
  pb::Transform& own = GetTransform();
  // A direction too short to look along falls back to the muzzle's own rotation.
  pb::Quaternion look =
      pb::Vec3::Magnitude(direction) > 1e-5f ? pb::Quat::LookRotation(direction) : own.GetRotation();
  p->GetTransform().SetPositionAndRotation(own.GetPosition(), look);
  // Comes after placement because activation runs OnEnable, which clears the trail and starts the
  // lifetime.
  p->GetGameObject().SetActive(true);
  return p;
}

void PlayerProjectileSpawner::Release(PlayerProjectile& projectile) {
  if (_pool) _pool->Release(&projectile);
}

}  // namespace planetbot
