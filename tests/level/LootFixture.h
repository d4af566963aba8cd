/*
 * Sets up the scene shared by the loot tests: a floor, a robot with its two particle children, and
 * helpers that create bundles and enemies in it. SetUp builds on the level fixture, looks up the
 * robot and steps one frame, so a test starts with the robot already running. Tests then drop a
 * bundle near the origin and move the robot to it when they want it collected. FakeEnemy records
 * the hazard hits it receives so that they can be inspected afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/ISectionEnemy.h"
#include "level/Loot.h"
#include "level/LootPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/Player.h"

namespace leveltest {

/// An enemy as the level sees it, standing in for the enemy host.
class FakeEnemy : public pb::Component, public planetbot::ISectionEnemy {
 public:
  bool Boss = false;
  bool FinishingTouch = false;
  float MaxHP = 100;
  // Hits in the order they arrived, so a test can check both how many there were and the details
  // of each.
  std::vector<planetbot::HazardHit> Hits;

  void Activate() override {}
  void SetPatrolPoints(std::vector<pb::Vector3>) override {}
  bool IsBoss() const override { return Boss; }
  bool KilledByFinishingTouch() const override { return FinishingTouch; }
  float MaxHitPoints() const override { return MaxHP; }
  void TakeHazardHit(const planetbot::HazardHit& hit) override { Hits.push_back(hit); }
};

/// The game's own content, a floor at height 0 and the robot (400 hit points) standing away
/// from the origin.
class LootTest : public LevelTest {
 protected:
  LootTest() : LevelTest(true) {}

  void SetUp() override {
    LevelTest::SetUp();
    // The particle fields name the child objects by id, and the children's order matters too:
    // tests fetch the scrap effect as child 0 and the core effect as child 1.
    Build(pb::Json::parse(R"([
      { "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
        "components": [ { "type": "BoxCollider", "fields": { "Size": [60, 1, 60] } } ] },
      { "id": "robot", "name": "Robot", "tag": "Player", "layer": "Players", "position": [20, 0, 20],
        "components": [ { "type": "CharacterController", "fields": { "Center": [0, 1, 0] } },
                        { "type": "Player", "fields": { "_stats": "Config/PlayerStats",
                            "_collectScrapParticles": "scrapFx", "_collectPowerCoreParticles": "coreFx" } } ],
        "children": [ { "id": "scrapFx", "name": "ScrapFx", "components": [ { "type": "ParticleSystem" } ] },
                      { "id": "coreFx", "name": "CoreFx", "components": [ { "type": "ParticleSystem" } ] } ] } ])"));
    robot = scene->FindObject("Robot")->GetComponent<planetbot::Player>();
    Frame();
  }

  /// Puts the robot somewhere, without the controller's own movement.
  void PutRobot(const pb::Vector3& p) { robot->GetTransform().SetPosition(p); }

  /// A bundle from the game's template at `position`, not yet dropped.
  planetbot::LootPoint* MakeBundle(const pb::Vector3& position = {0, 0, 0}) {
    // Gives null when the template can't be instantiated or carries no LootPoint.
    auto* object = engine->Instantiate(pb::Prefab{"Prefabs/Loot/LootPoint"}, position, pb::Quat::Identity);
    return object ? object->GetComponent<planetbot::LootPoint>() : nullptr;
  }

  FakeEnemy* MakeEnemy(const pb::Vector3& position, bool boss = false) {
    // The object is placed before the component is added, whereas Boss is set afterwards, so code
    // that runs during AddComponent sees Boss as false.
    auto* object = engine->CreateGameObject("Enemy");
    object->GetTransform().SetPosition(position);
    auto* enemy = object->AddComponent<FakeEnemy>();
    enemy->Boss = boss;
    return enemy;
  }

  template <class T>
  static int CountOf(const planetbot::LootPoint& point) {
    // Pickups that are already gone leave empty handles in the list, and these are skipped. The
    // cast also counts classes derived from T.
    int n = 0;
    for (auto& loot : point.Pickups())
      if (loot && dynamic_cast<T*>(loot.Get())) ++n;
    return n;
  }

  std::vector<planetbot::LootPoint*> Bundles() { return engine->FindObjectsOfType<planetbot::LootPoint>(); }

  planetbot::Player* robot = nullptr;
};

}  // namespace leveltest
