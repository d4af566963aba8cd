// The shipped scenes hold the managers the game relies on: a scene that lost one still loads,
// so only its content shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/SceneReader.h"

namespace planetbot {
namespace {

// Points the content root at the repository's content folder for one test, then puts the earlier
// root back. Both caches are emptied at each switch, so nothing loaded under one root is served
// under the other.
class ShippedScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before SetRoot replaces it, or TearDown would restore the wrong folder.
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }
  void TearDown() override {
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

 private:
  std::filesystem::path _savedRoot;
};

/// The component types of a scene file's objects, their children and their templates.
void CollectTypes(const pb::Json& object, std::set<std::string>& types) {
  // The object names its template without the extension. The template's own object is walked the
  // same way, so a template built on another adds the types of both.
  if (object.contains("prefab")) {
    const pb::Json prefab = pb::Content::ReadJson(object["prefab"].get<std::string>() + ".json");
    CollectTypes(prefab.at("object"), types);
  }
  // Absent arrays count as empty. A component without a type goes in as an empty name, which the
  // registry check of the first test then looks up.
  for (const auto& c : object.value("components", pb::Json::array())) types.insert(c.value("type", ""));
  for (const auto& child : object.value("children", pb::Json::array())) CollectTypes(child, types);
}

// The set tells whether a type occurs, not how often. A file without "objects" makes at() throw,
// so it fails the test instead of passing for an empty scene.
std::set<std::string> TypesOf(const std::string& scene) {
  std::set<std::string> types;
  const pb::Json file = pb::Content::ReadJson(scene + ".json");
  for (const auto& object : file.at("objects")) CollectTypes(object, types);
  return types;
}

TEST_F(ShippedScenesTest, EachSceneHoldsTheManagersTheGameRequiresOfIt) {
  struct Case {
    const char* Scene;
    std::vector<const char*> Types;
  };
  for (const Case& c : {
           Case{"Game/Scenes/Splash",
                {"AdManager", "PlayerCommandBatch", "InAppPurchaseFlow", "PlayerCommandBatchAutoRetry",
                 "ConsentManagementPrompt", "AppTrackingTransparencyPrompt", "SplashViewController"}},
           Case{"Game/Scenes/MainMenu",
                {"AdManager",
                 "SettingsManager",
                 "PlayerCommandReceiver",
                 "PlayerCommandBatchAutoRetry",
                 "MobileNotificationsManager",
                 "RequestReview",
                 "MainMenuMusic",
                 "MusicSource",
                 "AudioFeedbackEvents",
                 "GlobalColors",
                 "MatchWidthOrHeight",
                 "MainMenuElements",
                 "MainMenuController",
                 "ResourceBarAnimator",
                 "BadgeAnimationState",
                 "ParticlesController",
                 "OverlayController",
                 "AlertLockedController",
                 "ShopViewController",
                 "InventoryViewController",
                 "PlayViewElements",
                 "AlertCoinsController",
                 "AlertPartsController",
                 "AlertMaterialsController",
                 "AlertMaterialsInfoController",
                 "AlertUnlockTierController"}},
           Case{
               "Game/Scenes/Loader",
               {"AdManager", "PlayerCommandReceiver", "PlayerCommandBatchAutoRetry", "LoaderViewController"}},
           Case{"Game/Scenes/Game",
                {"AdManager", "SettingsManager", "LevelLoader", "Gameplay", "VictoryViewController",
                 "DropLoot"}},
       }) {
    SCOPED_TRACE(c.Scene);
    const std::set<std::string> types = TypesOf(c.Scene);
    // EXPECT rather than ASSERT, so one run reports the missing managers of all four scenes.
    for (const char* type : c.Types) EXPECT_TRUE(types.count(type)) << type << " is missing";
    // The reverse check covers the whole scene, not just the listed managers: a type the registry
    // doesn't know fails here, even when it sits inside a nested template.
    for (const std::string& type : types) EXPECT_NE(pb::ComponentRegistry::Find(type), nullptr) << type;
  }
}

TEST_F(ShippedScenesTest, ObstacleSectionsHoldTrapsAndEveryBombStageItsBomb) {
  const std::set<std::string> hazards = {"LaserWallTrap", "ShockWall", "Spikes",    "Saw",         "Mine",
                                         "Barrel",        "PistonSet", "Propeller", "FirePlatform"};
  // Three planets with six sections each, so 18 scenes, from Frio's Obstacle01 to Sotaka's
  // Obstacle06. The zero in the name is literal, so the pattern fits one-digit numbers only.
  for (const char* planet : {"Frio", "Taren", "Sotaka"})
    for (int i = 1; i <= 6; ++i) {
      const std::string scene =
          std::string("Game/Scenes/") + planet + "/Sections/Obstacle0" + std::to_string(i);
      const std::set<std::string> types = TypesOf(scene);
      EXPECT_TRUE(std::any_of(hazards.begin(), hazards.end(), [&](const std::string& t) {
        return types.count(t);
      })) << scene;
    }
  const pb::Json story = pb::Content::ReadJson("Config/StoryConfig.json");
  // Indexed by the level's Planet number, which counts from 1: 2 gives Taren. The empty entry only
  // fills index 0, and the number must stay within the array.
  const char* planets[] = {"", "Frio", "Taren", "Sotaka"};
  int bombStages = 0;
  for (const auto& levelPath : story.at("Levels")) {
    const pb::Json level = pb::Content::ReadJson(levelPath.get<std::string>() + ".json");
    for (const auto& stage : level.at("Stages")) {
      if (!stage.value("BombDefuse", false)) continue;
      ++bombStages;
      // One section with a bomb is enough for the stage; its other sections may have none.
      bool bomb = false;
      for (const auto& section : stage.at("Sections"))
        bomb |= TypesOf(std::string("Game/Scenes/") + planets[level.at("Planet").get<int>()] + "/" +
                        section.get<std::string>())
                    .count("Bomb") > 0;
      EXPECT_TRUE(bomb) << levelPath;
    }
  }
  // Without this, a campaign whose stages all lack the BombDefuse flag would pass with nothing
  // checked.
  EXPECT_GT(bombStages, 0);
}

}  // namespace
}  // namespace planetbot
