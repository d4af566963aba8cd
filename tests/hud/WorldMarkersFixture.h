/*
 * Sets up a small world for tests of the markers over enemies and gives them short ways to ask
 * what is marked. `SetUp` prepares the content, an engine and a run; `BuildWorld` then loads the
 * marker layer and must come before the name helpers, which read `ui`. Enemies are added
 * afterwards with `Enemy`, and frames are stepped for the layer to follow them.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MarkedEnemy.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "enemies/core/EnemyHealth.h"
#include "hud/WorldEnemyUI.h"
#include "hud/WorldSpaceUI.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/MoveStick.h"
#include "player/Player.h"

namespace hudtest {

/// The marker layer as the Game scene configures it (the shipped templates and tuning), a
/// floor, one cover wall on the "Covers" layer between the robot and the point (-5, 0, 6), and
/// the robot at the origin with its muzzle 1.2 m up. Enemies are stand-still test kinds.
class WorldMarkersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    // The stick's state is static and outlives the engine, so it is released before and after each
    // test.
    planetbot::MoveStick::Release();
    NewEngine();
    StartRun({});
  }

  /// A fresh engine and scene (for each case of a table).
  void NewEngine() {
    // The old engine is destroyed before the new one is built, so two never exist together. `ui`
    // and `robot` point into the old one until `BuildWorld` runs again.
    engine.reset();
    engine = std::make_unique<pb::Engine>();
    scene = engine->Scenes().CreateScene("Test");
    engine->Scenes().SetActiveScene(scene);
    // The time scale is static too, and a test that stopped time would otherwise freeze the next
    // case.
    pb::Time::SetTimeScale(1);
  }

  void TearDown() override {
    engine.reset();
    planetbot::MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

  static void StartRun(std::vector<planetbot::UniqueEffect> effects) {
    planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 400, 20, std::move(effects), false, false,
                                                    false, false, 0);
    planetbot::PlayerLoot::Instance().StartLevel(3, false, false);
  }

  /// The marker layer taken from the Game scene file, the floor, the cover and, with `robot`,
  /// the robot; then one frame.
  void BuildWorld(bool withRobot = true) {
    pb::Json markers;
    std::ifstream file(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content/Game/Scenes/Game.json");
    const pb::Json gameScene = pb::Json::parse(file);
    for (auto& o : gameScene["objects"])
      if (o.value("id", "") == "worldMarkers") markers = o;
    ASSERT_FALSE(markers.is_null()) << "the Game scene has no world markers";
    // The floor's top is at y = 0. The line from the muzzle at (0, 1.2, 0.5) to (-5, 0, 6) crosses
    // z = 3 at about x = -2.3, inside the wall, which spans x from -3.5 to -1.5.
    pb::Json objects = pb::Json::parse(R"([
      { "name": "EnemyScaler", "components": [ { "type": "EnemyScaler", "fields": {
          "_storyConfig": "Config/StoryConfig" } } ] },
      { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "components": [
          { "type": "BoxCollider", "fields": { "Size": [80, 1, 80] } } ] },
      { "name": "Cover", "layer": "Covers", "position": [-2.5, 1, 3], "components": [
          { "type": "BoxCollider", "fields": { "Size": [2, 4, 0.5] } } ] } ])");
    objects.insert(objects.begin(), markers);
    if (withRobot) objects.push_back(RobotJson());
    Build(objects);
    ui = planetbot::WorldSpaceUI::Instance();
    ASSERT_NE(ui, nullptr);
    robot = engine->Find("Player");
    Frame();
  }

  static pb::Json RobotJson(const pb::Vector3& at = {0, 0, 0}) {
    // The muzzle is a child with an id so that `_primaryMuzzle` can refer to it. Its position is
    // relative to the robot and moves with `at`.
    return pb::Json::parse(
        R"({ "id": "robot", "name": "Player", "tag": "Player", "layer": "Players", "position": [)" +
        std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) +
        R"(], "components": [ { "type": "Player", "fields": { "_primaryMuzzle": "muzzle" } } ],
        "children": [ { "id": "muzzle", "name": "Muzzle", "position": [0, 1.2, 0.5] } ] })");
  }

  void Build(const pb::Json& objects) {
    // Every problem is reported as a failure without stopping the test, so one run shows them all.
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "test", *scene);
    for (auto& p : problems) ADD_FAILURE() << p;
  }

  /// A stand-still enemy named `name` at `at`, activated (so it gets its marker).
  planetbot::MarkedEnemy* Enemy(const std::string& name, const pb::Vector3& at,
                                planetbot::EnemyType type = planetbot::EnemyType::Minion) {
    // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes. It
    // should also be unique, because the enemy is then found by name.
    Build(pb::Json::parse(R"([{ "name": ")" + name + R"(", "tag": "Enemy", "layer": "Enemies", "components": [
        { "type": "MarkedEnemy" }, { "type": "EnemyHealth" },
        { "type": "EnemySensor", "fields": { "_scanLayerMask": ["Players"] } },
        { "type": "CapsuleCollider", "fields": { "Center": [0, 1, 0] } } ] }])"));
    auto* enemy = engine->Find(name)->GetComponent<planetbot::MarkedEnemy>();
    enemy->GetTransform().SetPosition(at);
    enemy->Kind->Type = type;
    // Activation comes last, so the position and type are already set when the marker is made.
    enemy->Activate();
    return enemy;
  }

  planetbot::MarkedEnemy* Find(const std::string& name) const {
    auto* o = engine->Find(name);
    return o ? o->GetComponent<planetbot::MarkedEnemy>() : nullptr;
  }

  static void Kill(planetbot::Enemy& enemy) {
    // Goes through the health component, so the enemy dies from damage as in play instead of being
    // removed directly.
    enemy.GetComponent<planetbot::EnemyHealth>()->TakeDamage(
        planetbot::EnemyDamage(1e6f, {0, 0, 1}, planetbot::EnemyDamageSource::Primary, 0));
  }

  /// The marker that follows `enemy`, or null.
  planetbot::WorldEnemyUI* MarkerOf(const planetbot::Enemy& enemy) const {
    // A marker on its way out can still follow the enemy until it is destroyed, so those are
    // passed over.
    for (auto* m : engine->FindObjectsOfType<planetbot::WorldEnemyUI>())
      if (m->Follows(enemy) && !m->GetGameObject().IsDestroyRequested()) return m;
    return nullptr;
  }

  std::string PrimaryName() const {
    auto* p = ui->PrimaryEnemy();
    return p ? p->GetGameObject().GetName() : "none";
  }

  std::string MissileNames() const {
    std::string s;
    // Names are joined by spaces in the order of the layer's list, such as "A B", so a test can
    // compare order as well as content. No targets give an empty string.
    for (auto* e : ui->MissileEnemies()) s += (s.empty() ? "" : " ") + e->GetGameObject().GetName();
    return s;
  }

  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Seconds(float s) { engine->StepSeconds(s, 1.0f / 60.0f); }

  std::unique_ptr<pb::Engine> engine;
  pb::Scene* scene = nullptr;
  planetbot::WorldSpaceUI* ui = nullptr;
  pb::GameObject* robot = nullptr;

 private:
  std::filesystem::path _savedRoot;
};

}  // namespace hudtest
