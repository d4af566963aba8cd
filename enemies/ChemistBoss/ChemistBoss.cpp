/*
 * Drives a boss whose attacks all lead back to an idle pause, which chooses the next one. While
 * reinforcements of a boss wave live, the cached flag `_lightAttack` sends idle, heavy volley and
 * chase to the single bombs; a strike or a shot that has begun runs to its end first. States only
 * steer, time and set animator triggers, and bombs are thrown straight from their updates. The
 * projectile and the strike's damage come from the host's hit callbacks instead. The host builds
 * each state once in Awake, so fields such as the attack index and the bomb plan outlive a single
 * visit, and Enter has to reset whatever must not.
 */
#include "enemies/ChemistBoss/ChemistBoss.h"

#include <utility>

#include "enemies/common/StatsOrDefaults.h"
#include "enemies/core/EnemyContextCalls.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Poisson.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/BossWave.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/presentation/Animator.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ChemistBoss);
PB_REGISTER_STATE_BEHAVIOUR(ChemistBossMeleeBehaviour);

namespace {

constexpr int LandingAttempts = 3;
constexpr float ShotAngle = 1;                    // degrees of aim the shot waits for
constexpr float LightLandingMeshDistance = 0.1f;  // metres from the mesh a single bomb may land

// Gives null when the manager is not a ChemistBoss; each Transition then stays in its state.
ChemistBoss* BossOf(IEnemyStateManager& stateManager) {
  return dynamic_cast<ChemistBoss*>(&stateManager);
}

/// One bomb of either attack. Its timer and aim were dropped before this call, so a spawner
/// that fails (an unset template) costs this one throw and no more.
void ThrowBomb(const EnemyContext& c, const ChemistBossStats& stats, EnemyBombSpawner* spawner, bool smoke,
               const pb::Vector3& destination) {
  // Set before the spawner check, so the throw animation plays even if no bomb can leave. The
  // feedback further down does need a spawner.
  SetTrigger(c, "Bomb");
  if (!spawner) return;
  EnemyBombData data;
  data.Speed = stats.BombSpeed;
  data.Origin = spawner->GetTransform().GetPosition();
  data.Destination = destination;
  data.ExplodeTime = stats.ExplosiveBombTime;
  if (smoke)
    spawner->SpawnSmokeBomb(data);
  else
    spawner->SpawnExplosiveBomb(data);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_ShootBomb();
}

}  // namespace

// ---- idle ----

void ChemistBossIdle::Enter(EnemyContext) {
  // `_cooldown` is still 0 on the first visit, so the first attack comes without the pause.
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldown);
}

void ChemistBossIdle::Update(EnemyContext context) {
  RotateUp(context);
  RotateTowardsTarget(context);
}

void ChemistBossIdle::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  if (SimpleTimer::Running(_cooldownTimer)) return;
  ChemistBoss* boss = BossOf(stateManager);
  if (!boss) return;
  // Stored before any switch, so the pause of the next Enter has its full length whichever attack
  // is picked.
  _cooldown = _boss->AttackCooldown;
  if (boss->LightAttack()) {
    stateManager.SwitchState(boss->LightAttackState);
    return;
  }
  // Reached only without reinforcements, so single bombs do not use up a turn. The index runs 0,
  // 1, 2 and back to 0, since (2 + 1) % 3 is 0: heavy volley, shot, chase.
  const int index = _attackIndex;
  _attackIndex = (_attackIndex + 1) % 3;
  switch (index) {
    case 0:
      stateManager.SwitchState(boss->HeavyAttackState);
      break;
    case 1:
      stateManager.SwitchState(boss->ShootAttackState);
      break;
    default:
      stateManager.SwitchState(boss->ChaseState);
      break;
  }
}

// ---- heavy volley ----

