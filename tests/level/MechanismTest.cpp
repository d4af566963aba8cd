/*
 * Exercises the level's moving and dangerous parts: barrels, the bomb, pistons, propellers, fire
 * platforms and the fence. Tests build an object from JSON, step time in known amounts and compare
 * its state, its effects and the damage dealt to the robot or to fake enemies. Several checks sit
 * just before and just after a deadline, so the steps in a test add up and changing one shifts
 * those after it. Where timings are close together, a finer step of 1/200 s replaces the usual
 * frame.
 */
#include <string>
#include <vector>

#include "HazardFixture.h"
#include "hud/WorldBombUI.h"
#include "hud/WorldSpaceUI.h"
#include "level/Barrel.h"
#include "level/Bomb.h"
#include "level/Fence.h"
#include "level/FirePlatform.h"
#include "level/PistonSet.h"
#include "level/Propeller.h"
#include "player/MoveStick.h"

namespace leveltest {
namespace {

using planetbot::Barrel;
using planetbot::Bomb;
using planetbot::FirePlatform;
using planetbot::PistonSet;

// ---- barrels ----

class BarrelTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    // 12 m from the barrel, so the robot plays no part unless a test moves it closer.
    PutRobot({-2, 0, 0});
    barrel = Make<Barrel>(R"({ "name": "Barrel", "layer": "Barrels", "position": [10, 0, 0], "components": [
        { "type": "Rigidbody", "fields": { "Mass": 1 } },
        { "type": "BoxCollider", "fields": { "Size": [0.8, 1.2, 0.8], "Center": [0, 0.6, 0] } },
        { "type": "Barrel", "fields": { "_shatterTemplate": "Prefabs/Level/BarrelDebris" } } ] })");
    Frame();
  }
  Barrel* barrel = nullptr;
};

TEST_F(BarrelTest, APushOf1Point4LeavesItStandingAnd1Point5LightsItOnce) {
  // The two pushes bracket the lighting threshold, and the second goes along another axis to show
  // that strength counts, not direction.
  barrel->Knockback(pb::Vector3(1.4f, 0, 0));
  EXPECT_FALSE(barrel->IsIgnited());
  barrel->Knockback(pb::Vector3(0, 0, 1.5f));
  EXPECT_TRUE(barrel->IsIgnited());
  Seconds(1);
  barrel->Knockback(pb::Vector3(0, 0, 30));  // burning: no new push, no new burn
  const float z = barrel->GetTransform().GetPosition().z;
  // 1.9 s after lighting it still burns, and at 2.1 s it is gone, so the burn lasts about 2 s. Had
  // the second push restarted it, the barrel would have lasted until 3 s.
  Seconds(0.9f);
  EXPECT_TRUE(barrel->IsIgnited());
  // A push of 30 would carry the barrel well beyond 2 m in this time, so the small distance shows
  // that it was ignored.
  EXPECT_LT(barrel->GetTransform().GetPosition().z - z, 2.0f);
  pb::Handle<Barrel> handle(barrel);
  Seconds(0.2f);
  EXPECT_FALSE(handle);
}

TEST_F(BarrelTest, TheBlastFallsFrom400At0To325At3MetresAndSparesCoverAndTheRobot) {
  // The barrel stands still until lit: its blast is measured from where it stands.
  FakeEnemy* centre = MakeEnemyBody(*engine, {10, 0, 0}, 2);
  FakeEnemy* three = MakeEnemyBody(*engine, {13, 0, 0});
  FakeEnemy* behind = MakeEnemyBody(*engine, {10, 0, -3});
  Build(pb::Json::parse(R"([ { "name": "Cover", "layer": "Covers", "position": [10, 1, -1.5],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [3, 2, 0.4] } } ] } ])"));
  PutRobot({10, 0, 2});
  Frame();
  barrel->Explode();
  ASSERT_EQ(centre->Hits.size(), 1u);
  EXPECT_FLOAT_EQ(centre->Hits[0].Damage, 400);
  EXPECT_EQ(centre->Hits[0].Source, planetbot::HazardSource::Barrel);
  EXPECT_FLOAT_EQ(pb::Vec3::Magnitude(centre->Hits[0].Knockback), 0);  // no direction at the centre
  ASSERT_EQ(three->Hits.size(), 1u);
  // 3 m from the centre costs 75 of the 400 damage, and the knockback drops from 2 to 1.5.
  EXPECT_FLOAT_EQ(three->Hits[0].Damage, 325);
  EXPECT_NEAR(three->Hits[0].Knockback.x, 1.5f, 1e-4f);
  // Also 3 m away, but the cover at z -1.5 stands in between, so distance can't be the reason it
  // was spared.
  EXPECT_TRUE(behind->Hits.empty());
  EXPECT_EQ(Lost(), 0);
  Frame();
  EXPECT_TRUE(scene->FindObject("BarrelDebris"));
}

