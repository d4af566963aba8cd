// The chemist boss: its attack cycle and volley plans, the shot's aim, its bombs' damage, the
// smoke's ticks, and the single bombs while a boss wave's minions live.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/ChemistBoss/ChemistBoss.h"
#include "enemies/ChemistBoss/ExplosiveBomb.h"
#include "enemies/ChemistBoss/SmokeBomb.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/BossWave.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "player/PlayerMovement.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Runs the chemist boss through its cycle of volley, shot and chase, and tests its bombs both as
// thrown by the boss and placed on their own. Time is advanced frame by frame until a state or a
// bomb reaches the awaited condition, and the elapsed game time is compared with the expected
// delay. Throws are inferred from the number of live bomb components, and damage from drops in the
// robot's health. Waves are simulated by announcing a training droid's id, after the boss exists.
// Tests with several cases rebuild the world between them.
class ChemistBossTest : public EnemyTest {
 protected:
  void SetUp() override {
    // One smoke bomb costs a robot that stays in it 17 ticks of 50, 850 in all, and an explosive
    // bomb up to 500, so the robot needs far more health than that to be measured to the end.
    EnemyTest::SetUp();
    // Hit points for a volley or a smoke bomb's whole life.
    PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 4000, 20, {}, false, false, false, false, 0);
  }
  /// The robot of the arena with the movement that takes the pushes.
  void GivePushes() { robot->AddComponent<PlayerMovement>(); }

  /// An active chemist boss at `at` facing the robot, which it knows; it has run one frame.
  ChemistBoss* Boss(const pb::Vector3& at) {
    return PlaceEnemy<ChemistBoss>("Prefabs/Enemies/ChemistBoss", at, FacingRobot(at));
  }

  /// Bombs thrown so far (each counted once, while it lives).
  struct Thrown {
    int Explosive = 0, Smoke = 0;
  };
  // The figure falls when bombs are removed, so it equals the number thrown only while none has
  // gone. To detect later throws, compare it from frame to frame.
  Thrown CountBombs() const {
    return {static_cast<int>(engine->FindObjectsOfType<ExplosiveBomb>().size()),
            static_cast<int>(engine->FindObjectsOfType<SmokeBomb>().size())};
  }

  /// A training droid that a boss wave "released", announced as the level does.
  pb::GameObject* RaiseWave(const pb::Vector3& at) {
    // Each call is a wave of its own with a single minion, so two calls make two waves.
    TrainingDroid* droid = Droid(at);
    BossWave::OnSpawned.Raise({droid->GetGameObject().GetInstanceID()});
    return &droid->GetGameObject();
  }
  static void Kill(Enemy& e) {
    Health(e).TakeDamage(EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
  }
};

TEST_F(ChemistBossTest, TheFirstAttackIsAHeavyVolleyAtOnceThenShotAndChaseEachAfterTheCooldown) {
  BuildArena();
  MoveRobot({0, 0, -6});
  ChemistBoss* boss = Boss({0, 0, 6});
  Frames(2);  // the patrol hands over to the stance, which picks at once
  EXPECT_EQ(boss->CurrentState(), boss->HeavyAttackState) << "no pause before the first attack";
  RunUntil([&] { return boss->CurrentState() == boss->IdleState; }, 10);
  ASSERT_EQ(boss->CurrentState(), boss->IdleState);
  const float idleAt = engine->GameTime();
  Thrown thrown = CountBombs();
  // The plain plan: four explosive bombs and one smoke bomb, all still present when the volley
  // ends.
  EXPECT_EQ(thrown.Explosive + thrown.Smoke, 5);
  float shotAt = RunUntil([&] { return boss->CurrentState() == boss->ShootAttackState; }, 3);
  EXPECT_NEAR(shotAt - idleAt, 1, 1.5f / 60) << "AttackCooldown";
  RunUntil([&] { return boss->CurrentState() == boss->IdleState; }, 10);
  const float secondIdle = engine->GameTime();
  float chaseAt = RunUntil([&] { return boss->CurrentState() == boss->ChaseState; }, 3);
  EXPECT_NEAR(chaseAt - secondIdle, 1, 1.5f / 60);
  // The index has already moved on when the chase begins, so it names the attack that comes next,
  // not the one running.
  EXPECT_EQ(boss->IdleState->AttackIndex(), 0) << "the cycle wraps to the volley";
}