void ChemistBossHeavy::Enter(EnemyContext) {
  _bombTimer.reset();
  _destination.reset();
  _bombs = 0;
  _finished = false;
  // The counts are read on the first volley only; later volleys reshuffle the same list, even if
  // the aggro state has changed since. With 4 explosive and 1 smoke bomb it starts as four false
  // and one true. Negative counts become 0, because the cast to size_t would turn them into huge
  // sizes.
  if (_allBombs.empty()) {
    const int explosive = std::max(0, _boss->GetHeavyExplosiveBombs());
    const int smoke = std::max(0, _boss->GetHeavySmokeBombs());
    _allBombs.assign(static_cast<size_t>(explosive), false);
    _allBombs.insert(_allBombs.end(), static_cast<size_t>(smoke), true);
  }
  const int n = static_cast<int>(_allBombs.size());
  // Fisher-Yates shuffle: place i receives a random entry from i onwards, and earlier places stay
  // settled. j has to remain below n to be a valid index.
  for (int i = 0; i < n; ++i) {
    const int j = pb::Random::Range(i, n);
    // The type must be bool and not auto: auto would hold a vector<bool> proxy for element i,
    // which the next line overwrites.
    bool swap = _allBombs[static_cast<size_t>(i)];
    _allBombs[static_cast<size_t>(i)] = _allBombs[static_cast<size_t>(j)];
    _allBombs[static_cast<size_t>(j)] = swap;
  }
}

// Alternates between two phases. With a destination set it turns there until the timer expires and
// throws; without one it plans the next bomb or ends the volley.
void ChemistBossHeavy::Update(EnemyContext context) {
  RotateUp(context);
  if (_destination) {
    RotateTowardsPosition(context, *_destination);
    if (!SimpleTimer::Expired(_bombTimer)) return;
    // Copied out first, because the reset below empties the optional.
    const pb::Vector3 destination = *_destination;
    // `_bombs` was already raised when this bomb was planned, so its entry is one back: the first
    // bomb has `_bombs` at 1 and reads entry 0.
    const bool smoke = _allBombs[static_cast<size_t>(_bombs - 1)];
    _bombTimer.reset();
    _destination.reset();
    ThrowBomb(context, *_boss, _bombSpawner.Get(), smoke, destination);
    return;
  }
  // Checked only when no aim is pending, so the last bomb has been thrown before the volley counts
  // as finished.
  if (_bombs >= static_cast<int>(_allBombs.size())) {
    _finished = true;
    return;
  }
  if (!context.Target) return;  // nothing to bomb yet: the plan waits
  // Counted before sampling, so a bomb without a landing point still uses up its entry. If one of
  // five fails, four are thrown, and the volley cannot hang on a cramped spot.
  ++_bombs;
  pb::Vector3 point;
  // `_destinations` holds the points already chosen in this volley, for the sampler to keep the
  // new one at the minimum distance from them.
  if (!Poisson::SamplePosition(context.Target->GetPosition(), point, _boss->HeavyBombLandingRadius,
                               _boss->HeavyBombLandingMinDistance, _destinations, LandingAttempts))
    return;  // this bomb of the plan is skipped
  _destination = point;
  _destinations.push_back(point);
  _bombTimer = SimpleTimer::CreateFromSeconds(_boss->HeavyBombAimTime);
}

void ChemistBossHeavy::Exit(EnemyContext) {
  // Enter does not clear this list, so it must happen here; otherwise old points would restrict
  // the next volley.
  _destinations.clear();
}

void ChemistBossHeavy::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  ChemistBoss* boss = BossOf(stateManager);
  if (!boss) return;
  // Reinforcements cut the volley short even in the middle of an aim. Enter discards the leftover
  // timer and destination next time.
  if (boss->LightAttack())
    stateManager.SwitchState(boss->LightAttackState);
  else if (_finished)
    stateManager.SwitchState(boss->IdleState);
}

// ---- single bombs ----

void ChemistBossLight::Enter(EnemyContext) {
  _bombTimer = SimpleTimer::CreateFromSeconds(_boss->LightBombAttackDelay);
}

void ChemistBossLight::Update(EnemyContext context) {
  RotateTowardsTarget(context);
  // An expired timer is kept while there is no target, so a bomb can follow as soon as one
  // appears.
  if (!context.Target || !SimpleTimer::Expired(_bombTimer)) return;
  // The circle's y becomes world z, so the offset is flat and the point keeps the target's height.
  // With a dispersion of 3, (0.6, -0.8) gives (1.8, 0, -2.4).
  const pb::Vector2 offset = pb::Random::InsideUnitCircle() * _boss->LightBombDispersion;
  const pb::Vector3 point = context.Target->GetPosition() + pb::Vector3(offset.x, 0, offset.y);
  pb::NavMeshHit hit;
  // The timer is renewed only after this test, so a miss draws a new random point on the next
  // update and costs no cooldown. The bomb goes to `point`, not to the position in `hit`.
  if (!pb::NavMesh::SamplePosition(point, hit, LightLandingMeshDistance)) return;  // next frame
  const bool smoke = pb::Random::Value() < _boss->LightAttackSmokeBombChance;
  _bombTimer = SimpleTimer::CreateFromSeconds(_boss->LightBombCooldown);
  ThrowBomb(context, *_boss, _bombSpawner.Get(), smoke, point);
}