TEST_F(BarrelTest, TheKnockbackAtTheCentreIs2) {
  // One millimetre off centre gives the knockback a direction while the distance hardly weakens
  // it. The damage lost at that distance stays far below the 0.1 tolerance.
  FakeEnemy* near = MakeEnemyBody(*engine, {10.001f, 0, 0});
  Frame();
  barrel->Explode();
  ASSERT_EQ(near->Hits.size(), 1u);
  EXPECT_NEAR(near->Hits[0].Damage, 400, 0.1f);
  EXPECT_NEAR(near->Hits[0].Knockback.x, 2, 1e-3f);
}

// ---- bomb ----

TEST_F(HazardTest, MovingInTheSecondQuarterLosesOnlyThatQuarter) {
  Make<planetbot::WorldSpaceUI>(R"({ "name": "Markers", "components": [ { "type": "WorldSpaceUI" } ] })");
  // Defusing for 8 s in four parts makes each part 2 s long, and the waits below are built on
  // that.
  auto* bomb = Make<Bomb>(R"({ "name": "Bomb", "position": [0, 0, 0], "components": [
      { "type": "BoxCollider", "fields": { "Size": [3, 2, 3], "IsTrigger": true } },
      { "type": "Bomb", "fields": { "_defuseDuration": 8 } } ] })");
  Frame();
  auto* ring = dynamic_cast<planetbot::WorldBombUI*>(bomb->Ring());
  ASSERT_TRUE(ring);
  int partEvents = 0, defused = 0;
  auto a = planetbot::WorldBombUI::OnDefusePart.Subscribe([&] { ++partEvents; });
  auto b = planetbot::WorldBombUI::OnDefuseBomb.Subscribe([&] { ++defused; });
  // The contact is delivered by hand, so the defusing starts at a known moment.
  bomb->OnTriggerEnter(*controller);
  Seconds(3);  // one part and half of the second
  EXPECT_EQ(ring->CompletedParts(), 1);
  EXPECT_NEAR(ring->PartProgress(), 0.5f, 0.02f);
  EXPECT_EQ(partEvents, 1);
  // A single frame of movement is enough to empty the running part. The finished one must survive
  // it.
  planetbot::MoveStick::Set(pb::Vector3(1, 0, 0));
  Frame();
  planetbot::MoveStick::Release();
  EXPECT_EQ(ring->CompletedParts(), 1);
  EXPECT_EQ(ring->PartProgress(), 0);
  // Three parts of 2 s remain, so 6 s are needed: not done at 5.9 s, done at 6.1 s.
  Seconds(5.9f);
  EXPECT_FALSE(bomb->Defused());
  Seconds(0.2f);
  EXPECT_TRUE(bomb->Defused());
  // Four parts give three part events, because completing the last one raises OnDefuseBomb
  // instead.
  EXPECT_EQ(partEvents, 3);
  EXPECT_EQ(defused, 1);
  Frame();
  EXPECT_FALSE(bomb->GetGameObject().GetComponent<pb::BoxCollider>());
  // Never defused, a bomb does nothing by itself; gone, it takes its ring along.
  pb::Handle<planetbot::WorldBombUI> handle(ring);
  // Destroying the bomb must take the ring with it, although the ring is reached through a
  // component of its own. The handle shows whether it has gone.
  bomb->GetGameObject().Destroy();
  Frame();
  EXPECT_FALSE(handle);
}

// ---- pistons ----

