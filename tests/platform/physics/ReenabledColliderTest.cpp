#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace pb;
using pbtest::ContactLog;

namespace {

// Pooled objects are switched off and on again rather than made anew; the world keeps their
// Bullet objects meanwhile, so what changed while they were off must still be seen.
struct ReenabledColliderTest : pbtest::PhysicsFixture {
  GameObject* zone = nullptr;
  ContactLog* zoneLog = nullptr;

  void SetUp() override {
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true, "Triggers");
    zoneLog = zone->AddComponent<ContactLog>();
  }
  /// A kinematic 1 m box (a pooled shot), with its own log.
  GameObject* Mover(Vector3 at) {
    auto* go = Box("Mover", at, {1, 1, 1});
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<ContactLog>();
    return go;
  }
};

struct OffCase {
  const char* Name;
  Vector3 Start;  // where it is switched off, outside the zone
  std::function<void(GameObject&)> WhileOff;
  bool Enters;
};

TEST_F(ReenabledColliderTest, AColliderBackOnTakesPartWhereItIsNowWithItsCurrentSizeAndLayer) {
  const int triggers = LayerMask::NameToLayer("Triggers");
  const int projectiles = LayerMask::NameToLayer("Projectiles");
  engine.GetSystem<PhysicsWorld>().IgnoreLayerCollision(triggers, projectiles);
  const OffCase cases[] = {
      {"moved into the zone",
       {5, 0, 0},
       [](GameObject& g) {
         g.GetTransform().SetPosition({0.5f, 0, 0});
       },
       true},
      // 1.6 to 2.6 m with its old size, 0.6 to 3.6 m with the new one: the zone ends at 1.
      {"grown where it stands",
       {2.1f, 0, 0},
       [](GameObject& g) {
         g.GetComponent<BoxCollider>()->Size = {3, 3, 3};
       },
       true},
      {"shrunk and moved to the zone's edge",
       {5, 0, 0},
       [](GameObject& g) {
         g.GetComponent<BoxCollider>()->Size = {0.2f, 0.2f, 0.2f};
         g.GetTransform().SetPosition({1.3f, 0, 0});  // its old size would reach 0.8
       },
       false},
      {"moved in on a layer that ignores the zone",
       {5, 0, 0},
       [projectiles](GameObject& g) {
         g.SetLayer(projectiles);
         g.GetTransform().SetPosition({0.5f, 0, 0});
       },
       false},
  };
  const std::pair<const char*, std::function<void(GameObject&, bool)>> switches[] = {
      {"object", [](GameObject& g, bool on) { g.SetActive(on); }},
      {"collider", [](GameObject& g, bool on) { g.GetComponent<BoxCollider>()->SetEnabled(on); }},
  };
  for (const auto& c : cases)
    for (const auto& [what, turn] : switches) {
      SCOPED_TRACE(std::string(c.Name) + ", " + what + " switched");
      GameObject* mover = Mover(c.Start);
      Steps(1);
      turn(*mover, false);
      Steps(1);
      c.WhileOff(*mover);
      Steps(1);
      zoneLog->Lines.clear();
      turn(*mover, true);
      Steps(1);
      EXPECT_EQ(zoneLog->Lines,
                c.Enters ? std::vector<std::string>{"enter Mover"} : std::vector<std::string>{});
      EXPECT_EQ(mover->GetComponent<ContactLog>()->Lines,
                c.Enters ? std::vector<std::string>{"enter Zone"} : std::vector<std::string>{});
      // Off again and destroyed while off: the world lets go of what it kept.
      turn(*mover, false);
      mover->Destroy();
      Steps(1);
    }
}

