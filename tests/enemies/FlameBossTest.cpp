// The flame boss: volleys and flame attacks in turn, the flame attack's timing and its rest
// on a third of a turn, the body's next goal, the jets' ticks, the barrels' blast, and a
// spawner without its barrel.

#include <cmath>
#include <string>
#include <vector>

#include "WeaponFixture.h"
#include "backend/run/PlayerLoadout.h"
#include "enemies/FlameBoss/FlameBarrel.h"
#include "enemies/FlameBoss/FlameBoss.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Log.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Checks the flame boss both as a whole and piece by piece. Some tests let it fight and record its
// state changes and throws, while others build a lone jet, body or barrel spawner from JSON and
// drive it by hand. RunUntil steps the game until a condition holds and answers the time, from
// which the durations are worked out. Expected damage and speeds come from the fixture's own stats
// object, and the robot is given enough health to survive a full barrel blast.
class FlameBossTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    // A robot that outlives a barrel's full blast.
    PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 4000, 20, {}, false, false, false, false, 0);
  }
  /// An active flame boss at `at` facing the robot, which it knows; it starts idle.
  FlameBoss* Boss(const pb::Vector3& at) {
    return PlaceEnemy<FlameBoss>("Prefabs/Enemies/FlameBoss", at, FacingRobot(at));
  }
  /// A jet of the boss's kind on its own: a box trigger around `at`.
  FlameBossFlame* Jet(const pb::Vector3& at) {
    // Taking the last object found relies on new jets being listed after older ones, which matters
    // when a test builds two.
    Build(R"([{ "name": "Jet", "layer": "Triggers", "position": )" + Vec(at) + R"(, "components": [
        { "type": "BoxCollider", "fields": { "Size": [2, 2, 2], "IsTrigger": true } },
        { "type": "FlameBossFlame", "fields": { "_stats": "Config/Enemies/FlameBossStats" } } ] }])");
    return engine->FindObjectsOfType<FlameBossFlame>().back();
  }

  // Built with its defaults, whereas the jets and the body name a stats config; the expectations
  // hold only while the two agree.
  const FlameBossStats stats;
};

TEST_F(FlameBossTest, AVolleyOfTwoOrThreeBarrelsComesFirstThenTheFlamesInTurnWithoutPause) {
  BuildArena();
  MoveRobot({0, 0, -6});
  FlameBoss* boss = Boss({0, 0, 4});
  std::vector<std::string> attacks;
  std::vector<int> volleys;
  std::vector<float> throws;
  auto* spawner = boss->GetGameObject().GetComponentInChildren<EnemyBombSpawner>();
  // Notes the time of each throw; the length of the list also serves to count the barrels of a
  // volley.
  spawner->OnBarrelSpawned.AddListener([&] { throws.push_back(engine->GameTime()); });
  EnemyStateRef last;
  size_t throwsBefore = 0;
  for (int i = 0; i < 60 * 22; ++i) {
    Frame();
    EnemyStateRef state = boss->CurrentState();
    // Only a change of state matters, so an attack lasting many frames is counted once.
    if (state == last) continue;
    // A volley is counted when the shooting state is left. With 3 throws before it and 5 after it,
    // the volley had 2.
    if (last == boss->ShootState) volleys.push_back(static_cast<int>(throws.size() - throwsBefore));
    if (state == boss->ShootState) {
      attacks.push_back("shoot");
      throwsBefore = throws.size();
    }
    if (state == boss->MeleeState) attacks.push_back("flames");
    last = state;
  }
  ASSERT_GE(attacks.size(), 4u);
  for (size_t i = 0; i < attacks.size(); ++i) EXPECT_EQ(attacks[i], i % 2 == 0 ? "shoot" : "flames") << i;
  ASSERT_GE(volleys.size(), 2u);
  for (int v : volleys) EXPECT_TRUE(v == 2 || v == 3) << v;
  ASSERT_GE(throws.size(), 2u);
  // The smallest volley has two barrels, so the first two throws belong to the same one.
  EXPECT_NEAR(throws[1] - throws[0], 0.75f, 2.5f / 60) << "apart by the time between barrels";
  EXPECT_GT(RobotLost(), 0) << "the barrels or the flames reached the robot";
}