TEST_F(HazardTest, PistonsCycleAndTheirFeedbackPlaysOnlyWithin9Metres) {
  auto* pistons = Make<PistonSet>(R"({ "name": "Pistons", "position": [8, 0, 0], "components": [
      { "type": "PistonSet", "fields": { "_pistons": "moving", "_killCollider": "kill" } } ],
    "children": [ { "id": "moving", "name": "Moving", "children": [
        { "id": "kill", "name": "Kill", "tag": "Piston", "components": [ { "type": "BoxCollider" } ] } ] } ] })");
  auto* kill = scene->FindObject("Pistons")->GetChild(0)->GetChild(0)->GetComponent<pb::BoxCollider>();
  auto& moving = scene->FindObject("Pistons")->GetChild(0)->GetTransform();
  // 5 ms steps, because the effect is checked on both sides of a gap of just 10 ms.
  const float dt = 1.0f / 200;
  Frame(dt);
  EXPECT_TRUE(pistons->Playing());
  EXPECT_TRUE(kill->IsTrigger);  // closing
  Seconds(0.17f, dt);
  EXPECT_EQ(Plays("PistonsFx"), 0);
  // Brings the time since the start to 0.185 s, just past the moment in the closing stroke when
  // the effect plays.
  Seconds(0.01f, dt);
  EXPECT_EQ(Plays("PistonsFx"), 1);  // the robot stands 8 m away
  Seconds(0.35f, dt);
  EXPECT_FALSE(kill->IsTrigger);  // opening: solid
  EXPECT_NEAR(moving.GetLocalPosition().x, 0, 0.1f);
  // Now about 3.285 s in: the second close has begun at 3.25 s, but its effect is not due yet, so
  // the count is still 1.
  Seconds(1 + 1.75f, dt);
  EXPECT_TRUE(kill->IsTrigger);  // the next close, 3.25 s after the first
  EXPECT_EQ(Plays("PistonsFx"), 1);
  // Has to happen before the second effect is due. The 0.3 s that follow run past that moment, and
  // distance alone keeps it silent.
  PutRobot({-4, 0, 0});  // 12 m away
  Seconds(0.3f, dt);
  EXPECT_EQ(Plays("PistonsFx"), 1);
}

// ---- the robot meets the level's killers and burners ----

