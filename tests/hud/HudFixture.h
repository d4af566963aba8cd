#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MarkedEnemy.h"
#include "enemies/core/EnemyHealth.h"
#include "hud/ScreenSpaceUI.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasText.h"
#include "platform/core/Content.h"
#include "platform/core/GameObject.h"
#include "player/PlayerStats.h"
#include "tests/level/LevelFixture.h"

namespace hudtest {

/// The screen HUD as the Game scene holds it: its `ScreenSpaceUI` with the HUD canvas, the hit
/// flash and the controls, on a stepped clock with the game content.
class HudFixture : public leveltest::LevelTest {
 protected:
  HudFixture() : LevelTest(true) {}

  void SetUp() override {
    LevelTest::SetUp();
    pb::Time::SetTimeScale(1);
  }
  void TearDown() override {
    pb::Time::SetTimeScale(1);
    LevelTest::TearDown();
  }

  /// The Game scene's HUD object with the templates it holds, in a fresh engine, for a run of
  /// `level`; with `autoTakeOff` the robot's tuning takes off by itself; with `withFeedback`
  /// also the scene's feedback hub, whose players may point into the HUD.
  void BuildHud(int level = 1, bool autoTakeOff = false, bool withFeedback = false) {
    engine.reset();
    engine = std::make_unique<pb::Engine>();
    scene = engine->Scenes().CreateScene("Test");
    engine->Scenes().SetActiveScene(scene);
    pb::Time::SetTimeScale(1);
    StartRun(level);
    std::ifstream file(std::string(PLANETBOT_SOURCE_DIR) + "/content/Game/Scenes/Game.json");
    const pb::Json game = pb::Json::parse(file);
    pb::Json hudObject;
    pb::Json objects = pb::Json::array();
    for (const auto& o : game.at("objects")) {
      if (o.value("id", "") == "hud") hudObject = o;
      if (withFeedback && o.value("id", "") == "feedback") objects.push_back(o);
    }
    ASSERT_FALSE(hudObject.is_null()) << "the Game scene holds the HUD";
    // Without the pause button: it points at the level UI's pause view.
    pb::Json children = pb::Json::array();
    for (const auto& c : hudObject.at("children"))
      if (c.value("id", "") != "pauseCanvas") children.push_back(c);
    hudObject["children"] = children;
    // The shared tuning record the HUD reads; cleared with the asset cache after each test.
    auto stats = pb::Assets::Load<planetbot::PlayerStats>("Config/PlayerStats");
    const_cast<planetbot::PlayerStats&>(*stats).AutoTakeOff = autoTakeOff;
    objects.push_back(hudObject);
    Build(objects);
    root = scene->FindObject("ScreenSpaceUI");
    ASSERT_NE(root, nullptr);
    hud = root->GetComponent<planetbot::ScreenSpaceUI>();
    Frame();
  }

  pb::GameObject* Object(const std::string& path) const {
    pb::GameObject* o = root->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* Part(const std::string& path) const {
    pb::GameObject* o = Object(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  float GroupAlpha(const std::string& path) const {
    auto* g = Part<pb::CanvasGroup>(path);
    return g ? g->Alpha : -1;
  }
  float ImageAlpha(const std::string& path) const {
    auto* i = Part<pb::CanvasImage>(path);
    return i ? i->Color.w : -1;
  }
  std::string Text(const std::string& path) const {
    auto* t = Part<pb::CanvasText>(path);
    return t ? t->Text : "?";
  }

  /// A stand-still enemy of `type`, activated.
  planetbot::MarkedEnemy* Enemy(const std::string& name, planetbot::EnemyType type) {
    Build(pb::Json::parse(R"([{ "name": ")" + name + R"(", "tag": "Enemy", "layer": "Enemies", "components": [
        { "type": "MarkedEnemy" }, { "type": "EnemyHealth" },
        { "type": "EnemySensor", "fields": { "_scanLayerMask": ["Players"] } },
        { "type": "CapsuleCollider", "fields": { "Center": [0, 1, 0] } } ] }])"));
    auto* enemy = engine->Find(name)->GetComponent<planetbot::MarkedEnemy>();
    enemy->Kind->Type = type;
    enemy->Activate();
    return enemy;
  }
  static void Hit(planetbot::Enemy& enemy, float damage) {
    enemy.GetComponent<planetbot::EnemyHealth>()->TakeDamage(
        planetbot::EnemyDamage(damage, {0, 0, 1}, planetbot::EnemyDamageSource::Primary, 0));
  }

  pb::GameObject* root = nullptr;
  planetbot::ScreenSpaceUI* hud = nullptr;
};

}  // namespace hudtest
