/*
 * Runs the HUD lessons in a real engine and checks what shows the banner, what stops time, how the
 * attack buttons are styled and what completes a lesson. `Build` reads a lesson and a `Section`
 * onto one object, adds the robot and steps a frame. The tests then play the game's part by
 * raising static events, moving the robot and stepping frames between checks. The barrel hint
 * needs a robot with a blast, so a second fixture takes its robot from the weapons tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../player/WeaponsFixture.h"
#include "MarkedEnemy.h"
#include "enemies/core/Enemy.h"
#include "hud/AttackUI.h"
#include "hud/JoystickUI.h"
#include "hud/ObstacleUI.h"
#include "hud/TutorialUI.h"
#include "hud/tutorials/BarrelTutorial.h"
#include "hud/tutorials/JetpackTutorial.h"
#include "hud/tutorials/MissileTutorial.h"
#include "hud/tutorials/MoveTutorial.h"
#include "hud/tutorials/PrimaryTutorial.h"
#include "hud/tutorials/ShotgunTutorial.h"
#include "level/Section.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "player/Player.h"
#include "player/PlayerMissileAttack.h"
#include "player/PlayerPrimaryAttack.h"
#include "player/PlayerShotgunAttack.h"

namespace planetbot {
namespace {

/// The shipped controls and tutorial banner, the tutorial under test on its own object
/// (with a section beside it), and a stand-in robot (a bare `Player`) that spawns after it.
class TutorialsTest : public ::testing::Test {
 protected:
  // Table tests call `TearDown` and then this by hand for each case, so the two must stay a
  // matched pair. Run twice in a row, this would save the test's own content root as the one to
  // restore.
  void SetUp() override {
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(PLANETBOT_SOURCE_DIR "/content");
    pb::SceneReader::ClearTemplateCache();
    _engine = std::make_unique<pb::Engine>();
    _engine->Scenes().SetActiveScene(_engine->Scenes().CreateScene("Level"));
    ASSERT_NE(_engine->Instantiate(pb::Prefab{"Prefabs/HUD/Controls"}), nullptr);
    ASSERT_NE(_engine->Instantiate(pb::Prefab{"Prefabs/HUD/TutorialBanner"}), nullptr);
    attack = AttackUI::Instance();
    banner = TutorialUI::Instance();
    ASSERT_TRUE(attack && banner);
  }
  void TearDown() override {
    _engine.reset();
    pb::Content::SetRoot(_savedRoot);
    pb::SceneReader::ClearTemplateCache();
  }

  /// The tutorial (of component type `type`, with content `fields`) on a section's object;
  /// the robot at `robotAt` spawns in the next frame.
  template <class T>
  T* Build(const char* type, pb::Json fields = pb::Json::object(), pb::Vector3 robotAt = {0, 0, 0}) {
    pb::Json object = {{"name", "Section"},
                       {"components", {{{"type", "Section"}}, {{"type", type}, {"fields", fields}}}}};
    // A lesson's fields can name this object by its id, as the missile test does with
    // `_showOnPassed`. It stands at z = 10, so a robot at 9 is before it and one at 10.1 is past
    // it.
    pb::Json marker = {{"id", "marker"}, {"name", "Marker"}, {"position", {0, 0, 10}}};
    auto problems = pb::SceneReader::BuildScene(*_engine, pb::Json{{"objects", {marker, object}}}, "tutorial",
                                                *_engine->Scenes().GetActiveScene());
    // The message is streamed in the failing branch alone, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    section = _engine->Find("Section")->GetComponent<Section>();
    auto* tutorial = _engine->Find("Section")->GetComponent<T>();
    robot = _engine->CreateGameObject("Robot");
    robot->GetTransform().SetPosition(robotAt);
    robot->AddComponent<Player>();
    Frame();
    return tutorial;
  }
  void Frame() { _engine->Step(1.0f / 60.0f); }
  void Run(float seconds) { _engine->StepSeconds(seconds, 1.0f / 60.0f); }
  void Stick(pb::Vector2 value) {
    _engine->GetSystem<pb::InputSystem>().WriteControl("<Gamepad>/leftStick", value);
  }

  // Owns the objects behind the raw pointers below, which hold from `SetUp` or `Build` until the
  // engine is reset.
  std::unique_ptr<pb::Engine> _engine;
  AttackUI* attack = nullptr;
  TutorialUI* banner = nullptr;
  Section* section = nullptr;
  pb::GameObject* robot = nullptr;

 private:
  std::filesystem::path _savedRoot;
};

TEST_F(TutorialsTest, TheMoveLessonCountsTheStraightGroundDistanceFromTheFirstMovedFrame) {
  struct Case {
    pb::Vector3 End;
    bool Complete;
  };
  const Case cases[] = {
      {{0, 5, 2.9f}, false},  // heights do not count
      {{0, 0, 3}, true},
      {{1.8f, 0, 2.4f}, true},  // 3 m aslant
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    auto* tutorial = Build<MoveTutorial>("MoveTutorial", pb::Json::object(), {0, 0, 10});
    JoystickUI::Instance()->Show();
    tutorial->Show();
    EXPECT_TRUE(banner->Visible());
    // This jump is 10 m, well over the limit, so a lesson that measured from the spawn point would
    // finish too early.
    robot->GetTransform().SetPosition({0, 0, 0});  // moved while the stick is released: nothing
    Frame();
    Stick({0, 1});
    Frame();
    Frame();  // the first moving frame holds the start
    // A long way round that comes back short of the distance is still short.
    robot->GetTransform().SetPosition({0, 0, 2});
    Frame();
    robot->GetTransform().SetPosition(c.End);
    Frame();
    EXPECT_EQ(tutorial->IsComplete(), c.Complete) << c.End.x << " " << c.End.z;
    EXPECT_EQ(banner->Visible(), !c.Complete);
    Stick({0, 0});
  }
}

TEST_F(TutorialsTest, ThePrimaryLessonEndsAtAKillOrWithTheFlagAtAnySectionsClear) {
  for (bool clearSection : {false, true}) {
    TearDown();
    SetUp();
    auto* other = _engine->CreateGameObject("Other")->AddComponent<Section>();
    auto* tutorial = Build<PrimaryTutorial>("PrimaryTutorial", {{"_clearSectionToComplete", clearSection}});
    tutorial->Show();
    auto* enemy = _engine->CreateGameObject("Droid")->AddComponent<MarkedEnemy>();
    // With the flag off, the kill completes the lesson and the clear below must leave it complete.
    // With the flag on, the kill must change nothing and the clear does the work, although it
    // comes from a section that is not the lesson's own.
    Enemy::OnDestroyed.Raise(*enemy, EnemyDamage{});
    EXPECT_EQ(tutorial->IsComplete(), !clearSection) << clearSection;
    Section::OnSectionClear.Raise(*other);
    EXPECT_TRUE(tutorial->IsComplete()) << clearSection;
    EXPECT_FALSE(banner->Visible());
  }
}

TEST_F(TutorialsTest, TheBlastLessonWaitsForItsSectionAndTheFirstShotThenTheFirstBlastEndsIt) {
  auto* tutorial = Build<ShotgunTutorial>("ShotgunTutorial");
  EXPECT_EQ(attack->ShotgunButtonStyle(), AttackButtonStyle::Hidden);
  PlayerPrimaryAttack::OnPlayerPrimaryAttack.Raise();
  EXPECT_FALSE(banner->Visible()) << "not armed before its section";

  // Arms the lesson, so the same shot event that did nothing above now brings up the hint.
  tutorial->OnSectionActivated();
  PlayerPrimaryAttack::OnPlayerPrimaryAttack.Raise();
  EXPECT_TRUE(banner->Visible());
  EXPECT_EQ(attack->ShotgunButtonStyle(), AttackButtonStyle::Tutorial);
  Run(2);
  EXPECT_EQ(pb::Time::TimeScale(), 0);
  PlayerPrimaryAttack::OnPlayerPrimaryAttack.Raise();  // more shots change nothing

  // Capture starts here, so the count below covers both blasts: the first logs the completion and
  // the second must add nothing.
  pb::LogCapture log;
  PlayerShotgunAttack::OnPlayerShotgunAttack.Raise();
  EXPECT_TRUE(tutorial->IsComplete());
  EXPECT_EQ(attack->ShotgunButtonStyle(), AttackButtonStyle::Default);
  EXPECT_EQ(pb::Time::TimeScale(), 1);
  EXPECT_TRUE(log.Contains("Tutorial complete: ShotgunTutorial"));
  PlayerShotgunAttack::OnPlayerShotgunAttack.Raise();
  EXPECT_EQ(log.Count("Tutorial complete"), 1) << "once";
}

TEST_F(TutorialsTest, TheMissileLessonShowsInTheFirstFramePastItsMarkerOnceArmed) {
  // The robot starts 2 m past the marker, so the missing activation is the one thing that holds
  // the hint back in the first check.
  auto* tutorial = Build<MissileTutorial>("MissileTutorial", {{"_showOnPassed", "marker"}}, {0, 0, 12});
  EXPECT_EQ(attack->MissileButtonStyle(), AttackButtonStyle::Hidden);
  Frame();
  EXPECT_FALSE(banner->Visible()) << "past the marker, but not armed";

  robot->GetTransform().SetPosition({0, 0, 9});
  tutorial->OnSectionActivated();
  Frame();
  EXPECT_FALSE(banner->Visible()) << "armed, before the marker";
  robot->GetTransform().SetPosition({0, 0, 10.1f});
  Frame();
  EXPECT_TRUE(banner->Visible());
  EXPECT_EQ(attack->MissileButtonStyle(), AttackButtonStyle::Tutorial);
  // The other attack is turned off while the hint waits, so completing the lesson has to put both
  // buttons back.
  EXPECT_EQ(attack->ShotgunButtonStyle(), AttackButtonStyle::Disabled);
  Run(2);
  EXPECT_EQ(pb::Time::TimeScale(), 0);

  PlayerMissileAttack::OnPlayerMissileAttack.Raise();
  EXPECT_TRUE(tutorial->IsComplete());
  EXPECT_EQ(attack->MissileButtonStyle(), AttackButtonStyle::Default);
  EXPECT_EQ(attack->ShotgunButtonStyle(), AttackButtonStyle::Default);
  EXPECT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(TutorialsTest, TheJetpackHintFollowsTheValveAndLeavingItHidesItEvenAfterTheButton) {
  auto* tutorial = Build<JetpackTutorial>("JetpackTutorial");
  std::vector<std::string> hides;
  // Counts hide events, which are separate from visibility: leaving the valve raises one, while
  // hiding through the button raises none.
  banner->OnHide.AddListener([&] { hides.push_back("hide"); });
  tutorial->OnValveEnter();
  EXPECT_TRUE(banner->Visible());
  EXPECT_EQ(pb::Time::TimeScale(), 1) << "no pause";
  tutorial->OnValveExit();
  EXPECT_FALSE(banner->Visible());
  // The banner stops being visible at once, but the event is checked after a wait. The same wait
  // follows the button below, so an unwanted second event would have had time to arrive.
  Run(0.3f);
  EXPECT_EQ(hides.size(), 1u) << "leaving the valve lets the HUD show its indicators";

  tutorial->OnValveEnter();
  ASSERT_TRUE(banner->Visible());
  playertest::TestButton button;
  ObstacleUI::OnJetpackButton.Raise(button);
  EXPECT_TRUE(tutorial->IsComplete());
  EXPECT_FALSE(banner->Visible());
  Run(0.3f);
  EXPECT_EQ(hides.size(), 1u) << "the button's hide is silent";
  tutorial->OnValveExit();
  tutorial->OnValveEnter();
  EXPECT_FALSE(banner->Visible()) << "learnt: no hint again";
}

TEST_F(TutorialsTest, ABarrelLessonWithoutABlastOnTheRobotSaysSoAndNeverShows) {
  // Capture must begin before `Build`, because the error is logged in there. The robot is a bare
  // `Player`, with no `PlayerShotgunAttack` for the lesson to find.
  pb::LogCapture log;
  auto* tutorial = Build<BarrelTutorial>("BarrelTutorial");
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "PlayerShotgunAttack component not found on player"));
  tutorial->OnSectionActivated();
  Run(0.5f);
  EXPECT_FALSE(banner->Visible());
}

TEST_F(TutorialsTest, ABarrelSectionClearedFirstEndsTheLessonUnseen) {
  auto* tutorial = Build<BarrelTutorial>("BarrelTutorial");
  auto* other = _engine->CreateGameObject("Other")->AddComponent<Section>();
  // The event carries the section that was cleared and the lesson compares it with its own, so the
  // first raise is ignored and the second completes it.
  Section::OnSectionClear.Raise(*other);
  EXPECT_FALSE(tutorial->IsComplete()) << "only its own section";
  Section::OnSectionClear.Raise(*section);
  EXPECT_TRUE(tutorial->IsComplete());
  EXPECT_EQ(attack->ShotgunButtonStyle(), AttackButtonStyle::Default);
  EXPECT_EQ(attack->MissileButtonStyle(), AttackButtonStyle::Default);
}

/// The shipped robot with its real cone blast, a barrel 3 m ahead, the controls and banner,
/// and the barrel lesson on its section.
class BarrelTutorialTest : public playertest::WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    engine->Instantiate(pb::Prefab{"Prefabs/HUD/Controls"});
    engine->Instantiate(pb::Prefab{"Prefabs/HUD/TutorialBanner"});
    auto* object = engine->CreateGameObject("BarrelSection");
    section = object->AddComponent<Section>();
    tutorial = object->AddComponent<BarrelTutorial>();
    Frame();
    // The robot comes from the base fixture and is older than the lesson. The spawn event is
    // therefore raised by hand, after a frame in which the lesson can start.
    Player::OnPlayerSpawned.Raise(*robot);
  }
  BarrelTutorial* tutorial = nullptr;
  Section* section = nullptr;
};

TEST_F(BarrelTutorialTest, ABarrelInReachShowsTheHintAndTheBlastEndsIt) {
  // Armed first with nothing to hit, which shows that activation alone does not bring up the hint.
  tutorial->OnSectionActivated();
  Frame();
  EXPECT_FALSE(TutorialUI::Instance()->Visible()) << "no barrel in reach";
  Barrel("Barrel", {0, 0, 3});
  Frame();
  Frame();
  ASSERT_TRUE(TutorialUI::Instance()->Visible());
  EXPECT_EQ(AttackUI::Instance()->ShotgunButtonStyle(), AttackButtonStyle::Tutorial);
  EXPECT_EQ(AttackUI::Instance()->MissileButtonStyle(), AttackButtonStyle::Disabled);
  PlayerShotgunAttack::OnPlayerShotgunAttack.Raise();
  EXPECT_TRUE(tutorial->IsComplete());
  EXPECT_EQ(AttackUI::Instance()->MissileButtonStyle(), AttackButtonStyle::Default);
  EXPECT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(BarrelTutorialTest, ItsSectionClearedWhileTheHintWaitsLetsTimeRunAgain) {
  tutorial->OnSectionActivated();
  Barrel("Barrel", {0, 0, 3});
  Frames(2);
  ASSERT_TRUE(TutorialUI::Instance()->Visible());
  // The stopped time is asserted before the clear, so the clear really arrives during the pause.
  // No blast follows, so time would stay at 0 if the clear did not restart it.
  Seconds(2);
  ASSERT_EQ(pb::Time::TimeScale(), 0);
  Section::OnSectionClear.Raise(*section);
  EXPECT_TRUE(tutorial->IsComplete());
  EXPECT_EQ(pb::Time::TimeScale(), 1);
  EXPECT_FALSE(TutorialUI::Instance()->Visible());
  EXPECT_EQ(AttackUI::Instance()->ShotgunButtonStyle(), AttackButtonStyle::Default);
  EXPECT_EQ(AttackUI::Instance()->MissileButtonStyle(), AttackButtonStyle::Default);
}

}  // namespace
}  // namespace planetbot
