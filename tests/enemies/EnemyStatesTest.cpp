// The shared states' timing, strafing positions and the turning conventions.

#include <cmath>

#include "EnemyFixture.h"
#include "enemies/core/EnemyConfuse.h"
#include "enemies/core/EnemyState.h"
#include "enemies/core/EnemyStrafing.h"

namespace enemiestest {
namespace {

using namespace planetbot;

class StatesTest : public EnemyTest {
 protected:
  pb::GameObject* Marker(const char* name, const pb::Vector3& at) {
    auto* go = engine->CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    return go;
  }
};

TEST_F(StatesTest, ConfusionWandersUntilATargetIsKnownAndResumesAfterAPush) {
  BuildArena();
  ProbeEnemy* e = Probe({0, 0, 0});
  e->Default = std::make_shared<EnemyConfuse>(e->SharedStats(), 0);  // any state that is not the confusion
  e->Activate();
  robot->SetName("Robot");  // nobody to detect yet
  EnemyConfuseData data{2};
  e->OnEnemyConfused(data);
  EnemyStateRef first = e->CurrentState();
  auto* confuse = dynamic_cast<EnemyConfuse*>(first.get());
  ASSERT_NE(confuse, nullptr);
  Seconds(0.5f);
  ASSERT_TRUE(confuse->Destination().has_value());
  EXPECT_LE(pb::Vec3::Distance(*confuse->Destination(), {0, 0, 0}), 3.5f + 1.1f);

  // A push half-way: the enemy comes back to a confusion for the rest of the time.
  e->KnockbackMove({1, 0, 0}, true);
  Seconds(0.2f);
  auto* rest = dynamic_cast<EnemyConfuse*>(e->CurrentState().get());
  ASSERT_NE(rest, nullptr);
  EXPECT_NE(rest, confuse);
  EXPECT_NEAR(rest->Duration(), 2 - 0.5f - 0.05f, 0.04f) << "what was left when the push ended";

  Seconds(5);  // long over
  EXPECT_EQ(e->CurrentState().get(), rest) << "no target: the confusion goes on";
  robot->SetName("Player");
  e->Sensor()->DetectPlayer(false);
  Frame();
  EXPECT_EQ(e->CurrentState(), e->Default);
}

TEST_F(StatesTest, StrafingTriesRingsClosestFirstWidestAngleFirstClockwiseFirst) {
  // A target sealed in a box of covers: no candidate is in sight, so every one is tried.
  BuildArena(R"({ "name": "Box", "layer": "Covers", "position": [0, 1.5, 12], "components": [
        { "type": "BoxCollider", "fields": { "Size": [3, 3, 0.5] } } ] },
      { "name": "EnemyStrafing", "components": [ { "type": "EnemyStrafing" } ] })");
  auto* enemy = Marker("Enemy", {0, 0, 0});
  auto* target = Marker("Target", {0, 0, 14});
  auto* strafing = EnemyStrafing::Instance();
  ASSERT_NE(strafing, nullptr);
  pb::Vector3 found;
  EXPECT_FALSE(strafing->FindStrafPosition(enemy->GetTransform(), target->GetTransform(), 0, found));
  EXPECT_EQ(found, pb::Vec3::Zero);
  const float angles[][5] = {{70, 50, 30}, {70, 56.667f, 43.333f, 30}, {70, 60, 50, 40, 30}};
  const int counts[] = {3, 4, 5};
  const auto& gizmos = strafing->Gizmos();
  ASSERT_EQ(gizmos.size(), 24u);
  size_t k = 0;
  for (int ring = 0; ring < 3; ++ring)
    for (int j = 0; j < counts[ring]; ++j)
      for (float sign : {1.0f, -1.0f}) {
        const pb::Vector3 p = gizmos[k++].Position;
        float radius = 3.0f * (ring + 1);
        float a = angles[ring][j] * sign * pb::Mathf::Deg2Rad;
        EXPECT_NEAR(p.x, radius * std::sin(a), 0.3f) << ring << " " << j << " " << sign;
        EXPECT_NEAR(p.z, radius * std::cos(a), 0.3f) << ring << " " << j << " " << sign;
      }
}

