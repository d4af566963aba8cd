/*
 * Runs a turret that acts by turning one bone and launching missiles, as a set of states over
 * shared stats. Patrol hands over to chase, the default active state, once a target is in range
 * and in sight; chase turns the barrel and hands over to shoot when aligned and cooled down, and
 * shoot returns to chase. Confusion and knockback also end in chase, but only while there is a
 * target. Chase and shoot are made once in Awake and reused, so their timers outlive a visit.
 */
#include "enemies/HomingTurret/HomingTurret.h"

#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemySensor.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(HomingTurret);

namespace {

float RandomDirection() {
  return pb::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

}  // namespace

// ---- the bone ----

void turret::Spin(pb::GameObject* bone, float degrees) {
  if (!bone) return;
  pb::Transform& t = bone->GetTransform();
  // The turn is multiplied on the left, so it acts about the world's vertical; on the right it
  // would act about the tilted bone's own axis.
  t.SetRotation(pb::Quat::AngleAxis(degrees, pb::Vec3::Up) * t.GetRotation());
}

bool turret::Aligned(pb::GameObject* bone, const pb::Vector3& target, float maxAngle) {
  if (!bone) return false;
  pb::Transform& t = bone->GetTransform();
  return Vector3Extensions::GroundAngle(t.Up(), target - t.GetPosition()) < maxAngle;
}

// ---- patrol ----

void HomingTurretPatrol::Enter(EnemyContext) {
  // Later entries sweep on from the heading the bone already has, so it doesn't jump when chase
  // loses its target.
  if (_randomize) {
    _randomize = false;
    turret::Spin(_turretBone.Get(), pb::Random::Range(0.0f, 360.0f));
  }
  _direction = RandomDirection();
}

void HomingTurretPatrol::Update(EnemyContext) {
  turret::Spin(_turretBone.Get(), _stats->PatrolAngularSpeed() * pb::Time::DeltaTime() * _direction);
}

void HomingTurretPatrol::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  if (!context.Target) return;
  // The range is inclusive here and chase gives up only beyond it, so a target at exactly 20 m
  // doesn't make the two states alternate.
  if (pb::Vec3::Distance(context.Enemy->GetPosition(), context.Target->GetPosition()) <= Turret().Range &&
      LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(stateManager.DefaultActiveState());
}

// ---- chase ----

void HomingTurretChase::Update(EnemyContext context) {
  auto* bone = _turretBone.Get();
  if (!bone || !context.Target) return;
  pb::Transform& t = bone->GetTransform();
  pb::Quaternion current = t.GetRotation();
  pb::Vector3 barrel = current * pb::Vec3::Up;
  pb::Vector3 heading(barrel.x, 0, barrel.z);
  pb::Vector3 toTarget = context.Target->GetPosition() - context.Enemy->GetPosition();
  toTarget.y = 0;
  // A barrel pointing straight up or down, or a target right above or below the turret, gives no
  // ground heading to look along, so the bone holds still.
  if (pb::Vec3::SqrMagnitude(heading) < 1e-10f || pb::Vec3::SqrMagnitude(toTarget) < 1e-10f) return;
  // The bone's tilt (barrel level, along its up axis) stays as it is; only the heading turns.
  pb::Quaternion tilt = pb::Quat::Inverse(pb::Quat::LookRotation(heading)) * current;
  // The current rotation is heading times tilt, so the goal puts the same tilt behind the new
  // heading: from heading 0 to a target at 90 degrees, the barrel turns 90 and stays level.
  pb::Quaternion goal = pb::Quat::LookRotation(toTarget) * tilt;
  t.SetRotation(TurnTowards(current, goal, _stats->ChaseAngularSpeed));
}

void HomingTurretChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* host = dynamic_cast<HomingTurret*>(&stateManager);
  if (!host) return;
  if (!context.Target ||
      pb::Vec3::Distance(context.Enemy->GetPosition(), context.Target->GetPosition()) > Turret().Range ||
      !LineOfSight(*context.Enemy, *context.Target)) {
    stateManager.SwitchState(host->PatrolState());
    return;
  }
  if (SimpleTimer::Running(_cooldownTimer)) return;
  if (!turret::Aligned(_turretBone.Get(), context.Target->GetPosition(), MaxAttackAngle)) return;
  // The cooldown starts on the way into the shoot state, so it runs during the aim and the pause.
  // With the default 1.5 + 0.5 = 2 s, shooting takes 0.25 + 0.5 = 0.75 s and about 1.25 s of
  // tracking remain.
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Turret().GetCooldownTime() + Turret().ShootTime);
  stateManager.SwitchState(host->ShootState);
}

// ---- shoot ----

void HomingTurretShoot::Enter(EnemyContext) {
  // This object is reused, and Update takes a set shoot timer, even an expired one, to mean the
  // missile is already launched.
  _shootTimer.reset();
  _aimTimer = SimpleTimer::CreateFromSeconds(Turret().AimTime);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_HomingTurret_Aim();
}