TEST_F(FlameBossTest, TheFlamesBurnFourAndAHalfSecondsAfterASecondAndIdleWaitsForTheBodyToRestOnAThird) {
  BuildArena();
  MoveRobot({0, 0, -8});
  FlameBoss* boss = Boss({0, 0, 4});
  pb::GameObject* bone = boss->GetGameObject().Find("Model")->Find("Body");
  ASSERT_NE(bone, nullptr);
  // Taken before the attack starts, since the final angle is measured against this pose.
  const pb::Quaternion rest = bone->GetTransform().GetLocalRotation();
  boss->SwitchState(boss->MeleeState);
  const float start = engine->GameTime();
  float lit = RunUntil([&] { return boss->MeleeState->Burning(); }, 2);
  EXPECT_NEAR(lit - start, 1, 1.5f / 60);
  float out = RunUntil([&] { return !boss->MeleeState->Burning(); }, 6);
  EXPECT_NEAR(out - lit, 4.5f, 1.5f / 60);
  float idle = RunUntil([&] { return boss->CurrentState() != boss->MeleeState; }, 2);
  EXPECT_GE(idle, out);
  // The body may have just begun a new third when the flames go out, so the longest wait is 120
  // degrees divided by the turning speed, plus two frames.
  EXPECT_LE(idle - out, 120 / stats.FlameAttackRotationSpeed + 2.0f / 60) << "at most a third of a turn";
  const float angle = pb::Quat::Angle(bone->GetTransform().GetLocalRotation(), rest);
  // Shifting by one degree keeps an angle just short of a third close to zero: 119.5 becomes
  // 120.5, leaves 0.5 and ends as -0.5. Without the shift it would stay 119.5 and fail.
  const float third = std::fmod(angle + 1, 120.0f) - 1;
  EXPECT_NEAR(third, 0, 1) << "at rest on a third of a turn: " << angle;
}

TEST_F(FlameBossTest, TheBodysNextGoalIsTheCurrentOneTimesAThirdOfATurnAboutItsOwnVertical) {
  BuildArena();
  // The bone is tilted on purpose. If it were turned about y alone, its own vertical and its
  // parent's would coincide, and the order of the multiplication below could not be told apart.
  Build(R"([{ "id": "model", "name": "Model", "components": [ { "type": "FlameBossBody", "fields": {
      "_stats": "Config/Enemies/FlameBossStats", "_bodyBone": "bone" } } ],
      "children": [ { "id": "bone", "name": "Bone", "rotation": [10, 30, 0] } ] }])");
  auto* body = engine->FindObjectsOfType<FlameBossBody>().back();
  pb::Transform& bone = engine->Find("Model")->Find("Bone")->GetTransform();
  Frame();
  const pb::Quaternion start = bone.GetLocalRotation();
  EXPECT_TRUE(body->IsSleeping());
  body->StartAttacking();
  Frame();
  // Multiplying on the right turns about the bone's own axis; on the left it would turn about the
  // parent's.
  const pb::Quaternion third = start * pb::Quat::AngleAxis(120, pb::Vec3::Up);
  EXPECT_LT(pb::Quat::Angle(body->TargetRotation(), third), 0.01f) << "on the right: about the bone's own y";
  // One frame of turning at the full speed is a sixtieth of the speed per second.
  EXPECT_NEAR(pb::Quat::Angle(bone.GetLocalRotation(), start), stats.FlameAttackRotationSpeed / 60, 0.05f);
  RunUntil([&] { return body->TargetPositionReached(); }, 1);
  // The next goal is set a step after the last one is reached, and it builds on that goal, not on
  // the starting pose.
  Frame();
  EXPECT_LT(pb::Quat::Angle(body->TargetRotation(), third * pb::Quat::AngleAxis(120, pb::Vec3::Up)), 0.01f);
  body->StopAttacking();
  float slept = RunUntil([&] { return body->IsSleeping(); }, 1);
  EXPECT_LE(slept - engine->GameTime(), 0.85f);
  EXPECT_TRUE(body->IsSleeping()) << "finishes the third it is on and stops";
  const pb::Quaternion stopped = bone.GetLocalRotation();
  // Half a second more shows that the bone really stands still and does not go on to another
  // third.
  Seconds(0.5f);
  EXPECT_LT(pb::Quat::Angle(bone.GetLocalRotation(), stopped), 0.01f);
}

