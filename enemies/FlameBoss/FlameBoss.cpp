/*
 * Runs a boss that alternates between a volley of barrels and a spell of flames. The idle state
 * picks the attack that wasn't used last, and both attacks return to idle when done. The melee
 * state switches the jets and the turning body on and off together, while each jet tracks the
 * player in its own trigger and deals its own damage. Awake builds the three states and passes
 * them the spawner, jets, body and feedback they work with.
 */
#include "enemies/FlameBoss/FlameBoss.h"

#include <cmath>

#include "enemies/common/StatsOrDefaults.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameBoss);
PB_REGISTER_COMPONENT(FlameBossBody);
PB_REGISTER_COMPONENT(FlameBossFlame);
PB_REGISTER_COMPONENT(FlameBossFeedback);

namespace {
constexpr float LandingSearchRadius = 0.5f;  ///< metres from a candidate to the mesh
}  // namespace

// ---- body ----

bool FlameBossBody::TargetPositionReached() const {
  auto* bone = _bodyBone.Get();
  // A missing bone counts as arrived, so nothing waits for a turn that can't happen.
  return !bone || pb::Quat::Angle(bone->GetTransform().GetLocalRotation(), _targetRotation) < 1;
}

void FlameBossBody::Start() {
  // Starting from the bone's own pose keeps the body still until the first attack.
  if (auto* bone = _bodyBone.Get()) _targetRotation = bone->GetTransform().GetLocalRotation();
}

void FlameBossBody::LateUpdate() {
  auto* bone = _bodyBone.Get();
  if (!bone) return;
  // The turn is fed in steps, each added once the last is reached, because a full turn set at once
  // equals the starting rotation and would move nothing. When the attack stops, no step is added
  // and the body finishes the current one.
  if (_attacking && TargetPositionReached())
    _targetRotation = _targetRotation * pb::Quat::AngleAxis(ThirdOfATurn, pb::Vec3::Up);
  static const FlameBossStats defaults;
  const float speed = (_stats ? *_stats : defaults).FlameAttackRotationSpeed;
  pb::Transform& t = bone->GetTransform();
  t.SetLocalRotation(EnemyState::TurnTowards(t.GetLocalRotation(), _targetRotation, speed));
}

// ---- jets ----

const FlameBossStats& FlameBossFlame::Stats() const {
  static const FlameBossStats defaults;
  return _stats ? *_stats : defaults;
}

void FlameBossFlame::Awake() {
  _collider = GetComponent<pb::BoxCollider>();
}

void FlameBossFlame::Start() {
  // The trigger stays off until Play, so an unlit jet doesn't pick up a player.
  if (auto* c = _collider.Get()) c->SetEnabled(false);
}

void FlameBossFlame::Play() {
  if (_playing) return;
  _playing = true;
  if (auto* c = _collider.Get()) c->SetEnabled(true);
  if (auto* particles = _flameParticles.Get()) particles->Play();
}

void FlameBossFlame::Stop() {
  // Stop is called again when the melee state exits, and the flag makes that second call do
  // nothing.
  if (!_playing) return;
  _playing = false;
  if (auto* c = _collider.Get()) c->SetEnabled(false);
  if (auto* particles = _flameParticles.Get()) particles->Stop();
  // A robot inside when the jet went out is no longer known to be inside: a restarted jet
  // hears it again when it enters.
  _player = nullptr;
}

void FlameBossFlame::Update() {
  if (!_playing) return;
  auto* player = _player.Get();
  if (!player) return;
  // Burning is renewed in each frame of contact, while the damage below waits for its interval.
  player->SetOnFire();
  // Stop and OnTriggerExit leave this timer alone, so stepping out and back in doesn't bring the
  // next hit forward.
  if (SimpleTimer::Running(_damageTimer)) return;
  _damageTimer = SimpleTimer::CreateFromSeconds(Stats().FlameAttackDamageInterval);
  player->TakeDamage(Stats().GetFlameAttackDamage(), PlayerDamageSource::Flame);
}

void FlameBossFlame::OnTriggerEnter(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _player = other.GetGameObject().GetComponent<Player>();
}

void FlameBossFlame::OnTriggerExit(pb::Collider& other) {
  if (other.GetGameObject().CompareTag("Player")) _player = nullptr;
}

void FlameBossFeedback::PlayBarrelSpawned() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameBoss_ShootBarrel();
}

// ---- idle ----

void FlameBossIdle::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<FlameBoss*>(&stateManager);
  if (!boss) return;
  // The choice is recorded before the switch, so the next idle takes the other attack.
  if (_lastAttack == FlameBossAttack::Shoot) {
    _lastAttack = FlameBossAttack::Melee;
    stateManager.SwitchState(boss->MeleeState);
  } else {
    _lastAttack = FlameBossAttack::Shoot;
    stateManager.SwitchState(boss->ShootState);
  }
}

// ---- volley ----

void FlameBossShoot::Enter(EnemyContext) {
  _barrels = 0;
  // The integer range leaves out its upper end, hence the + 1: limits of 3 and 5 draw from 3, 4
  // and 5.
  _barrelCount = pb::Random::Range(Boss().MinBarrelCount, Boss().MaxBarrelCount + 1);
  _destination.reset();
  // Spacing is kept within one volley only, so points from the former volley must not block new
  // ones.
  _destinations.clear();
  _barrelTimer.reset();
}