void HomingTurretShoot::Update(EnemyContext context) {
  if (SimpleTimer::Running(_aimTimer) || _shootTimer) return;
  const HomingTurretStats& s = Turret();
  // Before its section opens the turret hurts as an obstacle would.
  PlayerDamageSource source = context.Active ? PlayerDamageSource::Default : PlayerDamageSource::Obstacle;
  if (auto* spawner = _spawner.Get())
    spawner->SpawnProjectile(context.Target, s.GetDamage(), s.ProjectileSpeed, s.ProjectileAngularSpeed,
                             s.ProjectileAngularDeceleration, s.ProjectileMaxAngle, source);
  _shootTimer = SimpleTimer::CreateFromSeconds(s.ShootTime);
}

void HomingTurretShoot::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  // Update has to run before this in the step where aiming ends: until it sets the shoot timer
  // neither timer is running, and the state would leave without launching.
  if (SimpleTimer::Running(_aimTimer) || SimpleTimer::Running(_shootTimer)) return;
  stateManager.SwitchState(stateManager.DefaultActiveState());
}

// ---- confusion ----

void HomingTurretConfuse::Enter(EnemyContext) {
  _confuseTimer = SimpleTimer::CreateFromSeconds(_duration);
  _directionTimer.reset();
}

void HomingTurretConfuse::Update(EnemyContext) {
  if (!SimpleTimer::Running(_directionTimer)) {
    _direction = RandomDirection();
    _directionTimer = SimpleTimer::CreateFromSeconds(pb::Random::Range(0.5f, 1.0f));
  }
  // At 150 degrees a second, a span of 0.5 to 1 s turns the bone about 75 to 150 degrees before
  // the next draw.
  turret::Spin(_turretBone.Get(), _stats->ConfuseAngularSpeed() * pb::Time::DeltaTime() * _direction);
}

void HomingTurretConfuse::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  if (context.Target && SimpleTimer::Expired(_confuseTimer))
    stateManager.SwitchState(stateManager.DefaultActiveState());
}

// ---- knockback ----

HomingTurretKnockback::HomingTurretKnockback(std::shared_ptr<const HomingTurretStats> stats,
                                             pb::Handle<pb::GameObject> turretBone,
                                             const pb::Vector3& knockback)
    : _stats(std::move(stats)),
      _knockback(knockback),
      _direction(pb::Random::Range(0, 2) == 0 ? -1 : 1),
      _turretBone(std::move(turretBone)) {}

void HomingTurretKnockback::Enter(EnemyContext) {
  _knockbackTimer =
      SimpleTimer::CreateFromSeconds(pb::Vec3::Magnitude(_knockback) / EnemyStats::KnockbackSpeed);
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_stats->KnockbackCooldown);
}

void HomingTurretKnockback::Update(EnemyContext) {
  if (SimpleTimer::Running(_knockbackTimer))
    turret::Spin(_turretBone.Get(),
                 _stats->KnockbackAngularSpeed * static_cast<float>(_direction) * pb::Time::DeltaTime());
}

void HomingTurretKnockback::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  // Both timers must have run out, so the longer one sets the stay: a push worth 0.2 s still holds
  // the turret for the default 0.5 s cooldown.
  if (context.Target && !SimpleTimer::Running(_knockbackTimer) && !SimpleTimer::Running(_cooldownTimer))
    stateManager.SwitchState(stateManager.DefaultActiveState());
}

// ---- host ----

std::shared_ptr<const HomingTurretStats> HomingTurret::TurretStats() const {
  return StatsOrDefaults(_stats);
}

void HomingTurret::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  // DefaultActiveState answers ChaseState, which is null until this line, so no state may switch
  // to it earlier.
  ChaseState = std::make_shared<HomingTurretChase>(SharedStats(), chill, _turretBone);
  ShootState = std::make_shared<HomingTurretShoot>(SharedStats(), chill, _spawner);
}

void HomingTurret::Start() {
  Enemy::Start();
  GetTransform().SetRotation(pb::Quat::Identity);
  if (!TurretStats()->AttackBeforeActivation) return;
  if (auto* sensor = Sensor()) {
    sensor->SetEnabled(true);
    sensor->DetectPlayer(false);
  }
}

void HomingTurret::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_HomingTurret_Destroyed();
}

EnemyStateRef HomingTurret::CreatePatrolState() {
  return std::make_shared<HomingTurretPatrol>(SharedStats(), _turretBone);
}

EnemyStateRef HomingTurret::CreateConfuseState(float duration) {
  return std::make_shared<HomingTurretConfuse>(TurretStats(), _turretBone, duration);
}

EnemyStateRef HomingTurret::CreateKnockbackState(const pb::Vector3& knockback) {
  return std::make_shared<HomingTurretKnockback>(TurretStats(), _turretBone, knockback);
}

}  // namespace planetbot
