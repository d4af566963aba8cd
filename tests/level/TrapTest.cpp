/*
 * Plays the level's traps against a robot and checks damage, push, timing and visuals. Most tests
 * build a trap from JSON, call its trigger methods by hand with the robot's controller, advance
 * time, and read the health lost through Lost(), which adds up over a test. A parameterized suite
 * covers the damage share of the five trap types, and the later sections cover the rhythm of
 * single traps. Random seeds, Spikes::Turn and the HazardAggro switch are shared beyond one trap
 * object, so tests that depend on them set them before play starts.
 */
#include <string>
#include <vector>

#include "HazardFixture.h"
#include "foundation/feedback/FeedbackPlayer.h"
#include "level/Gameplay.h"
#include "level/HazardAggro.h"
#include "level/LaserWallTrap.h"
#include "level/Mine.h"
#include "level/Saw.h"
#include "level/ShockWall.h"
#include "level/Spikes.h"
#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerMovement.h"

namespace leveltest {
namespace {

using planetbot::LaserWallTrap;
using planetbot::Mine;
using planetbot::Saw;
using planetbot::ShockWall;
using planetbot::Spikes;

// ---- the damage rule ----

struct TrapCase {
  // Serves as component type, as the start of the stats asset's name and as part of the test's
  // name, so it must match all of them.
  const char* Name;
  // Share of the robot's maximum health lost per hit while HazardAggro is off.
  float Percent;
  // The same share while HazardAggro is on.
  float AggroPercent;
};

// Pairs a trap with the aggro switch, so both damage shares of a trap run through the same steps.
class TrapPercentTest : public HazardTest,
                        public ::testing::WithParamInterface<std::tuple<TrapCase, bool>> {};

TEST_P(TrapPercentTest, HurtsByItsShareOfTheRobotsMaximum) {
  auto [trap, aggro] = GetParam();
  // Set before the trap is built, so the value holds at whatever moment the trap reads it.
  HazardAggro::Set(aggro);
  const std::string name = trap.Name;
  // Closes every bracket that the wall branches below leave open after the type name. For
  // ShockWall the stats path becomes "Config/Level/Traps/ShockWallStats". The other branches write
  // their JSON out in full.
  const std::string fields = R"(", "fields": { "_stats": "Config/Level/Traps/)" + name + R"(Stats" } } ] })";
  if (name == "LaserWallTrap") {
    auto* wall = Make<LaserWallTrap>(R"({ "name": "Trap", "components": [ { "type": ")" + name + fields);
    // The robot enters while the wall is still off. Toggling turns it on, and the following frame
    // deals the hit to whoever stands inside.
    wall->OnTriggerEnter(*controller);
    wall->ToggleWall();
    Frame();
  } else if (name == "ShockWall") {
    auto* wall = Make<ShockWall>(R"({ "name": "Trap", "components": [ { "type": ")" + name + fields);
    wall->OnTriggerEnter(*controller);
    wall->ToggleWall();
    Frame();
  } else if (name == "Spikes") {
    auto* spikes = Make<Spikes>(R"({ "name": "Trap", "components": [ { "type": "Spikes", "fields": {
        "_stats": "Config/Level/Traps/SpikesStats" } } ] })");
    // Turn 0 gives this field a down time of zero, so it rises as soon as play starts and one
    // frame is enough for the hit.
    Spikes::Turn = 0;
    spikes->OnTriggerEnter(*controller);
    StartPlay();
    Frame();
  } else if (name == "Saw") {
    auto* saw = Make<Saw>(R"({ "name": "Trap", "components": [ { "type": "Saw", "fields": {
        "_stats": "Config/Level/Traps/SawStats" } } ] })");
    // The saw hurts inside the enter call, so no frame is needed.
    saw->OnTriggerEnter(*controller);
  } else {
    // The mine stands one unit from the robot, within the blast, and is set off directly without
    // waiting for its fuse.
    auto* mine = Make<Mine>(R"({ "name": "Trap", "position": [1, 0, 0], "components": [
        { "type": "SphereCollider", "fields": { "Radius": 1, "IsTrigger": true } },
        { "type": "Mine", "fields": { "_stats": "Config/Level/Traps/MineStats" } } ] })");
    Frame();
    mine->Explode();
  }
  // 400 is the robot's maximum health here. A calm laser wall takes 400 * 0.15 = 60, an aggressive
  // one 400 * 0.2 = 80.
  EXPECT_FLOAT_EQ(Lost(), 400 * (aggro ? trap.AggroPercent : trap.Percent));
}

