// Time to assemble a stage from content: the section scene loads, linking, static batching
// and the navigation mesh build, frame by frame as the Game scene does it. Budget: a
// five-section stage assembles in under 100 ms of work (the frames themselves are free).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "level/LevelLoader.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"

namespace planetbot {
namespace {

void AssembleStage(benchmark::State& state) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  const int playerLevel = static_cast<int>(state.range(0));
  PlayerLoadout::Instance().SetLoadout(playerLevel, 0, 0, 0, 400, 20, {}, false, false, false, false, 0);
  PlayerLoot::Instance().StartLevel(playerLevel, false, false);
  const pb::Json loaderScene = pb::Json::parse(R"({ "objects": [ { "name": "LevelLoader", "components": [
      { "type": "LevelLoader", "fields": { "Story": "Config/StoryConfig", "NavMeshSettings": "Config/Level/Navigation" } } ] } ] })");
  int sections = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<pb::Engine>();
    auto* scene = engine->Scenes().CreateScene("Bench");
    engine->Scenes().SetActiveScene(scene);
    pb::SceneReader::BuildScene(*engine, loaderScene, "bench", *scene);
    state.ResumeTiming();
    for (int frame = 0; frame < 200; ++frame) {
      engine->Step(1.0f / 60.0f);
      auto* loader = LevelLoader::Instance();
      if (loader && (loader->Assembled() || loader->Failed())) break;
    }
    state.PauseTiming();
    auto* loader = LevelLoader::Instance();
    if (!loader || !loader->Assembled()) state.SkipWithError("The stage did not assemble.");
    sections = loader ? static_cast<int>(loader->Sections().size()) : 0;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["sections"] = sections;
}

// The tutorial (four sections) and the first stages of Frio (five sections each).
BENCHMARK(AssembleStage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace planetbot