void ChemistBossLight::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  ChemistBoss* boss = BossOf(stateManager);
  if (boss && !boss->LightAttack()) stateManager.SwitchState(boss->IdleState);
}

// ---- chase and strike ----

void ChemistBossChase::Enter(EnemyContext context) {
  _chaseTimer = SimpleTimer::CreateFromSeconds(_boss->ChaseTime);
  SetBool(context, "Move", true);
}

void ChemistBossChase::Update(EnemyContext context) {
  RotateUp(context);
  ChaseTarget(context);
}

// Undoes the path and the animator flag here, so that each of the three ways out of the chase
// leaves the boss standing.
void ChemistBossChase::Exit(EnemyContext context) {
  ResetPath(context);
  SetBool(context, "Move", false);
}

void ChemistBossChase::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  ChemistBoss* boss = BossOf(stateManager);
  if (!boss) return;
  // The order decides ties: reinforcements come before the strike, and the strike before the time
  // limit, so a boss that gets near enough just as the time runs out still strikes.
  if (boss->LightAttack())
    stateManager.SwitchState(boss->LightAttackState);
  else if (context.Target && pb::Vec3::Distance(context.Target->GetPosition(), context.Enemy->GetPosition()) <
                                 _boss->ChaseDistance)
    stateManager.SwitchState(boss->MeleeState);
  else if (SimpleTimer::Expired(_chaseTimer))
    stateManager.SwitchState(boss->IdleState);
}

void ChemistBossMelee::Enter(EnemyContext context) {
  _cooldownTimer = SimpleTimer::CreateFromSeconds(_boss->MeleeCooldown);
  SetTrigger(context, "Melee");
}

void ChemistBossMelee::Update(EnemyContext context) {
  RotateUp(context);
}

void ChemistBossMelee::Transition(EnemyContext, IEnemyStateManager& stateManager) {
  ChemistBoss* boss = BossOf(stateManager);
  if (boss && SimpleTimer::Expired(_cooldownTimer)) stateManager.SwitchState(boss->IdleState);
}

// ---- shot ----

void ChemistBossShoot::Enter(EnemyContext) {
  _shooting = false;
  _animationStarted = false;
}

void ChemistBossShoot::Update(EnemyContext context) {
  if (!_shooting) {
    RotateTowardsTargetV2(context, 0);
    // Tested only until it first succeeds. After that the boss no longer turns, so the target can
    // step out of the line of the shot.
    if (CheckAttackAngleV2(context, ShotAngle, 0)) {
      _shooting = true;
      SetTrigger(context, "Shoot");
    }
    return;
  }
  // Remembers that the attack clip was seen running. Right after the trigger the animator may not
  // have entered it yet, and without this flag Transition would take that for the end of the clip.
  if (context.AnimatorAttackState) _animationStarted = true;
}

void ChemistBossShoot::Transition(EnemyContext context, IEnemyStateManager& stateManager) {
  ChemistBoss* boss = BossOf(stateManager);
  if (boss && _animationStarted && !context.AnimatorAttackState) stateManager.SwitchState(boss->IdleState);
}

// ---- host ----

std::shared_ptr<const ChemistBossStats> ChemistBoss::BossStats() const {
  return StatsOrDefaults(_stats);
}

void ChemistBoss::Awake() {
  Enemy::Awake();
  const float chill = WorkbenchConfig().ShotgunChillSpeedModifier;
  // One stats object is shared by all six states.
  auto stats = BossStats();
  IdleState = std::make_shared<ChemistBossIdle>(stats, chill);
  MeleeState = std::make_shared<ChemistBossMelee>(stats, chill);
  ChaseState = std::make_shared<ChemistBossChase>(stats, chill);
  // The handle is passed by value, so assigning `_bombSpawner` after Awake would not reach the two
  // bomb states.
  HeavyAttackState = std::make_shared<ChemistBossHeavy>(stats, chill, _bombSpawner);
  LightAttackState = std::make_shared<ChemistBossLight>(stats, chill, _bombSpawner);
  ShootAttackState = std::make_shared<ChemistBossShoot>(stats, chill);
}