// Five traps times two aggro states make ten tests, with names such as "SawCalm" and "MineAggro".
INSTANTIATE_TEST_SUITE_P(
    Traps, TrapPercentTest,
    ::testing::Combine(::testing::Values(TrapCase{"LaserWallTrap", 0.15f, 0.2f},
                                         TrapCase{"ShockWall", 0.1f, 0.15f}, TrapCase{"Spikes", 0.1f, 0.15f},
                                         TrapCase{"Saw", 0.1f, 0.15f}, TrapCase{"Mine", 0.15f, 0.2f}),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) ? "Aggro" : "Calm");
    });

// ---- laser wall ----

class LaserWallTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    // The wall stands at z = 1 facing +z; the robot at the origin is on its back side.
    wall = Make<LaserWallTrap>(R"({ "name": "Wall", "position": [0, 0, 1], "components": [
        { "type": "BoxCollider", "fields": { "Size": [6, 2, 1], "IsTrigger": true } },
        { "type": "LaserWallTrap", "fields": { "_stats": "Config/Level/Traps/LaserWallTrapStats",
            "_modelOn": "on", "_modelOff": "off", "_laserModel": "laser" } } ],
      "children": [ { "id": "on", "name": "On" }, { "id": "off", "name": "Off" }, { "id": "laser", "name": "Laser" } ] })");
    // The indices follow the order of the children in the JSON above: on, off, laser. Reordering
    // them there would hand the tests the wrong model.
    on = scene->FindObject("Wall")->GetChild(0);
    laser = scene->FindObject("Wall")->GetChild(2);
    Frame();
  }
  /// Starts play with a seed whose first draw leaves the wall off.
  void StartPlayWithSeedFound() {
    // Tries seeds until the first draw from 0 and 1 is 0, the value that leaves the wall off.
    uint32_t seed = 1;
    for (; seed < 50; ++seed) {
      pb::Random::InitState(seed);
      if (pb::Random::Range(0, 2) == 0) break;
    }
    // The trial has already used up the first draw. Seeding again makes OnGameStart receive that
    // same 0. If no seed below 50 fits, the assertion after it decides.
    pb::Random::InitState(seed);
    wall->OnGameStart();
    ASSERT_FALSE(wall->Active());
  }

  LaserWallTrap* wall = nullptr;
  pb::GameObject* on = nullptr;
  pb::GameObject* laser = nullptr;
};

TEST_F(LaserWallTest, HurtsAndPushesOncePerStayInEachActivePhase) {
  StartPlayWithSeedFound();
  wall->OnTriggerEnter(*controller);
  // With the wall starting off, the phases run 2.5 s off, 1 s on, 2.5 s off. This stops at 2.4 s,
  // just before the first switch, and the next step of 0.2 s crosses it.
  Seconds(2.4f);
  EXPECT_EQ(Lost(), 0);  // still off
  Seconds(0.2f);
  ASSERT_TRUE(wall->Active());
  // One hit is 400 * 0.15 = 60, so the totals 60, 120 and 180 below count one, two and three hits.
  EXPECT_FLOAT_EQ(Lost(), 60);
  EXPECT_TRUE(movement->KnockedBack());
  EXPECT_EQ(Plays("LaserFx"), 1);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(Lost(), 60);  // once per phase
  // Leaving and coming back within the phase is another stay.
  wall->OnTriggerExit(*controller);
  wall->OnTriggerEnter(*controller);
  Frame();
  EXPECT_FLOAT_EQ(Lost(), 120);
  // The next active phase hurts again.
  Seconds(3.5f);
  // About 6.4 s have passed and the second active phase began at 6 s. The robot has not left since
  // its last entry, so a new phase alone is enough for another hit.
  EXPECT_FLOAT_EQ(Lost(), 180);
}

