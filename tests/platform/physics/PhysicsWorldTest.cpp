/*
 * Runs the physics world in fixed steps and checks the callbacks it sends and the motion it gives
 * to bodies. Trigger tests move a kinematic box in and out of a static trigger and read a
 * ContactLog on either side. A step follows a change of position before its callbacks are checked,
 * whereas switching a collider or its object off must send the exit without one. Body tests cover
 * gravity, forces and kinematic pushing, and the last ones cover settings, child shapes and scenes
 * built from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneReader.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace pb;
using pbtest::ContactLog;

namespace {

// The zone spans -1 to 1 on x and the mover starts at 4.5 to 5.5, so the step at the end of SetUp
// leaves both logs empty.
struct TriggerTest : pbtest::PhysicsFixture {
  // A kinematic mover that walks into a static trigger volume.
  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* moverLog = nullptr;

  void SetUp() override {
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zoneLog = zone->AddComponent<ContactLog>();
    mover = Box("Mover", {5, 0, 0}, {1, 1, 1});
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    moverLog = mover->AddComponent<ContactLog>();
    Steps(1);
  }
  // Puts the mover at x 0 to 1, inside the zone, and runs the one step that reports the overlap.
  void MoveIn() {
    mover->GetTransform().SetPosition({0.5f, 0, 0});
    Steps(1);
  }
};

TEST_F(TriggerTest, KinematicBodyEnteringAndLeavingAStaticTriggerReportsToBothObjects) {
  MoveIn();
  EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover"}));
  EXPECT_EQ(moverLog->Lines, (std::vector<std::string>{"enter Zone"}));
  Steps(3);  // staying inside says nothing more
  EXPECT_EQ(zoneLog->Lines.size(), 1u);
  mover->GetTransform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover", "exit Mover"}));
  EXPECT_EQ(moverLog->Lines, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

TEST_F(TriggerTest, DisablingOrDestroyingAColliderInsideSendsItsExit) {
  struct Case {
    const char* name;
    // Takes the fixture rather than a captured pointer, because the loop below replaces the mover
    // for every case.
    std::function<void(TriggerTest&)> remove;
  };
  std::vector<Case> cases = {
      {"collider disabled", [](TriggerTest& t) { t.mover->GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"object deactivated", [](TriggerTest& t) { t.mover->SetActive(false); }},
      {"object destroyed",
       [](TriggerTest& t) {
         t.mover->Destroy();
         // A step of zero length runs the end of the frame without advancing the simulation.
         t.engine.Step(0);  // destruction happens at the end of the frame
       }},
      {"trigger disabled", [](TriggerTest& t) { t.zone->GetComponent<BoxCollider>()->SetEnabled(false); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh mover that starts inside the zone. The fixture's first mover stays
    // outside at x 5, and those of earlier cases are disabled, inactive or destroyed, so they add
    // nothing to the log.
    mover = Box("Mover", {0.5f, 0, 0}, {1, 1, 1});
    mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
    moverLog = mover->AddComponent<ContactLog>();
    // The zone is switched on again for each case, so that the case which disables it may stand
    // anywhere in the list.
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    zoneLog->Lines.clear();
    Steps(1);
    ASSERT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover"}));
    c.remove(*this);
    // Checked before any further fixed step: the exit has to be sent by the removal itself.
    EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover", "exit Mover"}));
    Steps(2);
    EXPECT_EQ(zoneLog->Lines.size(), 2u) << "no second exit later";
  }
}

TEST_F(TriggerTest, ReEnablingInsideEntersAgain) {
  MoveIn();
  auto* box = mover->GetComponent<BoxCollider>();
  box->SetEnabled(false);
  // No step lies between off and on. The exit is sent when the collider goes off, and the new
  // enter comes with the next step even though the mover has not moved.
  box->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover", "exit Mover", "enter Mover"}));
}

TEST_F(TriggerTest, SwitchingTheTriggerToSolidAtRunTimeEndsTheOverlap) {
  MoveIn();
  // The flag is a plain field, so assigning it notifies nobody; the world has to notice the change
  // during the next step.
  zone->GetComponent<BoxCollider>()->IsTrigger = false;
  Steps(1);
  // Just the line after the enter is pinned down, whatever the now solid pair may log later.
  ASSERT_GE(zoneLog->Lines.size(), 2u);
  EXPECT_EQ(zoneLog->Lines[1], "exit Mover");
}

TEST_F(TriggerTest, TwoTriggersReportWhenOneOfThemMoves) {
  mover->GetComponent<BoxCollider>()->IsTrigger = true;
  MoveIn();
  EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover"}));
  EXPECT_EQ(moverLog->Lines, (std::vector<std::string>{"enter Zone"}));
}

TEST_F(TriggerTest, PlainCollidersRestingInATriggerNeverCount) {
  // The rock overlaps the zone completely but has no Rigidbody. Two static colliders must not
  // report each other, or scenery standing in a trigger would set it off.
  auto* rock = Box("Rock", {0, 0, 0}, {1, 1, 1});
  auto* rockLog = rock->AddComponent<ContactLog>();
  Steps(3);
  EXPECT_TRUE(zoneLog->Lines.empty());
  EXPECT_TRUE(rockLog->Lines.empty());
}

TEST_F(TriggerTest, DestroyingAndCreatingObjectsInsideTheCallbackIsAllowed) {
  struct Spawner : Component {
    Engine* engine = nullptr;
    void OnTriggerEnter(Collider& other) override {
      // Destruction waits until the end of the frame, so the mover is still valid for the rest of
      // this callback. The single step in MoveIn includes that end, which is why the exit is
      // already logged and the mover gone when the checks run.
      Object::Destroy(&other.GetGameObject());
      engine->CreateGameObject("Spawned")->AddComponent<BoxCollider>();
    }
  };
  zone->AddComponent<Spawner>()->engine = &engine;
  MoveIn();
  EXPECT_NE(engine.Find("Spawned"), nullptr);
  EXPECT_EQ(engine.Find("Mover"), nullptr);
  EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover", "exit Mover"}));
}

TEST_F(TriggerTest, TheCollisionMatrixKeepsIgnoredLayersApart) {
  auto& world = PhysicsWorld::Get();
  mover->SetLayer(LayerMask::NameToLayer("Enemies"));
  zone->SetLayer(LayerMask::NameToLayer("Barrels"));
  world.IgnoreLayerCollision(LayerMask::NameToLayer("Enemies"), LayerMask::NameToLayer("Barrels"));
  MoveIn();
  EXPECT_TRUE(zoneLog->Lines.empty());
  // Passing false lifts the ban. The mover is already inside and does not move again, so the enter
  // must come from the changed matrix alone.
  world.IgnoreLayerCollision(LayerMask::NameToLayer("Enemies"), LayerMask::NameToLayer("Barrels"), false);
  Steps(1);
  EXPECT_EQ(zoneLog->Lines, (std::vector<std::string>{"enter Mover"}));
}

TEST_F(TriggerTest, MovingAParentMovesItsStaticChildColliders) {
  auto* root = engine.CreateGameObject("Section");
  auto* wall = Box("Wall", {20, 0, 0}, {1, 1, 1}, true);
  wall->SetParent(root);
  auto* wallLog = wall->AddComponent<ContactLog>();
  Steps(1);
  // The wall has no body of its own and is moved only through its parent: 20 - 14.5 = 5.5. It then
  // spans 5 to 6 and overlaps the resting mover, which spans 4.5 to 5.5.
  root->GetTransform().SetPosition({-14.5f, 0, 0});  // the wall now sits on the mover at x 5.5
  Steps(1);
  EXPECT_EQ(wallLog->Lines, (std::vector<std::string>{"enter Mover"}));
}

struct BodyTest : pbtest::PhysicsFixture {};

TEST_F(BodyTest, ADynamicBodyFallsLandsAndReportsOneCollisionEnterToBoth) {
  auto* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* ball = engine.CreateGameObject("Ball");
  ball->GetTransform().SetPosition({0, 3, 0});
  ball->AddComponent<SphereCollider>()->Radius = 0.5f;
  auto* body = ball->AddComponent<Rigidbody>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(5);
  EXPECT_LT(body->GetVelocity().y, -0.5f);
  EXPECT_LT(ball->GetTransform().GetPosition().y, 3.0f);
  // The ball's centre comes to rest one radius above the ground's top at y 0. Contact then lasts
  // for many steps but must be logged just once on each side.
  Steps(150);
  EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.5f, 0.05f);
  EXPECT_EQ(groundLog->Lines, (std::vector<std::string>{"hit Ball"}));
  EXPECT_EQ(ballLog->Lines, (std::vector<std::string>{"hit Ground"}));
  // A body left at rest long enough falls asleep, and WakeUp must show at once, without a step.
  Steps(200);
  EXPECT_TRUE(body->IsSleeping());
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
}

TEST_F(BodyTest, GravityOffAndKinematicBodiesKeepTheirPlace) {
  auto* floating = Box("Floating", {0, 5, 0}, {1, 1, 1});
  floating->AddComponent<Rigidbody>()->UseGravity = false;
  auto* held = Box("Held", {3, 5, 0}, {1, 1, 1});
  auto* heldBody = held->AddComponent<Rigidbody>();
  heldBody->SetIsKinematic(true);
  Steps(30);
  EXPECT_FLOAT_EQ(floating->GetTransform().GetPosition().y, 5);
  EXPECT_FLOAT_EQ(held->GetTransform().GetPosition().y, 5);
  // Clearing the flag on a body already in the world must hand it back to gravity; a drop of 0.5 m
  // takes about a third of a second.
  heldBody->SetIsKinematic(false);
  Steps(30);
  EXPECT_LT(held->GetTransform().GetPosition().y, 4.5f);
}

TEST_F(BodyTest, ForcesImpulsesAndVelocityChanges) {
  auto* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
  auto* body = crate->AddComponent<Rigidbody>();
  body->UseGravity = false;
  body->Mass = 2;
  Steps(1);
  // An impulse is divided by the mass and shows in the velocity at once: 4 / 2 = 2 m/s.
  body->AddForce({4, 0, 0}, ForceMode::Impulse);  // 4 N s on 2 kg
  EXPECT_NEAR(body->GetVelocity().x, 2, 1e-4);
  // A velocity change ignores the mass, so 1 gives 1 m/s on the 2 kg crate as well.
  body->AddForce({0, 0, 1}, ForceMode::VelocityChange);
  EXPECT_NEAR(body->GetVelocity().z, 1, 1e-4);
  body->SetVelocity({0, 0, 0});
  // A force acts through the next step: 2 N on 2 kg gives 1 m/s^2, which adds the length of the
  // step in seconds to the velocity.
  body->AddForce({2, 0, 0}, ForceMode::Force);  // 1 m/s^2 over one step
  Steps(1);
  EXPECT_NEAR(body->GetVelocity().x, engine.FixedDeltaTime(), 1e-4);
  body->SetVelocity({0, 0, 0});
  body->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(body->GetAngularVelocity().y, 3, 1e-4);
}

TEST_F(BodyTest, ExplosionForceFallsOffWithDistanceAndStopsAtTheRadius) {
  auto make = [&](const char* name, float x) {
    auto* go = Box(name, {x, 0, 0}, {1, 1, 1});
    auto* b = go->AddComponent<Rigidbody>();
    b->UseGravity = false;
    return b;
  };
  Rigidbody* nearBody = make("Near", 1.5f);  // closest face at 1 m
  Rigidbody* farBody = make("Far", 3.5f);    // closest face at 3 m
  Rigidbody* outside = make("Outside", 10);
  Steps(1);
  for (auto* b : {nearBody, farBody, outside})
    b->AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::VelocityChange);
  EXPECT_NEAR(nearBody->GetVelocity().x, 10 * (1 - 1.0f / 4), 1e-3);
  EXPECT_NEAR(farBody->GetVelocity().x, 10 * (1 - 3.0f / 4), 1e-3);
  EXPECT_EQ(outside->GetVelocity(), Vec3::Zero);
}

TEST_F(BodyTest, KinematicMovePositionTakesEffectAtTheFixedStepAndPushesDynamicBodies) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  auto* pusher = Box("Pusher", {-2, 0.5f, 0}, {1, 1, 3});
  auto* pushBody = pusher->AddComponent<Rigidbody>();
  pushBody->SetIsKinematic(true);
  auto* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  crate->AddComponent<Rigidbody>();
  Steps(5);
  pushBody->MovePosition({-1.9f, 0.5f, 0});
  // MovePosition just sets a target; the transform must not change until the step has run.
  EXPECT_FLOAT_EQ(pusher->GetTransform().GetPosition().x, -2);
  Steps(1);
  EXPECT_FLOAT_EQ(pusher->GetTransform().GetPosition().x, -1.9f);
  // Sixty moves of 0.05 m take the pusher from x -1.9 to 1.1. Its front face starts 0.9 m from the
  // crate, meets it after some 18 steps and ends at 1.6, so the crate's centre should end near 2.1
  // or beyond.
  for (int i = 0; i < 60; ++i) {
    pushBody->MovePosition(pusher->GetTransform().GetPosition() + Vector3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_GT(crate->GetTransform().GetPosition().x, 1.0f);
}

}  // namespace

namespace {

TEST(PhysicsSettingsTest, ContentSettingsApplyAndAnUnknownLayerIsReportedAndSkipped) {
  Engine engine;
  auto& world = PhysicsWorld::Get();
  EXPECT_FALSE(world.GetQueriesHitTriggers());
  EXPECT_FLOAT_EQ(world.GetGravity().y, -9.81f);
  PhysicsSettings s;
  s.Gravity = {0, -20, 0};
  s.QueriesHitTriggers = true;
  // The second pair names a layer that does not exist. It must be logged and skipped without
  // stopping the valid pair or the other settings.
  s.IgnoredPairs = {{"Players", "Barrels"}, {"Players", "Nowhere"}};
  LogCapture log;
  world.ApplySettings(s);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
  int players = LayerMask::NameToLayer("Players"), barrels = LayerMask::NameToLayer("Barrels");
  EXPECT_FALSE(world.GetLayerCollision(players, barrels));
  // The matrix is symmetric: a pair ignored in one order is ignored in the other too.
  EXPECT_FALSE(world.GetLayerCollision(barrels, players));
  EXPECT_TRUE(world.GetLayerCollision(players, players));
  EXPECT_TRUE(world.GetQueriesHitTriggers());
  EXPECT_FLOAT_EQ(world.GetGravity().y, -20);
}

}  // namespace

namespace {

struct ChildShapeTest : pbtest::PhysicsFixture {};

TEST_F(ChildShapeTest, ABodyTakesItsShapeFromAChildAndMovesItsOwnObject) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* root = engine.CreateGameObject("Crate");
  root->GetTransform().SetPosition({0, 3, 0});
  auto* body = root->AddComponent<Rigidbody>();
  auto* shell = Box("Shell", {0, 3.5f, 0}, {1, 1, 1});  // half a metre above the root
  Steps(1);                                             // a plain static box so far
  // Parenting turns the static box into the shape of the body above it. Until now the body had no
  // collider, and it is woken afterwards so that it takes up the fall.
  shell->SetParent(root);
  body->WakeUp();
  Steps(200);
  EXPECT_NEAR(shell->GetTransform().GetPosition().y, 0.5f, 0.05f);
  // The body moves the root, not the object that holds the collider. The shell's centre rests at
  // 0.5 and keeps its half metre above the root, which therefore ends at ground level.
  EXPECT_NEAR(root->GetTransform().GetPosition().y, 0.0f, 0.05f);
  EXPECT_EQ(body->PrimaryCollider(), shell->GetComponent<BoxCollider>());
}

}  // namespace

namespace {

TEST(PhysicsSceneTest, CollidersAndBodiesBuiltFromContentTouchAsWritten) {
  Engine engine;
  Json scene = Json::parse(R"({ "objects": [
    { "name": "Zone", "layer": "Covers", "position": [0, 0, 0],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [4, 2, 4], "IsTrigger": true, "Center": [0, 1, 0] } } ] },
    { "name": "Mover", "position": [1.5, 0.5, 0],
      "components": [ { "type": "SphereCollider", "fields": { "Radius": 0.25 } },
                      { "type": "Rigidbody", "fields": { "IsKinematic": true, "Mass": 3 } } ] } ] })");
  auto problems = SceneReader::BuildScene(engine, scene, "test.json", *engine.Scenes().CreateScene("Test"));
  // Stops here on any problem, since the lookups below are dereferenced unchecked. The message
  // reads the first problem only on failure, so an empty list does no harm.
  ASSERT_TRUE(problems.empty()) << problems.front();
  // The log is added after the scene is built but before the first step, so the enter is not
  // missed.
  auto* log = engine.Find("Zone")->AddComponent<ContactLog>();
  auto* body = engine.Find("Mover")->GetComponent<Rigidbody>();
  EXPECT_TRUE(body->GetIsKinematic());
  engine.Step(engine.FixedDeltaTime());
  EXPECT_EQ(log->Lines, (std::vector<std::string>{"enter Mover"}));
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, Physics::AllLayers, QueryTriggerInteraction::Collide));
  // The zone is 2 m high and centred 1 m above its object, so its top is at y 2; without the
  // centre from the content it would be at 1.
  EXPECT_NEAR(hit.Point.y, 2, 1e-3);  // the centre lifts the box
}

}  // namespace
