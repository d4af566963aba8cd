/*
 * Puts the shipped robot prefab with its real weapons into a bare scene and surrounds it with
 * doubles that record what the weapons do to them. A test chooses targets through TestTargets,
 * places enemies, barrels and cover, steps the engine, then reads the recorded hits, pushes,
 * button answers and shot times. The doubles make no decisions of their own: they return what the
 * test has set or a fixed value. Loadout, loot, stick, random seed and content root are
 * process-wide, so SetUp sets them before the robot is created.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/IWeaponTarget.h"
#include "player/MoveStick.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/PlayerCrafting.h"
#include "player/PlayerHealthBar.h"
#include "player/PlayerJetpackDot.h"
#include "player/PlayerMissileAttack.h"
#include "player/PlayerPrimaryAttack.h"
#include "player/PlayerShotgunAttack.h"
#include "player/PlayerTargets.h"

namespace playertest {

/// The robot's bar and dot, which the robot drives and these tests leave alone.
class TestBar : public planetbot::PlayerHealthBar {
 public:
  void SetPlayerPosition(const pb::Vector3&) override {}
  void SetHealth(float) override {}
  void Remove() override {}
};
class TestDot : public planetbot::PlayerJetpackDot {
 public:
  void SetPlayerPosition(const pb::Vector3&) override {}
  void SetHidden(bool) override {}
};

/// The marker layer as the weapons read it, set by the test.
class TestTargets : public planetbot::PlayerTargets {
 public:
  pb::Handle<pb::GameObject> Primary;
  std::vector<pb::Handle<pb::GameObject>> Missiles;
  bool Combat = false;
  int Scans = 0;

  // Asks the handle whether it was set, without resolving it; PrimaryTarget does resolve it and
  // can return null.
  bool HasPrimaryTarget() const override { return !Primary.IsNone(); }
  pb::GameObject* PrimaryTarget() const override { return Primary.Get(); }
  bool HasMissileTargets() const override { return !MissileTargets().empty(); }
  std::vector<pb::GameObject*> MissileTargets() const override {
    // Handles that no longer resolve are left out and the rest keep their order: three handles
    // with a dead one in the middle give two pointers. HasMissileTargets goes through here too, so
    // a list of dead handles counts as no targets.
    std::vector<pb::GameObject*> out;
    for (auto& h : Missiles)
      if (auto* o = h.Get()) out.push_back(o);
    return out;
  }
  void ForceScan() override { ++Scans; }
  bool IsInCombat() const override { return Combat; }
  planetbot::PlayerHealthBar& SpawnPlayerHealthBar() override {
    // Created on the first request and kept, so repeated calls give the same bar instead of
    // stacking components on this object. The dot works the same way.
    if (!_bar) _bar = GetGameObject().AddComponent<TestBar>();
    return *_bar;
  }
  planetbot::PlayerJetpackDot& SpawnJetpackDot() override {
    if (!_dot) _dot = GetGameObject().AddComponent<TestDot>();
    return *_dot;
  }

 protected:
  // Makes this the current marker layer while it exists; OnDestroy takes it back, so the next
  // test's layer starts from a clear slot.
  void Awake() override { RegisterAsCurrentTargets(); }
  void OnDestroy() override { UnregisterAsCurrentTargets(); }

 private:
  pb::Handle<TestBar> _bar;
  pb::Handle<TestDot> _dot;
};

/// An enemy's hit points that write down every hit; `Journal`, when set, hears the order.
class TestEnemy : public pb::Component, public planetbot::IWeaponTarget {
 public:
  std::vector<planetbot::EnemyDamage> Hits;
  int Confused = 0;
  bool Boss = false;
  // Not owned, and may stay null. Point several enemies and barrels at the same list to see the
  // order across objects, for example "damage A", "confuse A", "barrel B"; the list must outlive
  // their last hit.
  std::vector<std::string>* Journal = nullptr;

  void TakeDamage(const planetbot::EnemyDamage& damage) override {
    Hits.push_back(damage);
    if (Journal) Journal->push_back("damage " + GetGameObject().GetName());
  }
  void Confuse() override {
    ++Confused;
    if (Journal) Journal->push_back("confuse " + GetGameObject().GetName());
  }
  bool IsBoss() const override { return Boss; }
};

/// A barrel that writes down its pushes.
class TestBarrel : public pb::Component, public planetbot::IBarrel {
 public:
  std::vector<pb::Vector3> Pushes;
  std::vector<std::string>* Journal = nullptr;
  void Knockback(const pb::Vector3& force) override {
    Pushes.push_back(force);
    if (Journal) Journal->push_back("barrel " + GetGameObject().GetName());
  }
  // Fixed at false, so the weapons meet each of these barrels as one that is not yet burning.
  bool IsIgnited() const override { return false; }
};

/// A release-to-fire button that writes down its answers.
class TestButton : public planetbot::IAttackButton {
 public:
  // One entry per confirmed attack, holding the reload time passed with it, so the size is the
  // number of confirmations.
  std::vector<float> Confirmed;
  int Cancelled = 0;
  void ConfirmAttack(float reloadTime) override { Confirmed.push_back(reloadTime); }
  void CancelAttack() override { ++Cancelled; }
  void SetAnimateTutorial(bool) override {}
};

/// The shipped robot (with its real weapons and content) on a 40 x 60 floor whose top is at
/// height 0, facing +z at the origin, with a run of attack 20 under way and a marker layer
/// the test sets.
class WeaponsTest : public ::testing::Test {
 public:
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    // A fixed seed, so that random draws repeat from one run of a test to the next.
    pb::Random::InitState(7);
    planetbot::MoveStick::Release();
    StartRun({});
    engine = std::make_unique<pb::Engine>();
    scene = engine->Scenes().CreateScene("Test");
    engine->Scenes().SetActiveScene(scene);
    auto* floor = engine->CreateGameObject("Floor");
    floor->SetLayer(pb::LayerMask::NameToLayer("Ground"));
    // The box is centred on its position: a height of 1 at y -0.5 puts the top at 0, and a length
    // of 60 around z 20 reaches from -10 to 50, leaving some floor behind the robot.
    floor->GetTransform().SetPosition({0, -0.5f, 20});
    floor->AddComponent<pb::BoxCollider>()->Size = {40, 1, 60};
    // Added before the robot, because the layer registers itself in Awake and the robot's health
    // bar and jetpack dot are spawned through it.
    targets = engine->CreateGameObject("WorldSpaceUI")->AddComponent<TestTargets>();
    robotObject = engine->Instantiate(pb::Prefab{"Prefabs/Player/Robot"}, {0, 0, 0}, pb::Quat::Identity);
    ASSERT_NE(robotObject, nullptr);
    robot = robotObject->GetComponent<planetbot::Player>();
    primary = robotObject->GetComponent<planetbot::PlayerPrimaryAttack>();
    shotgun = robotObject->GetComponent<planetbot::PlayerShotgunAttack>();
    missiles = robotObject->GetComponent<planetbot::PlayerMissileAttack>();
    crafting = robotObject->GetComponent<planetbot::PlayerCrafting>();
    // A fatal failure here makes the test body be skipped, so tests can use these pointers without
    // checking them.
    ASSERT_TRUE(robot && primary && shotgun && missiles && crafting);
    // Subscribed before the first frame, so a shot fired during that frame is recorded as well.
    _shots = planetbot::PlayerPrimaryAttack::OnPlayerPrimaryAttack.Subscribe(
        [this] { shotTimes.push_back(pb::Time::GameTime()); });
    Frame();
  }

  void TearDown() override {
    // The event is static and its handler captures this fixture, so it is detached before anything
    // else is torn down.
    _shots.Reset();
    engine.reset();
    planetbot::MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
  }

  // Sets both halves of a run, the loadout and the level's loot. SetUp passes no effects; a test
  // can call it again with the ones it needs.
  static void StartRun(std::vector<planetbot::UniqueEffect> effects) {
    planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 100, 20, std::move(effects), false, false,
                                                    false, false, 0);
    planetbot::PlayerLoot::Instance().StartLevel(3, false, false);
  }

  /// An enemy double: a solid capsule on the layer "Enemies" standing on the floor.
  TestEnemy* Enemy(const std::string& name, const pb::Vector3& position) {
    auto* go = engine->CreateGameObject(name);
    go->SetLayer(pb::LayerMask::NameToLayer("Enemies"));
    go->GetTransform().SetPosition(position);
    auto* capsule = go->AddComponent<pb::CapsuleCollider>();
    // Raises the capsule by 1, so that position means the enemy's feet and a y of 0 stands it on
    // the floor.
    capsule->Center = {0, 1, 0};
    return go->AddComponent<TestEnemy>();
  }
  TestBarrel* Barrel(const std::string& name, const pb::Vector3& position) {
    auto* go = engine->CreateGameObject(name);
    go->SetLayer(pb::LayerMask::NameToLayer("Barrels"));
    go->GetTransform().SetPosition(position);
    auto* box = go->AddComponent<pb::BoxCollider>();
    box->Center = {0, 0.5f, 0};
    return go->AddComponent<TestBarrel>();
  }
  // Here position is the centre of the box, unlike for enemies and barrels: a cover 2 high stands
  // on the floor at y 1. The layer decides what the box counts as, and Workbench reuses this with
  // another one.
  pb::GameObject* Cover(const std::string& name, const pb::Vector3& position, const pb::Vector3& size,
                        const char* layer = "Covers") {
    auto* go = engine->CreateGameObject(name);
    go->SetLayer(pb::LayerMask::NameToLayer(layer));
    go->GetTransform().SetPosition(position);
    go->AddComponent<pb::BoxCollider>()->Size = size;
    return go;
  }
  /// A workbench's trigger volume around the robot.
  pb::GameObject* Workbench() {
    // Centred 1 above the robot's position, so it spans 0 to 2 in height and 1.5 to each side. It
    // is placed where the robot stands at the call and does not follow it.
    auto* go = Cover("Workbench", robotObject->GetTransform().GetPosition() + pb::Vector3(0, 1, 0), {3, 2, 3},
                     "Triggers");
    go->SetTag("Workbench");
    // Cover makes a solid box; this turns it into a volume the robot can stand in, before the next
    // step runs.
    go->GetComponent<pb::BoxCollider>()->IsTrigger = true;
    return go;
  }
  /// Turns the robot to face `degrees` to the right of +z, in place.
  void Face(float degrees) { robotObject->GetTransform().SetRotation(pb::Quat::Euler(0, degrees, 0)); }

  void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(float s) { engine->StepSeconds(s, 1.0f / 60.0f); }

  std::unique_ptr<pb::Engine> engine;
  pb::Scene* scene = nullptr;
  TestTargets* targets = nullptr;
  pb::GameObject* robotObject = nullptr;
  planetbot::Player* robot = nullptr;
  planetbot::PlayerPrimaryAttack* primary = nullptr;
  planetbot::PlayerShotgunAttack* shotgun = nullptr;
  planetbot::PlayerMissileAttack* missiles = nullptr;
  planetbot::PlayerCrafting* crafting = nullptr;
  // Game time of each primary shot, in firing order, so differences between neighbours give the
  // interval between shots.
  std::vector<float> shotTimes;

 private:
  std::filesystem::path _savedRoot;
  pb::Subscription _shots;
};

}  // namespace playertest
