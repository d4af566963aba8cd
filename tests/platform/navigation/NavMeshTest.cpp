/*
 * Builds navigation meshes from box colliders and checks the queries made on them and the agents
 * that walk them. A fixture places its blocks first, then bakes the mesh from the layers named in
 * its settings, and then tests add agents and step the engine. The mesh is reached through one
 * global accessor, so a new build replaces it under agents already walking. Expected positions
 * near an edge subtract the agent radius, because the mesh ends that far inside the floor.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"

using namespace pb;

namespace {

struct NavFixture : ::testing::Test {
  Engine engine;
  // Kept as a member so that tests can work out expected edges from the same agent radius the mesh
  // was built with.
  NavMeshSettings settings;

  // The layer decides whether the block counts: Build takes in only the layers it lists, so a
  // block on another one leaves no trace in the mesh.
  GameObject* Block(const char* name, Vector3 center, Vector3 size, const char* layer = "Ground") {
    auto* go = engine.CreateGameObject(name);
    go->SetLayer(LayerMask::NameToLayer(layer));
    go->GetTransform().SetPosition(center);
    go->AddComponent<BoxCollider>()->Size = size;
    return go;
  }
  /// A floor of the given extent whose walking surface lies at y 0.
  GameObject* Floor(const char* name, float x0, float x1, float z0, float z1) {
    // The box is 1 m thick and centred at y -0.5, which puts its top at 0. For x from -10 to -1
    // the centre is -5.5 and the size 9.
    return Block(name, {(x0 + x1) / 2, -0.5f, (z0 + z1) / 2}, {x1 - x0, 1, z1 - z0});
  }
  NavMeshAgent* Agent(Vector3 at) {
    auto* go = engine.CreateGameObject("Agent");
    go->GetTransform().SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
  }
  void Build() {
    settings.Layers = {"Ground", "Covers"};
    // A fatal assertion leaves just this helper; the caller goes on with the failure recorded.
    ASSERT_TRUE(NavMesh::Get().BuildWith(settings));
  }
};

// Two floors 2 m apart, joined only by a 2 m wide bridge along their far side.
struct TwoFloorsTest : NavFixture {
  void SetUp() override {
    Floor("West", -10, -1, -5, 5);
    Floor("East", 1, 10, -5, 5);
    // Overlaps each floor by 0.5 m in x, so the walking surface runs on without a seam.
    Floor("Bridge", -1.5f, 1.5f, 3, 5);
    Build();
  }
};

TEST_F(TwoFloorsTest, SamplingFindsTheFloorsButNotTheGap) {
  struct Case {
    Vector3 at;
    float maxDistance;
    bool found;
  };
  // The gap point at x 0 is 1 m from either floor, plus the agent radius by which the mesh is
  // drawn back. A reach of 0.5 m therefore misses and 2 m succeeds.
  const Case cases[] = {
      {{-5, 0, 0}, 0.1f, true},   // on the west floor
      {{5, 0, 0}, 0.1f, true},    // on the east floor
      {{0, 0, 4}, 0.1f, true},    // on the bridge
      {{0, 0, -3}, 0.5f, false},  // in the gap
      {{-5, 3, 0}, 0.5f, false},  // far above the floor
      {{0, 0, -3}, 2.0f, true},   // the gap's edge is within reach
  };
  for (auto& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.at, hit, c.maxDistance), c.found) << c.at.x << " " << c.at.z;
    // The struct is filled in on failure too, so its flag has to agree with the return value.
    EXPECT_EQ(hit.Hit, c.found);
    if (c.found) {
      EXPECT_LE(hit.Distance, c.maxDistance);
      EXPECT_NEAR(hit.Position.y, 0, 0.1f);
    }
  }
}

TEST_F(TwoFloorsTest, AMeshRayStopsAtTheGapsEdgeWithItsNormal) {
  NavMeshHit hit;
  // True means the ray was blocked. It starts at x -5 and meets the edge at -1 less the agent
  // radius, so it covers 4 m less that radius.
  ASSERT_TRUE(NavMesh::Raycast({-5, 0, -3}, {5, 0, -3}, hit));
  EXPECT_TRUE(hit.Hit);
  EXPECT_NEAR(hit.Position.x, -1 - settings.AgentRadius, 0.25f);
  // Only the axis is checked, not the sign.
  EXPECT_NEAR(std::abs(hit.Normal.x), 1, 0.05f);
  EXPECT_NEAR(hit.Distance, 5 - 1 - settings.AgentRadius, 0.25f);
  EXPECT_FALSE(NavMesh::Raycast({-5, 0, -3}, {-3, 0, 2}, hit));  // open floor
  EXPECT_FALSE(hit.Hit);
  // An unblocked ray still reports a position: its own end point.
  EXPECT_NEAR(hit.Position.x, -3, 1e-3);
}

TEST_F(TwoFloorsTest, AnAgentCrossesByTheBridgeAndArrives) {
  NavMeshAgent* agent = Agent({-5, 0, -3});
  ASSERT_TRUE(agent->IsOnNavMesh());
  agent->Speed = 5;
  ASSERT_TRUE(agent->SetDestination({5, 0, -3}));
  EXPECT_TRUE(agent->HasPath());
  // The path is ready when SetDestination returns; no frame is needed.
  EXPECT_FALSE(agent->PathPending());
  // The distance runs along the path. From (-5, -3) to the bridge corner near (-1, 3) is about 7.2
  // m, the bridge adds 2 m and the far side another 7.2 m, about 16.4 m in all.
  EXPECT_GT(agent->RemainingDistance(), 15.0f);  // around by the bridge, not 10 m across the gap
  float maxZ = -10;
  // The limit of 600 steps is 10 s, while the walk takes under 4 s at this speed, so an agent that
  // gets stuck fails the test instead of hanging it.
  for (int i = 0; i < 600 && agent->RemainingDistance() > 0.01f; ++i) {
    engine.Step(1.0f / 60);
    maxZ = std::max(maxZ, agent->GetTransform().GetPosition().z);
  }
  EXPECT_GT(maxZ, 3.0f) << "went over the bridge";
  EXPECT_NEAR(Vec3::Distance(agent->GetTransform().GetPosition(), {5, 0, -3}), 0, 0.15f);
}

struct ArenaTest : NavFixture {
  void SetUp() override {
    Floor("Arena", -15, 15, -15, 15);
    Build();
  }
};

TEST_F(ArenaTest, AgentsStopAtTheirStoppingDistanceAndReportTheRemainingDistance) {
  for (float stopping : {0.0f, 2.0f}) {
    for (bool braking : {true, false}) {
      SCOPED_TRACE(std::to_string(stopping) + (braking ? " braking" : " no braking"));
      NavMeshAgent* agent = Agent({-10, 0, 0});
      agent->StoppingDistance = stopping;
      agent->AutoBraking = braking;
      ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
      EXPECT_NEAR(agent->RemainingDistance(), 20, 0.1f);
      engine.StepFrames(60);  // 1 s at 3.5 m/s, minus the start
      EXPECT_GT(agent->GetVelocity().x, 3.0f);
      EXPECT_NEAR(agent->RemainingDistance(), 10 - agent->GetTransform().GetPosition().x, 0.05f);
      engine.StepFrames(600);
      // The agent parks short of the goal and keeps counting the rest: with a stopping distance of
      // 2 it stands at x 8 with 2 m remaining.
      EXPECT_NEAR(agent->RemainingDistance(), stopping, 0.05f);
      EXPECT_NEAR(agent->GetTransform().GetPosition().x, 10 - stopping, 0.05f);
      EXPECT_NEAR(Vec3::Magnitude(agent->GetVelocity()), 0, 1e-3f);
      // Arriving does not clear the path; ResetPath does, and without a path the remaining
      // distance reads 0.
      EXPECT_TRUE(agent->HasPath());
      EXPECT_NEAR(agent->GetTransform().Forward().x, 1, 1e-3f) << "turned towards where it went";
      agent->ResetPath();
      EXPECT_FALSE(agent->HasPath());
      EXPECT_EQ(agent->RemainingDistance(), 0);
      // Each of the four runs makes its own agent, so the old one is removed first.
      Object::Destroy(&agent->GetGameObject());
    }
  }
}

TEST_F(ArenaTest, StoppedAgentsAndAFrozenClockHoldStill) {
  NavMeshAgent* agent = Agent({0, 0, 0});
  agent->SetDestination({10, 0, 0});
  engine.SetTimeScale(0);
  engine.StepFrames(30);
  EXPECT_NEAR(agent->GetTransform().GetPosition().x, 0, 1e-4);
  engine.SetTimeScale(1);
  // The clock runs again here, so the stop flag alone holds the agent. Clearing it resumes the
  // same path without a new destination.
  agent->SetIsStopped(true);
  engine.StepFrames(30);
  EXPECT_NEAR(agent->GetTransform().GetPosition().x, 0, 1e-4);
  agent->SetIsStopped(false);
  engine.StepFrames(30);
  EXPECT_GT(agent->GetTransform().GetPosition().x, 0.5f);
}

TEST_F(ArenaTest, MoveIsClampedToTheMeshAndWarpPlacesTheAgent) {
  NavMeshAgent* agent = Agent({10, 0, 0});
  // Takes effect at once, with no frame stepped. The offset would lead to x 30, so the edge of the
  // mesh cuts it short.
  agent->Move({20, 0, 0});
  EXPECT_NEAR(agent->GetTransform().GetPosition().x, 15 - settings.AgentRadius, 0.25f);
  EXPECT_TRUE(agent->Warp({-3, 0, 4}));
  EXPECT_NEAR(agent->GetTransform().GetPosition().x, -3, 1e-3);
  // A failed warp does not leave the agent where it was on the mesh; it counts as off the mesh
  // afterwards.
  EXPECT_FALSE(agent->Warp({100, 0, 0}));
  EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(ArenaTest, AgentsOffTheMeshRefuseOrdersUntilWarpedOn) {
  NavMeshAgent* agent = Agent({0, 40, 0});
  EXPECT_FALSE(agent->IsOnNavMesh());
  // Off the mesh an order throws, whereas an agent on the mesh gets false for a goal it cannot
  // use.
  EXPECT_THROW(agent->SetDestination({1, 0, 1}), InvalidOperationError);
  EXPECT_THROW(agent->RemainingDistance(), InvalidOperationError);
  NavMeshHit hit;
  // With no place on the mesh to start from, the ray reports itself as blocked.
  EXPECT_TRUE(agent->Raycast({5, 0, 0}, hit));
  ASSERT_TRUE(agent->Warp({0, 0, 0}));
  EXPECT_TRUE(agent->SetDestination({1, 0, 1}));
}

TEST_F(ArenaTest, CoversAreWalkedAroundAndTheAgentTurnsOnlyItsHeadingWhenAskedTo) {
  Block("Cover", {0, 1, 0}, {2, 2, 6}, "Covers");
  // The cover was added after SetUp baked the arena, so the mesh has to be built again to leave a
  // hole for it.
  Build();
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f));
  NavMeshAgent* agent = Agent({-5, 0, 0});
  // With this off, steering changes the heading and leaves the pitch set on the next line alone.
  agent->UpdateUpAxis = false;
  agent->GetTransform().SetRotation(Quat::Euler(10, 0, 0));  // pitched by something else
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  // Straight across would be 10 m. Around a corner at (-1, 3) it is 5 m, then 2 m along the end,
  // then 5 m: about 12 m.
  EXPECT_GT(agent->RemainingDistance(), 10.5f);
  engine.StepFrames(600);
  EXPECT_NEAR(agent->GetTransform().GetPosition().x, 5, 0.1f);
  EXPECT_NEAR(agent->GetTransform().GetEulerAngles().x, 10, 0.5f) << "pitch kept";
}

TEST_F(ArenaTest, ARebuiltMeshPutsAgentsBackOnIt) {
  NavMeshAgent* agent = Agent({0, 0, 0});
  ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
  // Replaces the mesh in the middle of a walk. The destination is not given again, so the agent
  // must find its place and its path on the new mesh by itself.
  Build();
  engine.StepFrames(10);
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_TRUE(agent->HasPath());
  EXPECT_GT(agent->GetTransform().GetPosition().x, 0.1f);
}

TEST(NavMeshBuildTest, NothingToWalkOnIsReportedAndLeavesNoMesh) {
  Engine engine;
  LogCapture log;
  // No colliders exist, which is an ordinary failure: false and a warning. Invalid settings, such
  // as the zero cell size below, throw instead.
  EXPECT_FALSE(NavMesh::Build());
  EXPECT_FALSE(NavMesh::Get().IsBuilt());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "navigation mesh was not built"));
  NavMeshHit hit;
  // A query without a mesh finds nothing and does not throw.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10));
  NavMeshSettings bad;
  bad.CellSize = 0;
  EXPECT_THROW(NavMesh::Get().BuildWith(bad), ArgumentError);
}

TEST(NavMeshBuildTest, ContentSettingsNameTheLayers) {
  Engine engine;
  auto* ramp = engine.CreateGameObject("Ramp");
  // The fixture's own layer list leaves out "Ramps", so a mesh appears here only if the layers
  // came from the content settings.
  ramp->SetLayer(LayerMask::NameToLayer("Ramps"));
  ramp->GetTransform().SetPosition({0, -0.5f, 0});
  ramp->AddComponent<BoxCollider>()->Size = {10, 1, 10};
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_GT(NavMesh::Get().PolygonCount(), 0);
  EXPECT_EQ(NavMesh::Get().Settings().Layers, (std::vector<std::string>{"Ground", "Covers", "Ramps"}));
}

}  // namespace

namespace {

TEST_F(ArenaTest, AVelocityOverrideMovesTheAgentOnceThenSteeringResumes) {
  NavMeshAgent* agent = Agent({0, 0, 0});
  engine.StepFrames(1);
  // The override skips acceleration: 6 m/s for 0.1 s is exactly 0.6 m.
  agent->SetVelocity({6, 0, 0});
  engine.Step(0.1f);
  EXPECT_NEAR(agent->GetTransform().GetPosition().x, 0.6f, 1e-3);
  engine.StepFrames(120);  // no path: it brakes to a stop
  EXPECT_NEAR(Vec3::Magnitude(agent->GetVelocity()), 0, 1e-4);
  float x = agent->GetTransform().GetPosition().x;
  engine.StepFrames(10);
  // Compared without a margin of its own, so even a slow drift after braking would show.
  EXPECT_FLOAT_EQ(agent->GetTransform().GetPosition().x, x);
}

}  // namespace

namespace {

TEST(NavMeshAgentTest, AnAgentMadeBeforeTheMeshFindsItOnceItIsBuilt) {
  Engine engine;
  auto* floor = engine.CreateGameObject("Floor");
  floor->SetLayer(LayerMask::NameToLayer("Ground"));
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->Size = {10, 1, 10};
  auto* go = engine.CreateGameObject("Agent");
  go->GetTransform().SetPosition({1, 0.3f, 2});
  auto* agent = go->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->IsOnNavMesh());
  ASSERT_TRUE(NavMesh::Build());
  // The agent looks for the mesh again during a frame, so the build alone does not place it.
  engine.StepFrames(1);
  ASSERT_TRUE(agent->IsOnNavMesh());
  EXPECT_NEAR(go->GetTransform().GetPosition().y, 0, 0.1f);  // snapped down to the mesh
  ASSERT_TRUE(agent->SetDestination({3, 0, -2}));
  EXPECT_NEAR(agent->GetDestination().x, 3, 1e-3);
  EXPECT_NEAR(agent->GetDestination().z, -2, 1e-3);
  // The floor ends at x 5, so x 40 has no mesh within reach. The refusal is a plain false and the
  // earlier order survives.
  EXPECT_FALSE(agent->SetDestination({40, 0, 0})) << "nothing near it";
  EXPECT_NEAR(agent->GetDestination().x, 3, 1e-3) << "the old destination stays";
}

}  // namespace

namespace {

TEST_F(ArenaTest, AnAgentOffTheMeshFindsItsPlaceOnceItsObjectIsMoved) {
  NavMeshAgent* agent = Agent({2, -6, 3});  // below the floor, out of reach (a drop pod)
  engine.StepFrames(3);
  EXPECT_FALSE(agent->IsOnNavMesh()) << "unmoved, it stays off";
  // The change of position is what prompts a new search; the three unmoved frames above brought
  // none. At y 0.2 the floor is near enough to snap to.
  agent->GetTransform().SetPosition({2, 0.2f, 3});  // brought up to the floor
  engine.StepFrames(1);
  ASSERT_TRUE(agent->IsOnNavMesh());
  EXPECT_NEAR(agent->GetTransform().GetPosition().y, 0, 0.1f);
  EXPECT_TRUE(agent->SetDestination({5, 0, 3}));
}

TEST_F(ArenaTest, APushMovesTheAgentWithoutTurningItUntilItSteersAgain) {
  NavMeshAgent* agent = Agent({0, 0, 0});
  engine.StepFrames(1);
  Transform& t = agent->GetTransform();
  // Records that the agent starts out facing +z. The push goes along +x, so any turn towards it
  // would pull this product below 1.
  ASSERT_NEAR(Vec3::Dot(t.Forward(), Vec3::Forward), 1, 1e-4);
  for (int i = 0; i < 6; ++i) {
    // Set again before each frame because an override lasts for a single step. Six frames at 8 m/s
    // cover about 0.8 m.
    agent->SetVelocity({8, 0, 0});
    engine.StepFrames(1);
  }
  engine.StepFrames(60);  // the push brakes out
  EXPECT_GT(t.GetPosition().x, 0.5f);
  EXPECT_NEAR(Vec3::Dot(t.Forward(), Vec3::Forward), 1, 1e-4) << "still facing where it faced";
  ASSERT_TRUE(agent->SetDestination({t.GetPosition().x + 6, 0, 0}));
  engine.StepFrames(60);
  // A product above 0.9 means facing within about 26 degrees of +x.
  EXPECT_GT(Vec3::Dot(t.Forward(), Vec3::Right), 0.9f) << "steering turns it again";
}

}  // namespace
