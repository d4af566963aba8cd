/*
 * Checks the course of a level from ready and start through obstacles, valves and respawns to a
 * win or a loss. Load assembles a stage and attaches listeners that write each announcement's name
 * into a journal, so a test can compare both what was raised and in which order. Tests move the
 * robot along z with PlaceRobot and then run frames, because the controller reacts to the position
 * during its update. Several clear the journal first, to leave out what the start announced.
 */
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/Gameplay.h"
#include "level/RespawnPoint.h"
#include "level/Valve.h"
#include "player/Player.h"

namespace leveltest {
namespace {

using planetbot::Gameplay;
using planetbot::Player;
using planetbot::PlayerDamageSource;
using planetbot::Section;

constexpr int Tutorial = 0;
constexpr int Later = 1;

/// The three-section stage (start, arena, end behind a valve) with the robot created and a
/// journal of the controller's announcements.
class GameplayTest : public LevelTest {
 protected:
  void Load(int playerLevel) {
    BuildLevel(playerLevel);
    // Assembly creates the controller and the robot, so it has to come before the listeners.
    // Whatever is announced during assembly is therefore not in the journal.
    ASSERT_TRUE(Assemble());
    gameplay = Gameplay::Instance();
    ASSERT_NE(gameplay, nullptr);
    for (auto [list, name] : std::vector<std::pair<pb::EventList<>*, const char*>>{
             {&gameplay->OnLoad, "OnLoad"},
             {&gameplay->OnIntro, "OnIntro"},
             {&gameplay->OnReady, "OnReady"},
             {&gameplay->OnOver, "OnOver"},
             {&gameplay->OnWin, "OnWin"},
             {&gameplay->OnLose, "OnLose"},
             {&gameplay->OnRespawnStart, "OnRespawnStart"},
             {&gameplay->OnRespawnFinish, "OnRespawnFinish"}})
      list->AddListener([this, n = std::string(name)] { journal.push_back(n); });
    _subs.push_back(Gameplay::OnGameStart.Subscribe([this] { journal.push_back("OnGameStart"); }));
    _subs.push_back(Gameplay::OnGameReady.Subscribe([this] { journal.push_back("OnGameReady"); }));
    _subs.push_back(Gameplay::OnGameOver.Subscribe([this] { journal.push_back("OnGameOver"); }));
    _subs.push_back(Gameplay::OnPlayerRespawn.Subscribe([this] { journal.push_back("OnPlayerRespawn"); }));
  }
  void PlaceRobot(float z) { gameplay->PlayerObject()->GetTransform().SetPosition(pb::Vector3(0, 0, z)); }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), name));
  }

  Gameplay* gameplay = nullptr;
  std::vector<std::string> journal;

 private:
  // Declared after the journal and so destroyed before it: the handles go first, while the list
  // their callbacks write to still exists.
  std::vector<pb::Subscription> _subs;
};

TEST_F(GameplayTest, TheTutorialLevelIsReadyBeforePlayStartsAndHasNoIntro) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  EXPECT_EQ(journal, (std::vector<std::string>{"OnReady", "OnGameReady", "OnGameStart"}));
  EXPECT_TRUE(gameplay->Playing());
}

TEST_F(GameplayTest, PlayStartsOnlyOnce) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  gameplay->Play();
  EXPECT_EQ(Count("OnGameStart"), 1);
  EXPECT_EQ(Count("OnReady"), 1);
}

TEST_F(GameplayTest, LaterLevelsPlayTheIntroAndAreReadyWhenItFinishes) {
  Load(Later);
  Frame();
  gameplay->Play();
  EXPECT_EQ(journal, (std::vector<std::string>{"OnIntro", "OnGameStart"}));
  EXPECT_FALSE(SectionAt(0)->Activated());
  // Stands in for the end of the intro. Until this call the game has started but is not ready, and
  // even the first section stays inactive.
  gameplay->OnIntroFinished();
  EXPECT_EQ(journal, (std::vector<std::string>{"OnIntro", "OnGameStart", "OnReady", "OnGameReady"}));
  EXPECT_TRUE(SectionAt(0)->Activated());
}

TEST_F(GameplayTest, CreatingTheRobotRaisesLoadWithARobotNamedPlayerAtTheOrigin) {
  BuildLevel(Tutorial);
  ASSERT_TRUE(Assemble());
  auto* robot = Gameplay::Instance()->PlayerObject();
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->GetName(), "Player");
  EXPECT_EQ(robot->GetTransform().GetPosition(), pb::Vector3(0, 0, 0));
}