TEST_F(ChemistBossTest, AVolleyPlanIsFixedAtTheFirstVolleyAndShuffledOnEveryOne) {
  struct Case {
    const char* name;
    bool aggro;  // below optimal power on a hard stage
    int explosive, smoke;
  };
  for (Case c : {Case{"plain", false, 4, 1}, Case{"aggro", true, 5, 2}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The run is started before the arena is built, so that the arrangement is in place when the
    // boss makes its plan.
    StartRun(3, c.aggro);
    BuildArena();
    ASSERT_EQ(EnemyScaler::AggroNow(), c.aggro);
    ChemistBoss* boss = Boss({0, 0, 6});
    auto& heavy = *boss->HeavyAttackState;
    EXPECT_TRUE(heavy.Plan().empty()) << "made at the first volley";
    std::vector<std::vector<bool>> orders;
    for (int volley = 0; volley < 12; ++volley) {
      // Enter and Exit are called by hand with no frames between, so twelve plans can be read
      // without waiting for any throw.
      heavy.Enter(boss->CreateContext());
      const auto& plan = heavy.Plan();
      ASSERT_EQ(plan.size(), static_cast<size_t>(c.explosive + c.smoke));
      // In a plan, true stands for a smoke bomb and false for an explosive one.
      EXPECT_EQ(std::count(plan.begin(), plan.end(), true), c.smoke);
      orders.push_back(plan);
      heavy.Exit(boss->CreateContext());
    }
    // std::unique drops neighbouring duplicates, so the orders are sorted first to count distinct
    // ones. One smoke bomb among five has 5 possible orders and two among seven have 21, so three
    // different ones in twelve volleys is a low bar for a real shuffle.
    std::sort(orders.begin(), orders.end());
    EXPECT_GE(std::unique(orders.begin(), orders.end()) - orders.begin(), 3) << "shuffled";
  }
  // A plan made outside the aggressive variant keeps its size when the variant starts later.
  TearDown();
  SetUp();
  BuildArena();
  ChemistBoss* boss = Boss({0, 0, 6});
  // Fixes the plan while the variant is off; the order of this call and the StartRun below is the
  // point of the case.
  boss->HeavyAttackState->Enter(boss->CreateContext());
  StartRun(3, true);
  // The arena was built before this run began, so a scaler is added by hand to bring the variant
  // into force.
  Build(R"([{ "name": "AggroScaler", "components": [ { "type": "EnemyScaler", "fields": {
      "_storyConfig": "Config/StoryConfig" } } ] }])");
  ASSERT_TRUE(EnemyScaler::AggroNow());
  boss->HeavyAttackState->Enter(boss->CreateContext());
  // Four explosive and one smoke, as first planned; a plan made anew would hold seven.
  EXPECT_EQ(boss->HeavyAttackState->Plan().size(), 5u);
}

TEST_F(ChemistBossTest, TheShotWaitsForAOneDegreeAimHoweverLongItTakes) {
  BuildArena();
  MoveRobot({8, 0, 0});
  ChemistBoss* boss = Boss({0, 0, 6});
  boss->SwitchState(boss->ShootAttackState);
  // The robot keeps 30 degrees ahead of the boss's turn: the shot never comes.
  for (int i = 0; i < 60 * 10; ++i) {
    // Worked out again from the boss's current facing before each frame, so however far it turns,
    // the gap is back to 30 degrees.
    pb::Vector3 ahead = EnemyState::TurnAboutUp(boss->GetTransform().Forward(), 30);
    MoveRobot(Pos(*boss) + ahead * 6.0f);
    Frame();
    ASSERT_EQ(boss->CurrentState(), boss->ShootAttackState);
    ASSERT_FALSE(boss->ShootAttackState->Shooting());
  }
  // Standing still, the robot is aimed at within a degree before the trigger.
  MoveRobot({4, 0, -3});
  RunUntil([&] { return boss->ShootAttackState->Shooting(); }, 10);
  ASSERT_TRUE(boss->ShootAttackState->Shooting());
  // The boss stands at z = 6, so the direction to compare with is (4, 0, -9), measured on the
  // ground plane.
  EXPECT_LT(
      Vector3Extensions::GroundAngle(boss->GetTransform().Forward(), pb::Vector3(4, 0, -3) - Pos(*boss)), 1);
  // The clip's hit instant fires one shot; the clip's end returns to the stance.
  float health = RobotHealth();
  RunUntil([&] { return boss->CurrentState() == boss->IdleState; }, 3);
  EXPECT_EQ(boss->CurrentState(), boss->IdleState);
  // The shot may still be in flight when the clip ends, so the hit is awaited separately. The
  // health was read before the clip, so a hit during it counts too.
  RunUntil([&] { return RobotHealth() < health; }, 3);
  EXPECT_FLOAT_EQ(health - RobotHealth(), 20) << "the shot's damage";
}

