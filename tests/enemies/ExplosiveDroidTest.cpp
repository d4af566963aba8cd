// The explosive droid: its blast and falloff, its aim and dash timings, its two deaths and the
// burning pieces of its burst.

#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/ExplosiveDroid/ExplosiveDroid.h"
#include "enemies/ExplosiveDroid/ExplosiveDroidBomb.h"
#include "enemies/core/EnemyExplode.h"
#include "foundation/feedback/FeedbackPlayer.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Puts an explosive droid or one of its burst pieces in a small arena and measures its blast by
// the robot's lost health, the objects left behind, the feedback play counts and the log. Tests
// either trigger a step directly, with Explode or SwitchState, or let the droid run from sight to
// aim to dash and poll its state after each frame. Since the droid destroys itself, tests that
// outlive it watch a handle instead of the raw pointer. Table tests rebuild the whole scene for
// each case, so damage and counts start afresh.
class ExplosiveDroidTest : public EnemyTest {
 protected:
  /// The arena with feedback players for the droid's explode and destroy feedback, and `extra`.
  void Arena(const std::string& extra = "") {
    // The three fields refer to the child players by their id, while Plays looks the same children
    // up by name, so both must stay in step.
    std::string feedback = R"({ "name": "Feedback", "components": [ { "type": "FeedbackEvents", "fields": {
          "_explosiveEnemyExplode": "explodeFx", "_explosiveEnemyDestroyed": "destroyedFx",
          "_explosiveEnemyBombExplode": "bombFx" } } ],
        "children": [ { "id": "explodeFx", "name": "ExplodeFx", "components": [ { "type": "FeedbackPlayer" } ] },
                      { "id": "destroyedFx", "name": "DestroyedFx", "components": [ { "type": "FeedbackPlayer" } ] },
                      { "id": "bombFx", "name": "BombFx", "components": [ { "type": "FeedbackPlayer" } ] } ] })";
    BuildArena(extra.empty() ? feedback : feedback + "," + extra);
  }

  /// An active explosive droid at `at` facing the robot, which it knows.
  ExplosiveDroid* Droid(const pb::Vector3& at) {
    return PlaceEnemy<ExplosiveDroid>("Prefabs/Enemies/ExplosiveDroid", at, FacingRobot(at));
  }

  // Answers -1 when no child has the name, so a misspelt or absent player cannot pass for one that
  // was not played.
  int Plays(const std::string& name) const {
    for (auto& child : engine->Find("Feedback")->GetChildren())
      if (child->GetName() == name) return child->GetComponent<FeedbackPlayer>()->PlayCount();
    return -1;
  }
  static bool AimSounding(ExplosiveDroid& droid) {
    return droid.GetGameObject().GetComponentInChildren<ExplosiveDroidFeedback>()->Playing();
  }
};

TEST_F(ExplosiveDroidTest, TheBlastFallsOffToOnePointAtAndBeyondItsRadiusAndNotBehindCover) {
  struct Case {
    const char* name;
    float distance;
    bool cover;
    float lost;
  };
  // The loss is 80 * (1 - distance / 5): 2.5 m gives 40. At 5 m the formula reaches 0, yet a robot
  // whose collider is still within reach loses 1 point, also at 5.3 m. At 6 m the collider is
  // outside as well and nothing is lost.
  for (Case c : {Case{"at the droid", 0, false, 80}, Case{"half way", 2.5f, false, 40},
                 Case{"at the radius, collider inside", 5, false, 1},
                 Case{"beyond the radius, collider inside", 5.3f, false, 1},
                 Case{"out of reach", 6, false, 0}, Case{"behind cover", 2.5f, true, 0}}) {
    SCOPED_TRACE(c.name);
    // SetUp has already run once before the test body, so the first case discards that scene too.
    TearDown();
    SetUp();
    Arena(c.cover ? R"({ "name": "Cover", "layer": "Covers", "position": [0, 1, 1.2], "components": [
          { "type": "BoxCollider", "fields": { "Size": [3, 2, 0.4] } } ] })"
                  : "");
    // The robot moves before the droid is placed, because Droid turns the new enemy towards where
    // the robot stands.
    MoveRobot({0, 0, c.distance});
    Frame();
    ExplosiveDroid* droid = Droid({0, 0, 0});
    pb::Handle<ExplosiveDroid> alive = droid;
    droid->Explode();
    // Damage falls by 16 points per metre, so a tolerance of 1 allows about 6 cm of drift. The
    // cases that expect 1 or 0 are exact.
    EXPECT_NEAR(RobotLost(), c.lost, c.lost > 1 ? 1 : 0) << "the agent may set the droid a little off";
    Frame();
    EXPECT_FALSE(alive) << "the blast ends the droid";
  }
}

