/*
 * Sends rays, lines, swept spheres and overlap spheres at a row of boxes along z and checks which
 * collider answers, and how far away. The fixture puts a trigger zone at z 2, a cover at 5 and a
 * barrel at 10, each 1 m deep, so a ray from the origin meets their near faces at 1.5, 4.5 and
 * 9.5. No test steps the engine, so the queries must work from the objects' state at the moment of
 * the call. Two further tests cover mesh data and the component registry.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using namespace pb;

namespace {

struct QueryTest : pbtest::PhysicsFixture {
  GameObject* cover = nullptr;
  GameObject* barrel = nullptr;
  GameObject* zone = nullptr;
  void SetUp() override {
    cover = Box("Cover", {0, 0, 5}, {2, 2, 1}, false, "Covers");
    barrel = Box("Barrel", {0, 0, 10}, {2, 2, 1}, false, "Barrels");
    // The zone shares the cover's layer, so a mask cannot tell the two apart; the trigger setting
    // alone decides whether the zone is hit.
    zone = Box("Zone", {0, 0, 2}, {2, 2, 1}, true, "Covers");
  }
};

TEST_F(QueryTest, RaycastReportsTheClosestColliderOnTheMaskWithPointNormalAndDistance) {
  struct Case {
    uint32_t mask;
    const char* expected;  // null: no hit
    float distance;
  };
  const Case cases[] = {
      {Physics::AllLayers, "Cover", 4.5f},
      {LayerMask::GetMask({"Covers"}), "Cover", 4.5f},
      {LayerMask::GetMask({"Barrels"}), "Barrel", 9.5f},
      {LayerMask::GetMask({"Ground", "Enemies"}), nullptr, 0},
  };
  for (auto& c : cases) {
    RaycastHit hit;
    bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask);
    ASSERT_EQ(any, c.expected != nullptr);
    if (!any) continue;
    EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), c.expected);
    EXPECT_NEAR(hit.Distance, c.distance, 1e-3);
    // The ray starts at the origin and runs along z, so the z of the hit point equals the
    // distance.
    EXPECT_NEAR(hit.Point.z, c.distance, 1e-3);
    EXPECT_NEAR(hit.Normal.z, -1, 1e-3);
  }
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));  // too short
}

TEST_F(QueryTest, TriggersAreSeenOnlyWhenAskedOrWhenTheWorldSwitchIsOn) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Cover");
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Zone");
  // The world switch changes what a query without an explicit trigger setting does. An explicit
  // Ignore still wins over it, as the last query shows.
  PhysicsWorld::Get().SetQueriesHitTriggers(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Zone");
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Cover");
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheyAreNowAndSkipDisabledOnes) {
  cover->GetTransform().SetPosition({10, 0, 5});  // moved out of the way without a step
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Barrel");
  // With the cover moved aside and the barrel disabled, just the trigger zone is left on the ray,
  // and it does not count by default.
  barrel->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, LinecastStopsAtItsEnd) {
  auto covers = LayerMask::GetMask({"Covers"});
  // The line ends half a metre short of the cover at 4.5. It does cross the zone, which is on the
  // same layer but is a trigger.
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, covers));
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, covers));
  EXPECT_FALSE(Physics::Linecast({0, 5, 0}, {0, 5, 20}, covers));  // passes over the cover
  RaycastHit hit;
  // Running backwards from z 20, the line meets the barrel before the cover, so the order of the
  // two ends matters.
  ASSERT_TRUE(Physics::Linecast({0, 0, 20}, {0, 0, 0}, hit));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Barrel");
}

TEST_F(QueryTest, OverlapSphereReturnsCollidersInCreationOrderWhateverTheirPlace) {
  std::vector<GameObject*> made;
  // Created far to near so that the order of creation differs from the order of distance.
  for (int i = 0; i < 5; ++i)
    made.push_back(Box("E" + std::to_string(i), {20.0f - i, 0, 20}, {0.5f, 0.5f, 0.5f}, false, "Enemies"));
  made[2]->GetTransform().SetPosition({16, 0, 20});  // moves last in space, stays third in order
  // The sphere reaches from x 13 to 21 and so takes in all five boxes, which now stand at x 20,
  // 19, 16, 17 and 16.
  auto found = Physics::OverlapSphere({17, 0, 20}, 4, LayerMask::GetMask({"Enemies"}));
  ASSERT_EQ(found.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(&found[i]->GetGameObject(), made[i]);
  EXPECT_TRUE(Physics::OverlapSphere({17, 0, 20}, 4, LayerMask::GetMask({"Players"})).empty());
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.1f).size(), 0u);  // only the trigger is there
  EXPECT_EQ(
      Physics::OverlapSphere({0, 0, 2}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Collide).size(),
      1u);
  EXPECT_THROW(Physics::OverlapSphere({0, 0, 0}, -1), ArgumentError);
}

TEST_F(QueryTest, SphereCastFindsWhatARayMisses) {
  RaycastHit hit;
  // A ray at x 1.3 passes the 2 m wide cover; a sphere of 0.5 touches its edge.
  EXPECT_FALSE(Physics::Raycast({1.3f, 0, 0}, {0, 0, 1}, 7, LayerMask::GetMask({"Covers"})));
  // The sphere's centre passes 0.3 m beside the edge at x 1. Contact comes when the centre is
  // sqrt(0.25 - 0.09) = 0.4 m short of the face, after about 4.1 m of travel.
  ASSERT_TRUE(Physics::SphereCast({1.3f, 0, 0}, 0.5f, {0, 0, 1}, hit, 7, LayerMask::GetMask({"Covers"})));
  EXPECT_EQ(hit.HitCollider->GetGameObject().GetName(), "Cover");
  EXPECT_GT(hit.Distance, 4.0f);
  EXPECT_LT(hit.Distance, 5.0f);
}

TEST_F(QueryTest, ARayAgainstOneColliderIgnoresAllOthers) {
  auto* box = barrel->GetComponent<BoxCollider>();
  RaycastHit hit;
  // The cover stands in front at 4.5 m, yet the barrel is reported at 9.5 m because no other
  // collider is tested.
  ASSERT_TRUE(box->Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.HitCollider, box);
  EXPECT_NEAR(hit.Distance, 9.5f, 1e-3);
  EXPECT_FALSE(box->Raycast({0, 0, 0}, {0, 0, 1}, hit, 5));
}

TEST_F(QueryTest, MeshCollidersAreHitAndBadIndicesAreRefused) {
  auto* go = engine.CreateGameObject("Floor");
  go->SetLayer(LayerMask::NameToLayer("Ground"));
  go->GetTransform().SetPosition({0, -1, 30});
  // The scale stretches the mesh from 1 m to 2 m either side of its centre. The ray at x 1.8 hits
  // only because of that, and the one at 2.2 still misses.
  go->GetTransform().SetLocalScale({2, 1, 2});
  auto* mesh = go->AddComponent<MeshCollider>();
  mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1.8f, 5, 30}, {0, -1, 0}, hit, 10, LayerMask::GetMask({"Ground"})));
  EXPECT_NEAR(hit.Point.y, -1, 1e-3);
  EXPECT_FALSE(Physics::Raycast({2.2f, 5, 30}, {0, -1, 0}, hit, 10, LayerMask::GetMask({"Ground"})));
  // With a single vertex the one valid index is 0, so index 1 is refused. The check must come
  // before the old mesh is replaced, or the collider would lose its four vertices.
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}}, {0, 0, 1}), ArgumentError);
  EXPECT_EQ(mesh->Vertices.size(), 4u);  // unchanged
}

TEST_F(QueryTest, ScenesNameTheCollidersAndTheirFields) {
  for (const char* type : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody",
                           "CharacterController"})
    EXPECT_NE(ComponentRegistry::Find(type), nullptr) << type;
  auto* entry = ComponentRegistry::Find("BoxCollider");
  std::vector<std::string> names;
  for (auto& f : *entry->Fields) names.push_back(f.Name);
  // The list is compared whole and in order, so adding, renaming or reordering a field of the box
  // collider fails here.
  EXPECT_EQ(names, (std::vector<std::string>{"Center", "IsTrigger", "Size"}));
}

}  // namespace