TEST_F(ChemistBossTest, AnExplosiveBombHurtsFullyAtItsCentreOneAtTheEdgeAndNotBehindCover) {
  struct Case {
    const char* name;
    float robotDistance;  // from the bomb, in x
    bool cover;
    float damage;  // 0: none
  };
  // The damage falls from 500 at the centre to 1 at 3.8 m, and 4.2 m is beyond the blast. At 2.5 m
  // the robot is well within reach, so in that case the cover alone accounts for the 0.
  for (Case c : {Case{"on the robot", 0, false, 500}, Case{"at the edge", 3.8f, false, 1},
                 Case{"behind cover", 2.5f, true, 0}, Case{"out of reach", 4.2f, false, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The box spans x from 0.95 to 1.45, between the bomb at 0 and the robot at 2.5.
    std::string cover = R"({ "name": "Cover", "layer": "Covers", "position": [1.2, 0.75, 0], "components": [
        { "type": "BoxCollider", "fields": { "Size": [0.5, 1.5, 3] } } ] })";
    BuildArena(c.cover ? cover : "");
    MoveRobot({c.robotDistance, 0, 0});
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Hazards/ExplosiveBomb"}, {0, 0, 0},
                                   pb::Quat::Identity);
    auto* bomb = go->GetComponent<ExplosiveBomb>();
    // With the same start and end the bomb has no distance to travel, so it comes down where the
    // case wants it.
    bomb->Data.Origin = bomb->Data.Destination = {0, 0, 0};
    bomb->Data.ExplodeTime = 0.5f;
    const float health = RobotHealth();
    Frame();
    RunUntil([&] { return !bomb->Flying() && !bomb->Rolling(); }, 2);
    ASSERT_FALSE(bomb->Exploded()) << "the fuse runs from the landing";
    // The bomb rests on the floor; the distance is taken to the robot's own position.
    if (c.robotDistance == 0) go->GetTransform().SetPosition(robot->GetTransform().GetPosition());
    const float landedAt = engine->GameTime();
    RunUntil([&] { return bomb->Exploded(); }, 1);
    ASSERT_TRUE(bomb->Exploded());
    EXPECT_NEAR(engine->GameTime() - landedAt, 0.5f, 1.5f / 60);
    EXPECT_FLOAT_EQ(health - RobotHealth(), c.damage);
    // A handle turns false once its object is destroyed, whereas the raw pointer would be left
    // dangling.
    pb::Handle<pb::GameObject> alive = go;
    // 4.9 s and then 0.2 s more put the two checks on either side of the 5 s mark.
    Seconds(4.9f);
    EXPECT_TRUE(alive);
    Seconds(0.2f);
    EXPECT_FALSE(alive) << "gone 5 s after the blast";
  }
}

TEST_F(ChemistBossTest, SmokeTicksFromOneAndAHalfSecondsAfterLandingEveryHalfSecondUntilItGoesAtTen) {
  BuildArena();
  MoveRobot({1, 0, 1});
  auto* go =
      engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Hazards/SmokeBomb"}, {0, 0, 0}, pb::Quat::Identity);
  auto* bomb = go->GetComponent<SmokeBomb>();
  bomb->Data.Origin = bomb->Data.Destination = {0, 0, 0};
  pb::Handle<pb::GameObject> alive = go;
  Frame();
  RunUntil([&] { return bomb->Smoking(); }, 3);
  ASSERT_TRUE(bomb->Smoking());
  const float landed = engine->GameTime();
  auto clouds = engine->Find("SmokeCloud");
  ASSERT_NE(clouds, nullptr) << "the smoke effect";
  EXPECT_FLOAT_EQ(clouds->GetTransform().GetPosition().y, 0);
  pb::LogCapture log;
  std::vector<float> ticks;
  float health = RobotHealth();
  std::optional<float> gone;
  // Two seconds beyond the expected end, so a bomb that never goes fails the test instead of
  // hanging it.
  while (engine->GameTime() - landed < 12 && !gone) {
    Frame();
    if (RobotHealth() < health) {
      ticks.push_back(engine->GameTime() - landed);
      EXPECT_FLOAT_EQ(health - RobotHealth(), 50);
    }
    // Updated each frame, so that every drop is measured against the frame before and two ticks
    // are not added together.
    health = RobotHealth();
    if (!alive) gone = engine->GameTime() - landed;
  }
  ASSERT_TRUE(gone);
  EXPECT_NEAR(*gone, 10, 1.5f / 60);
  // From 1.5 s to 9.5 s in steps of 0.5 s makes 16 intervals and so 17 ticks. One more may fall at
  // 10 s, just as the bomb goes, so the count is a minimum.
  ASSERT_GE(ticks.size(), 17u);
  EXPECT_NEAR(ticks.front(), 1.5f, 1.5f / 60);
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 0.5f, 1.5f / 60) << i;
  EXPECT_GE(ticks.back(), 9.5f - 1.5f / 60);
  EXPECT_TRUE(log.Contains("(Smoke)"));
}