TEST_F(StatesTest, StrafingDistanceLimitsZeroStepsAndAZeroDirection) {
  BuildArena(
      R"({ "id": "strafing", "name": "EnemyStrafing", "components": [ { "type": "EnemyStrafing", "fields": {
        "_strafSteps": [0, -1, 2] } } ] })");
  auto* strafing = EnemyStrafing::Instance();
  auto* enemy = Marker("Enemy", {0, 0, 0});
  auto* target = Marker("Target", {0, 0, 14});
  pb::Vector3 found;
  // A ring of zero steps tests the widest angle alone; a negative one is skipped.
  ASSERT_TRUE(strafing->FindStrafPosition(enemy->GetTransform(), target->GetTransform(), 0, found));
  EXPECT_NEAR(found.x, 3 * std::sin(70 * pb::Mathf::Deg2Rad), 0.3f) << "maxDistance 0: any distance";
  EXPECT_FALSE(std::isnan(found.x));
  ASSERT_TRUE(strafing->FindStrafPosition(enemy->GetTransform(), target->GetTransform(), 10, found));
  EXPECT_NEAR(found.z, 9 * std::cos(30 * pb::Mathf::Deg2Rad), 0.3f) << "the first within 10 m of the target";
  EXPECT_EQ(strafing->Gizmos().size(), 7u) << "70 both ways, then 70, 50 both ways and 30 on the third ring";

  target->GetTransform().SetPosition({0, 0, 0});  // on the enemy: every candidate is the enemy's place
  ASSERT_TRUE(strafing->FindStrafPosition(enemy->GetTransform(), target->GetTransform(), 0, found));
  EXPECT_NEAR(pb::Vec3::Distance(found, {0, 0, 0}), 0, 0.1f);
}

TEST_F(StatesTest, TurningConventions) {
  BuildArena();
  auto stats = std::make_shared<ProbeStats>();
  stats->ChaseAngularSpeed = 1e6f;  // a whole turn within one frame
  stats->VerticalAimSpeed = 1e6f;
  struct Probe : EnemyState {
    using EnemyState::EnemyState;
    void Enter(EnemyContext) override {}
    void Update(EnemyContext) override {}
    void Exit(EnemyContext) override {}
    void Transition(EnemyContext, IEnemyStateManager&) override {}
  } state(stats, 0.6f);
  auto* enemy = Marker("Enemy", {0, 0, 0});
  auto* pivot = Marker("Pivot", {0, 1, 0});
  pivot->SetParent(enemy);
  auto* target = Marker("Target", {0, 0, 10});
  EnemyContext c;
  c.Enemy = &enemy->GetTransform();
  c.Container = &pivot->GetTransform();
  c.Target = &target->GetTransform();
  engine->Step(1.0f / 60);  // a frame time for the turns

  // A positive offset turns clockwise seen from above: towards +x from +z.
  state.RotateTowardsTargetV2(c, 30);
  EXPECT_GT(enemy->GetTransform().Forward().x, 0.4f);
  EXPECT_NEAR(pb::Vec3::SignedAngle(pb::Vec3::Forward, enemy->GetTransform().Forward(), pb::Vec3::Up), 30,
              0.5f);
  EXPECT_GT(EnemyState::TurnAboutUp(pb::Vec3::Forward, 30).x, 0) << "strafing angles turn the same way";

  // The pivot pitches up towards a target above.
  enemy->GetTransform().SetRotation(pb::Quat::Identity);
  target->GetTransform().SetPosition({0, 5, 10});
  state.RotateContainer(c);
  EXPECT_GT(pivot->GetTransform().Forward().y, 0.4f);
  state.RotateUp(c);
  EXPECT_NEAR(pivot->GetTransform().Forward().y, 0, 1e-4);

  // The attack angle is strict.
  struct Case {
    float targetAngle, limit;
    bool inside;
  };
  const Case cases[] = {{20, 30, true}, {30, 30, false}, {-29, 30, true}, {45, 30, false}};
  for (const Case& k : cases) {
    float a = k.targetAngle * pb::Mathf::Deg2Rad;
    target->GetTransform().SetPosition({10 * std::sin(a), 0, 10 * std::cos(a)});
    EXPECT_EQ(state.CheckAttackAngle(c, k.limit), k.inside) << k.targetAngle;
  }
}

TEST_F(StatesTest, ChasingFollowsATargetOnlyWhenItMovedMoreThanHalfAMetre) {
  BuildArena();
  TrainingDroid* droid = Droid({0, 0, 0});
  droid->Activate();
  MoveRobot({0, 0, 8});
  Sensor(*droid).DetectPlayer(robot->GetTransform(), false);
  Frames(2);  // the patrol hands over, then the chase sets off
  auto* agent = droid->NavMeshAgent();
  ASSERT_TRUE(agent->HasPath());
  pb::Vector3 destination = agent->GetDestination();
  MoveRobot({0.4f, 0, 8});
  Frame();
  EXPECT_EQ(agent->GetDestination(), destination);
  MoveRobot({0.7f, 0, 8});
  Frame();
  EXPECT_NEAR(agent->GetDestination().x, 0.7f, 0.05f) << "a new path in the same frame";

  // Chilled, the agent moves at the chill modifier of the chase speed; the turning of the
  // body is not slowed.
  Health(*droid).ChillStart(5);
  Frame();
  EXPECT_FLOAT_EQ(agent->Speed, 0.6f * 4.5f);
  EXPECT_FLOAT_EQ(agent->AngularSpeed, 0.6f * 300);
}

}  // namespace
}  // namespace enemiestest