std::optional<pb::Vector3> FlameBossShoot::FindDestination(const EnemyContext& context) {
  if (!context.Target) return std::nullopt;
  const float r = pb::Random::Range(Boss().BarrelMinDistance, Boss().BarrelMaxDistance);
  const float bearing = pb::Random::Range(0.0f, 360.0f) * pb::Mathf::Deg2Rad;
  // The point lies on a level circle around the target. A bearing of 90 degrees with r = 6 lands 6
  // along x and 0 along z.
  const pb::Vector3 candidate =
      context.Target->GetPosition() + pb::Vector3(std::sin(bearing), 0, std::cos(bearing)) * r;
  // A candidate too close to an earlier landing point is dropped, not moved; Update then draws a
  // fresh one in the next frame.
  for (const pb::Vector3& d : _destinations)
    if (pb::Vec3::Distance(d, candidate) < Boss().MinDistanceBetweenBarrels) return std::nullopt;
  pb::NavMeshHit hit;
  if (!pb::NavMesh::SamplePosition(candidate, hit, LandingSearchRadius)) return std::nullopt;
  // The point on the mesh is stored, not the raw candidate, since that is where the barrel is
  // sent.
  _destinations.push_back(hit.Position);
  return hit.Position;
}

void FlameBossShoot::Update(EnemyContext context) {
  if (SimpleTimer::Running(_barrelTimer)) return;
  if (!_destination) _destination = FindDestination(context);
  if (!_destination) return;  // no landing point this frame: another try on the next
  // Counted before the spawner is checked, so a boss without one still gets to the end of its
  // volley.
  ++_barrels;
  if (auto* spawner = _barrelSpawner.Get()) {
    EnemyBombData data;
    data.Speed = Boss().BarrelSpeed;
    data.Origin = spawner->GetTransform().GetPosition();
    data.Destination = *_destination;
    // The barrel takes its fuse from BarrelExplodeTime when it lands, so it doesn't read this
    // value.
    data.ExplodeTime = 0;
    spawner->SpawnFlameBarrel(data);  // a missing template is logged there; the throw still counts
  }
  if (context.Animator) context.Animator->SetTrigger("Shoot");
  _destination.reset();
  _barrelTimer = SimpleTimer::CreateFromSeconds(Boss().TimeBetweenBarrels);
}

void FlameBossShoot::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<FlameBoss*>(&stateManager);
  // The state leaves as soon as the last barrel is thrown, without waiting for it to land.
  if (boss && _barrels >= _barrelCount) stateManager.SwitchState(boss->IdleState);
}

// ---- flames ----

void FlameBossMelee::StartFire() {
  for (auto& h : _flames)
    if (auto* flame = h.Get()) flame->Play();
  _burning = true;
  if (auto* feedback = _feedback.Get()) feedback->FlameAttackStart();
}

void FlameBossMelee::PutOutFire() {
  for (auto& h : _flames)
    if (auto* flame = h.Get()) flame->Stop();
  // The jets are stopped on each call, but the end feedback plays only if a fire had been started.
  if (!_burning) return;
  _burning = false;
  if (auto* feedback = _feedback.Get()) feedback->FlameAttackEnd();
}

void FlameBossMelee::StopBody() {
  if (auto* body = _body.Get()) body->StopAttacking();
}

void FlameBossMelee::Enter(EnemyContext context) {
  // A null melee timer means the flames haven't begun; Update relies on that to start them once
  // per attack.
  _meleeTimer.reset();
  _delayTimer = SimpleTimer::CreateFromSeconds(Boss().FlameAttackDelay);
  _finished = false;
  if (context.Animator) context.Animator->SetBool("Attack", true);
}

void FlameBossMelee::Update(EnemyContext context) {
  // Holds the boss through its wind-up, and keeps a finished attack from running the shutdown
  // again while the body comes to rest.
  if (SimpleTimer::Running(_delayTimer) || _finished) return;
  if (!_meleeTimer) {
    _meleeTimer = SimpleTimer::CreateFromSeconds(Boss().FlameAttackDuration);
    if (auto* body = _body.Get()) body->StartAttacking();
    StartFire();
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameBoss_Attack();
  }
  // The boss follows the target for as long as the jets burn, so the flames move with it.
  if (SimpleTimer::Running(_meleeTimer)) {
    ChaseTarget(context);
    return;
  }
  ResetPath(context);
  PutOutFire();
  StopBody();
  _finished = true;
}

void FlameBossMelee::Exit(EnemyContext context) {
  // Repeats the shutdown for an exit in mid-attack, which would otherwise leave the jets burning
  // and the body turning.
  ResetPath(context);
  PutOutFire();
  StopBody();
  if (context.Animator) context.Animator->SetBool("Attack", false);
}

void FlameBossMelee::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<FlameBoss*>(&stateManager);
  if (!boss || SimpleTimer::Running(_delayTimer) || !_finished) return;
  auto* body = _body.Get();
  // Idle has to wait for the body, which may still be finishing its last step. Without a body
  // there is nothing to wait for.
  if (!body || body->IsSleeping()) stateManager.SwitchState(boss->IdleState);
}

// ---- host ----

std::shared_ptr<const FlameBossStats> FlameBoss::BossStats() const {
  return StatsOrDefaults(_stats);
}

void FlameBoss::Awake() {
  // The base runs first, before the shared stats and the workbench setting are read for the
  // states.
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  IdleState = std::make_shared<FlameBossIdle>(SharedStats(), chill);
  ShootState = std::make_shared<FlameBossShoot>(SharedStats(), chill, _barrelSpawner);
  MeleeState = std::make_shared<FlameBossMelee>(SharedStats(), chill, _flames, _body, _feedback);
}

void FlameBoss::OnEnemyDamage(const EnemyDamageData& data) {
  Enemy::OnEnemyDamage(data);
  // The killing hit plays no damage sound here; OnEnemyDestroy has its own.
  if (!data.Dead)
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameBoss_Damaged();
}

void FlameBoss::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameBoss_Destroyed();
}

}  // namespace planetbot
