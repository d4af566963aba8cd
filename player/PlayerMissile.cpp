/*
 * Carries a missile from launch to explosion, runs the damaging storm it can leave behind, and
 * pools missiles for reuse. Spawn takes a missile from the pool, Launch sets its path, FixedUpdate
 * moves it along a parabola, and the first trigger contact in flight makes it explode. One life
 * timer limits both the flight and the time left after the explosion; when it expires, Release
 * returns the missile to its pool. The pool activates and deactivates missiles, so OnEnable and
 * OnDisable arm and clear the per-flight state on every reuse.
 */
#include "player/PlayerMissile.h"

#include <algorithm>
#include <cmath>

#include "backend/run/PlayerLoadout.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/MathParabola.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerMissile);
PB_REGISTER_COMPONENT(PlayerMissileArea);
PB_REGISTER_COMPONENT(PlayerMissileSpawner);

namespace {
// Ends closer than this have no direction: such a flight arrives at its first step.
constexpr float SameSpot = 1e-5f;
}  // namespace

// ---- the missile ----

void PlayerMissile::Awake() {
  _rigidbody = GetComponent<pb::Rigidbody>();
  _collider = GetComponent<pb::Collider>();
}

void PlayerMissile::OnEnable() {
  _lifeTimer = SimpleTimer::FromSeconds(_maxLifeTime);
}

void PlayerMissile::OnDisable() {
  _lifeTimer.reset();
  // A missile whose life ended in flight comes back ready to launch again.
  _active = false;
}

void PlayerMissile::Launch(const PlayerMissileData& data) {
  _data = data;
  if (auto* model = _model.Get()) model->SetActive(true);
  float distance = pb::Vec3::Distance(data.Destination, data.Origin);
  // The arc grows with the distance: heights 1 to 5 with MaxDistance 10 give 1 + 4 * 5 / 10 = 3 at
  // distance 5. Beyond MaxDistance it rises above _maxHeight, as nothing is clamped here.
  float height = data.MaxDistance > 0 ? _minHeight + (_maxHeight - _minHeight) * distance / data.MaxDistance
                                      : _maxHeight;
  Launch(data.Origin, data.Destination, data.Speed, height);
}

void PlayerMissile::Launch(const pb::Vector3& origin, const pb::Vector3& destination, float speed,
                           float height) {
  if (_active) return;
  GetTransform().SetPositionAndRotation(origin, pb::Quat::Identity);
  if (auto* trail = _trailParticles.Get()) trail->Play();
  _origin = origin;
  _destination = destination;
  _height = std::isfinite(height) ? height : 0;
  // The collider stays off until half the path is done, so it triggers nothing during the first
  // half.
  if (auto* c = _collider.Get()) c->SetEnabled(false);
  _active = true;
  float distance = pb::Vec3::Distance(origin, destination);
  if (distance <= SameSpot || !std::isfinite(speed)) {
    _relativeSpeed = 0;
    // At the same spot the path counts as complete; with a non-finite speed the missile stays at
    // the origin until the life timer ends.
    _time = distance <= SameSpot ? 1 : 0;
  } else {
    // Share of the path per second: speed 10 over distance 5 gives 2, so the missile arrives after
    // 0.5 s.
    _relativeSpeed = speed / distance;
    _time = 0;
  }
}

void PlayerMissile::FixedUpdate() {
  if (!_active) return;
  // _time is not capped at 1 here; a trigger contact or the life timer ends the flight.
  _time += pb::Time::FixedDeltaTime() * _relativeSpeed;
  if (_time >= 0.5f)
    if (auto* c = _collider.Get(); c && !c->GetEnabled()) c->SetEnabled(true);
  pb::Vector3 p = MathParabola::Parabola(_origin, _destination, _height, _time);
  pb::Vector3 step = p - GetTransform().GetPosition();
  pb::Quaternion rotation =
      pb::Vec3::Magnitude(step) > SameSpot ? pb::Quat::LookRotation(step) : GetTransform().GetRotation();
  if (auto* body = _rigidbody.Get()) {
    body->MovePosition(p);
    body->MoveRotation(rotation);
  } else {
    GetTransform().SetPositionAndRotation(p, rotation);
  }
}