TEST_F(ExplosiveDroidTest, AggressionShortensTheAimAndTheDelayBeforeTheDash) {
  struct Case {
    bool below;
    float aim, delay;
  };
  // Aggression cuts the aim to 80 percent, 2 s to 1.6 s, and halves the delay, 0.35 s to 0.175 s.
  for (Case c : {Case{false, 2, 0.35f}, Case{true, 1.6f, 0.175f}}) {
    SCOPED_TRACE(c.below);
    TearDown();
    SetUp();
    StartRun(3, c.below);  // level 3 is a hard stage
    Arena();
    MoveRobot({0, 0, -13});
    ExplosiveDroid* droid = Droid({0, 0, -8});  // 5 m away, in sight
    std::optional<float> aimed, attacked, dashed;
    // Stops as soon as the dash is seen. The 4 s limit leaves room for the longest case, 2.35 s
    // from aim to dash, and makes a droid that gets stuck fail at the assertion below.
    for (int i = 0; i < 60 * 4 && !dashed; ++i) {
      Frame();
      float now = engine->GameTime();
      if (!aimed && droid->CurrentState() == droid->AimState) aimed = now;
      if (!attacked && droid->CurrentState() == droid->AttackState) attacked = now;
      // The attack state starts at rest; the first frame with a speed above zero marks the end of
      // its delay.
      if (attacked && !dashed && droid->AttackState->AttackSpeed() > 0) dashed = now;
    }
    ASSERT_TRUE(aimed && attacked && dashed);
    // Times are read once per frame, so they can be off by a frame; 1.5 frames is 0.025 s.
    EXPECT_NEAR(*attacked - *aimed, c.aim, 1.5f / 60);
    EXPECT_NEAR(*dashed - *attacked, c.delay, 1.5f / 60);
  }
}

TEST_F(ExplosiveDroidTest, ShotDownItLeavesTheCommonWreckSelfExplodedItsBurstAndBothFeedbacks) {
  struct Case {
    EnemyDamageSource source;
    const char* body;
    int explodes;
  };
  for (Case c : {Case{EnemyDamageSource::Primary, "ExplosiveDroidWreck", 0},
                 Case{EnemyDamageSource::Self, "ExplosiveDroidBurst", 1}}) {
    SCOPED_TRACE(c.body);
    TearDown();
    SetUp();
    Arena();
    ExplosiveDroid* droid = Droid({0, 0, 0});
    // Starts at -1, which neither case expects, so an event that did not arrive fails the check as
    // well.
    int explodesAtDeath = -1;
    // Samples the play count while the event is being raised. For the self-explosion this proves
    // that the explode feedback has been played before listeners hear of the death, which a check
    // afterwards could not tell.
    auto onDestroyed = Enemy::OnDestroyed.Subscribe(
        [&](Enemy&, const EnemyDamage&) { explodesAtDeath = Plays("ExplodeFx"); });
    if (c.source == EnemyDamageSource::Self)
      droid->Explode();
    else
      Health(*droid).TakeDamage(EnemyDamage(1000, {0, 0, 1}, c.source, 0));
    EXPECT_EQ(explodesAtDeath, c.explodes);
    EXPECT_EQ(Plays("DestroyedFx"), 1);
    Frame();
    EXPECT_NE(engine->Find(c.body), nullptr);
    // The burst leaves four bomb pieces, the common wreck none.
    EXPECT_EQ(engine->FindObjectsOfType<ExplosiveDroidBomb>().size(), c.explodes ? 4u : 0u);
  }
}

TEST_F(ExplosiveDroidTest, ABurstPieceBlastsEnemiesAndTheRobotOnceEachWithoutFalloff) {
  Arena(R"({ "name": "Piece", "layer": "Debris", "position": [0, 0.5, 0], "components": [
      { "type": "ExplosiveDroidBomb", "fields": { "_stats": "Config/Enemies/ExplosiveDroidStats",
          "_explosionTemplate": "Prefabs/Enemies/Effects/Explosion" } } ] })");
  MoveRobot({0, 0, 2});  // at 2 of the 2.5 m: no falloff
  // Asleep enemies keep their capsules off; these two get theirs on without waking.
  TrainingDroid* near = EnemyTest::Droid({1, 0, 0});
  // The base class has to be named, because this fixture's own Droid hides the inherited one. At 4
  // m from the piece, this droid stands outside the 2.5 m reach.
  TrainingDroid* far = EnemyTest::Droid({0, 0, -4});
  for (TrainingDroid* d : {near, far}) d->GetComponent<pb::CapsuleCollider>()->SetEnabled(true);
  pb::Handle<TrainingDroid> nearAlive = near, farAlive = far;
  std::vector<EnemyDamageSource> deaths;
  auto onDestroyed =
      Enemy::OnDestroyed.Subscribe([&](Enemy&, const EnemyDamage& d) { deaths.push_back(d.Source); });
  // The arena holds a single piece, so the first one found is the one built above.
  pb::Handle<ExplosiveDroidBomb> piece = engine->FindObjectsOfType<ExplosiveDroidBomb>()[0];
  EXPECT_TRUE(piece->ExplodeTimerRunning());
  EnemyDamage damage = piece->CalculateDamage(near->GetTransform());
  EXPECT_EQ(damage.Source, EnemyDamageSource::EnemyPart);
  EXPECT_FLOAT_EQ(damage.Damage, 40);
  // The near droid stands at +x from the piece, so the push of 0.1 points along +x.
  EXPECT_NEAR(damage.Knockback.x, 0.1f, 1e-5f) << "pushed slightly away";
  EXPECT_NEAR(damage.Knockback.z, 0, 1e-5f);
  EXPECT_FLOAT_EQ(damage.Knockback.y, 0);
  // With no distance between the two there is no direction to push in, and the knockback must come
  // out as zero rather than as an invalid number.
  EXPECT_EQ(piece->CalculateDamage(piece->GetTransform()).Knockback, pb::Vector3(0, 0, 0)) << "on the piece";
  // The two waits add up to 1.55 s and so enclose the end of the 1.5 s fuse.
  Seconds(1.45f);
  EXPECT_TRUE(piece) << "the fuse burns 1.5 s";
  Seconds(0.1f);
  EXPECT_FALSE(piece);
  EXPECT_FLOAT_EQ(RobotLost(), 40) << "once, without falloff";
  EXPECT_FALSE(nearAlive) << "40 of its 30 hit points";
  EXPECT_TRUE(farAlive) << "out of reach";
  // The list holds one entry, so the near droid died once and the far one did not die at all.
  EXPECT_EQ(deaths, std::vector<EnemyDamageSource>{EnemyDamageSource::EnemyPart});
  EXPECT_EQ(Plays("BombFx"), 1);
}

