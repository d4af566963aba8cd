#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ProbeEnemy.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyHealth.h"
#include "enemies/core/EnemyScaler.h"
#include "enemies/core/EnemySensor.h"
#include "enemies/training/TrainingDroid.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/MoveStick.h"
#include "player/Player.h"

namespace enemiestest {

/// The game's own content, a 40 x 40 m floor (top at height 0, centred on the origin) with
/// its navigation mesh, the level's enemy scaler and a robot named "Player" far away at
/// (0, 0, -18). Enemies come from the game's templates.
class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    planetbot::MoveStick::Release();
    StartRun(3, false);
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

  static void StartRun(int level, bool belowOptimalPower) {
    planetbot::PlayerLoadout::Instance().SetLoadout(level, 0, 0, 0, 400, 20, {}, false, belowOptimalPower,
                                                    false, false, 0);
    planetbot::PlayerLoot::Instance().StartLevel(level, false, false);
  }

  /// The floor, the scaler, the robot and `extra` objects (a JSON array's inner text); then
  /// the mesh.
  void BuildArena(const std::string& extra = "", bool scaler = true) {
    std::string text = R"([
      { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "components": [
          { "type": "BoxCollider", "fields": { "Size": [40, 1, 40] } } ] },
      { "id": "robot", "name": "Player", "tag": "Player", "layer": "Players", "position": [0, 0, -18], "components": [
          { "type": "CharacterController", "fields": { "Center": [0, 1, 0], "Radius": 0.5, "Height": 2 } },
          { "type": "Player" } ] })";
    if (scaler)
      text += R"(, { "name": "EnemyScaler", "components": [ { "type": "EnemyScaler", "fields": {
          "_storyConfig": "Config/StoryConfig" } } ] })";
    if (!extra.empty()) text += "," + extra;
    text += "]";
    Build(text);
    robot = engine->Find("Player");
    ASSERT_TRUE(pb::NavMesh::Build());
    Frame();
  }

  void Build(const std::string& objectsJson) {
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", pb::Json::parse(objectsJson)}},
                                                "test", *scene);
    for (auto& p : problems) ADD_FAILURE() << p;
  }

  /// A training droid at `position` facing `yaw` degrees, with a patrol route; it has run its
  /// first frame.
  planetbot::TrainingDroid* Droid(const pb::Vector3& position, float yaw = 0,
                                  std::vector<pb::Vector3> patrol = {}) {
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/TrainingDroid"}, position,
                                   pb::Quat::Euler(0, yaw, 0));
    EXPECT_NE(go, nullptr);
    auto* droid = go->GetComponent<planetbot::TrainingDroid>();
    droid->SetPatrolPoints(std::move(patrol));
    Frame();
    return droid;
  }

  /// A probe enemy object with the usual components in the usual order, run for one frame.
  planetbot::ProbeEnemy* Probe(const pb::Vector3& at, std::vector<pb::Vector3> patrol = {},
                               bool agent = true) {
    std::string text = R"([{ "name": "Probe", "tag": "Enemy", "layer": "Enemies", "position": [)" +
                       std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) +
                       R"(], "components": [
        { "type": "ProbeEnemy" }, { "type": "EnemyHealth" },
        { "type": "EnemySensor", "fields": { "_scanLayerMask": ["Players"] } },
        { "type": "CapsuleCollider", "fields": { "Center": [0, 1, 0] } })" +
                       std::string(agent ? R"(, { "type": "NavMeshAgent" })" : "") + "] }]";
    Build(text);
    auto probes = engine->FindObjectsOfType<planetbot::ProbeEnemy>();
    planetbot::ProbeEnemy* p = probes.back();
    p->SetPatrolPoints(std::move(patrol));
    Frame();
    return p;
  }

  void MoveRobot(const pb::Vector3& position) { robot->GetTransform().SetPosition(position); }

  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(float s) { engine->StepSeconds(s, 1.0f / 60.0f); }

  /// The ground rotation at `at` that faces the robot.
  pb::Quaternion FacingRobot(const pb::Vector3& at) const {
    return planetbot::Vector3Extensions::GroundLookRotation(at, robot->GetTransform().GetPosition());
  }
  /// An enemy of the template `prefab` at `at` turned to `facing`, after its first frame;
  /// active and knowing the robot when `active`.
  template <class T>
  T* PlaceEnemy(const std::string& prefab, const pb::Vector3& at, const pb::Quaternion& facing,
                bool active = true) {
    auto* go = engine->Instantiate(pb::Prefab{prefab}, at, facing);
    EXPECT_NE(go, nullptr);
    auto* enemy = go->GetComponent<T>();
    Frame();
    if (active) {
      enemy->Activate();
      Sensor(*enemy).DetectPlayer(robot->GetTransform(), false);
    }
    return enemy;
  }

  /// Steps frames until `done` holds or `seconds` pass; answers the game time then.
  template <class F>
  float RunUntil(F done, float seconds) {
    float end = engine->GameTime() + seconds;
    while (!done() && engine->GameTime() < end) Frame();
    return engine->GameTime();
  }

  float RobotHealth() const { return robot->GetComponent<planetbot::Player>()->Health(); }
  /// The hit points the robot has lost.
  float RobotLost() const {
    auto* p = robot->GetComponent<planetbot::Player>();
    return static_cast<float>(p->HP()) - p->Health();
  }

  static planetbot::EnemyHealth& Health(planetbot::Enemy& e) {
    return *e.GetComponent<planetbot::EnemyHealth>();
  }
  static planetbot::EnemySensor& Sensor(planetbot::Enemy& e) { return *e.Sensor(); }
  static pb::Vector3 Pos(const planetbot::Enemy& e) { return e.GetTransform().GetPosition(); }

  std::unique_ptr<pb::Engine> engine;
  pb::Scene* scene = nullptr;
  pb::GameObject* robot = nullptr;

 private:
  std::filesystem::path _savedRoot;
};

}  // namespace enemiestest