TEST_F(HazardTest, TheRobotIsCaughtByPistonsAndPropellersAndBurnedOnALitPlatform) {
  Build(pb::Json::parse(R"([
    { "name": "Propeller", "position": [10, 0, 10], "components": [ { "type": "Propeller", "fields": { "_model": "blade" } } ],
      "children": [ { "id": "blade", "name": "Blade", "tag": "Propeller",
                      "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true } } ] } ] },
    { "name": "Fire", "tag": "FirePlatform", "position": [-10, 0, 10], "components": [
        { "type": "BoxCollider", "fields": { "IsTrigger": true } },
        { "type": "FirePlatform" }, { "type": "FirePlatformBlink" } ] } ])"));
  Frame();
  // The contacts as the physics world delivers them to the robot's components.
  pb::Component& contacts = *robot;
  auto* fire = scene->FindObject("Fire")->GetComponent<pb::BoxCollider>();
  contacts.OnTriggerEnter(*fire);
  auto* platform = scene->FindObject("Fire")->GetComponent<FirePlatform>();
  EXPECT_FALSE(platform->FireActive());
  // The platform is still cool, so standing on it for as long as the burn check below costs
  // nothing.
  Seconds(0.6f);
  EXPECT_EQ(Lost(), 0);
  while (!platform->FireActive()) Frame();
  Seconds(0.6f);
  // 0.6 s on the lit platform takes 5% of the 400 hit points, 20, exactly once.
  EXPECT_FLOAT_EQ(Lost(), 0.05f * 400);
  // The robot has to leave the platform here, because the 16 s of propeller checks below would
  // otherwise go on burning it.
  contacts.OnTriggerExit(*fire);

  auto* blade = scene->FindObject("Propeller")->GetChild(0);
  const pb::Quaternion start = blade->GetTransform().GetLocalRotation();
  Seconds(4);
  // 60 degrees in 4 s is 15 degrees a second, so the full 16 s should come to 240.
  EXPECT_NEAR(pb::Quat::Angle(start, blade->GetTransform().GetLocalRotation()), 60, 1);
  Seconds(12);  // past the half turn, still turning the same way
  // The angle between two rotations never exceeds 180 degrees and would hide the direction of
  // turning. The Euler angles of the relative rotation tell 240 from 120 the other way.
  const pb::Quaternion turned = pb::Quat::Inverse(start) * blade->GetTransform().GetLocalRotation();
  EXPECT_NEAR(pb::Vec3::Distance(pb::Quat::EulerAngles(turned), pb::Vector3(0, 0, 240)), 0, 1.5f);

  EXPECT_FALSE(robot->Dead());
  contacts.OnTriggerEnter(*blade->GetComponent<pb::BoxCollider>());
  EXPECT_TRUE(robot->Dead());  // no respawn point reached: the catch is fatal
}

TEST_F(HazardTest, TheShippedPistonsAndPropellerCatchARobotInTheirWay) {
  struct Case {
    const char* Template;
    pb::Vector3 At;
    float Within;
  };
  for (Case c :
       {Case{"Prefabs/Level/Pistons", {1, 0, 0}, 0.6f}, Case{"Prefabs/Level/Propeller", {0, 0, 0}, 4.5f}}) {
    SCOPED_TRACE(c.Template);
    // Rebuilds the fixture by hand between cases, since the first case leaves the robot dead.
    TearDown();
    SetUp();
    engine->Instantiate(pb::Prefab{c.Template}, c.At, pb::Quat::Identity);
    Frame();
    EXPECT_FALSE(robot->Dead());
    // Stops as soon as the robot is caught. Within is the longest wait allowed, and it is shorter
    // for the pistons than for the slowly turning propeller.
    for (float t = 0; t < c.Within && !robot->Dead(); t += 1.0f / 60) Frame();
    EXPECT_TRUE(robot->Dead());
    EXPECT_EQ(robot->LastDamageSource(), planetbot::PlayerDamageSource::Obstacle);
  }
}

TEST_F(HazardTest, AFirePlatformWarnsOnce0Point2SecondsBeforeItBurnsFor2Seconds) {
  Build(pb::Json::parse(R"([ { "name": "Fire", "tag": "FirePlatform", "components": [
      { "type": "FirePlatform" }, { "type": "FirePlatformBlink", "fields": { "_onObjects": ["flame"], "_offObjects": ["cold"] } } ],
    "children": [ { "id": "flame", "name": "Flame" }, { "id": "cold", "name": "Cold" } ] } ])"));
  auto* platform = scene->FindObject("Fire")->GetComponent<FirePlatform>();
  auto* flame = scene->FindObject("Fire")->GetChild(0);
  const float dt = 1.0f / 200;
  struct Change {
    float At;
    bool Shown;
  };
  std::vector<Change> changes;
  std::vector<float> fireToggles;
  bool shown = flame->ActiveSelf();
  bool burning = false;
  // t starts at one step so that it names the time reached after the frame, which is the time
  // recorded for a change.
  for (float t = dt; t < 6.1f; t += dt) {
    Frame(dt);
    // The assignment inside the braces stores the new state in the record and in shown at once, so
    // the next frame compares against it.
    if (flame->ActiveSelf() != shown) changes.push_back({t, shown = flame->ActiveSelf()});
    if (platform->FireActive() != burning) {
      burning = platform->FireActive();
      fireToggles.push_back(t);
    }
  }
  ASSERT_EQ(fireToggles.size(), 3u);
  // The toggles are on at 2 s, off at 4 s and on again at 6 s: 2 s cool, then 2 s burning.
  EXPECT_NEAR(fireToggles[0], 2, 0.02f);
  EXPECT_NEAR(fireToggles[1], 4, 0.02f);
  EXPECT_NEAR(fireToggles[2], 6, 0.02f);
  // One warning per cool phase (off, on, off, on over 0.2 s), ending with the flame shown.
  ASSERT_EQ(changes.size(), 8u);
  EXPECT_NEAR(changes[0].At, 1.8f, 0.02f);
  // Each warning makes four changes, so index 4 opens the second one, 0.2 s before the burn at 6
  // s. Eight changes in total also means that the flame object doesn't change when the fire goes
  // out at 4 s.
  EXPECT_NEAR(changes[4].At, 5.8f, 0.02f);
  EXPECT_TRUE(changes[3].Shown);
}

// ---- fence ----

TEST_F(HazardTest, AFenceClosesAtPlayAndFlickersOpen) {
  auto* fence = Make<planetbot::Fence>(R"({ "name": "Fence", "components": [ { "type": "Fence", "fields": {
      "_modelOn": "closed", "_modelOff": "open" } } ],
    "children": [ { "id": "closed", "name": "Closed" }, { "id": "open", "name": "Open" } ] })");
  auto* closed = scene->FindObject("Fence")->GetChild(0);
  StartPlay();
  EXPECT_TRUE(closed->ActiveSelf());
  int opened = 0;
  // Added after play has started, so the count covers the Open call and not the closing at the
  // start.
  fence->OnOpen.AddListener([&] { ++opened; });
  fence->Open();
  // Both effects of Open are checked before a frame passes: the closed model is hidden and the
  // event raised immediately.
  EXPECT_FALSE(closed->ActiveSelf());
  EXPECT_EQ(opened, 1);
  // Seeded with the hidden state that Open has just left, so the list holds that state followed by
  // each change.
  std::vector<bool> shown{false};
  const float dt = 1.0f / 200;
  // Small steps keep a short flicker from falling between two frames. The closed model shows twice
  // more and ends hidden, leaving the fence open.
  for (float t = 0; t < 0.5f; t += dt) {
    Frame(dt);
    if (closed->ActiveSelf() != shown.back()) shown.push_back(closed->ActiveSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false}));
}

}  // namespace
}  // namespace leveltest
