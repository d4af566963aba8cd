/*
 * Runs the boss as five states switched by a shared host. The chase is the hub: it brings the boss
 * to an attack position, then hands over to a strike, an aim or a wall throw, and each path leads
 * back to it. A completed aim goes on to the sweep. Muzzles, blink, sound and particles are
 * reached through handles tested for null before use. The wall and the blow land in callbacks on
 * the host, apart from the states that trigger their clips.
 */
#include "enemies/LaserBoss/LaserBoss.h"

#include <limits>

#include "enemies/common/EnemyMeleeStrike.h"
#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyContextCalls.h"
#include "enemies/core/EnemyStrafing.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserBoss);
PB_REGISTER_STATE_BEHAVIOUR(LaserBossMeleeBehaviour);

// The infinite result makes the `< MeleeDistance` tests false and the aim's `> LaserRange` test
// true, so a lost target never starts a strike.
float LaserBossState::DistanceToTarget(const EnemyContext& context) {
  if (!context.Target) return std::numeric_limits<float>::infinity();
  return pb::Vec3::Magnitude(context.Target->GetPosition() - context.Enemy->GetPosition());
}

// ---- chase ----

void LaserBossChase::Enter(EnemyContext) {
  _destination.reset();
}

void LaserBossChase::Update(EnemyContext context) {
  RotateUp(context);
  if (auto* agent = context.NavMeshAgent) {
    float m = context.Chilled ? _chillSpeedModifier : 1;
    agent->Speed = m * Boss().GetChaseSpeed();
    agent->AngularSpeed = m * Boss().GetChaseAngularSpeed();
  }
  if (!context.Target) {
    ResetPath(context);  // nothing to move to yet: hold still
    return;
  }
  // The agent is given a destination only when the spot changes or it has no path, not on each
  // update.
  const std::optional<pb::Vector3> previous = _destination;
  UpdateDestination(context);
  // An agent off the mesh cannot take a destination; it gets it once it is back.
  if (OnMesh(context) && _destination && (_destination != previous || !context.NavMeshAgent->HasPath()))
    context.NavMeshAgent->SetDestination(*_destination);
}

// Keeps the current spot while it remains a valid attack position. The strafing service is asked
// only when sight is blocked; with a clear view, no service or no spot found, the boss heads for
// the target itself. `context.Target` must be set, which Update checks first.
void LaserBossChase::UpdateDestination(const EnemyContext& context) {
  const LaserBossStats& s = Boss();
  const pb::Transform& target = *context.Target;
  if (_destination && EnemyStrafing::IsValidAttackPosition(target, *_destination, s.ChaseDistance)) return;
  pb::Vector3 strafe;
  auto* strafing = EnemyStrafing::Instance();
  if (LineOfSight(*context.Enemy, target) || !strafing ||
      !strafing->FindStrafPosition(*context.Enemy, target, s.ChaseDistance, strafe))
    _destination = target.GetPosition();
  else
    _destination = strafe;
}

void LaserBossChase::Exit(EnemyContext context) {
  ResetPath(context);
}

// `_sameAttackCount` holds the repeats after the first pick, so 2 means three in a row. Four draws
// of 0.9 give Wall with counts 0, 1 and 2, then the fourth is turned into Shoot and the count
// returns to 0.
LaserBossAttack LaserBossChase::ChooseAttack(float r) {
  LaserBossAttack pick = r < 0.4f ? LaserBossAttack::Shoot : LaserBossAttack::Wall;
  if (pick == _lastAttack && _sameAttackCount >= 2)
    pick = pick == LaserBossAttack::Shoot ? LaserBossAttack::Wall : LaserBossAttack::Shoot;
  _sameAttackCount = pick == _lastAttack ? _sameAttackCount + 1 : 0;
  _lastAttack = pick;
  return pick;
}

void LaserBossChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<LaserBoss*>(&stateManager);
  if (!boss || !context.Target) return;
  if (DistanceToTarget(context) < Boss().MeleeDistance) {
    stateManager.SwitchState(boss->MeleeState);
    return;
  }
  if (!EnemyStrafing::IsValidAttackPosition(*context.Target, context.Enemy->GetPosition(),
                                            Boss().ChaseDistance))
    return;
  // ChooseAttack records its pick, so it is called only once an attack is certain to start;
  // drawing while still walking would spoil the count.
  if (ChooseAttack(pb::Random::Value()) == LaserBossAttack::Shoot)
    stateManager.SwitchState(boss->AimState);
  else
    stateManager.SwitchState(boss->WallState);
}

// ---- aim ----

void LaserBossAim::Enter(EnemyContext) {
  // `_cooldownTimer` is left alone, so leaving the aim and coming back does not shorten the wait
  // after a shot.
  _aimTimer.reset();
}

void LaserBossAim::Update(EnemyContext context) {
  RotateTowardsTargetV2(context, 0);
  if (SimpleTimer::Running(_cooldownTimer)) return;
  // A set `_aimTimer` means the muzzles are already picked, so the draw happens once per visit.
  if (_aimTimer || !CheckAttackAngleV2(context, _maxAttackAngle, 0)) return;
  auto* m1 = _muzzle1.Get();
  auto* m2 = _muzzle2.Get();
  switch (pb::Random::Range(0, 3)) {
    case 0:
      if (m1) m1->Aim(false);
      break;
    case 1:
      if (m2) m2->Aim(false);
      break;
    default:
      if (m1) m1->Aim(true);
      if (m2) m2->Aim(true);
      break;
  }
  _aimTimer = SimpleTimer::CreateFromSeconds(Boss().LaserAimTime);
}

void LaserBossAim::Exit(EnemyContext) {
  if (auto* m = _muzzle1.Get()) m->CancelAim();
  if (auto* m = _muzzle2.Get()) m->CancelAim();
}

void LaserBossAim::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<LaserBoss*>(&stateManager);
  if (!boss) return;
  const float d = DistanceToTarget(context);
  if (d < Boss().MeleeDistance) {
    stateManager.SwitchState(boss->MeleeState);
    return;
  }
  if (SimpleTimer::Expired(_aimTimer)) {
    float delay = 0;
    if (auto* blink = _blink.Get()) {
      blink->Blink();
      delay = blink->BlinkAnimationDuration();
    }
    // Shoot must come before the switch: it acts only on a muzzle in Aim, and Exit sets such
    // muzzles idle. Once shooting, they are untouched by CancelAim. With the blink's defaults the
    // delay is 0.05 x 2 x 2 = 0.2 seconds.
    for (auto* m : {_muzzle1.Get(), _muzzle2.Get()})
      if (m && m->State() == LaserBossMuzzleState::Aim) m->Shoot(delay);
    stateManager.SwitchState(boss->ShootState);
    _cooldownTimer = SimpleTimer::CreateFromSeconds(Boss().LaserCooldown);
    return;
  }
  // Without a target `d` is infinite, so the range test settles the condition before
  // `*context.Target` is read; keep this order.
  if (d > Boss().LaserRange || !LineOfSight(*context.Enemy, *context.Target))
    stateManager.SwitchState(boss->ChaseState);
}

// ---- shoot ----

void LaserBossShoot::Enter(EnemyContext context) {
  SetBool(context, "LaserShoot", true);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_LaserAttack();
}

void LaserBossShoot::Update(EnemyContext context) {
  RotateContainer(context);
  auto* m1 = _muzzle1.Get();
  auto* m2 = _muzzle2.Get();
  // IsShooting is false during the blink delay, so the sound waits for the sweep.
  bool sweeping = (m1 && m1->IsShooting()) || (m2 && m2->IsShooting());
  auto* audio = _laserAudio.Get();
  if (sweeping && audio && !audio->IsPlaying()) audio->Play();
}

void LaserBossShoot::Exit(EnemyContext context) {
  if (auto* m = _muzzle1.Get()) m->CancelShoot();
  if (auto* m = _muzzle2.Get()) m->CancelShoot();
  if (auto* audio = _laserAudio.Get()) audio->Stop();
  SetBool(context, "LaserShoot", false);
}

// A missing muzzle counts as idle, so a boss with one muzzle can still finish the state.
bool LaserBossShoot::BothIdle() const {
  auto* m1 = _muzzle1.Get();
  auto* m2 = _muzzle2.Get();
  return (!m1 || m1->IsIdle()) && (!m2 || m2->IsIdle());
}