void PlayerMissile::OnTriggerEnter(pb::Collider&) {
  if (!_active) return;
  // Cleared before Explode so that further contacts cannot set off a second explosion.
  _active = false;
  Explode();
  _lifeTimer = SimpleTimer::FromSeconds(_destroyAfterExplosion);
}

void PlayerMissile::Update() {
  if (!SimpleTimer::Expired(_lifeTimer)) return;
  _lifeTimer.reset();
  Release();
}

void PlayerMissile::Release() {
  if (auto* trail = _trailParticles.Get()) trail->Stop();
  if (auto* pool = _pool.Get())
    pool->Release(*this);
  else
    GetGameObject().Destroy();
}

pb::Vector3 PlayerMissile::GroundedPosition() const {
  pb::Vector3 p = GetTransform().GetPosition();
  // Keeps effects at or above height 0: y = -0.3 becomes 0, y = 0.4 stays.
  return {p.x, std::max(p.y, 0.0f), p.z};
}

void PlayerMissile::Explode() {
  PlayExplosionVfx();
  // Only the model is hidden: the object must stay active for Update to run the remaining life
  // timer.
  if (auto* model = _model.Get()) model->SetActive(false);
  DealDamage();
  DealConfuse();
  IgniteBarrels();
  SpawnArea();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_MissileHit();
  OnExplode.Raise(GroundedPosition());
}

void PlayerMissile::PlayExplosionVfx() {
  pb::Vector3 p = GetTransform().GetPosition();
  if (auto* e = _explosionParticles.Get()) {
    e->GetTransform().SetPositionAndRotation(GroundedPosition(), pb::Quat::Identity);
    e->Play();
  }
  if (auto* g = _groundCrackParticles.Get()) {
    g->GetTransform().SetPosition({p.x, 0, p.z});
    g->Play();
  }
}

void PlayerMissile::DealDamage() {
  pb::Vector3 here = GetTransform().GetPosition();
  WeaponTargets::InSphere(here, _data.Radius, pb::LayerMask::GetMask({"Enemies"}), _hits);
  std::vector<WeaponHit> hits;
  // The loop walks its own vector, so a nested query refilling _hits during TakeDamage would not
  // disturb it. The swap back keeps the buffer for reuse.
  hits.swap(_hits);
  for (const WeaponHit& h : hits)
    if (h.Target && Vector3Extensions::LineOfSightV2(here, h.Object->GetTransform().GetPosition())) Damage(h);
  hits.swap(_hits);
}

void PlayerMissile::Damage(const WeaponHit& target) {
  if (!target.Target) return;
  pb::Vector3 g = target.Object->GetTransform().GetPosition() - GetTransform().GetPosition();
  g.y = 0;
  // The push is horizontal: offset (3, 2, 4) flattens to length 5, and Knockback 10 gives (6, 0,
  // 8). An enemy straight above or below gets none, as there is no direction to normalize.
  pb::Vector3 knockback =
      pb::Vec3::Magnitude(g) > SameSpot ? pb::Vec3::Normalized(g) * _data.Knockback : pb::Vector3(0, 0, 0);
  target.Target->TakeDamage(EnemyDamage(_data.Damage, {0, 1, 0}, EnemyDamageSource::Missile, knockback, 0));
}

void PlayerMissile::DealConfuse() {
  if (!_data.ConfuseEnabled) return;
  pb::Vector3 here = GetTransform().GetPosition();
  WeaponTargets::InSphere({here.x, 0, here.z}, _data.ConfuseData.Radius, pb::LayerMask::GetMask({"Enemies"}),
                          _hits);
  // The feedback plays once however many enemies are confused.
  bool confused = false;
  for (const WeaponHit& h : _hits)
    if (h.Target && Vector3Extensions::LineOfSight(here, h.Object->GetTransform().GetPosition())) {
      h.Target->Confuse();
      confused = true;
    }
  if (confused)
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_MissileConfuse();
}

void PlayerMissile::IgniteBarrels() {
  pb::Vector3 here = GetTransform().GetPosition();
  WeaponTargets::InSphere(here, _data.BarrelRadius, pb::LayerMask::GetMask({"Barrels"}), _hits);
  std::vector<WeaponHit> hits;
  hits.swap(_hits);
  for (const WeaponHit& h : hits) {
    pb::Vector3 there = h.Object->GetTransform().GetPosition();
    if (!h.Barrel || !Vector3Extensions::LineOfSightV2(here, there)) continue;
    pb::Vector3 g = there - here;
    g.y = 0;
    h.Barrel->Knockback(pb::Vec3::Magnitude(g) > SameSpot ? pb::Vec3::Normalized(g) * _data.BarrelKnockback
                                                          : pb::Vector3(0, 0, 0));
  }
  hits.swap(_hits);
}