TEST_F(ExplosiveDroidTest, TheDashEndsInABlastAtTheEdgeEvenFarFromTheRobot) {
  Arena();
  ExplosiveDroid* droid = Droid({0, 0, 14});
  droid->GetTransform().SetRotation(pb::Quat::Identity);  // facing +z, towards the floor's edge
  // Goes straight to the attack state, as the robot is far away and behind the droid.
  droid->SwitchState(droid->AttackState);
  pb::Handle<ExplosiveDroid> alive = droid;
  float z = 0;
  for (int i = 0; i < 60 * 3 && alive; ++i) {
    // Read before the step, because the droid may be gone after it; z then keeps the last position
    // it had while alive.
    z = Pos(*droid).z;
    Frame();
  }
  EXPECT_FALSE(alive);
  EXPECT_GT(z, 18) << "at the mesh's edge, half a metre inside the floor's";
  EXPECT_FLOAT_EQ(RobotLost(), 0) << "far out of reach";
  EXPECT_EQ(engine->FindObjectsOfType<ExplosiveDroidBomb>().size(), 4u);
}

TEST_F(ExplosiveDroidTest, NextToTheRobotTheDashBlastsAndAShieldCannotMakeItBlastTwice) {
  for (bool shield : {false, true}) {
    SCOPED_TRACE(shield);
    TearDown();
    SetUp();
    Arena();
    pb::LogCapture log;
    MoveRobot({0, 0, -13});
    ExplosiveDroid* droid = Droid({0, 0, -8});
    Health(*droid).ShieldActive = shield;
    pb::Handle<ExplosiveDroid> alive = droid;
    // Runs the whole course of chase, aim and dash, and ends early once the droid is gone.
    for (int i = 0; i < 60 * 5 && alive; ++i) Frame();
    EXPECT_FALSE(alive);
    // Counting log lines catches a second blast that the robot's lost health alone might not show
    // clearly.
    EXPECT_EQ(log.Count("Robot hit:"), 1);
    EXPECT_EQ(log.Count("Enemy ExplosiveDroid destroyed by Self."), 1);
    // At 1.5 m the falloff leaves 80 * 0.7 = 56, less 1 for tolerance, so at least 55 must be
    // lost.
    EXPECT_GE(RobotLost(), 80 * (1 - 1.5f / 5) - 1) << "within 1.5 m of the robot";
  }
}

TEST_F(ExplosiveDroidTest, SightLostWhileAimingSendsItBackToTheChaseAndStopsTheSound) {
  Arena();
  MoveRobot({0, 0, -13});
  ExplosiveDroid* droid = Droid({0, 0, -8});
  Frames(3);
  ASSERT_EQ(droid->CurrentState(), droid->AimState);
  EXPECT_TRUE(AimSounding(*droid));
  // The wall at z -10.5 stands halfway between the droid at -8 and the robot at -13, so it cuts
  // the line of sight.
  Build(R"([{ "name": "Cover", "layer": "Covers", "position": [0, 1, -10.5], "components": [
      { "type": "BoxCollider", "fields": { "Size": [4, 2, 0.4] } } ] }])");
  Frames(2);
  EXPECT_EQ(droid->CurrentState(), droid->ChaseState);
  EXPECT_FALSE(AimSounding(*droid));
}

}  // namespace
}  // namespace enemiestest