TEST_F(FlameBossTest, AJetTicksAtContactThenEveryIntervalAndTwoJetsHurtApart) {
  struct Case {
    const char* name;
    int jets;
  };
  for (Case c : {Case{"one jet", 1}, Case{"two jets", 2}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({0, 0, 5});
    std::vector<FlameBossFlame*> jets;
    // Both jets fill the same box around the robot, so they touch it at the same moment and their
    // damage should add up.
    for (int i = 0; i < c.jets; ++i) jets.push_back(Jet({0, 1, 5}));
    Frame();
    for (auto* j : jets) j->Play();
    pb::LogCapture log;
    Frames(3);
    const float first = RobotLost();
    EXPECT_FLOAT_EQ(first, stats.GetFlameAttackDamage() * static_cast<float>(c.jets)) << "at first contact";
    // With a tick at contact and then every 0.4 s, this wait covers 0, 0.4 and 0.8 s but not 1.2
    // s: three ticks for each jet.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(RobotLost(), stats.GetFlameAttackDamage() * 3 * static_cast<float>(c.jets))
        << "then at 0.4 and 0.8 s";
    EXPECT_TRUE(log.Contains("(Flame)"));
  }
}

TEST_F(FlameBossTest, AJetStoppedWithTheRobotInsideAndRestartedDoesNotBurnARobotThatLeft) {
  BuildArena();
  MoveRobot({0, 0, 5});
  FlameBossFlame* jet = Jet({0, 1, 5});
  Frame();
  jet->Play();
  Frames(3);
  ASSERT_GT(RobotLost(), 0);
  jet->Stop();
  // The robot leaves while the jet is off. A jet that still remembered it from before the stop
  // would burn it on the next Play, 15 m away.
  MoveRobot({0, 0, -10});
  Frames(3);
  const float lost = RobotLost();
  jet->Play();
  Seconds(1);
  EXPECT_FLOAT_EQ(RobotLost(), lost);
  MoveRobot({0, 0, 5});  // back inside: burnt again
  Frames(3);
  EXPECT_GT(RobotLost(), lost);
}

TEST_F(FlameBossTest, ABarrelsBlastIsFullAtItsCentreOneAtItsEdgeAndNothingBehindCover) {
  BuildArena();
  Build(R"([{ "name": "Barrels", "components": [ { "type": "EnemyBombSpawner", "fields": {
      "_flameBombTemplate": "Prefabs/Enemies/Hazards/FlameBarrel" } } ] }])");
  auto* spawner = engine->FindObjectsOfType<EnemyBombSpawner>().back();
  {
    auto* probe = static_cast<FlameBarrel*>(spawner->SpawnFlameBarrel({1, {0, 0.4f, 15}, {0, 0.4f, 15}, 0}));
    ASSERT_NE(probe, nullptr);
    // Damage falls in a straight line from the full value at the centre, so half the radius gives
    // half. At the radius itself the line would reach zero, but 1 is the least a hit does.
    EXPECT_FLOAT_EQ(probe->DamageAt(0), stats.GetBarrelDamage());
    EXPECT_FLOAT_EQ(probe->DamageAt(stats.BarrelDamageRadius), 1);
    EXPECT_FLOAT_EQ(probe->DamageAt(stats.BarrelDamageRadius / 2), stats.GetBarrelDamage() / 2);
    probe->GetGameObject().Destroy();
  }
  struct Case {
    const char* name;
    pb::Vector3 barrel;
    bool cover;
    float least, most;
  };
  for (Case c :
       {Case{"at the robot", {0, 0.4f, 0}, false, 0.85f * stats.GetBarrelDamage(), stats.GetBarrelDamage()},
        Case{"at the edge", {3.3f, 0.4f, 0}, false, 1, 0.06f * stats.GetBarrelDamage()},
        Case{"behind cover", {2.5f, 0.4f, 0}, true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    // The wall covers x from 0.95 to 1.45, between the robot at 0 and the barrel at 2.5.
    if (c.cover) Cover({1.2f, 1, 0}, {0.5f, 2, 4});
    MoveRobot({0, 0, 0});
    Build(R"([{ "name": "Barrels", "position": )" + Vec(c.barrel) +
          R"(, "components": [ { "type": "EnemyBombSpawner", "fields": {
        "_flameBombTemplate": "Prefabs/Enemies/Hazards/FlameBarrel" } } ] }])");
    // Held through a handle because the barrel removes itself later, and the end of the test waits
    // for exactly that.
    pb::Handle<EnemyBomb> barrel = engine->FindObjectsOfType<EnemyBombSpawner>().back()->SpawnFlameBarrel(
        {1, c.barrel, c.barrel, 0});  // onto its origin: it lands after its roll
    ASSERT_TRUE(barrel);
    const float start = engine->GameTime();
    // The exploded barrel stays for 5 s, so it can still be asked here after its blast.
    float blown = RunUntil([&] { return static_cast<FlameBarrel*>(barrel.Get())->Exploded(); }, 6);
    // 1.5 s of rolling and 2.5 s of fuse make 4 s, give or take three frames.
    EXPECT_NEAR(blown - start, 1.5f + 2.5f, 3.0f / 60) << "the roll, then the fuse";
    EXPECT_GE(RobotLost(), c.least);
    EXPECT_LE(RobotLost(), c.most);
    float removed = RunUntil([&] { return !barrel; }, 6);
    EXPECT_NEAR(removed - blown, 5, 0.05f);
  }
}