void ChemistBoss::Start() {
  Enemy::Start();
  if (auto* agent = NavMeshAgent()) agent->UpdateUpAxis = false;
}

void ChemistBoss::OnEnable() {
  Enemy::OnEnable();
  // Both callbacks capture `this`, so OnDisable has to drop the subscriptions before the boss goes
  // away. The second event is static and reports any enemy, not just the reinforcements.
  _onBossWaveSpawned = BossWave::OnSpawned.Subscribe(
      [this](const std::vector<pb::InstanceId>& ids) { OnBossWaveSpawned(ids); });
  _onEnemyDestroyed = Enemy::OnDestroyed.Subscribe(
      [this](Enemy& enemy, const EnemyDamage& damage) { OnEnemyDestroyed(enemy, damage); });
}

void ChemistBoss::OnDisable() {
  _onBossWaveSpawned.Reset();
  _onEnemyDestroyed.Reset();
  Enemy::OnDisable();
}

void ChemistBoss::Update() {
  // A minion whose object went without a death event must not hold the single bombs.
  RefreshLightAttack();
  // Runs after the refresh, so whatever the base update calls reads this frame's flag.
  Enemy::Update();
}

// The only place that writes the flag. Anything that changes `_minionIds` must call it, or the
// states would act on an old answer until the next Update.
void ChemistBoss::RefreshLightAttack() {
  _minionIds.DropGone();
  _lightAttack = _minionIds.Any();
}

void ChemistBoss::OnBossWaveSpawned(const std::vector<pb::InstanceId>& ids) {
  _minionIds.Add(ids);
  RefreshLightAttack();
}

void ChemistBoss::OnEnemyDestroyed(Enemy& enemy, const EnemyDamage&) {
  _minionIds.Remove(enemy);
  RefreshLightAttack();
}

void ChemistBoss::OnEnemyDamage(const EnemyDamageData& data) {
  Enemy::OnEnemyDamage(data);
  // A killing hit gets no damage feedback, since OnEnemyDestroy plays its own.
  if (data.Dead) return;
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_Damaged();
}

void ChemistBoss::OnEnemyDestroy() {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_Destroyed();
}

void ChemistBoss::OnAttackHit() {
  if (auto* spawner = _projectileSpawner.Get())
    spawner->SpawnProjectile(BossStats()->GetSpreadDamage(), BossStats()->SpreadProjectileSpeed,
                             std::optional<int32_t>{});
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_ShootProjectile();
}

void ChemistBoss::OnMeleeHit() {
  if (auto* particles = _meleeParticles.Get()) particles->Play();
  DealMeleeDamage();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_MeleeHit();
}

void ChemistBoss::DealMeleeDamage() {
  const pb::Vector3 at = GetTransform().GetPosition();
  const pb::Vector3 forward = GetTransform().Forward();
  // Scaled once before the loop, so each collider hit by this strike takes the same damage.
  const float damage = BossStats()->GetMeleeDamage();
  for (pb::Collider* collider :
       pb::Physics::OverlapSphere(at, BossStats()->MeleeRange, pb::LayerMask::GetMask({"Players"}))) {
    // The overlap test alone ignores walls; this drops targets that the boss cannot see.
    if (!Vector3Extensions::LineOfSightV2(at, collider->GetTransform().GetPosition())) continue;
    pb::GameObject& object = collider->GetGameObject();
    // Damage and push are looked up separately, so an object with only one of the two components
    // still gets its part.
    if (auto* player = object.GetComponent<Player>()) player->TakeDamage(damage, PlayerDamageSource::Default);
    if (auto* movement = object.GetComponent<PlayerMovement>()) movement->Knockback(forward);
  }
}

void ChemistBossMeleeBehaviour::OnStateEnter(pb::Animator&, const pb::AnimatorStateInfo&) {
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_MeleeStart();
}

}  // namespace planetbot
