// Navigation figures: the mesh build of a five-section level, and one frame of fifty agents
// chasing a moving target over a covered arena with one line-of-sight ray each.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

namespace {

using pb::Vector3;

// Sets up two separate loads on the navigation mesh, both made of plain box colliders sorted by
// layer. The first lays five sections end to end and rebuilds the mesh over the same geometry in
// each iteration. The second builds its mesh once, then sends fifty agents after a circling target
// and steps the engine.
void Block(pb::Engine& engine, const char* layer, Vector3 center, Vector3 size,
           pb::GameObject* parent = nullptr) {
  auto* go = engine.CreateGameObject(layer, parent);
  go->SetLayer(pb::LayerMask::NameToLayer(layer));
  go->GetTransform().SetPosition(center);
  go->AddComponent<pb::BoxCollider>()->Size = size;
}

/// A section 30 m wide and 40 m long starting at `z`: a floor, a ring of low walls with a
/// gap at each end, a dozen covers and a ramp up to a platform.
void Section(pb::Engine& engine, float z) {
  // The root stays at the origin; `z` is added to each child's position instead.
  auto* root = engine.CreateGameObject("Section");
  Block(engine, "Ground", {0, -0.5f, z + 20}, {30, 1, 40}, root);
  Block(engine, "Covers", {-15, 1, z + 20}, {1, 2, 40}, root);
  Block(engine, "Covers", {15, 1, z + 20}, {1, 2, 40}, root);
  for (int i = 0; i < 12; ++i) {
    // The remainder picks one of four columns and the whole-number division one of three rows, so
    // it must happen before the cast: cover 6 lands at x 3 and `z` + 18.
    float x = -10.0f + static_cast<float>(i % 4) * 6.5f;
    float zz = z + 8 + static_cast<float>(i / 4) * 10;
    Block(engine, "Covers", {x, 0.75f, zz}, {2, 1.5f, 1}, root);
  }
  auto* ramp = engine.CreateGameObject("Ramps", root);
  ramp->SetLayer(pb::LayerMask::NameToLayer("Ramps"));
  // At 15 degrees the 6.5 m slab covers about 6.3 m of length and 1.7 m of height, from the floor
  // near `z` + 30 to the platform, which begins at `z` + 36 with its top at 1.5 m.
  ramp->GetTransform().SetPosition({10, 0.8f, z + 33});
  ramp->GetTransform().SetRotation(pb::Quat::Euler(-15, 0, 0));
  ramp->AddComponent<pb::BoxCollider>()->Size = {4, 0.2f, 6.5f};
  Block(engine, "Ground", {10, 0.75f, z + 38}, {4, 1.5f, 4}, root);
}

void BM_NavMeshBuildFiveSections(benchmark::State& state) {
  pb::Engine engine;
  // Sections are 40 m long, so steps of 40 make them meet in one 200 m floor.
  for (int s = 0; s < 5; ++s) Section(engine, 40.0f * static_cast<float>(s));
  for (auto _ : state) {
    bool built = pb::NavMesh::Build();
    benchmark::DoNotOptimize(built);
    if (!built) state.SkipWithError("The navigation mesh was not built.");
  }
  state.counters["polygons"] = pb::NavMesh::Get().PolygonCount();
}
BENCHMARK(BM_NavMeshBuildFiveSections)->Unit(benchmark::kMillisecond);

void BM_FiftyAgentsChaseWithLineOfSight(benchmark::State& state) {
  pb::Engine engine;
  Block(engine, "Ground", {0, -0.5f, 0}, {60, 1, 60});
  for (int i = 0; i < 24; ++i) {
    // Steps of 0.785 give eight directions while the radius cycles through 8, 15 and 22 m. As 8
    // and 3 share no factor, the 24 covers take 24 different places: cover 8 is back in the
    // direction of cover 0 but at 22 m, not 8 m.
    float angle = static_cast<float>(i) * 0.785f;
    float radius = 8.0f + static_cast<float>(i % 3) * 7;
    Block(engine, "Covers", {std::cos(angle) * radius, 0.75f, std::sin(angle) * radius}, {2.5f, 1.5f, 1});
  }
  pb::NavMesh::Build();
  std::vector<pb::NavMeshAgent*> agents;
  for (int i = 0; i < 50; ++i) {
    auto* go = engine.CreateGameObject("Enemy");
    go->SetLayer(pb::LayerMask::NameToLayer("Enemies"));
    go->GetTransform().SetPosition(
        {-27.0f + static_cast<float>(i % 10) * 6, 0, -27.0f + static_cast<float>(i / 10) * 4});
    auto* capsule = go->AddComponent<pb::CapsuleCollider>();
    capsule->Center = {0, 1, 0};
    agents.push_back(go->AddComponent<pb::NavMeshAgent>());
  }
  float t = 0;
  int visible = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    // The target moves at 0.3 x 20 = 6 m/s, so the destination differs in each frame and the
    // agents cannot keep an old one.
    Vector3 target(std::cos(t * 0.3f) * 20, 0, std::sin(t * 0.3f) * 20);
    for (auto* a : agents) {
      // An agent off the mesh gets neither a destination nor a ray, yet the `agents` counter still
      // includes it.
      if (!a->IsOnNavMesh()) continue;
      a->SetDestination(target);
      if (planetbot::Vector3Extensions::LineOfSight(a->GetTransform().GetPosition(), target)) ++visible;
    }
    engine.Step(1.0f / 60);
  }
  benchmark::DoNotOptimize(visible);
  state.counters["agents"] = static_cast<double>(agents.size());
}
BENCHMARK(BM_FiftyAgentsChaseWithLineOfSight)->Unit(benchmark::kMillisecond);

}  // namespace
