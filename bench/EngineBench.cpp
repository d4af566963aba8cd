// Cost of the engine core as a level grows: creating and destroying objects, a frame of
// components deep in a hierarchy, and the heap traffic of a steady frame of the tutorial
// level. Goals: 100k objects cost within 1.5x per object of 1k; 10k components nested 8
// deep within 1.5x of 10k flat; no allocation in a steady level frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "bench/CountingAllocator.h"
#include "level/Gameplay.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/input/ScriptedInputSource.h"
#include "player/MoveStick.h"

namespace planetbot {
namespace {

class Idle : public pb::Component {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

// N roots, each with one child holding one component; all destroyed at the end of a frame.
// The frame between runs the components' Start and updates, as a level's would. Untimed
// cycles first grow the engine's lists (queues alternate between two buffers, so two cycles)
// and touch the fresh pages, once-only costs that are not the per-object figure; a third
// counts heap blocks per object.
void CreateAndDestroy(benchmark::State& state) {
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  const int n = static_cast<int>(state.range(0));
  auto engine = std::make_unique<pb::Engine>();
  engine->Scenes().CreateScene("Bench");
  std::vector<pb::GameObject*> roots(static_cast<size_t>(n));
  auto cycle = [&] {
    for (int i = 0; i < n; ++i) {
      auto* root = engine->CreateGameObject("Root");
      engine->CreateGameObject("Child", root)->AddComponent<Idle>();
      roots[static_cast<size_t>(i)] = root;
    }
    for (auto* root : roots) root->Destroy();
    engine->Step(1.0f / 60.0f);
  };
  cycle();
  cycle();
  const int64_t before = g_allocations.load();
  g_counting = true;
  cycle();
  g_counting = false;
  const double blocks = static_cast<double>(g_allocations.load() - before) / n;
  for (auto _ : state) cycle();
  state.counters["per_object"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_object"] = blocks;
}
BENCHMARK(CreateAndDestroy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One frame of 10k idle components: flat (each on a root) or nested 8 parents deep (100
// chains of 8 objects, each chain's last object holding 100 children with one component).
void IdleFrame(benchmark::State& state) {
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  const int components = 10000;
  const bool nested = state.range(0) != 0;
  auto engine = std::make_unique<pb::Engine>();
  engine->Scenes().CreateScene("Bench");
  if (nested) {
    for (int chain = 0; chain < components / 100; ++chain) {
      pb::GameObject* parent = nullptr;
      for (int depth = 0; depth < 8; ++depth) parent = engine->CreateGameObject("Link", parent);
      for (int i = 0; i < 100; ++i) engine->CreateGameObject("Leaf", parent)->AddComponent<Idle>();
    }
  } else {
    for (int i = 0; i < components; ++i) engine->CreateGameObject("Leaf")->AddComponent<Idle>();
  }
  engine->Step(1.0f / 60.0f);  // Start calls
  for (auto _ : state) engine->Step(1.0f / 60.0f);
  state.counters["per_component"] = benchmark::Counter(
      components, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(IdleFrame)->ArgName("nested")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The tutorial level through the Game scene, the robot running up it on the scripted walk:
// physics, navigation, presentation, the HUD and the canvas all run. After a second of play,
// each benchmark iteration is one frame; the counters are heap allocations per frame.
void SteadyLevelFrame(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  pb::Assets::ClearCache();
  pb::SceneReader::ClearTemplateCache();
  MoveStick::Release();
  PlayerLoadout::Instance().SetLoadout(0, 0, 0, 0, 400, 20, {}, false, false, false, false, 0);
  PlayerLoot::Instance().StartLevel(0, false, false);
  auto engine = std::make_unique<pb::Engine>();
  engine->Scenes().LoadScene("Game/Scenes/Game");
  Gameplay* gameplay = nullptr;
  for (int i = 0; i < 600 && !(gameplay && gameplay->Playing()); ++i) {
    engine->Step(1.0f / 60.0f);
    gameplay = Gameplay::Instance();
  }
  if (!gameplay || !gameplay->Playing()) {
    state.SkipWithError("The tutorial level did not start.");
    return;
  }
  engine->CreateGameObject("Walk")->AddComponent<pb::ScriptedInputSource>()->Script = "Input/TutorialWalk";
  engine->StepFrames(60);

  int64_t frames = 0, allocations = 0, framesAllocating = 0, most = 0;
  for (auto _ : state) {
    const int64_t before = g_allocations.load();
    g_counting = true;
    engine->Step(1.0f / 60.0f);
    g_counting = false;
    const int64_t made = g_allocations.load() - before;
    ++frames;
    allocations += made;
    framesAllocating += made > 0 ? 1 : 0;
    most = std::max(most, made);
  }
  if (gameplay != Gameplay::Instance() || !gameplay->Playing()) state.SkipWithError("The level ended early.");
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["frames_allocating"] = static_cast<double>(framesAllocating) / static_cast<double>(frames);
  state.counters["most_in_a_frame"] = static_cast<double>(most);
  engine.reset();
  MoveStick::Release();
}
// Two seconds of running along the first sections (the walk ends in the win later).
BENCHMARK(SteadyLevelFrame)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