void LaserBossShoot::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<LaserBoss*>(&stateManager);
  if (!boss) return;
  if (BothIdle() || DistanceToTarget(context) < Boss().MeleeDistance)
    stateManager.SwitchState(boss->ChaseState);
}

// ---- melee ----

void LaserBossMelee::Enter(EnemyContext context) {
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Boss().MeleeCooldown);
  SetTrigger(context, "Melee");
}

void LaserBossMelee::Update(EnemyContext context) {
  RotateUp(context);
}

void LaserBossMelee::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<LaserBoss*>(&stateManager);
  if (boss && SimpleTimer::Expired(_cooldownTimer)) stateManager.SwitchState(boss->ChaseState);
}

// ---- wall ----

void LaserBossWall::Enter(EnemyContext) {
  _cooldownTimer.reset();
}

void LaserBossWall::Update(EnemyContext context) {
  RotateUp(context);
  RotateTowardsTarget(context);
  // The timer doubles as the thrown flag: one trigger per visit, with the cooldown counted from
  // the throw.
  if (_cooldownTimer || !CheckAttackAngle(context, _maxAttackAngle)) return;
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Boss().SpawnWallCooldown);
  SetTrigger(context, "WallShoot");
}

void LaserBossWall::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<LaserBoss*>(&stateManager);
  if (!boss) return;
  if (SimpleTimer::Expired(_cooldownTimer) || DistanceToTarget(context) < Boss().MeleeDistance)
    stateManager.SwitchState(boss->ChaseState);
}

// ---- host ----

std::shared_ptr<const LaserBossStats> LaserBoss::BossStats() const {
  return StatsOrDefaults(_stats);
}

std::shared_ptr<const EnemyStats> LaserBoss::SharedStats() const {
  return BossStats();
}

// The states receive copies of the handles, so a handle changed after this point does not reach
// them.
void LaserBoss::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  ChaseState = std::make_shared<LaserBossChase>(SharedStats(), chill);
  AimState = std::make_shared<LaserBossAim>(SharedStats(), chill, _muzzle1, _muzzle2, _blink);
  ShootState = std::make_shared<LaserBossShoot>(SharedStats(), chill, _muzzle1, _muzzle2, _laserAudio);
  MeleeState = std::make_shared<LaserBossMelee>(SharedStats(), chill);
  WallState = std::make_shared<LaserBossWall>(SharedStats(), chill);
}

void LaserBoss::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;  // the boss stays upright on slopes
}

void LaserBoss::OnAttackHit() {
  // Half the width goes to each side: 30 gives -15 to 15 degrees. Converting before halving keeps
  // fractions, so 25 gives 12.5.
  const float spread = static_cast<float>(Boss().SpawnWallDispersionAngle) / 2;
  const pb::Vector3 direction =
      EnemyState::TurnAboutUp(GetTransform().Forward(), pb::Random::Range(-spread, spread));
  if (auto* spawner = _wallSpawner.Get()) spawner->SpawnWall(direction);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_WallShoot();
}

void LaserBoss::OnMeleeHit() {
  if (auto* particles = _meleeParticles.Get()) particles->Play();
  DealMeleeDamage();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_Melee_Hit();
}

// By default the strike reaches 6 metres but starts below 5, so a short step back during the
// wind-up does not escape it.
void LaserBoss::DealMeleeDamage() {
  EnemyMeleeStrike::Deal(GetTransform(), Boss().MeleeRange, Boss().GetMeleeDamage());
}

void LaserBoss::OnEnemyDamage(const EnemyDamageData& data) {
  Enemy::OnEnemyDamage(data);
  // A killing hit skips the damaged cue, leaving the destroyed cue to OnEnemyDestroy.
  if (data.Dead) return;
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_Damaged();
}

void LaserBoss::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_Destroyed();
}

void LaserBossMeleeBehaviour::OnStateEnter(pb::Animator&, const pb::AnimatorStateInfo&) {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_LaserBoss_Melee_Start();
}

}  // namespace planetbot
