/*
 * Controls a boss that returns to idle between actions. Idle picks melee, chase, bolt fan or
 * storms from the target's distance, a countdown of attacks and a random draw; the other states go
 * back to idle when their timers end, and some also when the distance changes. States start the
 * animations, while the bolts and melee damage come from OnAttackHit and OnMeleeHit. Storms are
 * spawned directly by their state.
 */
#include "enemies/TeslaCoilBoss/TeslaCoilBoss.h"

#include <limits>

#include "enemies/common/EnemyMeleeStrike.h"
#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyContextCalls.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TeslaCoilBoss);
PB_REGISTER_STATE_BEHAVIOUR(TeslaBossMeleeBehaviour);

namespace {

// Attacks between two chases.
constexpr int32_t AttacksBeforeChase = 3;
// Height of a summoned storm's centre, metres.
constexpr float StormHeight = 0.5f;

}  // namespace

float TeslaCoilBossState::DistanceToTarget(const EnemyContext& context) {
  // Infinity makes the "closer than" tests in the states fail, so a missing target does not look
  // like one within melee range.
  if (!context.Target) return std::numeric_limits<float>::infinity();
  return pb::Vec3::Magnitude(context.Target->GetPosition() - context.Enemy->GetPosition());
}

// ---- idle ----

void TeslaCoilBossIdle::Update(EnemyContext context) {
  RotateTowardsTarget(context);
}

// Changes `_attacksToChase` as it chooses, so it must be called once per actual switch. After a
// chase the count is 3; three attacks bring it to 0, and the next choice is a chase if the target
// is beyond `ChaseDistance`. If it is nearer, attacks go on and the count falls below 0, which is
// why the test is `<= 0`. Melee takes priority over a chase that is due.
TeslaCoilBossAttack TeslaCoilBossIdle::ChooseAttack(float distance, float r) {
  if (distance < Boss().MeleeDistance) {
    --_attacksToChase;
    return TeslaCoilBossAttack::Melee;
  }
  if (_attacksToChase <= 0 && distance > Boss().ChaseDistance) {
    _attacksToChase = AttacksBeforeChase;
    return TeslaCoilBossAttack::Chase;
  }
  --_attacksToChase;
  return r < 0.5f ? TeslaCoilBossAttack::Shoot2 : TeslaCoilBossAttack::Shoot1;
}

void TeslaCoilBossIdle::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<TeslaCoilBoss*>(&stateManager);
  // Leaving before ChooseAttack keeps the countdown unchanged while there is no target.
  if (!boss || !context.Target) return;
  switch (ChooseAttack(DistanceToTarget(context), pb::Random::Value())) {
    case TeslaCoilBossAttack::Melee:
      stateManager.SwitchState(boss->MeleeState);
      break;
    case TeslaCoilBossAttack::Chase:
      stateManager.SwitchState(boss->ChaseState);
      break;
    case TeslaCoilBossAttack::Shoot2:
      stateManager.SwitchState(boss->Shoot2State);
      break;
    default:
      stateManager.SwitchState(boss->Shoot1State);
      break;
  }
}

// ---- bolt fan ----

void TeslaCoilBossShoot1::Enter(EnemyContext) {
  _cooldownTimer.reset();
}

void TeslaCoilBossShoot1::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  // A set cooldown marks the shot as fired, so there is one "Fire" per visit. The bolts themselves
  // are spawned by OnAttackHit.
  if (_cooldownTimer || !CheckAttackAngle(context, _maxAttackAngle)) return;
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Boss().Shoot1Cooldown);
  SetTrigger(context, "Fire");
}

void TeslaCoilBossShoot1::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<TeslaCoilBoss*>(&stateManager);
  if (!boss) return;
  // A target inside melee range ends the state even before the shot; idle can then choose the
  // melee.
  if (SimpleTimer::Expired(_cooldownTimer) || DistanceToTarget(context) < Boss().MeleeDistance)
    stateManager.SwitchState(boss->IdleState);
}

// ---- storms ----

void TeslaCoilBossShoot2::Enter(EnemyContext context) {
  _storms = 0;
  // Started on entry, so the first storm also waits `TimeBetweenStorms`.
  _stormTimer = SimpleTimer::CreateFromSeconds(Boss().TimeBetweenStorms);
  _cooldownTimer.reset();
  SetBool(context, "Summon", true);
}

void TeslaCoilBossShoot2::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  const TeslaCoilBossStats& s = Boss();
  if (!context.Target || _storms >= s.StormCount) return;
  if (SimpleTimer::Running(_stormTimer) || SimpleTimer::Running(_cooldownTimer)) return;
  ++_storms;
  const pb::Vector3 robot = context.Target->GetPosition();
  const glm::vec2 c = pb::Random::InsideUnitCircle();
  // Scatters the storm within a disc of radius `StormDispersion` around the robot; the circle's y
  // goes to world z, and the height is fixed. With dispersion 2, a robot at x 10, z 4 and a draw
  // of (0.5, -0.5), the storm lands at (11, 0.5, 3).
  const pb::Vector3 at(robot.x + c.x * s.StormDispersion, StormHeight, robot.z + c.y * s.StormDispersion);
  if (auto* spawner = _spawner.Get()) spawner->SpawnStorm(at);
  _stormTimer = SimpleTimer::CreateFromSeconds(s.TimeBetweenStorms);
  // Set in the same call that counts the last storm, so Transition does not see the full count
  // without a running cooldown.
  if (_storms >= s.StormCount) _cooldownTimer = SimpleTimer::CreateFromSeconds(s.Shoot2Cooldown);
}