TEST_F(LaserWallTest, ThePushLeadsAwayFromTheWallsPlane) {
  wall->OnTriggerEnter(*controller);
  wall->ToggleWall();
  // Read after the wall is switched on but before a frame runs, so it is the position before the
  // push.
  const float z = robot->GetTransform().GetPosition().z;
  Seconds(0.3f);
  // The robot stands behind the wall, at a lower z, so away from the plane means towards negative
  // z. The sideways position must stay put.
  EXPECT_LT(robot->GetTransform().GetPosition().z, z - 0.1f);
  EXPECT_NEAR(robot->GetTransform().GetPosition().x, 0, 1e-3f);
}

TEST_F(LaserWallTest, TheWarningBlinksOffOnOffOnOverTheLastHalfSecondOfEachInactivePhase) {
  StartPlayWithSeedFound();
  EXPECT_TRUE(on->ActiveSelf());
  // The wall is off at this point, so this demands a hidden laser.
  EXPECT_FALSE(laser->ActiveSelf() && !wall->Active());
  struct Change {
    float At;
    bool Lit;
  };
  std::vector<Change> changes;
  bool lit = on->ActiveSelf();
  // A step of about 0.008 s is well below the 0.02 s tolerance used for the switching times.
  const float dt = 1.0f / 120;
  // Runs just past 6 s, where the second inactive phase ends, so both warnings are complete.
  for (float t = dt; t < 6.1f; t += dt) {
    Frame(dt);
    // Stores the new state in lit while recording it, so a change is noted once and not again on
    // the following frames.
    if (on->ActiveSelf() != lit) changes.push_back({t, lit = on->ActiveSelf()});
  }
  // Two inactive phases end in this time (2.5 s, then 1 s on, then 2.5 s): one warning each.
  ASSERT_EQ(changes.size(), 8u);
  // Phase ends at 2.5 s and 6 s, less the half second of warning.
  const float starts[] = {2.0f, 5.5f};
  for (int phase = 0; phase < 2; ++phase)
    for (int i = 0; i < 4; ++i) {
      // Changes are 0.125 s apart: the first warning goes dark at 2.0, lit at 2.125, dark at 2.25
      // and lit at 2.375. The last change leaves the model lit for the active phase.
      EXPECT_NEAR(changes[phase * 4 + i].At, starts[phase] + 0.125f * static_cast<float>(i), 0.02f);
      EXPECT_EQ(changes[phase * 4 + i].Lit, i % 2 == 1);
    }
}

// ---- shock wall ----

TEST_F(HazardTest, AShockWallStartsOnOrOffAndCyclesWithoutAPush) {
  auto* wall = Make<ShockWall>(R"({ "name": "Shock", "components": [ { "type": "ShockWall", "fields": {
      "_stats": "Config/Level/Traps/ShockWallStats" } } ] })");
  int starts[2] = {0, 0};
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    pb::Random::InitState(seed);
    wall->OnGameStart();
    ++starts[wall->Active() ? 1 : 0];
    // Switches the wall back off, so the next start is not mistaken for on because of the previous
    // seed. It also leaves the wall off for the damage check after the loop.
    if (wall->Active()) wall->ToggleWall();
  }
  // Both outcomes must turn up among the 20 seeds. How often each one does is left open.
  EXPECT_GT(starts[0], 0);
  EXPECT_GT(starts[1], 0);
  wall->OnTriggerEnter(*controller);
  wall->ToggleWall();
  Frame();
  // 400 * 0.1 = 40. Unlike the laser wall, this one must leave the robot unpushed.
  EXPECT_FLOAT_EQ(Lost(), 40);
  EXPECT_FALSE(movement->KnockedBack());
}

// ---- spikes ----