TEST_F(ReenabledColliderTest, QueriesSeeItOnlyWhileItIsOnAndWhereItIsNow) {
  GameObject* mover = Mover({0, 0, 5});
  mover->SetLayer(LayerMask::NameToLayer("Covers"));
  const uint32_t covers = LayerMask::GetMask({"Covers"});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, covers));
  EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
  mover->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, covers));
  mover->GetTransform().SetPosition({0, 0, 8});
  mover->GetComponent<BoxCollider>()->Size = {3, 3, 3};
  mover->SetActive(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, covers));
  EXPECT_EQ(hit.HitCollider, mover->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.Distance, 6.5f, 1e-3f);
}

TEST_F(ReenabledColliderTest, ADynamicBodyBackOnStartsAtRestFallsAndLandsAgain) {
  auto* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* groundLog = ground->AddComponent<ContactLog>();
  auto* ball = engine.CreateGameObject("Ball");
  ball->GetTransform().SetPosition({0, 6, 0});
  ball->AddComponent<SphereCollider>()->Radius = 0.5f;
  auto* body = ball->AddComponent<Rigidbody>();
  Steps(20);
  ASSERT_LT(body->GetVelocity().y, -1.0f);
  ball->SetActive(false);
  ball->GetTransform().SetPosition({2, 3, 0});
  ball->SetActive(true);
  EXPECT_EQ(body->GetVelocity(), Vec3::Zero);
  Steps(150);
  EXPECT_NEAR(ball->GetTransform().GetPosition().x, 2, 1e-3f);
  EXPECT_NEAR(ball->GetTransform().GetPosition().y, 0.5f, 0.05f);
  EXPECT_EQ(groundLog->Lines, (std::vector<std::string>{"hit Ball"}));
}

TEST_F(ReenabledColliderTest, GroundSwitchedOffLetsABodyFallThroughItsPlaceAndHoldsAgainOnceBack) {
  auto* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  Box("Shelf", {0, -3.5f, 0}, {20, 1, 20});
  auto ball = [&](const char* name, Vector3 at) {
    auto* go = engine.CreateGameObject(name);
    go->GetTransform().SetPosition(at);
    go->AddComponent<SphereCollider>()->Radius = 0.5f;
    go->AddComponent<Rigidbody>();
    return go;
  };
  auto* first = ball("First", {0, 0.5f, 0});
  Steps(10);
  ASSERT_NEAR(first->GetTransform().GetPosition().y, 0.5f, 0.05f);
  // Off under the resting ball, back once the ball is clear below it.
  ground->SetActive(false);
  for (int i = 0; i < 200 && first->GetTransform().GetPosition().y > -2; ++i) Steps(1);
  ground->SetActive(true);
  auto* second = ball("Second", {5, 2, 0});
  Steps(100);
  EXPECT_NEAR(first->GetTransform().GetPosition().y, -2.5f, 0.05f);  // on the shelf
  EXPECT_NEAR(second->GetTransform().GetPosition().y, 0.5f, 0.05f);  // on the ground
}

TEST_F(ReenabledColliderTest, ABodyMadeKinematicOrDynamicWhileOffMovesAsItsKindOnceBack) {
  struct KindCase {
    const char* Name;
    bool KinematicBefore;
    bool KinematicAfter;
  };
  const KindCase cases[] = {
      {"kinematic made dynamic", true, false},
      {"dynamic made kinematic", false, true},
      {"kinematic kept", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A body starts out dynamic: the first kind is set while the object is off, so that its
    // body enters the world as that kind.
    auto* crate = Box("Crate", {0, 5, 0}, {1, 1, 1});
    crate->SetActive(false);
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetIsKinematic(c.KinematicBefore);
    crate->SetActive(true);
    Steps(2);
    crate->SetActive(false);
    body->SetIsKinematic(c.KinematicAfter);
    crate->GetTransform().SetPosition({0, 5, 0});
    Steps(2);
    crate->SetActive(true);
    Steps(30);
    if (c.KinematicAfter)
      EXPECT_FLOAT_EQ(crate->GetTransform().GetPosition().y, 5);
    else
      EXPECT_LT(crate->GetTransform().GetPosition().y, 4.5f);
    crate->Destroy();
    Steps(1);
  }
}

}  // namespace