void TeslaCoilBossShoot2::Exit(EnemyContext context) {
  SetBool(context, "Summon", false);
}

void TeslaCoilBossShoot2::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<TeslaCoilBoss*>(&stateManager);
  if (!boss) return;
  // Accepting an unset timer lets the state end when `StormCount` is 0, where no cooldown is ever
  // started.
  const bool done = _storms >= Boss().StormCount && SimpleTimer::ExpiredOrNotRunning(_cooldownTimer);
  if (done || DistanceToTarget(context) < Boss().MeleeDistance) stateManager.SwitchState(boss->IdleState);
}

// ---- melee ----

void TeslaCoilBossMelee::Enter(EnemyContext context) {
  _cooldownTimer = SimpleTimer::CreateFromSeconds(Boss().MeleeCooldown);
  SetTrigger(context, "Melee");
}

void TeslaCoilBossMelee::Update(EnemyContext context) {
  RotateTowardsTarget(context);
}

void TeslaCoilBossMelee::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<TeslaCoilBoss*>(&stateManager);
  // Distance plays no part here: the swing runs its full `MeleeCooldown` even if the target moves
  // away.
  if (boss && SimpleTimer::Expired(_cooldownTimer)) stateManager.SwitchState(boss->IdleState);
}

// ---- chase ----

void TeslaCoilBossChase::Enter(EnemyContext context) {
  _chaseTimer = SimpleTimer::CreateFromSeconds(Boss().ChaseTime);
  SetBool(context, "Move", true);
}

void TeslaCoilBossChase::Update(EnemyContext context) {
  ChaseTarget(context);
}

void TeslaCoilBossChase::Exit(EnemyContext context) {
  // Drops the path so that the boss does not keep walking toward its old destination in the next
  // state.
  ResetPath(context);
  SetBool(context, "Move", false);
}

void TeslaCoilBossChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  auto* boss = dynamic_cast<TeslaCoilBoss*>(&stateManager);
  if (!boss) return;
  // Uses the same distance that idle requires to be exceeded for a chase. Without a target the
  // distance is infinite, so the timer ends the state.
  if (SimpleTimer::Expired(_chaseTimer) || DistanceToTarget(context) < Boss().ChaseDistance)
    stateManager.SwitchState(boss->IdleState);
}

// ---- host ----

std::shared_ptr<const TeslaCoilBossStats> TeslaCoilBoss::BossStats() const {
  return StatsOrDefaults(_stats);
}

std::shared_ptr<const EnemyStats> TeslaCoilBoss::SharedStats() const {
  return BossStats();
}

void TeslaCoilBoss::Awake() {
  Enemy::Awake();
  float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  IdleState = std::make_shared<TeslaCoilBossIdle>(SharedStats(), chill);
  Shoot1State = std::make_shared<TeslaCoilBossShoot1>(SharedStats(), chill);
  Shoot2State = std::make_shared<TeslaCoilBossShoot2>(SharedStats(), chill, _spawner);
  MeleeState = std::make_shared<TeslaCoilBossMelee>(SharedStats(), chill);
  ChaseState = std::make_shared<TeslaCoilBossChase>(SharedStats(), chill);
}

// Yaws run from minus half the angle upward in equal steps. For 4 bolts over 100 degrees they are
// -50, -17, 16 and 49; the whole-number step leaves the last one a degree short of 50. A count of
// 0 or less gives an empty list, and a count of 1 skips the division by zero.
std::vector<float> TeslaCoilBoss::BoltYaws(int32_t count, int32_t angle) {
  std::vector<float> yaws;
  if (count <= 0) return yaws;
  // The step is a whole number of degrees: 100 degrees over four bolts steps by 33.
  const int32_t step = count == 1 ? 0 : angle / (count - 1);
  float yaw = -static_cast<float>(angle) / 2;
  for (int32_t i = 0; i < count; ++i, yaw += static_cast<float>(step)) yaws.push_back(yaw);
  return yaws;
}

void TeslaCoilBoss::OnAttackHit() {
  // Read once, so the whole fan spreads around a single facing.
  const pb::Vector3 forward = GetTransform().Forward();
  if (auto* spawner = _spawner.Get())
    for (float yaw : BoltYaws(Boss().BoltCount, Boss().BoltAngle))
      spawner->SpawnBolt(EnemyState::TurnAboutUp(forward, yaw));
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaBoss_ShootLightning();
}

void TeslaCoilBoss::OnMeleeHit() {
  if (auto* particles = _meleeParticles.Get()) particles->Play();
  DealMeleeDamage();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaBoss_MeleeHit();
}

void TeslaCoilBoss::DealMeleeDamage() {
  EnemyMeleeStrike::Deal(GetTransform(), Boss().MeleeRange, Boss().GetMeleeDamage());
}

void TeslaCoilBoss::OnEnemyDamage(const EnemyDamageData& data) {
  Enemy::OnEnemyDamage(data);
  // The fatal hit skips the damage sound; OnEnemyDestroy has its own.
  if (data.Dead) return;
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaBoss_Damaged();
}

void TeslaCoilBoss::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaBoss_Destroyed();
}

// Plays the sound for the start of the swing when the animator enters the state; the impact sound
// comes later from OnMeleeHit.
void TeslaBossMeleeBehaviour::OnStateEnter(pb::Animator&, const pb::AnimatorStateInfo&) {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaBoss_MeleeStart();
}

}  // namespace planetbot