TEST_F(GameplayTest, EnteringAndLeavingAnObstacleSectionSwitchesTheObstacleMode) {
  constexpr int WithObstacle = 2;  // A (start), B (arena), C (obstacle from z 50)
  Load(WithObstacle);
  for (auto [list, name] : std::vector<std::pair<pb::EventList<>*, const char*>>{
           {&gameplay->OnObstacleEnter, "OnObstacleEnter"}, {&gameplay->OnObstacleExit, "OnObstacleExit"}})
    list->AddListener([this, n = std::string(name)] { journal.push_back(n); });
  std::vector<pb::Subscription> subs;
  subs.push_back(
      Gameplay::OnPlayerObstacleEnter.Subscribe([this] { journal.push_back("OnPlayerObstacleEnter"); }));
  subs.push_back(
      Gameplay::OnPlayerObstacleExit.Subscribe([this] { journal.push_back("OnPlayerObstacleExit"); }));
  Frame();
  journal.clear();
  // z 55 lies in the obstacle section C, which begins at 50, and z 30 lies in B. The stop at 100
  // in between raises no exit, so the mode ends on entering a section without an obstacle, not on
  // leaving C.
  PlaceRobot(55);
  Frames(2);
  PlaceRobot(100);  // outside every section: nothing changes
  Frames(2);
  PlaceRobot(30);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnObstacleEnter", "OnPlayerObstacleEnter", "OnObstacleExit",
                                               "OnPlayerObstacleExit"}));
}

TEST_F(GameplayTest, ReadyActivatesSectionsUpToTheFirstClosedValve) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  EXPECT_TRUE(SectionAt(0)->Activated());
  EXPECT_TRUE(SectionAt(1)->Activated());
  EXPECT_FALSE(SectionAt(2)->Activated());
  // The gate opens (start and arena are clear) but the end section waits for the pass.
  auto* valve = SectionAt(2)->GetValve();
  Player& robot = *gameplay->PlayerObject()->GetComponent<Player>();
  PlaceRobot(SectionAt(2)->GetTransform().GetPosition().z + 3);
  valve->TestPass(robot);
  EXPECT_TRUE(valve->Passed());
  EXPECT_TRUE(SectionAt(2)->Activated());
}

TEST_F(GameplayTest, AValveWaitsForEveryValvelessSectionBeforeItToBeClear) {
  Load(Tutorial);
  Frame();
  // The id is arbitrary but must match the one passed to OnEnemyDestroyed below. It is tracked
  // before Play, so the arena counts as occupied from the start.
  SectionAt(1)->TrackEnemy(4242);
  gameplay->Play();
  EXPECT_FALSE(gameplay->AllClear());
  // Passing the end marker before the arena is clear does not win.
  PlaceRobot(SectionAt(2)->GetTransform().GetPosition().z + 18);
  Frames(2);
  EXPECT_FALSE(gameplay->Won());
  SectionAt(1)->OnEnemyDestroyed(4242);
  EXPECT_TRUE(gameplay->AllClear());
  // The robot already stands beyond the marker and does not move again. One frame is enough to
  // win, so the condition is tested anew while playing and not just at the moment of crossing.
  Frame();
  EXPECT_TRUE(gameplay->Won());
  EXPECT_EQ(Count("OnGameOver"), 1);
  EXPECT_EQ(Count("OnWin"), 1);
}

TEST_F(GameplayTest, WinningRaisesOverThenWinAndStopsPlaying) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  journal.clear();
  pb::LogCapture log;
  auto& loot = planetbot::PlayerLoot::Instance();
  loot.CollectCoin(7);
  loot.CollectPart(20);
  loot.CollectPowerCore(2);
  loot.CollectMaterial("armor", 2);
  // The log line adds up the kinds of material: 2 armor and 3 boots make 5.
  loot.CollectMaterial("boots", 3);
  PlaceRobot(SectionAt(2)->GetTransform().GetPosition().z + 18);
  Frames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnGameOver", "OnOver", "OnWin"}));
  EXPECT_FALSE(gameplay->Playing());
  EXPECT_EQ(log.Count("Run loot: 7 coins, 20 tech parts, 2 power cores, 5 materials"), 1) << log.All();
}

TEST_F(GameplayTest, ADeadRobotBeyondTheEndMarkerDoesNotWin) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  auto& robot = *gameplay->PlayerObject()->GetComponent<Player>();
  // The damage is far above the robot's health, so it dies before it is moved past the marker. The
  // loss is announced within three frames, without the slow-motion wait of other deaths.
  robot.TakeDamage(1e6f, PlayerDamageSource::Obstacle);
  PlaceRobot(SectionAt(2)->GetTransform().GetPosition().z + 18);
  Frames(3);
  EXPECT_FALSE(gameplay->Won());
  EXPECT_EQ(Count("OnWin"), 0);
  EXPECT_EQ(Count("OnLose"), 1);
}

