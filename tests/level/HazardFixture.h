/*
 * Builds a small scene from JSON on top of the base level fixture, so that a hazard test can put
 * one object beside a live robot and measure the result. Set-up creates the scene, looks up the
 * robot's components and steps a few frames before the test body runs. A test then adds its
 * hazard, steps frames, and reads the damage taken and the feedback plays. The robot pointers
 * belong to the engine, which the base tear-down destroys, so they must not be used after it.
 */
#pragma once

#include <string>

#include "LootFixture.h"
#include "foundation/feedback/FeedbackPlayer.h"
#include "level/Gameplay.h"
#include "level/HazardAggro.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerMovement.h"

namespace leveltest {

using planetbot::HazardAggro;

/// A floor, the robot (400 hit points, with its movement) standing on it at the origin, and a
/// feedback hub whose trap players count their plays.
class HazardTest : public LevelTest {
 protected:
  HazardTest() : LevelTest(true) {}

  void SetUp() override {
    LevelTest::SetUp();
    // This switch is set through a static call rather than on a scene object, so it is cleared
    // before the build and again in TearDown to keep one test's setting from reaching the next.
    HazardAggro::Set(false);
    // The floor box is 1 high and centred at y -0.5, so its top lies at y 0, where the robot's
    // origin is.
    Build(pb::Json::parse(R"([
      { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
        "components": [ { "type": "BoxCollider", "fields": { "Size": [60, 1, 60] } } ] },
      { "id": "robot", "name": "Robot", "tag": "Player", "layer": "Players", "position": [0, 0, 0],
        "components": [ { "type": "CharacterController", "fields": { "Center": [0, 1, 0] } },
                        { "type": "Player", "fields": { "_stats": "Config/PlayerStats" } },
                        { "type": "PlayerMovement", "fields": { "_stats": "Config/PlayerStats" } } ] },
      { "name": "Feedback", "components": [ { "type": "FeedbackEvents", "fields": {
          "_pistonsClosed": "pistonsFx", "_laserWallOn": "laserFx", "_mineExplode": "mineFx" } } ],
        "children": [ { "id": "pistonsFx", "name": "PistonsFx", "components": [ { "type": "FeedbackPlayer" } ] },
                      { "id": "laserFx", "name": "LaserFx", "components": [ { "type": "FeedbackPlayer" } ] },
                      { "id": "mineFx", "name": "MineFx", "components": [ { "type": "FeedbackPlayer" } ] } ] } ])"));
    robot = scene->FindObject("Robot")->GetComponent<planetbot::Player>();
    controller = robot->GetGameObject().GetComponent<pb::CharacterController>();
    movement = robot->GetGameObject().GetComponent<planetbot::PlayerMovement>();
    Frames(10);
  }
  void TearDown() override {
    HazardAggro::Set(false);
    LevelTest::TearDown();
  }

  /// Builds one object and answers its component `T`.
  template <class T>
  T* Make(const std::string& objectJson) {
    // The object needs a name no other object in the scene has, because the component is fetched
    // by looking that name up after the build.
    pb::Json object = pb::Json::parse(objectJson);
    Build(pb::Json::array({object}));
    return scene->FindObject(object["name"].get<std::string>())->GetComponent<T>();
  }
  // The 400 must match the hit points that StartRun gives the robot; at 380 health this answers
  // 20.
  float Lost() const { return 400 - robot->Health(); }
  // Takes the child's name, such as "PistonsFx", not its id "pistonsFx"; -1 means no such child,
  // while 0 means it has not played.
  int Plays(const std::string& name) const {
    for (auto& child : scene->FindObject("Feedback")->GetChildren())
      if (child->GetName() == name) return child->GetComponent<planetbot::FeedbackPlayer>()->PlayCount();
    return -1;
  }
  void StartPlay() { planetbot::Gameplay::OnGameStart.Raise(); }
  /// Puts the robot somewhere without the controller's own movement.
  void PutRobot(const pb::Vector3& p) { robot->GetTransform().SetPosition(p); }

  planetbot::Player* robot = nullptr;
  pb::CharacterController* controller = nullptr;
  planetbot::PlayerMovement* movement = nullptr;
};

/// An enemy stand-in on the layer "Enemies" with `colliders` sphere colliders (the second and
/// later on child objects).
inline FakeEnemy* MakeEnemyBody(pb::Engine& engine, const pb::Vector3& at, int colliders = 1) {
  auto* object = engine.CreateGameObject("Enemy");
  object->SetLayer(pb::LayerMask::NameToLayer("Enemies"));
  object->GetTransform().SetPosition(at);
  for (int i = 0; i < colliders; ++i) {
    // With `colliders` = 3, the first sphere sits on the enemy object itself and the other two on
    // "Part" children.
    auto* part = i == 0 ? object : engine.CreateGameObject("Part", object);
    part->SetLayer(object->GetLayer());
    auto* c = part->AddComponent<pb::SphereCollider>();
    c->Center = pb::Vector3(0, 1, 0);
  }
  auto* enemy = object->AddComponent<FakeEnemy>();
  enemy->MaxHP = 300;
  return enemy;
}

}  // namespace leveltest