void PlayerMissile::SpawnArea() {
  if (!_data.AoEEnabled || !_aoeTemplate.IsSet()) return;
  pb::GameObject* storm =
      pb::Engine::Current().Instantiate(_aoeTemplate, GroundedPosition(), pb::Quat::Identity);
  // Start reads the warm-up from this data, so it has to be set before the storm's Start runs.
  if (auto* area = storm ? storm->GetComponent<PlayerMissileArea>() : nullptr) area->SetData(_data.AoEData);
}

// ---- the storm ----

void PlayerMissileArea::Start() {
  _extended = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::IncreaseDurationOfElectricStorm);
  _warmupTimer = SimpleTimer::FromSeconds(_data.Warmup);
}

void PlayerMissileArea::Update() {
  if (SimpleTimer::Expired(_warmupTimer)) {
    _warmupTimer.reset();
    _activeTimer = SimpleTimer::FromSeconds(_extended ? _data.Extended : _data.Active);
  }
  // No damage timer runs at first, so the first tick falls on the frame the storm turns active;
  // Active 2.5 and DamageInterval 1 give ticks at about 0, 1 and 2 s.
  if (SimpleTimer::Running(_activeTimer) && SimpleTimer::ExpiredOrNotRunning(_damageTimer)) {
    _damageTimer = SimpleTimer::FromSeconds(_data.DamageInterval);
    DealDamage();
  }
  if (SimpleTimer::Expired(_activeTimer)) {
    // Cleared so that this branch runs once. The delayed destruction leaves the stopped smoke
    // Cooldown seconds to fade.
    _activeTimer.reset();
    if (auto* smoke = _smokeParticles.Get()) smoke->Stop();
    GetGameObject().Destroy(_data.Cooldown);
  }
}

void PlayerMissileArea::DealDamage() {
  ++_ticks;
  WeaponTargets::InSphere(GetTransform().GetPosition(), _data.Radius, pb::LayerMask::GetMask({"Enemies"}),
                          _hits);
  std::vector<WeaponHit> hits;
  hits.swap(_hits);
  // Unlike the explosion, the storm needs no line of sight to its targets.
  for (const WeaponHit& h : hits)
    if (h.Target)
      h.Target->TakeDamage(EnemyDamage(h.Target->IsBoss() ? _data.BossDamage : _data.RegularDamage, {0, 1, 0},
                                       EnemyDamageSource::StatusEffect, 0));
  hits.swap(_hits);
}

// ---- the pool ----

void PlayerMissileSpawner::Awake() {
  _pool = std::make_unique<pb::ScenePool<PlayerMissile>>(
      [this] { return CreateMissile(); }, [](PlayerMissile& m) { m.GetGameObject().SetActive(true); },
      [](PlayerMissile& m) { m.GetGameObject().SetActive(false); },
      [](PlayerMissile& m) { m.GetGameObject().Destroy(); }, InitialCapacity, MaxSize);
  _pool->Prewarm(InitialCapacity);
}

void PlayerMissileSpawner::OnDestroy() {
  _pool.reset();
}

PlayerMissile* PlayerMissileSpawner::CreateMissile() {
  if (!_missileTemplate.IsSet()) return nullptr;
  pb::Transform& t = GetTransform();
  pb::GameObject* o = pb::Engine::Current().Instantiate(_missileTemplate, t.GetPosition(), t.GetRotation());
  auto* m = o ? o->GetComponent<PlayerMissile>() : nullptr;
  // Without this link Release would destroy the missile instead of returning it.
  if (m) m->SetPool(this);
  return m;
}

PlayerMissile* PlayerMissileSpawner::Spawn() {
  // Null before Awake and after OnDestroy, when there is no pool.
  return _pool ? _pool->Get() : nullptr;
}

void PlayerMissileSpawner::Release(PlayerMissile& missile) {
  if (_pool) _pool->Release(&missile);
}

}  // namespace planetbot
