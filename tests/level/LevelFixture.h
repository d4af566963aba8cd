#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "level/Gameplay.h"
#include "level/LevelLoader.h"
#include "level/Section.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "player/MoveStick.h"

namespace leveltest {

/// An engine over the level test content (or the game's own), with an empty active scene.
class LevelTest : public ::testing::Test {
 protected:
  explicit LevelTest(bool gameContent = false) : _gameContent(gameContent) {}

  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(_gameContent ? std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content"
                                      : std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/level/content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    planetbot::MoveStick::Release();
    StartRun(0);
    engine = std::make_unique<pb::Engine>();
    scene = engine->Scenes().CreateScene("Test");
    engine->Scenes().SetActiveScene(scene);
  }

  void TearDown() override {
    engine.reset();
    planetbot::MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

  /// A run of `level` with a robot of 400 hit points, as the menu would start it.
  static void StartRun(int level) {
    planetbot::PlayerLoadout::Instance().SetLoadout(level, 0, 0, 0, 400, 20, {}, false, false, false, false,
                                                    0);
    planetbot::PlayerLoot::Instance().StartLevel(level, false, false);
  }

  /// Builds {"objects": [...]} into the test scene; expects it to read cleanly.
  void Build(const pb::Json& objects) {
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "test", *scene);
    for (auto& p : problems) ADD_FAILURE() << p;
  }

  /// A level loader (story of this content) wired to a level controller with the test robot.
  void BuildLevel(int playerLevel, const std::string& story = "Config/Story",
                  const std::string& robot = "Prefabs/TestRobot") {
    StartRun(playerLevel);
    Build(pb::Json::parse(R"([
      { "id": "loader", "name": "LevelLoader", "components": [ { "type": "LevelLoader", "fields": {
          "Story": ")" + story +
                          R"(",
          "OnLevelLoaded": [ { "target": "gameplay", "component": "Gameplay", "method": "OnLevelLoaded" } ] } } ] },
      { "id": "gameplay", "name": "Gameplay", "components": [ { "type": "Gameplay", "fields": {
          "PlayerTemplate": ")" +
                          robot + R"(" } } ] } ])"));
  }

  /// Steps frames until the loader has assembled the level or given up.
  bool Assemble(int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      Frame();
      auto* loader = planetbot::LevelLoader::Instance();
      if (loader && (loader->Assembled() || loader->Failed())) return loader->Assembled();
    }
    return false;
  }

  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) { engine->StepSeconds(s, dt); }

  planetbot::Section* SectionAt(int index) {
    auto sections = planetbot::LevelLoader::Instance()->Sections();
    return index < static_cast<int>(sections.size()) ? sections[index] : nullptr;
  }

  std::unique_ptr<pb::Engine> engine;
  pb::Scene* scene = nullptr;

 private:
  bool _gameContent;
  std::filesystem::path _savedRoot;
};

}  // namespace leveltest