TEST_F(ChemistBossTest, AWaveStopsTheVolleyForSingleBombsAndItsLastMinionsDeathResumesTheCycle) {
  BuildArena();
  MoveRobot({0, 0, -6});
  ChemistBoss* boss = Boss({0, 0, 6});
  Frames(2);
  ASSERT_EQ(boss->CurrentState(), boss->HeavyAttackState);
  Seconds(0.8f);  // one bomb of the volley in flight
  pb::GameObject* first = RaiseWave({-6, 0, 10});
  pb::GameObject* second = RaiseWave({6, 0, 10});
  // True before any frame has run: the announcement sets it at once, while the change of state
  // waits for the boss's next frame.
  EXPECT_TRUE(boss->LightAttack());
  Frame();
  EXPECT_EQ(boss->CurrentState(), boss->LightAttackState) << "the volley is abandoned";
  const Thrown before = CountBombs();
  const float lightAt = engine->GameTime();
  // Single bombs: the first after the delay, then one every cooldown, near the robot.
  std::vector<float> throws;
  // Bombs of the abandoned volley are still counted, so the search for new throws starts from
  // their number.
  int seen = before.Explosive + before.Smoke;
  while (engine->GameTime() - lightAt < 7.6f) {
    Frame();
    Thrown now = CountBombs();
    if (now.Explosive + now.Smoke > seen) throws.push_back(engine->GameTime() - lightAt);
    // Follows the count down as well as up; otherwise a bomb that vanished would hide the next
    // throw.
    seen = now.Explosive + now.Smoke;
  }
  ASSERT_EQ(throws.size(), 3u);
  // A delay of 2 s, then 2.5 s between throws: 2, 4.5 and 7. The next would come at 9.5, after the
  // 7.6 s window has closed.
  EXPECT_NEAR(throws[0], 2, 1.5f / 60);
  EXPECT_NEAR(throws[1], 4.5f, 1.5f / 60);
  EXPECT_NEAR(throws[2], 7, 1.5f / 60);
  Kill(*first->GetComponent<Enemy>());
  Frame();
  EXPECT_EQ(boss->CurrentState(), boss->LightAttackState) << "one minion still lives";
  Kill(*second->GetComponent<Enemy>());
  Frame();
  EXPECT_FALSE(boss->LightAttack());
  EXPECT_EQ(boss->CurrentState(), boss->IdleState);
  const float idleAt = engine->GameTime();
  float next = RunUntil([&] { return boss->CurrentState() != boss->IdleState; }, 3);
  EXPECT_NEAR(next - idleAt, 1, 1.5f / 60);
  // The abandoned volley counts as done: the cycle goes on to the shot and does not repeat it.
  EXPECT_EQ(boss->CurrentState(), boss->ShootAttackState) << "the cycle resumes after the volley";
}

