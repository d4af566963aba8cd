#pragma once

// The main menu as the menu benchmarks build it: the menu scene's root, its sound hub and the
// notification scheduler the shop tells, on an engine of their own, past the opening.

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

namespace planetbot::menubench {

inline pb::Json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return pb::Json::parse(text.str());
}

/// Points the content at this checkout and quiets the log; the checkout's folder.
inline std::filesystem::path Setup() {
  const std::filesystem::path source(PLANETBOT_SOURCE_DIR);
  pb::Content::SetRoot(source / "content");
  pb::Log::SetConsoleLevel(pb::LogLevel::Error);
  return source;
}

/// A level-8 player with every tab open and a fortune, so the badges and screens have work.
inline std::shared_ptr<PlayerDataDTO> MenuProfile(const std::filesystem::path& source) {
  auto profile = ProfileJson::DecodeProfile(ReadJson(source / "tests/rules/fixtures/profile_full.json"));
  profile->Level = 8;
  profile->Balance->Coins = 12345;
  profile->Balance->Parts = 678;
  return profile;
}

/// The menu for the installed profile, past the opening: the resource bar's count, the first
/// badge flips, the layout settled. A problem building it ends the benchmark with an error.
inline std::unique_ptr<pb::Engine> BuildMenu(const std::filesystem::path& source, benchmark::State& state) {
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
  engine->StepSeconds(2);
  return engine;
}

}  // namespace planetbot::menubench
