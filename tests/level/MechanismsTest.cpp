/*
 * Builds small scenes from JSON and drives the level's interactive objects in them: respawn
 * points, bridges, platforms, fences, pickups, wrecks and the workbench. Most tests call trigger
 * and action methods or raise static events directly, so no robot has to be steered into a
 * collider. They then step simulated time and check positions, active models, listener counts or
 * log lines. The base fixture supplies the robot collider, the Gameplay object and the marker UI,
 * and its subclasses add a wreck or a workbench. Components are looked up by object name after
 * Build, so the names in the JSON and in the lookups must match.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "hud/WorldWorkbenchUI.h"
#include "level/Collapse.h"
#include "level/DissipateParts.h"
#include "level/Fence.h"
#include "level/Gameplay.h"
#include "level/ISectionEnemy.h"
#include "level/IWreckBomb.h"
#include "level/Loot.h"
#include "level/MechanicalBridge.h"
#include "level/MovingPlatform.h"
#include "level/PowerUp.h"
#include "level/RespawnPoint.h"
#include "level/SnowBridge.h"
#include "level/TarenBridge.h"
#include "level/Valve.h"
#include "level/Workbench.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerFlyState.h"

namespace leveltest {

/// A wreck part whose bomb's fuse is running or not.
class TickingBomb : public pb::Component, public planetbot::IWreckBomb {
 public:
  // Starts true, so a bomb added from JSON without fields already has its fuse running. MakeWreck
  // relies on that.
  bool Ticking = true;
  bool ExplodeTimerRunning() const override { return Ticking; }
  static void Describe(pb::Fields<TickingBomb>& f) { f.Field("Ticking", &TickingBomb::Ticking); }
};
// MakeWreck names this type as a string in its JSON, which works only for a registered component.
PB_REGISTER_COMPONENT(TickingBomb);

/// A pickup whose settling the test decides.
class PowerUpTestLoot : public planetbot::Loot {
 public:
  // Starts true so that a test has to hold a pickup back on purpose. The power-up test clears it
  // on one of two pickups to show that a single unsettled one stops both.
  bool Settled = true;
  bool Collectible() const override { return Settled; }
  static void Describe(pb::Fields<PowerUpTestLoot>& f) { DescribeLoot(f); }

 protected:
  // Gives the player nothing, so the tests observe collection through Collecting() and
  // LootPointID() alone.
  void OnCollected() override {}
};
PB_REGISTER_COMPONENT(PowerUpTestLoot);

namespace {

using planetbot::PlayerFlyState;

class MechanismsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The robot here is only a tagged collider with no Player component, which is enough for tests
    // that pass it to trigger methods by hand. Gameplay::Instance() is read after this Build
    // because the Gameplay component comes from this scene.
    Build(pb::Json::parse(R"([ { "name": "Markers", "components": [ { "type": "WorldSpaceUI" } ] },
      { "name": "Gameplay", "components": [ { "type": "Gameplay" } ] },
      { "name": "Robot", "tag": "Player", "components": [ { "type": "BoxCollider" } ] } ])"));
    robot = scene->FindObject("Robot")->GetComponent<pb::BoxCollider>();
    gameplay = planetbot::Gameplay::Instance();
  }
  /// Stands in for an enemy kill as the level hears it.
  void Kill() {
    // The raised object carries no enemy component, so listeners under test can depend only on the
    // event itself.
    auto* dead = engine->CreateGameObject("Dead");
    planetbot::ISectionEnemy::OnEnemyDestroyed.Raise(*dead);
  }
  pb::BoxCollider* robot = nullptr;
  planetbot::Gameplay* gameplay = nullptr;
  // An eighth of a second is exact in binary floating point, and the waits in these tests are
  // whole multiples of it: 2.5 s is 20 steps and 3.25 s is 26. Time limits are therefore not
  // blurred by rounding.
  static constexpr float Dt = 0.125f;
};

// Calls the trigger methods and raises the flight events in scripted orders, without stepping a
// frame, so the result depends on the order alone.
TEST_F(MechanismsTest, ARespawnPointCountsWalkedIntoOrLandedInButNotFlownOver) {
  Build(pb::Json::parse(R"([ { "name": "Point", "components": [
      { "type": "BoxCollider", "fields": { "IsTrigger": true } }, { "type": "RespawnPoint" } ] } ])"));
  auto& point = *scene->FindObject("Point")->GetComponent<planetbot::RespawnPoint>();
  struct Case {
    const char* Name;
    std::vector<std::string> Steps;
    bool Tracked;
  };
  // What decides is whether the robot is on the ground while inside. "flown over" leaves before it
  // lands, so it never is. "landed in" lands with no exit before it, so the landing counts. "took
  // off inside" was already counted at its enter, and the later flight does not take that back.
  for (const Case& c :
       {Case{"walked in", {"enter"}, true}, Case{"flown over", {"takeoff", "enter", "exit", "land"}, false},
        Case{"landed in", {"takeoff", "enter", "land"}, true},
        Case{"took off inside", {"enter", "takeoff", "exit", "land"}, true}}) {
    // Makes a different point the last one before each case. Without this, the point tracked by
    // "walked in" would still be the last one during "flown over", and that case would fail.
    gameplay->TrackRespawnPoint(*scene->FindObject("Gameplay")->AddComponent<planetbot::RespawnPoint>());
    for (auto& step : c.Steps) {
      if (step == "enter") point.OnTriggerEnter(*robot);
      if (step == "exit") point.OnTriggerExit(*robot);
      if (step == "takeoff") PlayerFlyState::OnJetpackTakeOff.Raise();
      if (step == "land") PlayerFlyState::OnJetpackLand.Raise();
    }
    EXPECT_EQ(gameplay->LastRespawnPoint() == &point, c.Tracked) << c.Name;
    // "walked in" and "landed in" end with the robot still inside, so this exit gives the next
    // case a clean start. The flight state needs no reset, as each case that takes off also lands.
    point.OnTriggerExit(*robot);
  }
}

TEST_F(MechanismsTest, ARespawnPutsTheRobotBackAndRaisesTheRespawnListeners) {
  Build(pb::Json::parse(
      R"([ { "name": "Point", "position": [2, 0, 9], "components": [ { "type": "RespawnPoint" } ] } ])"));
  auto& point = *scene->FindObject("Point")->GetComponent<planetbot::RespawnPoint>();
  int respawns = 0;
  point.OnRespawn.AddListener([&] { ++respawns; });
  // No frame runs between this call and the checks, so both the move and the listener call must
  // happen inside Respawn.
  point.Respawn(robot->GetTransform());
  EXPECT_EQ(robot->GetTransform().GetPosition(), pb::Vector3(2, 0, 9));
  EXPECT_EQ(respawns, 1);
}

// Calls each action more often than the state can change and checks that the extra calls leave no
// second effect, neither in the scene nor in the log.
TEST_F(MechanismsTest, BridgesActOncePerStateChange) {
  Build(pb::Json::parse(R"([
    { "name": "Snow", "position": [0, 0, 4], "components": [ { "type": "SnowBridge", "fields": {
        "_bridge": "deck", "_shatterTemplate": "Prefabs/Waves/Debris" } } ],
      "children": [ { "id": "deck", "name": "Deck" } ] },
    { "name": "Taren", "components": [ { "type": "TarenBridge", "fields": { "_groundCollider": "ground" } } ],
      "children": [ { "id": "ground", "name": "Ground", "components": [ { "type": "BoxCollider" } ] } ] },
    { "name": "Mech", "components": [ { "type": "MechanicalBridge", "fields": { "_bridgePart1": "p1", "_bridgePart2": "p2" } } ],
      "children": [ { "id": "p1", "name": "P1" }, { "id": "p2", "name": "P2", "rotation": [0, 180, 0] } ] } ])"));
  Frame(Dt);
  pb::LogCapture log;
  auto& snow = *scene->FindObject("Snow")->GetComponent<planetbot::SnowBridge>();
  // The second call comes before any frame, so the bridge must remember its collapse at once and
  // not wait for the deck to disappear. Otherwise two debris objects would be counted below.
  snow.Collapse();
  snow.Collapse();
  Frame(Dt);
  EXPECT_EQ(scene->FindObject("Snow")->Find("Deck"), nullptr);
  EXPECT_EQ(engine->FindObjectsOfType<planetbot::Collapse>().size(), 1u) << "one debris";
  EXPECT_EQ(engine->FindObjectsOfType<planetbot::Collapse>()[0]->GetTransform().GetPosition(),
            pb::Vector3(0, 0, 4));
  // 42 steps on top of the frame above, which takes the debris just past its 5 s.
  Seconds(5.25f, Dt);
  EXPECT_TRUE(engine->FindObjectsOfType<planetbot::Collapse>().empty()) << "debris goes after 5 s";

  auto& taren = *scene->FindObject("Taren")->GetComponent<planetbot::TarenBridge>();
  auto* ground = scene->FindObject("Taren")->Find("Ground");
  // This bridge begins collapsed, so the first Collapse() below changes nothing. Only the later
  // Build() and the Collapse() after it are real changes, which is why the log holds one line for
  // each.
  EXPECT_TRUE(taren.Collapsed());
  EXPECT_FALSE(ground->ActiveSelf()) << "a taren bridge starts down";
  taren.Collapse();
  EXPECT_FALSE(ground->ActiveSelf());
  taren.Build();
  taren.Build();
  EXPECT_FALSE(taren.Collapsed());
  EXPECT_TRUE(ground->ActiveSelf());
  taren.Collapse();
  EXPECT_FALSE(ground->ActiveSelf());

  auto& mech = *scene->FindObject("Mech")->GetComponent<planetbot::MechanicalBridge>();
  mech.Open();
  mech.Open();
  Seconds(1.25f, Dt);
  EXPECT_NEAR(scene->FindObject("Mech")->Find("P1")->GetTransform().GetLocalEulerAngles().x, 45, 0.01);
  // P2 starts turned by 180 degrees about y, so its local x axis points the other way. Multiplying
  // the 45 degree turn on the right applies it about that local axis. Quaternions are compared
  // because the same orientation can be written as more than one set of Euler angles.
  auto p2 = scene->FindObject("Mech")->Find("P2")->GetTransform().GetLocalRotation();
  auto expected = pb::Quat::Euler(pb::Vector3(0, 180, 0)) * pb::Quat::Euler(pb::Vector3(45, 0, 0));
  // A quaternion and its negative describe the same rotation, so a dot product of either 1 or -1
  // is a match.
  EXPECT_NEAR(std::abs(glm::dot(p2, expected)), 1, 1e-4) << "each half turns about its own x axis";

  // One line for each change of state; the starting state and repeated calls say nothing.
  EXPECT_EQ(log.Count("Snow bridge collapsed."), 1);
  EXPECT_EQ(log.Count("Taren bridge built."), 1);
  EXPECT_EQ(log.Count("Taren bridge collapsed."), 1);
  EXPECT_EQ(log.Count("Mechanical bridge opened."), 1);
}

// Records where each leg starts instead of sampling positions, so the order of the legs can be
// read from the two lists.
TEST_F(MechanismsTest, AMovingPlatformShuttlesAndAZeroOffsetStillRaisesBothListsEachCycle) {
  Build(pb::Json::parse(R"([
    { "name": "Moving", "position": [0, 0, 1], "components": [ { "type": "MovingPlatform", "fields": { "_offset": [0, 0, 3.5] } } ] },
    { "name": "Still", "components": [ { "type": "MovingPlatform" } ] } ])"));
  auto& moving = *scene->FindObject("Moving")->GetComponent<planetbot::MovingPlatform>();
  auto& still = *scene->FindObject("Still")->GetComponent<planetbot::MovingPlatform>();
  std::vector<float> forwardAt, backAt;  // where each leg starts
  int stillForward = 0, stillBack = 0;
  moving.OnMoveForward.AddListener([&] { forwardAt.push_back(moving.GetTransform().GetPosition().z); });
  moving.OnMoveBack.AddListener([&] { backAt.push_back(moving.GetTransform().GetPosition().z); });
  still.OnMoveForward.AddListener([&] { ++stillForward; });
  still.OnMoveBack.AddListener([&] { ++stillBack; });
  // The platform starts by itself in this frame. The listeners are added before it so that they
  // catch the first legs.
  Frame(Dt);
  moving.Play();  // a second call does nothing
  Seconds(4, Dt);
  // The checks below read index 1 of both lists, so the test must stop here if either is shorter.
  ASSERT_GE(forwardAt.size(), 2u);
  ASSERT_GE(backAt.size(), 2u);
  // OnMoveForward starts the leg towards the start position and OnMoveBack the leg towards the
  // offset. At z 1 the first forward leg has no distance to cover, so OnMoveBack follows at z 1 as
  // well. The platform then travels to 1 + 3.5 = 4.5, where the second forward leg begins, and is
  // back at 1 for the second OnMoveBack.
  EXPECT_FLOAT_EQ(forwardAt[0], 1);
  EXPECT_FLOAT_EQ(backAt[0], 1) << "the first leg, to the start, ends at once";
  EXPECT_NEAR(forwardAt[1], 4.5, 1e-4);
  EXPECT_NEAR(backAt[1], 1, 1e-4);
  // Forward legs begin at about 0, 1 and 3 s, and the next would come at about 5 s, after the 4 s
  // run.
  EXPECT_LE(forwardAt.size(), 3u) << "3.5 m at 3.5 m/s: about a second a leg";
  // With no offset given, both ends are the same place. The cycle must still run and raise both
  // lists, so listeners on a platform that never moves keep being called.
  EXPECT_GE(stillForward, 3);
  EXPECT_GE(stillBack, 3);
  EXPECT_EQ(still.GetTransform().GetPosition(), pb::Vector3(0, 0, 0));
}

// The Switch object's own collider is in neither list; only the two listed children are checked.
TEST_F(MechanismsTest, CollidersSwapWithTheJetpackFlight) {
  Build(pb::Json::parse(R"([ { "name": "Switch", "components": [ { "type": "BoxCollider" },
      { "type": "SwitchColliders", "fields": { "_jetpackColliders": ["fly"], "_groundedColliders": ["walk"] } } ],
    "children": [ { "id": "fly", "name": "Fly", "components": [ { "type": "BoxCollider" } ] },
                  { "id": "walk", "name": "Walk", "components": [ { "type": "BoxCollider" } ] } ] } ])"));
  Frame(Dt);
  auto* fly = scene->FindObject("Switch")->Find("Fly")->GetComponent<pb::BoxCollider>();
  auto* walk = scene->FindObject("Switch")->Find("Walk")->GetComponent<pb::BoxCollider>();
  // The grounded set is the starting state, before any flight event has been raised.
  EXPECT_FALSE(fly->GetEnabled());
  EXPECT_TRUE(walk->GetEnabled());
  // Raised without a frame afterwards, so the swap must be complete when the event returns.
  PlayerFlyState::OnJetpackTakeOff.Raise();
  EXPECT_TRUE(fly->GetEnabled());
  EXPECT_FALSE(walk->GetEnabled());
  PlayerFlyState::OnJetpackLand.Raise();
  EXPECT_FALSE(fly->GetEnabled());
  EXPECT_TRUE(walk->GetEnabled());
}

TEST_F(MechanismsTest, AValveOpensItsFenceWithTheGateOnce) {
  Build(
      pb::Json::parse(R"([ { "name": "Valve", "components": [ { "type": "BoxCollider" }, { "type": "Valve" },
      { "type": "Fence", "fields": { "_modelOn": "on", "_modelOff": "off" } } ],
    "children": [ { "id": "on", "name": "On" }, { "id": "off", "name": "Off" } ] } ])"));
  Frame(Dt);
  auto* object = scene->FindObject("Valve");
  auto& valve = *object->GetComponent<planetbot::Valve>();
  int opened = 0;
  object->GetComponent<planetbot::Fence>()->OnOpen.AddListener([&] { ++opened; });
  // The start of the game puts the fence into its closed look, with the "on" model showing.
  planetbot::Gameplay::OnGameStart.Raise();
  EXPECT_TRUE(object->Find("On")->ActiveSelf());
  valve.Open();
  valve.Open();  // the level controller opens every valve again after each pass and clear
  EXPECT_EQ(opened, 1);
  // The collider was solid and is now a trigger, so it no longer blocks movement. Like the OnOpen
  // count, this is checked before any frame; the models get half a second to change.
  EXPECT_TRUE(object->GetComponent<pb::BoxCollider>()->IsTrigger);
  Seconds(0.5f, Dt);
  EXPECT_FALSE(object->Find("On")->ActiveSelf());
  EXPECT_TRUE(object->Find("Off")->ActiveSelf());
}

// Takes away one obstacle at a time, first the ramp and then the unsettled pickup, so each wait
// has a single cause.
TEST_F(MechanismsTest, APowerUpBehindCoverWaitsAndInSightSendsItsSettledPickups) {
  // The player at 4 m is within the sensor's 6 m, and the ramp's layer is not in the sensor's
  // occlusion mask. The line from (0, 0.5, 0) to the point 1 m above the robot, (0, 1, 4), is at
  // height 0.75 when it reaches z 2. The ramp fills heights 0 to 2 there, so it cuts the line.
  Build(pb::Json::parse(R"([
    { "name": "PowerUp", "position": [0, 0.5, 0], "components": [
        { "type": "Sensor", "fields": { "_distance": 6, "_scanLayerMask": ["Players"], "_occlusionLayerMask": ["Covers"] } },
        { "type": "PowerUp", "fields": { "_loot": ["p1", "p2"] } } ],
      "children": [ { "id": "p1", "name": "P1", "components": [ { "type": "PowerUpTestLoot" } ] },
                    { "id": "p2", "name": "P2", "components": [ { "type": "PowerUpTestLoot" } ] } ] },
    { "name": "Player", "tag": "Player", "layer": "Players", "position": [0, 0, 4], "components": [ { "type": "BoxCollider" } ] },
    { "name": "Ramp", "layer": "Ramps", "position": [0, 1, 2], "components": [ { "type": "BoxCollider", "fields": { "Size": [3, 2, 0.5] } } ] } ])"));
  auto* powerUp = scene->FindObject("PowerUp")->GetComponent<planetbot::PowerUp>();
  auto* p1 = scene->FindObject("PowerUp")->Find("P1")->GetComponent<PowerUpTestLoot>();
  auto* p2 = scene->FindObject("PowerUp")->Find("P2")->GetComponent<PowerUpTestLoot>();
  Seconds(0.5f, Dt);
  EXPECT_FALSE(powerUp->Collected()) << "the ramp stands between it and a point 1 m above the robot";
  scene->FindObject("Ramp")->Destroy();
  // Set before the next frame runs; with the ramp gone and both pickups settled, the bundle would
  // be sent straight away.
  p2->Settled = false;
  Seconds(0.5f, Dt);
  EXPECT_FALSE(powerUp->Collected()) << "a pickup still falling holds the bundle";
  EXPECT_FALSE(p1->Collecting());
  p2->Settled = true;
  Seconds(0.25f, Dt);
  // The pickups began as children of this object and are still read after it is gone, so they have
  // to leave it before it is destroyed.
  EXPECT_EQ(scene->FindObject("PowerUp"), nullptr);
  EXPECT_TRUE(p1->Collecting());
  EXPECT_TRUE(p2->Collecting());
  // The shared id shows that both pickups were sent off as one bundle.
  EXPECT_EQ(p1->LootPointID(), p2->LootPointID());
}

/// A wreck of three parts; the middle one may carry a bomb.
class WreckTest : public MechanismsTest {
 protected:
  planetbot::DissipateParts& MakeWreck(bool bomb) {
    // The component list starts as an empty array, so the part is valid with or without the bomb.
    pb::Json middle = {{"name", "Part2"}, {"components", pb::Json::array()}};
    if (bomb) middle["components"].push_back({{"type", "TickingBomb"}});
    // nlohmann/json turns a brace list into an object when each element is a pair starting with a
    // string, and into an array otherwise. The extra braces around single entries therefore decide
    // the shape; removing one changes the scene.
    Build(pb::Json::array({{{"name", "Wreck"},
                            {"components", {{{"type", "DissipateParts"}, {"fields", {{"_model", "model"}}}}}},
                            {"children",
                             {{{"id", "model"},
                               {"name", "Model"},
                               {"children", {{{"name", "Part1"}}, middle, {{"name", "Part3"}}}}}}}}}));
    return *scene->FindObject("Wreck")->GetComponent<planetbot::DissipateParts>();
  }
  float Scale(const char* part) {
    auto* o =
        scene->FindObject("Wreck") ? scene->FindObject("Wreck")->Find(std::string("Model/") + part) : nullptr;
    // -1 stands for a part or wreck that no longer exists, a value distinct from the untouched
    // scale of 1.
    return o ? o->GetTransform().GetLocalScale().x : -1;
  }
};

TEST_F(WreckTest, AWreckWaitsThreeSecondsThenGoesPartByPartWithTheNextKill) {
  auto& wreck = MakeWreck(false);
  Frame(Dt);
  wreck.Play();
  Seconds(2.5f, Dt);
  // Comes 2.5 s after Play, inside the wait. By the next check 3.5 s have passed and still nothing
  // has begun, so an early kill is dropped and not kept until the wait ends.
  Kill();
  Seconds(1, Dt);
  EXPECT_EQ(wreck.Parts(), -1) << "a kill within 3 s of the throw does nothing";
  EXPECT_EQ(Scale("Part1"), 1);
  Kill();
  // The count goes from -1, meaning not started, to the number of parts that will shrink, within
  // the raise itself.
  EXPECT_EQ(wreck.Parts(), 3);
  Seconds(0.5f, Dt);
  EXPECT_LT(Scale("Part1"), 1);
  EXPECT_LE(Scale("Part1"), Scale("Part3")) << "later parts start later";
  Seconds(2, Dt);
  EXPECT_EQ(scene->FindObject("Wreck"), nullptr);
}

// Two of the three parts shrink. The wreck must go when those are done, since waiting for the
// third would keep it for as long as the fuse runs.
TEST_F(WreckTest, APartLeftForItsTickingBombDoesNotKeepTheWreck) {
  auto& wreck = MakeWreck(true);
  Frame(Dt);
  wreck.Play();
  Seconds(3.25f, Dt);
  Kill();
  EXPECT_EQ(wreck.Parts(), 2);
  Seconds(1, Dt);
  // A scale of exactly 1 also proves that the part still exists, because Scale would give -1
  // otherwise.
  EXPECT_EQ(Scale("Part2"), 1) << "the ticking bomb is left alone";
  Seconds(1.5f, Dt);
  EXPECT_EQ(scene->FindObject("Wreck"), nullptr);
}

/// The workbench with its ring beside the robot.
class WorkbenchTest : public MechanismsTest {
 protected:
  planetbot::Workbench& Make(int playerLevel) {
    // The run is started before the scene is built, so the workbench comes up with the player
    // level already set.
    StartRun(playerLevel);
    Build(pb::Json::parse(R"([ { "name": "Workbench", "tag": "Workbench", "components": [
        { "type": "BoxCollider", "fields": { "IsTrigger": true } },
        { "type": "Workbench", "fields": { "_modelActive": "on", "_modelInactive": "off" } } ],
      "children": [ { "id": "on", "name": "On" }, { "id": "off", "name": "Off" } ] } ])"));
    used = planetbot::Workbench::OnWorkbenchUsed.Subscribe([this] { ++uses; });
    return *scene->FindObject("Workbench")->GetComponent<planetbot::Workbench>();
  }
  static planetbot::WorldWorkbenchUI& Ring(planetbot::Workbench& bench) {
    // The result is dereferenced without a check, so the bench must already have its ring and the
    // ring must be of this type.
    return *dynamic_cast<planetbot::WorldWorkbenchUI*>(bench.Ring());
  }
  bool ActiveModel() { return scene->FindObject("Workbench")->Find("On")->ActiveSelf(); }
  int uses = 0;
  // Declared after the counter, so it is destroyed first and its handler cannot outlive the number
  // it writes to.
  pb::Subscription used;
};

TEST_F(WorkbenchTest, AtPlayerLevelZeroItShowsItsLockAndNeverFills) {
  auto& bench = Make(0);
  Frame(Dt);
  bench.OnTriggerEnter(*robot);
  // Longer than the 1.25 s that fills the ring at player level 1, so a progress of 0 means the
  // ring is locked and not merely slow.
  Seconds(2, Dt);
  EXPECT_TRUE(!Ring(bench).LockedHidden());
  EXPECT_EQ(Ring(bench).Progress(), 0);
  EXPECT_EQ(uses, 0);
  bench.OnTriggerExit(*robot);
  EXPECT_FALSE(!Ring(bench).LockedHidden());
}

TEST_F(WorkbenchTest, AnAbandonedOfferNeedsTheRobotToStepOutAndInAgain) {
  auto& bench = Make(1);
  Frame(Dt);
  EXPECT_TRUE(ActiveModel());
  bench.OnTriggerEnter(*robot);
  Seconds(1.25f, Dt);
  EXPECT_EQ(uses, 1);
  EXPECT_FALSE(ActiveModel());
  // Brings the active model back at once but does not restart the fill. Only the exit and second
  // enter below do that, which keeps a robot that is standing still from getting the same offer
  // again and again.
  bench.OnUpgradeAbandoned();
  EXPECT_TRUE(ActiveModel());
  Seconds(2, Dt);
  EXPECT_EQ(uses, 1) << "still standing there counts for nothing";
  bench.OnTriggerExit(*robot);
  bench.OnTriggerEnter(*robot);
  Seconds(1.25f, Dt);
  EXPECT_EQ(uses, 2);
  // OnWorkbenchUsed has been raised twice by now, yet the workbench does not count as used up. A
  // full ring only makes the offer; OnUpgradeSelected is what spends it.
  EXPECT_FALSE(planetbot::PlayerLoot::Instance().UsedWorkbench());
}

TEST_F(WorkbenchTest, AChosenUpgradeUsesTheWorkbenchUpForTheLevel) {
  auto& bench = Make(1);
  Frame(Dt);
  bench.OnTriggerEnter(*robot);
  Seconds(1.25f, Dt);
  // The selection below only makes sense after an offer, so the test stops here if the ring did
  // not fill.
  ASSERT_EQ(uses, 1);
  bench.OnUpgradeSelected();
  EXPECT_TRUE(planetbot::PlayerLoot::Instance().UsedWorkbench());
  EXPECT_FALSE(bench.Usable());
  EXPECT_FALSE(ActiveModel());
}

}  // namespace
}  // namespace leveltest
