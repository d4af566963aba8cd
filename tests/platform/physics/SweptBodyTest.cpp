#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace pb;
using pbtest::ContactLog;

namespace {

// A small kinematic trigger (a shot) moved 0.5 m a fixed step towards +z.
struct SweptBodyTest : pbtest::PhysicsFixture {
  GameObject* shot = nullptr;
  Rigidbody* body = nullptr;
  ContactLog* log = nullptr;

  void MakeShot(bool sweep, const char* layer = nullptr) {
    shot = engine.CreateGameObject("Shot");
    if (layer) shot->SetLayer(LayerMask::NameToLayer(layer));
    auto* sphere = shot->AddComponent<SphereCollider>();
    sphere->Radius = 0.05f;
    sphere->IsTrigger = true;
    body = shot->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SweepMoves = sweep;
    log = shot->AddComponent<ContactLog>();
  }
  /// Moves until something is entered (the shot then holds still) or `steps` are over.
  void Fly(int steps) {
    for (int i = 0; i < steps && log->Lines.empty(); ++i) {
      body->MovePosition(shot->GetTransform().GetPosition() + Vector3(0, 0, 0.5f));
      Steps(1);
    }
  }
};

struct Target {
  const char* Name;
  bool Capsule;
  float Z;          // centre on the path
  float Thickness;  // along the path
};

class SweptBodyCases : public SweptBodyTest, public ::testing::WithParamInterface<Target> {};

TEST_P(SweptBodyCases, AFastShotStopsAtThinCoversAndCapsulesItWouldOtherwiseStepOver) {
  const Target& t = GetParam();
  // Placed between two of the unswept shot's stops: z = 0.2 + 0.5 n.
  auto make = [&] {
    if (t.Capsule) {
      auto* go = engine.CreateGameObject(t.Name);
      go->GetTransform().SetPosition({0.52f, 0, t.Z});  // the path grazes its side
      auto* c = go->AddComponent<CapsuleCollider>();
      c->Radius = 0.5f;
      c->Height = 2;
    } else {
      Box(t.Name, {0, 0, t.Z}, {2, 2, t.Thickness});
    }
  };
  make();
  MakeShot(false);
  shot->GetTransform().SetPosition({0, 0, 0.2f});
  Fly(8);
  EXPECT_TRUE(log->Lines.empty()) << "the unswept shot should step over " << t.Name;

  shot->Destroy();
  Steps(1);
  MakeShot(true);
  shot->GetTransform().SetPosition({0, 0, 0.2f});
  Fly(8);
  EXPECT_EQ(log->Lines, (std::vector<std::string>{std::string("enter ") + t.Name}));
  // It stops in the face it met, not beyond it.
  float near = t.Capsule ? t.Z - 0.18f : t.Z - t.Thickness / 2;
  EXPECT_LT(shot->GetTransform().GetPosition().z, near + 0.1f);

  // Back from its pool (switched off, put at the start, switched on) it stops the same way.
  shot->SetActive(false);
  shot->GetTransform().SetPosition({0, 0, 0.2f});
  shot->SetActive(true);
  log->Lines.clear();
  Fly(8);
  EXPECT_EQ(log->Lines, (std::vector<std::string>{std::string("enter ") + t.Name}));
  EXPECT_LT(shot->GetTransform().GetPosition().z, near + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Targets, SweptBodyCases,
                         ::testing::Values(Target{"ThinCover", false, 1.45f, 0.1f},
                                           Target{"Wall", false, 2.45f, 0.3f},
                                           Target{"Capsule", true, 2.45f, 1.0f}));

TEST_F(SweptBodyTest, TriggersIgnoredLayersAndWhatItAlreadyTouchesDoNotStopIt) {
  Box("Zone", {0, 0, 1.45f}, {2, 2, 0.1f}, true);
  Box("Player", {0, 0, 2.45f}, {2, 2, 0.1f}, false, "Players");
  engine.GetSystem<PhysicsWorld>().IgnoreLayerCollision(LayerMask::NameToLayer("Projectiles"),
                                                        LayerMask::NameToLayer("Players"));
  Box("Enemy", {0, 0, 0.2f}, {2, 2, 0.4f});
  MakeShot(true, "Projectiles");
  shot->GetTransform().SetPosition({0, 0, 0.2f});  // inside the enemy it just hit
  Steps(1);
  log->Lines.clear();
  for (int i = 0; i < 8; ++i) {
    body->MovePosition(shot->GetTransform().GetPosition() + Vector3(0, 0, 0.5f));
    Steps(1);
  }
  EXPECT_NEAR(shot->GetTransform().GetPosition().z, 4.2f, 1e-4f);
  for (const auto& line : log->Lines) EXPECT_NE(line, "enter Player");
}

}  // namespace
