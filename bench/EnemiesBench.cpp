// Enemy figures: one frame of fifty training droids from the game's template, awake, scanning
// for the robot and chasing it over a covered arena, striking when they reach it; one frame of
// twenty ranged droids around a robot circling among covers, seeking firing spots again as
// their sight breaks, and firing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "enemies/RangedDroid/RangedDroid.h"
#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemyStrafing.h"
#include "enemies/training/TrainingDroid.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/Player.h"

namespace {

using pb::Vector3;

// Adds a static-looking box of scenery with its collider. The layer name also serves as the
// object's name, so it must be a layer the project defines.
void Block(pb::Engine& engine, const char* layer, Vector3 center, Vector3 size) {
  auto* go = engine.CreateGameObject(layer);
  go->SetLayer(pb::LayerMask::NameToLayer(layer));
  go->GetTransform().SetPosition(center);
  go->AddComponent<pb::BoxCollider>()->Size = size;
}

// Times one engine step with fifty melee droids. The scene is built before the loop and is left
// out of the figure.
void BM_FiftyDroidsSenseAndChase(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Warning);
  planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 1000000, 20, {}, false, false, false, false, 0);
  pb::Engine engine;
  // One unit thick and centred at -0.5, so its top lies at height 0, where the robot and the
  // droids are placed.
  Block(engine, "Ground", {0, -0.5f, 0}, {60, 1, 60});
  for (int i = 0; i < 24; ++i) {
    // 0.785 is about an eighth of a turn, so the 24 covers stand in eight directions, at radii 8,
    // 15 and 22. As 8 and 3 share no factor, each direction gets one cover at each radius and none
    // coincide.
    float angle = static_cast<float>(i) * 0.785f;
    float radius = 8.0f + static_cast<float>(i % 3) * 7;
    Block(engine, "Covers", {std::cos(angle) * radius, 0.75f, std::sin(angle) * radius}, {2.5f, 1.5f, 1});
  }
  engine.CreateGameObject("EnemyScaler")->AddComponent<planetbot::EnemyScaler>();
  auto* robot = engine.CreateGameObject("Player");
  robot->SetTag("Player");
  robot->SetLayer(pb::LayerMask::NameToLayer("Players"));
  robot->AddComponent<pb::CharacterController>()->Center = {0, 1, 0};
  robot->AddComponent<planetbot::Player>();
  // Built once the ground and covers exist and before the droids that move over it are created.
  pb::NavMesh::Build();
  std::vector<planetbot::TrainingDroid*> droids;
  for (int i = 0; i < 50; ++i) {
    // Ten columns 6 apart, from -27 to 27, and five rows 4 apart, from -27 to -11, all within the
    // 60 by 60 ground.
    Vector3 at(-27.0f + static_cast<float>(i % 10) * 6, 0, -27.0f + static_cast<float>(i / 10) * 4);
    auto* go = engine.Instantiate(pb::Prefab{"Prefabs/Enemies/TrainingDroid"}, at, pb::Quat::Identity);
    droids.push_back(go->GetComponent<planetbot::TrainingDroid>());
  }
  // An untimed step after creation and before `Activate`, so the work of the objects' first frame
  // stays out of the measurement.
  engine.Step(1.0f / 60);
  for (auto* d : droids) d->Activate();
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    // The robot is placed directly on a circle of radius 20 at 0.3 radians a second, about 6 units
    // a second. The path follows simulated time, so it is the same on a fast or a slow machine.
    robot->GetTransform().SetPosition({std::cos(t * 0.3f) * 20, 0, std::sin(t * 0.3f) * 20});
    engine.Step(1.0f / 60);
  }
  // Read once after the loop: it tells how many droids were chasing in the last frame, as a check
  // that the load was the intended one.
  int chasing = 0;
  for (auto* d : droids) chasing += d->IsChasing();
  state.counters["droids"] = static_cast<double>(droids.size());
  state.counters["chasing"] = chasing;
}
BENCHMARK(BM_FiftyDroidsSenseAndChase)->Unit(benchmark::kMillisecond);

