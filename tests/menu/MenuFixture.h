#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/profile/PlayerStateManager.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "menu/AlertLockedController.h"
#include "menu/MainMenuController.h"
#include "menu/OverlayController.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Preferences.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/presentation/AudioSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITestDriver.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace menutest {

/// The menu's root object exactly as the menu scene holds it (with the scene's sound hub and
/// notification scheduler), over a profile of a chosen player level, on a stepped clock of 60
/// frames a second.
class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    pb::Preferences::DeleteAll();
    engine = std::make_unique<pb::Engine>();
    scene = engine->Scenes().CreateScene("Test");
    engine->Scenes().SetActiveScene(scene);
  }
  void TearDown() override {
    engine.reset();
    // The records of the last run, which the menu reads when it opens.
    planetbot::PlayerLoadout::Instance() = planetbot::PlayerLoadout();
    planetbot::PlayerLoot::Instance().Clear();
    pb::Preferences::DeleteAll();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

  /// Installs a profile at `level` (none at all when negative).
  static void Profile(int level, int64_t coins = 1000, int64_t parts = 500) {
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = level;
    data->Balance->Coins = coins;
    data->Balance->Parts = parts;
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }

  /// Builds the menu object and its sound hub from the scene file and runs the first frame
  /// (after `beforeFirstFrame`, given the menu's root).
  void BuildMenu(const std::function<void(pb::GameObject&)>& beforeFirstFrame = {}) {
    BuildMenuFrom({}, beforeFirstFrame);
  }
  /// `BuildMenu` from the scene file's menu object as changed by `edit`.
  void BuildMenuFrom(const std::function<void(pb::Json&)>& edit,
                     const std::function<void(pb::GameObject&)>& beforeFirstFrame = {}) {
    std::ifstream file(std::string(PLANETBOT_SOURCE_DIR) + "/content/Game/Scenes/MainMenu.json");
    const pb::Json menuScene = pb::Json::parse(file);
    pb::Json objects = pb::Json::array();
    for (const auto& o : menuScene.at("objects"))
      if (o.value("id", "") == "menu" || o.value("id", "") == "audioFeedback" ||
          o.value("id", "") == "notifications")
        objects.push_back(o);
    if (edit)
      for (auto& o : objects)
        if (o.value("id", "") == "menu") edit(o);
    ASSERT_EQ(objects.size(), 3u)
        << "the menu scene holds the menu, its sounds and the notifications the shop tells";
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "test", *scene);
    for (auto& p : problems) ADD_FAILURE() << p;
    pb::GameObject* root = scene->FindObject("MainMenu");
    ASSERT_NE(root, nullptr);
    menu = root->GetComponent<planetbot::MainMenuController>();
    overlay = root->Find("Overlay")->GetComponent<planetbot::OverlayController>();
    alert = root->Find("Overlay/AlertLocked")->GetComponent<planetbot::AlertLockedController>();
    ASSERT_TRUE(menu && overlay && alert);
    selected.clear();
    menu->OnTabSelected.AddListener([this](int index) { selected.push_back(index); });
    driver = std::make_unique<pb::UITestDriver>(*engine);
    if (beforeFirstFrame) beforeFirstFrame(*root);
    Frame();
    pb::AudioSystem::Current().ClearPlayed();
  }

  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Seconds(float s) { engine->StepSeconds(s, 1.0f / 60.0f); }

  /// The clips heard since the last call, in order.
  std::vector<std::string> Sounds() {
    std::vector<std::string> clips;
    for (auto& play : pb::AudioSystem::Current().Played()) clips.push_back(play.Clip);
    pb::AudioSystem::Current().ClearPlayed();
    return clips;
  }
  pb::DisplayStyle Display(const char* name) { return driver->Style(name).Display; }
  /// The first element named `name` inside the element named `scope`: the alerts share
  /// names ("close-button", "title") each inside its own container.
  pb::VisualElement& In(const char* scope, const char* name) {
    auto element = driver->Get(scope).Q(name);
    if (!element) throw std::runtime_error(std::string("no ") + name + " in " + scope);
    return *element;
  }
  bool ClickIn(const char* scope, const char* name) {
    pb::VisualElement& element = In(scope, name);
    return element.Panel() && element.Panel()->Click(element);
  }
  bool HasClass(const char* element, const char* className) {
    for (auto& c : driver->Classes(element))
      if (c == className) return true;
    return false;
  }

  std::unique_ptr<pb::Engine> engine;
  pb::Scene* scene = nullptr;
  planetbot::MainMenuController* menu = nullptr;
  planetbot::OverlayController* overlay = nullptr;
  planetbot::AlertLockedController* alert = nullptr;
  std::unique_ptr<pb::UITestDriver> driver;
  std::vector<int> selected;

 private:
  std::filesystem::path _savedRoot;
};

}  // namespace menutest