TEST_F(HazardTest, SpikeFieldsStartAQuarterCycleApartAndTheCounterCarriesOver) {
  // The counter is static and may hold a value from an earlier test, which would shift all the
  // expected times.
  Spikes::Turn = 0;
  std::vector<Spikes*> fields;
  for (int i = 0; i < 5; ++i)
    fields.push_back(Make<Spikes>(R"({ "name": "Spikes)" + std::to_string(i) +
                                  R"(", "components": [ { "type": "Spikes", "fields": {
        "_stats": "Config/Level/Traps/SpikesStats" } } ] })"));
  Frame();
  StartPlay();
  // A quarter of the cycle is 0.5 s. The fifth field wraps round to the first one's offset.
  const float expected[] = {0, 0.5f, 1.0f, 1.5f, 0};
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(fields[i]->DownTimer()) << i;
    EXPECT_NEAR(fields[i]->DownTimer()->RemainingTime(), expected[i], 1e-4f) << i;
  }
  // Five fields starting from 0 leave 5 modulo 4 = 1.
  EXPECT_EQ(Spikes::Turn, 1);  // the next level's first field starts a quarter in
}

TEST_F(HazardTest, SpikesHurtAtOnceWhenRaisedAndAgainAtTheNextRise) {
  Spikes::Turn = 0;
  auto* spikes = Make<Spikes>(R"({ "name": "Spikes", "components": [ { "type": "Spikes", "fields": {
      "_stats": "Config/Level/Traps/SpikesStats", "_spikesRoot": "root" } } ],
    "children": [ { "id": "root", "name": "Root", "children": [ { "name": "A" }, { "name": "B" } ] } ] })");
  Frame();
  auto* spike = scene->FindObject("Spikes")->GetChild(0)->GetChild(0);
  // The spikes wait 1.6 below their raised height of 0.
  EXPECT_FLOAT_EQ(spike->GetTransform().GetLocalPosition().y, -1.6f);
  // Before play nothing rises and nobody is hurt.
  spikes->OnTriggerEnter(*controller);
  Frames(5);
  EXPECT_EQ(Lost(), 0);
  spikes->OnTriggerExit(*controller);
  StartPlay();
  Frames(2);
  // With turn 0 the down time is over at once, so the up timer must already be running. The steps
  // below depend on that.
  ASSERT_TRUE(spikes->UpTimer());
  spikes->OnTriggerEnter(*controller);
  // Entering raised spikes hurts within the call, without waiting for a frame.
  EXPECT_FLOAT_EQ(Lost(), 40);
  Seconds(0.5f);
  EXPECT_NEAR(spike->GetTransform().GetLocalPosition().y, 0, 1e-3f);
  Seconds(0.6f);  // sunk
  EXPECT_FLOAT_EQ(Lost(), 40);
  Seconds(2.0f);  // risen again with the robot standing in it
  // The robot has not left in between: the second 40 comes from the new rise, not from a new
  // entry.
  EXPECT_FLOAT_EQ(Lost(), 80);
}

// ---- saw ----

TEST_F(HazardTest, ASawHurtsOnEveryEntryAndSlidesBetweenItsEnds) {
  auto* saw = Make<Saw>(R"({ "name": "Saw", "components": [ { "type": "Saw", "fields": {
      "_stats": "Config/Level/Traps/SawStats" } } ] })");
  Frame();
  // Before play the saw waits at one end of its path, which is centred on x = 0.
  EXPECT_FLOAT_EQ(saw->GetTransform().GetLocalPosition().x, -3.75f);
  saw->OnTriggerEnter(*controller);
  saw->OnTriggerExit(*controller);
  saw->OnTriggerEnter(*controller);
  // Two entries cost 40 each, although no time passes between them and play has not started.
  EXPECT_FLOAT_EQ(Lost(), 80);
  const pb::Quaternion before = saw->GetTransform().GetLocalRotation();
  StartPlay();
  Seconds(3.75f);
  EXPECT_GT(pb::Quat::Angle(before, saw->GetTransform().GetLocalRotation()), 1);
  // Half of the 7.5 units in 3.75 s brings the saw to the middle.
  EXPECT_NEAR(saw->GetTransform().GetLocalPosition().x, 0, 0.1f);
  // 3.75 s finish the way out and 7.5 s cover the way back. The remaining 0.5 s are not travel, so
  // a saw that turned without resting would miss the narrow tolerance below.
  Seconds(3.75f + 0.5f + 7.5f);
  EXPECT_NEAR(saw->GetTransform().GetLocalPosition().x, -3.75f, 0.05f);
}

