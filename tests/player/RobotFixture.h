/*
 * Builds a small physical scene from JSON text and steps a real engine over it, so that tests can
 * watch the robot move, fall and fly. SetUp prepares the process-wide state (content root, asset
 * cache, stick, loadout) and an empty active scene; a test then calls Build once to fill it before
 * using the robot pointers or Position. Time passes only when the test steps it through Frame,
 * Frames or Seconds. The jetpack's static events are written into one list of strings, so a test
 * can compare their order directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/MoveStick.h"
#include "player/Player.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerMovement.h"

namespace playertest {

/// A robot of 100 hit points standing on an 8 x 40 floor (top at
/// height 0, z from -5 to 35) with nothing beyond its far edge.
class RobotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/player/content");
    // Cleared after the root changes, so that no asset cached from another root is served under
    // the same path.
    pb::Assets::ClearCache();
    planetbot::MoveStick::Release();
    StartRun({});
    events.clear();
    engine = std::make_unique<pb::Engine>();
    scene = engine->Scenes().CreateScene("Test");
    engine->Scenes().SetActiveScene(scene);
    // The events are static and outlive the fixture, and the handlers capture this, so the
    // subscriptions are kept and dropped in TearDown.
    _subs.push_back(
        planetbot::PlayerFlyState::OnJetpackTakeOff.Subscribe([this] { events.push_back("TakeOff"); }));
    _subs.push_back(planetbot::PlayerFlyState::OnJetpackStart.Subscribe(
        [this](float s) { events.push_back("Start " + std::to_string(s).substr(0, 3)); }));
    _subs.push_back(planetbot::PlayerFlyState::OnJetpackStop.Subscribe([this] { events.push_back("Stop"); }));
    _subs.push_back(planetbot::PlayerFlyState::OnJetpackLand.Subscribe([this] { events.push_back("Land"); }));
  }

  void TearDown() override {
    // Dropped before the engine, so that nothing raised while the scene is destroyed reaches the
    // event list.
    _subs.clear();
    engine.reset();
    planetbot::MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
  }

  // SetUp starts a run without effects; a test that needs some calls this again with its own list.
  // The other values stay at 100 hit points and attack 20.
  static void StartRun(std::vector<planetbot::UniqueEffect> effects) {
    planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 100, 20, std::move(effects), false, false,
                                                    false, false, 0);
  }

  /// The floor, the robot at `position`, and `extra` objects. `stats` names the robot's
  /// tuning record; empty keeps the defaults.
  void Build(const pb::Vector3& position = {0, 0, 0}, const std::string& stats = "",
             const std::string& extra = "") {
    // The fragment carries its own trailing comma because another field follows it in both places
    // it is used: the name "A" gives "_stats": "A", and then _fireDuration. Player and
    // PlayerMovement so get the same record.
    std::string statsField = stats.empty() ? "" : R"("_stats": ")" + stats + R"(", )";
    // References between objects go by id, such as "robot" and "snowL". The text of extra is
    // pasted straight after the last object, so when it is not empty it must begin with a comma.
    std::string text = R"([
      { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 15], "components": [
          { "type": "BoxCollider", "fields": { "Size": [8, 1, 40] } } ] },
      { "id": "robot", "name": "Robot", "tag": "Player", "layer": "Players", "position": [)" +
                       std::to_string(position.x) + "," + std::to_string(position.y) + "," +
                       std::to_string(position.z) + R"(], "components": [
          { "type": "CharacterController", "fields": { "Center": [0, 1, 0], "Radius": 0.5, "Height": 2 } },
          { "type": "Player", "fields": { )" +
                       statsField + R"("_fireDuration": 1 } },
          { "type": "PlayerJets" },
          { "type": "PlayerWeapon", "fields": { "_weaponBone": "weapon" } },
          { "type": "PlayerTakeOffDetector" },
          { "type": "PlayerMovement", "fields": { )" +
                       statsField + R"("_takeOffDetector": "robot",
              "OnFall": [ { "target": "robot", "component": "Player", "method": "OnFall" } ] } } ],
          "children": [ { "id": "weapon", "name": "Weapon", "position": [0, 1, 0.5] },
              { "name": "Feet", "position": [0, 0.5, 0], "components": [ { "type": "PlayerFootstepsVfx", "fields": {
                  "_snowLeftParticles": "snowL", "_snowRightParticles": "snowR",
                  "_sandLeftParticles": "sandL", "_sandRightParticles": "sandR" } } ] } ] },
      { "id": "snowL", "name": "SnowLeft", "components": [ { "type": "ParticleSystem" } ] },
      { "id": "snowR", "name": "SnowRight", "components": [ { "type": "ParticleSystem" } ] },
      { "id": "sandL", "name": "SandLeft", "components": [ { "type": "ParticleSystem" } ] },
      { "id": "sandR", "name": "SandRight", "components": [ { "type": "ParticleSystem" } ] })" +
                       extra + "]";
    auto problems =
        pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", pb::Json::parse(text)}}, "test", *scene);
    // Each problem the reader reports fails the test without stopping it, so all of them are
    // listed.
    for (auto& p : problems) ADD_FAILURE() << p;
    robotObject = engine->Find("Robot");
    // A fatal check leaves Build alone, not the calling test, which carries on with a null
    // robotObject.
    ASSERT_NE(robotObject, nullptr);
    robot = robotObject->GetComponent<planetbot::Player>();
    movement = robotObject->GetComponent<planetbot::PlayerMovement>();
  }

  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Advances in steps of a sixtieth, the same step as Frame, so both ways of passing time simulate
  // alike.
  void Seconds(float s) { engine->StepSeconds(s, 1.0f / 60.0f); }
  pb::Vector3 Position() const { return robotObject->GetTransform().GetPosition(); }

  // Owns the scene and its objects. The raw pointers below are views into it: null until SetUp or
  // Build sets them, and not to be used once the engine is reset.
  std::unique_ptr<pb::Engine> engine;
  pb::Scene* scene = nullptr;
  pb::GameObject* robotObject = nullptr;
  planetbot::Player* robot = nullptr;
  planetbot::PlayerMovement* movement = nullptr;
  std::vector<std::string> events;

 private:
  std::filesystem::path _savedRoot;
  std::vector<pb::Subscription> _subs;
};

}  // namespace playertest
