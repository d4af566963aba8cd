// Target selection figures: one scan of the marker layer over fifty marked training droids, ten
// of them within the primary range, on a covered arena. Budget: 50 us a scan.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "enemies/core/EnemyScaler.h"
#include "enemies/training/TrainingDroid.h"
#include "hud/WorldSpaceUI.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "player/Player.h"

namespace {

using pb::Vector3;

void Block(pb::Engine& engine, const char* layer, Vector3 center, Vector3 size) {
  auto* go = engine.CreateGameObject(layer);
  go->SetLayer(pb::LayerMask::NameToLayer(layer));
  go->GetTransform().SetPosition(center);
  go->AddComponent<pb::BoxCollider>()->Size = size;
}

void BM_ScanOfFiftyMarkedEnemiesTenInRange(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Warning);
  planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 1000000, 20, {}, false, false, false, false, 0);
  pb::Engine engine;
  Block(engine, "Ground", {0, -0.5f, 0}, {70, 1, 70});
  // Covers hide the nearest few, so a scan tests sight more than once.
  for (int i = 0; i < 4; ++i) {
    float angle = static_cast<float>(i) * 0.6f;
    Block(engine, "Covers", {std::cos(angle) * 3, 0.75f, std::sin(angle) * 3}, {1.5f, 3, 0.5f});
  }
  engine.CreateGameObject("EnemyScaler")->AddComponent<planetbot::EnemyScaler>();
  auto* markers = engine.CreateGameObject("WorldSpaceUI")->AddComponent<planetbot::WorldSpaceUI>();
  auto* robot = engine.CreateGameObject("Player");
  robot->SetTag("Player");
  robot->SetLayer(pb::LayerMask::NameToLayer("Players"));
  robot->AddComponent<planetbot::Player>();
  pb::NavMesh::Build();
  std::vector<planetbot::TrainingDroid*> droids;
  for (int i = 0; i < 50; ++i) {
    // Ten within 4 to 11 m, forty between 20 and 30 m, all round the robot.
    float angle = static_cast<float>(i) * 0.7f;
    float radius = i < 10 ? 4.0f + static_cast<float>(i) * 0.7f : 20.0f + static_cast<float>(i % 10);
    Vector3 at(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    auto* go = engine.Instantiate(pb::Prefab{"Prefabs/Enemies/TrainingDroid"}, at, pb::Quat::Identity);
    droids.push_back(go->GetComponent<planetbot::TrainingDroid>());
  }
  engine.Step(1.0f / 60);
  for (auto* d : droids) d->Activate();
  markers->ForceScan();
  if (markers->EnemyMarkers().size() != 50 || !markers->HasPrimaryTarget()) {
    state.SkipWithError("the arena does not have fifty marked enemies and a primary target");
    return;
  }
  for (auto _ : state) {
    markers->ForceScan();
    benchmark::DoNotOptimize(markers->HasPrimaryTarget());
  }
  state.counters["marked"] = 50;
}
BENCHMARK(BM_ScanOfFiftyMarkedEnemiesTenInRange)->Unit(benchmark::kMicrosecond);

}  // namespace