TEST_F(GameplayTest, ADeathAfterTheWinChangesNothing) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  PlaceRobot(SectionAt(2)->GetTransform().GetPosition().z + 18);
  Frames(2);
  ASSERT_TRUE(gameplay->Won());
  gameplay->PlayerObject()->GetComponent<Player>()->TakeDamage(1e6f, PlayerDamageSource::Default);
  // A loss in slow motion would be announced after 2 s of real time, so waiting 3 s would also
  // reveal a late one.
  Seconds(3);
  EXPECT_EQ(Count("OnLose"), 0);
  EXPECT_EQ(Count("OnGameOver"), 1);
  EXPECT_FLOAT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(GameplayTest, AnObstacleDeathLosesAtOnceBeforeGameOver) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  journal.clear();
  // No respawn point has been tracked, so the obstacle ends the run. OnLose comes first here,
  // whereas a win is announced after OnGameOver and OnOver.
  gameplay->PlayerObject()->GetComponent<Player>()->ObstacleKill(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnLose", "OnGameOver", "OnOver"}));
  EXPECT_FALSE(gameplay->Playing());
}

TEST_F(GameplayTest, AnyOtherDeathLosesInSlowMotionOneGameSecondLater) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  journal.clear();
  gameplay->PlayerObject()->GetComponent<Player>()->TakeDamage(1e6f, PlayerDamageSource::Default);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnGameOver", "OnOver"}));
  EXPECT_FLOAT_EQ(pb::Time::TimeScale(), 0.5f);
  // At half speed 1.9 s of real time is 0.95 s of game time, just short of the one-second wait.
  // The next 0.2 s brings it to 1.05 s, which raises OnLose and returns the scale to 1.
  Seconds(1.9f);
  EXPECT_EQ(Count("OnLose"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Count("OnLose"), 1);
  EXPECT_FLOAT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(GameplayTest, LeavingTheSceneDuringTheSlowMotionRestoresTheTimeScale) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  gameplay->PlayerObject()->GetComponent<Player>()->TakeDamage(1e6f, PlayerDamageSource::Flame);
  ASSERT_FLOAT_EQ(pb::Time::TimeScale(), 0.5f);
  pb::Object::Destroy(&gameplay->GetGameObject());
  // Destroy takes effect during this frame. The time scale is global, so without the reset the
  // next scene would run at half speed.
  Frame();
  EXPECT_FLOAT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(GameplayTest, RespawnNeedsARespawnPoint) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  EXPECT_FALSE(gameplay->Respawn());
  EXPECT_EQ(Count("OnRespawnStart"), 0);
}

TEST_F(GameplayTest, RespawnMovesTheRobotBackBetweenItsTwoWaits) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  auto* point = SectionAt(0)->GetGameObject().Find("Respawn")->GetComponent<planetbot::RespawnPoint>();
  gameplay->TrackRespawnPoint(*point);
  PlaceRobot(25);
  journal.clear();
  ASSERT_TRUE(gameplay->Respawn());
  EXPECT_EQ(journal, (std::vector<std::string>{"OnRespawnStart"}));
  // A second catch while the first respawn runs is the same respawn.
  EXPECT_TRUE(gameplay->Respawn());
  // Each wait lasts about one second, and the extra 0.05 s steps just past it. The robot is moved
  // after the first wait, and the second ends with OnRespawnFinish.
  Seconds(1.05f);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnRespawnStart", "OnPlayerRespawn"}));
  EXPECT_NEAR(gameplay->PlayerObject()->GetTransform().GetPosition().z, point->GetTransform().GetPosition().z,
              1e-3f);
  Seconds(1.05f);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnRespawnStart", "OnPlayerRespawn", "OnRespawnFinish"}));
  // The tracked point is not used up by a respawn, and a finished respawn no longer blocks a new
  // one, so the start is announced again.
  ASSERT_TRUE(gameplay->Respawn());
  EXPECT_EQ(Count("OnRespawnStart"), 2);
}

TEST_F(GameplayTest, AnObstacleWithARespawnPointCostsAFifthOfTheHealth) {
  Load(Tutorial);
  Frame();
  gameplay->Play();
  gameplay->TrackRespawnPoint(
      *SectionAt(0)->GetGameObject().Find("Respawn")->GetComponent<planetbot::RespawnPoint>());
  auto& robot = *gameplay->PlayerObject()->GetComponent<Player>();
  // The same call loses the run when no point is tracked. Here it starts a respawn, and health
  // stays full until the first wait is over, then drops to 0.8 of HP.
  robot.ObstacleKill(true);
  EXPECT_FALSE(robot.Dead());
  EXPECT_EQ(Count("OnRespawnStart"), 1);
  // The cost is paid once the robot stands on the respawn point again.
  EXPECT_FLOAT_EQ(robot.Health(), static_cast<float>(robot.HP()));
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(robot.Health(), 0.8f * static_cast<float>(robot.HP()));
}

}  // namespace
}  // namespace leveltest
