// One idle frame of the main menu as the menu scene holds it: the document's panel with its
// styles and layout, the frame's badge blink, the resource bar and the tab screens, with a
// profile installed and nothing flying. Goal: under 2 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot {
namespace {

pb::Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return pb::Json::parse(text.str());
}

void IdleMenuFrame(benchmark::State& state) {
  const std::filesystem::path source(PLANETBOT_SOURCE_DIR);
  pb::Content::SetRoot(source / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  // A player with every tab open, so the badges and screens have work to report.
  auto profile = ProfileJson::DecodeProfile(ReadJson(source / "tests/rules/fixtures/profile_full.json"));
  profile->Level = 8;
  profile->Balance->Coins = 12345;
  profile->Balance->Parts = 678;
  PlayerStateManager::Instance().UpdateData(profile);

  // The menu's root, its sound hub and the notification scheduler the shop tells, as the menu
  // scene holds them.
  const pb::Json menuScene = ReadJson(source / "content/Game/Scenes/MainMenu.json");
  pb::Json objects = pb::Json::array();
  for (const auto& o : menuScene.at("objects"))
    if (o.value("id", "") == "menu" || o.value("id", "") == "audioFeedback" ||
        o.value("id", "") == "notifications")
      objects.push_back(o);
  auto engine = std::make_unique<pb::Engine>();
  auto* scene = engine->Scenes().CreateScene("Bench");
  engine->Scenes().SetActiveScene(scene);
  for (const auto& problem :
       pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "bench", *scene))
    state.SkipWithError(problem.c_str());
  // Past the opening: the resource bar's count, the first badge flips, the layout settled.
  engine->StepSeconds(2);
  for (auto _ : state) engine->Step(1.0f / 60.0f);
  engine.reset();
}

BENCHMARK(IdleMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace planetbot
