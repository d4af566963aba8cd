/*
 * Runs one enemy from its first frame to its wreck. Each frame a context snapshot goes to the
 * current state's update and then to the transition of whichever state is current afterwards.
 * Activation, hits, confusion and death come in from outside, and `SwitchState` is the one place
 * where the current state changes. Activation may come before or after `Start`, so both can finish
 * the agent and collider setup, with `_active` and `_started` telling which has to.
 */
#include "enemies/core/Enemy.h"

#include "enemies/core/EnemyConfuse.h"
#include "enemies/core/EnemyExplode.h"
#include "enemies/core/EnemyHealth.h"
#include "enemies/core/EnemyKnockback.h"
#include "enemies/core/EnemyPatrol.h"
#include "enemies/core/EnemySensor.h"
#include "level/DissipateParts.h"
#include "level/Gameplay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"

namespace planetbot {

namespace {

// A wreck without dissipating debris goes after this long.
constexpr float WreckLifetime = 8;
// How far from its object an agent that missed the mesh looks for it at activation.
constexpr float ActivationPlacementRange = 5;

// Moves an agent that is off the mesh to the nearest mesh point; when there is none within the
// range it stays where it is.
void PlaceOnMesh(pb::NavMeshAgent& agent) {
  if (agent.IsOnNavMesh()) return;
  pb::NavMeshHit hit;
  if (pb::NavMesh::SamplePosition(agent.GetTransform().GetPosition(), hit, ActivationPlacementRange))
    agent.Warp(hit.Position);
}

}  // namespace

const planetbot::WorkbenchConfig& Enemy::WorkbenchConfig() const {
  static const planetbot::WorkbenchConfig defaults;
  return _workbenchConfig ? *_workbenchConfig : defaults;
}

void Enemy::Awake() {
  _navMeshAgent = GetComponent<pb::NavMeshAgent>();
  _sensor = GetComponent<EnemySensor>();
  _collider = GetComponent<pb::CapsuleCollider>();
}

void Enemy::OnEnable() {
  _onGameOver = Gameplay::OnGameOver.Subscribe([this] { OnGameOver(); });
}

void Enemy::OnDisable() {
  _onGameOver.Reset();
}

void Enemy::Start() {
  _started = true;
  if (auto* agent = _navMeshAgent.Get()) {
    agent->SetEnabled(false);
    agent->AutoBraking = false;
    agent->StoppingDistance = 0;
  }
  if (auto* collider = _collider.Get()) collider->SetEnabled(false);
  if (auto* animator = _animator.Get()) animator->SetFloat("IdleOffset", pb::Random::Value());
  _patrolState = CreatePatrolState();
  auto* agent = _navMeshAgent.Get();
  // A dormant enemy with no patrol points keeps its agent off until `Activate`.
  if (agent && (!PatrolPoints.empty() || _active)) agent->SetEnabled(true);
  // A section that opens in the frame its enemies were placed activates them before their
  // first run; the activation stands.
  if (_active) {
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
    if (agent) PlaceOnMesh(*agent);
  }
  SwitchState(_patrolState);
}

void Enemy::Update() {
  EnemyContext context = CreateContext();
  // Local owners: a state that the call replaces lives until the call returns.
  EnemyStateRef state = _currentState;
  if (!state) return;
  state->Update(context);
  // Read again because the update may have switched states: the new state then gets its
  // `Transition` in this same frame, with the context built before the switch. After a
  // `Deactivate` it is null and nothing more runs.
  EnemyStateRef next = _currentState;
  if (next) next->Transition(context, *this);
}

EnemyContext Enemy::CreateContext() const {
  EnemyContext c;
  c.Active = _active;
  c.Enemy = &GetTransform();
  auto* container = _container.Get();
  c.Container = container ? &container->GetTransform() : nullptr;
  c.NavMeshAgent = _navMeshAgent.Get();
  c.Animator = _animator.Get();
  auto* sensor = _sensor.Get();
  c.Target = sensor ? sensor->Target() : nullptr;
  c.Chilled = _chilled;
  c.AnimatorAttackState = _animatorAttackState;
  return c;
}

// States are compared by identity, so a newly made state of the same kind still replaces the
// running one and starts afresh. The old state's `Exit` runs while it is still current; the new
// one is current before its `Enter`, and both get the same context. Null leaves the enemy without
// a state.
void Enemy::SwitchState(EnemyStateRef newState) {
  if (newState == _currentState) return;
  EnemyContext context = CreateContext();
  EnemyStateRef old = _currentState;
  if (old) old->Exit(context);
  _currentState = newState;
  if (newState) newState->Enter(context);
}

// `_confuseTimer` outlives the confuse state, so an interrupted confusion resumes for the rest of
// its time: 5 seconds interrupted after 2 give a new confuse state of 3.
void Enemy::SwitchToDefaultState() {
  if (SimpleTimer::Running(_confuseTimer))
    SwitchState(CreateConfuseState(_confuseTimer->RemainingTime()));
  else
    SwitchState(DefaultActiveState());
}

void Enemy::DetectPlayer(bool playFeedback) {
  if (auto* sensor = _sensor.Get()) sensor->DetectPlayer(playFeedback);
}

void Enemy::Activate() {
  if (_active) return;
  _active = true;
  // Before `Start` only the flag and the sensor are set; `Start` switches agent and collider off
  // first, so it does this part itself.
  if (_started) {
    if (auto* agent = _navMeshAgent.Get()) {
      agent->SetEnabled(true);
      // Spawned below a floor (a drop pod): the agent is placed onto the mesh now.
      PlaceOnMesh(*agent);
    }
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
  }
  if (auto* sensor = _sensor.Get()) sensor->Activate();
  pb::Log::Info("Enemy " + GetGameObject().GetName() + " activated.");
  OnActivated.Raise(*this);
}

// The state is dropped before the check, so a patrolling enemy that was never activated stops too.
void Enemy::Deactivate() {
  SwitchState(nullptr);
  if (!_active) return;
  _active = false;
  if (auto* collider = _collider.Get()) collider->SetEnabled(false);
  if (auto* sensor = _sensor.Get()) sensor->Deactivate();
}

bool Enemy::IsChasing() const {
  auto* sensor = _sensor.Get();
  return sensor && sensor->HasTarget();
}

void Enemy::OnEnemyDamage(const EnemyDamageData& data) {
  if (data.Dead) {
    Die(data.Damage);
    return;
  }
  const EnemyDamage& d = data.Damage;
  if (d.HasKnockback()) KnockbackMove(d.Knockback, d.ContinuousKnockback());
  // The threshold tests the push as received, before `KnockbackModifier`: with a threshold of 1.5
  // and a modifier of 0.5, a single push of 2 moves the enemy by 1 and still plays the animation.
  if (d.AnimateKnockback() && pb::Vec3::Magnitude(d.Knockback) >= _knockbackAnimationThreshold)
    KnockbackAnimate(d);
}

float Enemy::MaxHitPoints() const {
  auto* health = GetComponent<EnemyHealth>();
  return health ? health->MaxHP() : 0;
}

void Enemy::TakeHazardHit(const HazardHit& hit) {
  auto* health = GetComponent<EnemyHealth>();
  // A killed enemy exists until the end of the frame, so a second hazard can still reach it.
  if (!health || health->Dead()) return;
  EnemyDamageSource source =
      hit.Source == HazardSource::Mine ? EnemyDamageSource::Mine : EnemyDamageSource::Barrel;
  health->TakeDamage(EnemyDamage(hit.Damage, pb::Vec3::Up, source, hit.Knockback, 0));
}

void Enemy::Die(const EnemyDamage& damage) {
  // Set before the events below, whose listeners may ask `KilledByFinishingTouch`.
  _killedByFinishingTouch = damage.Source == EnemyDamageSource::ShotgunFinishingTouch;
  Deactivate();
  GetGameObject().Destroy();  // at the end of the frame: this hit's handlers still read the enemy
  Shatter(damage);
  OnEnemyDestroy();
  pb::Log::Info("Enemy " + GetGameObject().GetName() + " destroyed by " +
                EnemyDamageSourceName(damage.Source) + ".");
  OnDestroyed.Raise(*this, damage);
  ISectionEnemy::OnEnemyDestroyed.Raise(GetGameObject());
}

void Enemy::OnEnemyConfused(const EnemyConfuseData& data) {
  if (!_active) return;
  SwitchState(CreateConfuseState(data.Duration));
  _confuseTimer = SimpleTimer::CreateFromSeconds(data.Duration);
}

void Enemy::KnockbackMove(const pb::Vector3& velocity, bool continuous) {
  float k = KnockbackModifier();
  if (continuous) {
    SwitchState(CreateKnockbackState(velocity * k));
    return;
  }
  auto* agent = _navMeshAgent.Get();
  if (agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->Move(velocity * k);
}

void Enemy::KnockbackAnimate(const EnemyDamage& /*damage*/) {
  if (auto* animator = _animator.Get()) animator->SetTrigger("Knockback");
}

void Enemy::Shatter(const EnemyDamage& damage) {
  if (!_shatterTemplate.IsSet()) return;
  pb::Transform& t = GetTransform();
  auto* wreck = pb::Engine::Current().Instantiate(_shatterTemplate, t.GetPosition(), t.GetRotation());
  if (!wreck) return;
  if (auto* explode = wreck->GetComponent<EnemyExplode>()) explode->Play(damage);
  // A dissipating wreck removes itself with a later kill.
  if (!wreck->GetComponent<DissipateParts>()) wreck->Destroy(WreckLifetime);
}

EnemyStateRef Enemy::CreatePatrolState() {
  return std::make_shared<EnemyPatrol>(SharedStats(), PatrolPoints);
}

// `knockback` already carries the modifier from `KnockbackMove`; scaling it here would count it
// twice.
EnemyStateRef Enemy::CreateKnockbackState(const pb::Vector3& knockback) {
  return std::make_shared<EnemyKnockback>(knockback, EnemyStats::KnockbackSpeed, KnockbackCooldown());
}

EnemyStateRef Enemy::CreateConfuseState(float duration) {
  return std::make_shared<EnemyConfuse>(SharedStats(), duration);
}

}  // namespace planetbot