// Times the same kind of step for ranged droids, and also counts how often they pick a new spot
// and how many are attacking.
void BM_TwentyRangedDroidsSeekFiringSpots(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Warning);
  planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 1000000, 20, {}, false, false, false, false, 0);
  pb::Engine engine;
  Block(engine, "Ground", {0, -0.5f, 0}, {60, 1, 60});
  for (int i = 0; i < 24; ++i) {
    float angle = static_cast<float>(i) * 0.785f;
    // Radii 6, 11 and 16, so the robot's circle of radius 9 runs between the first two rings and
    // covers keep crossing the lines of sight.
    float radius = 6.0f + static_cast<float>(i % 3) * 5;
    Block(engine, "Covers", {std::cos(angle) * radius, 0.75f, std::sin(angle) * radius}, {2.5f, 1.5f, 1});
  }
  engine.CreateGameObject("EnemyScaler")->AddComponent<planetbot::EnemyScaler>();
  engine.CreateGameObject("EnemyStrafing")->AddComponent<planetbot::EnemyStrafing>();
  auto* robot = engine.CreateGameObject("Player");
  robot->SetTag("Player");
  robot->SetLayer(pb::LayerMask::NameToLayer("Players"));
  robot->AddComponent<pb::CharacterController>()->Center = {0, 1, 0};
  robot->AddComponent<planetbot::Player>();
  pb::NavMesh::Build();
  std::vector<planetbot::RangedDroid*> droids;
  for (int i = 0; i < 20; ++i) {
    // Twenty steps of 0.314 make about one full turn, which spaces the droids evenly on a circle
    // of radius 14.
    float angle = static_cast<float>(i) * 0.314f;
    Vector3 at(std::cos(angle) * 14, 0, std::sin(angle) * 14);
    auto* go = engine.Instantiate(pb::Prefab{"Prefabs/Enemies/RangedDroid"}, at, pb::Quat::Identity);
    droids.push_back(go->GetComponent<planetbot::RangedDroid>());
  }
  engine.Step(1.0f / 60);
  for (auto* d : droids) {
    d->Activate();
    // Gives each droid its target at once, so the timed frames do not depend on when the sensors
    // would find the robot.
    d->Sensor()->DetectPlayer(robot->GetTransform(), false);
  }
  // The spot each droid had in the previous frame, empty at first, so the first one it picks
  // counts as sought.
  std::vector<std::optional<Vector3>> spots(droids.size());
  double sought = 0, attacking = 0, frames = 0;
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    robot->GetTransform().SetPosition({std::cos(t * 0.4f) * 9, 0, std::sin(t * 0.4f) * 9});
    engine.Step(1.0f / 60);
    // The counting below is kept out of the frame's time.
    state.PauseTiming();
    for (size_t i = 0; i < droids.size(); ++i) {
      const auto& spot = droids[i]->ChaseState->Destination();
      // The small tolerance ignores rounding. A droid that drops its spot and later takes the same
      // one counts again, because the empty value is stored in between.
      if (spot && (!spots[i] || pb::Vec3::Distance(*spot, *spots[i]) > 1e-4f)) ++sought;
      spots[i] = spot;
      attacking += droids[i]->CurrentState() == droids[i]->AttackState ? 1 : 0;
    }
    ++frames;
    state.ResumeTiming();
  }
  state.counters["droids"] = static_cast<double>(droids.size());
  // Averages over the frames run: 30 spots in 120 frames give 0.25. The test avoids a division by
  // zero when no frame was run.
  state.counters["spots sought a frame"] = frames > 0 ? sought / frames : 0;
  state.counters["attacking a frame"] = frames > 0 ? attacking / frames : 0;
}
BENCHMARK(BM_TwentyRangedDroidsSeekFiringSpots)->Unit(benchmark::kMillisecond);

}  // namespace
