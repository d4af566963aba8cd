// Loot figures: one fixed step plus one frame with ten bundles of eight pickups flying into the
// robot, while ten more bundles out of its reach keep scanning for it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "level/Loot.h"
#include "level/LootPoint.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/Player.h"

namespace {

using pb::Vector3;

// Times the engine step while a steady crowd of pickups flies to a robot standing at the origin.
// The setup places the floor, a ring of covers, the robot and the far bundles, and lets them
// settle for three seconds. The loop then tops up the near bundles, with the timer paused,
// whenever fewer than 80 pickups are in flight. `Flying` drives that refill and also feeds the
// average reported at the end.
void Block(pb::Engine& engine, const char* layer, Vector3 center, Vector3 size) {
  auto* go = engine.CreateGameObject(layer);
  go->SetLayer(pb::LayerMask::NameToLayer(layer));
  go->GetTransform().SetPosition(center);
  go->AddComponent<pb::BoxCollider>()->Size = size;
}

planetbot::LootPoint* Drop(pb::Engine& engine, Vector3 at) {
  auto* go = engine.Instantiate(pb::Prefab{"Prefabs/Loot/LootPoint"}, at, pb::Quat::Identity);
  auto* point = go->GetComponent<planetbot::LootPoint>();
  point->DropLoot(5, 2, 1, 0, 0, 1);  // eight pickups
  return point;
}

// Walks the engine's loot objects and adds each `Collecting` as 0 or 1, so pickups of near and far
// bundles count alike.
int Flying(pb::Engine& engine) {
  int n = 0;
  for (auto* loot : engine.FindObjectsOfType<planetbot::Loot>()) n += loot->Collecting();
  return n;
}

void BM_TenBundlesFlyWhileTenScan(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Warning);
  planetbot::PlayerLoadout::Instance().SetLoadout(12, 0, 0, 0, 1000, 20, {}, false, false, false, false, 0);
  planetbot::PlayerLoot::Instance().StartLevel(12, false, false);
  pb::Engine engine;
  const float step = engine.FixedDeltaTime();
  Block(engine, "Ground", {0, -0.5f, 0}, {120, 1, 120});
  for (int i = 0; i < 12; ++i) {
    float angle = static_cast<float>(i) * 0.52f;
    Block(engine, "Covers", {std::cos(angle) * 14, 0.75f, std::sin(angle) * 14}, {2.5f, 1.5f, 1});
  }
  auto* robot = engine.CreateGameObject("Player");
  robot->SetTag("Player");
  robot->SetLayer(pb::LayerMask::NameToLayer("Players"));
  robot->AddComponent<pb::CharacterController>()->Center = {0, 1, 0};
  robot->AddComponent<planetbot::Player>();
  // Out of reach: settled, scanning five times a second each.
  for (int i = 0; i < 10; ++i) Drop(engine, {-40.0f + static_cast<float>(i) * 8, 0, 40});
  engine.StepSeconds(3, step);

  int flying = 0, measured = 0;
  for (auto _ : state) {
    // 80 is ten bundles of eight. A single arrival is enough to bring ten new bundles, so 79 in
    // flight can grow to well over 80.
    if (Flying(engine) < 80) {
      state.PauseTiming();
      // Ten bundles at the robot's feet, settled at once; the next scans hand them over.
      std::vector<planetbot::LootPoint*> near;
      for (int i = 0; i < 10; ++i) {
        float angle = static_cast<float>(i) * 0.628f;
        near.push_back(Drop(engine, {std::cos(angle) * 4, 0, std::sin(angle) * 4}));
      }
      engine.Step(step);
      for (auto* point : near)
        for (auto& loot : point->Pickups())
          if (loot) loot->ExpirePhysics();
      // The limit of 30 steps keeps a bundle that is never collected from hanging the run; the
      // iteration then goes on with fewer pickups, which lowers the `flying` counter.
      for (int i = 0; i < 30 && Flying(engine) < 80; ++i) engine.Step(step);
      state.ResumeTiming();
    }
    engine.Step(step);
    state.PauseTiming();
    // Counted after the step, so pickups that arrived during it are left out.
    flying += Flying(engine);
    ++measured;
    state.ResumeTiming();
  }
  state.counters["flying"] = measured ? static_cast<double>(flying) / measured : 0;
}
BENCHMARK(BM_TenBundlesFlyWhileTenScan)->Unit(benchmark::kMillisecond);

}  // namespace