TEST_F(ChemistBossTest, TheShotAndTheStrikeIgnoreAWaveAndHandOverAfterwards) {
  struct Case {
    const char* name;
    bool shoot;
  };
  for (Case c : {Case{"shot", true}, Case{"strike", false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({0, 0, 2});
    ChemistBoss* boss = Boss({0, 0, 6});
    // The two states have different types, so both are converted to EnemyStateRef to let the
    // conditional yield one type.
    EnemyStateRef state = c.shoot ? EnemyStateRef(boss->ShootAttackState) : EnemyStateRef(boss->MeleeState);
    boss->SwitchState(state);
    RaiseWave({-6, 0, 10});
    for (int i = 0; i < 30; ++i) {
      Frame();
      ASSERT_EQ(boss->CurrentState(), state);
    }
    RunUntil([&] { return boss->CurrentState() != state; }, 4);
    EXPECT_EQ(boss->CurrentState(), boss->IdleState);
    // Just over the 1 s cooldown. The wave takes effect here, where the stance would otherwise
    // pick the next attack of the cycle.
    Seconds(1.05f);
    EXPECT_EQ(boss->CurrentState(), boss->LightAttackState);
  }
}

TEST_F(ChemistBossTest, TheChaseEndsInAStrikeThatHurtsAndPushesTheRobotInSightOnce) {
  BuildArena();
  MoveRobot({0, 0, -6});
  // Without this component the robot would take the damage but not the push that is checked at the
  // end.
  GivePushes();
  ChemistBoss* boss = Boss({0, 0, 10});
  boss->SwitchState(boss->ChaseState);
  RunUntil([&] { return boss->CurrentState() == boss->MeleeState; }, 4);
  ASSERT_EQ(boss->CurrentState(), boss->MeleeState);
  EXPECT_LT(pb::Vec3::Distance(Pos(*boss), robot->GetTransform().GetPosition()), 5);
  pb::LogCapture log;
  const pb::Vector3 before = robot->GetTransform().GetPosition();
  RunUntil([&] { return boss->CurrentState() != boss->MeleeState; }, 3);
  EXPECT_EQ(boss->CurrentState(), boss->IdleState);
  // Counted in the log rather than by health, so that a second hit in the same clip would be
  // noticed.
  EXPECT_EQ(log.Count("Robot hit: 100 (Default)"), 1) << "the clip's melee-hit instant";
  EXPECT_GT(Vector3Extensions::GroundDistance(robot->GetTransform().GetPosition(), before), 0.5f) << "pushed";
}

TEST_F(ChemistBossTest, ASpawnerWithoutItsTemplatesCostsOneErrorPerThrowAndTheVolleyEnds) {
  BuildArena();
  MoveRobot({0, 0, -6});
  // The boss's own template with its bomb spawner's templates left out.
  pb::Json object = pb::Content::ReadJson("Prefabs/Enemies/ChemistBoss")["object"];
  for (auto& child : object["children"])
    if (child.value("name", "") == "AimPivot")
      for (auto& part : child["children"])
        if (part.value("name", "") == "BombSpawner") part["components"][0]["fields"] = pb::Json::object();
  object["position"] = {0, 0, 6};
  object["rotation"] = {0, 180, 0};
  Build("[" + object.dump() + "]");
  // The boss comes from built JSON and not from its template, so the steps of activating it and
  // showing it the robot are done here by hand.
  auto* boss = engine->FindObjectsOfType<ChemistBoss>().back();
  Frame();
  boss->Activate();
  Sensor(*boss).DetectPlayer(robot->GetTransform(), false);
  pb::LogCapture log;
  Frames(2);
  ASSERT_EQ(boss->CurrentState(), boss->HeavyAttackState);
  RunUntil([&] { return boss->CurrentState() != boss->HeavyAttackState; }, 8);
  // The volley ends after its planned number of throws, whether or not a bomb came out; if it
  // waited for bombs it would never finish.
  EXPECT_EQ(boss->CurrentState(), boss->IdleState) << "every throw counted";
  int errors = 0;
  for (auto& e : log.Entries()) errors += e.Level == pb::LogLevel::Error ? 1 : 0;
  // All errors are totalled here and the spawner's own message is counted next. Both being 5 means
  // that nothing else went wrong.
  EXPECT_EQ(errors, 5) << "one a throw";
  EXPECT_EQ(log.Count("template of BombSpawner is not set"), 5);
  EXPECT_EQ(CountBombs().Explosive + CountBombs().Smoke, 0);
}

TEST_F(ChemistBossTest, AThrownBombComesToRestNearItsAimedPoint) {
  for (const char* bomb : {"ExplosiveBomb", "SmokeBomb"}) {
    for (float distance : {4.0f, 9.0f, 14.0f}) {
      SCOPED_TRACE(std::string(bomb) + " " + std::to_string(distance));
      TearDown();
      SetUp();
      BuildArena();
      auto* go = engine->Instantiate(pb::Prefab{std::string("Prefabs/Enemies/Hazards/") + bomb}, {0, 2.4f, 0},
                                     pb::Quat::Identity);
      auto* thrown = go->GetComponent<EnemyBomb>();
      // Origin repeats the height at which the bomb was created, 2.4 m, so the flight starts from
      // where the object already is.
      thrown->Data.Origin = {0, 2.4f, 0};
      thrown->Data.Destination = {0, 0, distance};
      thrown->Data.Speed = 11;
      Frame();
      // Landing is not the end: the bomb may roll on, so the distance is taken once it neither
      // flies nor rolls.
      RunUntil([&] { return !thrown->Flying() && !thrown->Rolling(); }, 5);
      const pb::Vector3 at = go->GetTransform().GetPosition();
      EXPECT_LT(Vector3Extensions::GroundDistance(at, {0, 0, distance}), 1.5f);
      EXPECT_LT(at.y, 0.6f) << "on the floor";
    }
  }
}

}  // namespace
}  // namespace enemiestest