TEST_F(FlameBossTest, ASpawnerWithoutItsBarrelLogsOneErrorPerThrowAndTheVolleyStillEnds) {
  BuildArena();
  MoveRobot({0, 0, -6});
  // The boss's own template with its barrel left out.
  pb::Json boss = pb::Content::ReadJson("Prefabs/Enemies/FlameBoss")["object"];
  // The spawner sits two levels below the boss, so the search goes through the children of each
  // child. It expects the spawner component to be the first on that object.
  for (auto& child : boss["children"])
    if (child.contains("children"))
      for (auto& grand : child["children"])
        if (grand.value("name", "") == "BarrelSpawner")
          grand["components"][0]["fields"].erase("_flameBombTemplate");
  boss["position"] = {0, 0, 4};
  pb::LogCapture log;
  Build("[" + boss.dump() + "]");
  auto* flame = engine->FindObjectsOfType<FlameBoss>().back();
  Frame();
  flame->Activate();
  // The boss is built from JSON and not through Boss, so it has to be activated and told of the
  // robot by hand.
  Sensor(*flame).DetectPlayer(robot->GetTransform(), false);
  RunUntil([&] { return flame->CurrentState() == flame->MeleeState; }, 4);
  EXPECT_EQ(flame->CurrentState(), flame->MeleeState) << "the volley ended";
  // One error per attempted throw makes the count equal to the size of a volley, two or three.
  const int throws = log.Count("The flame bomb template of BarrelSpawner is not set.");
  EXPECT_TRUE(throws == 2 || throws == 3) << throws;
  EXPECT_TRUE(engine->FindObjectsOfType<FlameBarrel>().empty());
}

}  // namespace
}  // namespace enemiestest