// ---- mine ----

class MineTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    mine = Make<Mine>(R"({ "name": "Mine", "position": [2, 0, 0], "components": [
        { "type": "SphereCollider", "fields": { "Radius": 1, "IsTrigger": true } },
        { "type": "Mine", "fields": { "_stats": "Config/Level/Traps/MineStats", "_modelOn": "on", "_modelOff": "off" } } ],
      "children": [ { "id": "on", "name": "On" }, { "id": "off", "name": "Off" } ] })");
    Frame();
  }
  // Takes a number of colliders so that a test can check that an enemy with several of them is hit
  // once.
  FakeEnemy* Enemy(const pb::Vector3& at, int colliders = 1) { return MakeEnemyBody(*engine, at, colliders); }
  Mine* mine = nullptr;
};

TEST_F(MineTest, TheBlastReachesRobotAndEnemiesInSightOncePerObject) {
  // The open and the hidden enemy are both 2.5 from the mine, so distance cannot explain a
  // difference between them. The far one is 4 away, and the cover at x = 3.5 stands between the
  // mine and the hidden one.
  FakeEnemy* open = Enemy({2, 0, 2.5f}, 2);
  FakeEnemy* hidden = Enemy({4.5f, 0, 0});
  FakeEnemy* far = Enemy({6, 0, 0});
  Build(pb::Json::parse(R"([ { "name": "Cover", "layer": "Covers", "position": [3.5, 1, 0],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [0.5, 3, 3] } } ] } ])"));
  Frame();
  mine->Explode();
  EXPECT_FLOAT_EQ(Lost(), 60);
  // One hit despite two colliders.
  ASSERT_EQ(open->Hits.size(), 1u);
  EXPECT_FLOAT_EQ(open->Hits[0].Damage, 150);
  EXPECT_EQ(open->Hits[0].Source, planetbot::HazardSource::Mine);
  // The knockback points from the mine at (2, 0, 0) to the enemy straight along z, hence no x
  // part.
  EXPECT_NEAR(open->Hits[0].Knockback.z, 1.75f, 1e-4f);
  EXPECT_NEAR(open->Hits[0].Knockback.x, 0, 1e-4f);
  EXPECT_TRUE(hidden->Hits.empty());
  EXPECT_TRUE(far->Hits.empty());
  mine->Explode();  // once
  EXPECT_EQ(open->Hits.size(), 1u);
}

TEST_F(MineTest, AStartedFuseBlinksFasterAndBlowsEvenIfTheRobotLeaves) {
  auto* on = scene->FindObject("Mine")->GetChild(0);
  StartPlay();
  EXPECT_TRUE(on->ActiveSelf());
  // Moves the robot far beyond the blast. The trigger calls below are made by hand, so its
  // position does not matter for lighting the fuse.
  PutRobot({20, 0, 0});
  Frame();
  mine->OnTriggerEnter(*controller);
  // Leaving at once must not put the fuse out.
  mine->OnTriggerExit(*controller);
  EXPECT_TRUE(mine->Burning());
  Frame();
  ASSERT_TRUE(mine->BlinkTimer());
  // The blink interval starts at about 0.2 s and is below 0.1 s when 1.3 s have burned.
  EXPECT_NEAR(mine->BlinkTimer()->RemainingTime(), 0.2f, 0.01f);
  Seconds(1.3f);
  EXPECT_LT(mine->BlinkTimer()->RemainingTime(), 0.1f);
  // The fuse runs out within this quarter second, roughly 1.5 s after the robot stepped on the
  // mine.
  Seconds(0.25f);
  EXPECT_TRUE(mine->Exploded());
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_EQ(Lost(), 0);  // out of reach
  EXPECT_EQ(Plays("MineFx"), 1);
  // Taken while the mine still exists. The handle turns false once the mine is destroyed, whereas
  // the raw pointer could not be checked any more.
  pb::Handle<Mine> handle(mine);
  Seconds(5.1f);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace leveltest
