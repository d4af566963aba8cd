// Fights in the harness arena through the Game scene: the robot walks in, the section wakes
// its enemies as the robot passes the valve, they chase and strike, and the test blaster
// kills them; the harness's fight scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TestBlaster.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "enemies/ChemistBoss/ChemistBoss.h"
#include "enemies/ChemistBoss/ChemistBossProjectile.h"
#include "enemies/ChemistBoss/ExplosiveBomb.h"
#include "enemies/ChemistBoss/SmokeBomb.h"
#include "enemies/MeleeDroid/MeleeDroid.h"
#include "enemies/MissileBoss/MissileBoss.h"
#include "enemies/SlasherBoss/SlasherBoss.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/common/MissileBossMissile.h"
#include "enemies/harness/ArenaContent.h"
#include "enemies/training/TrainingDroid.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "level/BossWave.h"
#include "level/Gameplay.h"
#include "level/LevelLoader.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/input/ScriptedInputSource.h"
#include "player/MoveStick.h"
#include "player/Player.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPrimaryAttack.h"
#include "rules/catalogue/InventoryConfig.h"

namespace enemiestest {

namespace {

using namespace planetbot;

// Gives each test its own content directory and engine. Start fills the directory and boots the
// game on it, and TearDown undoes both. Several tests call TearDown and SetUp themselves between
// cases, so the pair has to work more than once within one test, and also when no engine was ever
// made.
class ArenaFightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before Start points the content root at the arena. On a repeated SetUp this is right
    // only because the preceding TearDown has put the old root back; otherwise the arena directory
    // would be saved as the root to return to.
    _savedRoot = pb::Content::Root();
    // The test's name is part of the path, so tests with different names do not write over each
    // other's arenas.
    _dir = std::filesystem::temp_directory_path() /
           ("planetbot-arena-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left, so that Start's recursive search meets just
    // the files it wrote.
    std::filesystem::remove_all(_dir);
  }
  void TearDown() override {
    // The engine goes first, while the arena's files and the content root that its objects were
    // loaded from are still in place.
    engine.reset();
    MoveStick::Release();
    pb::Content::SetRoot(_savedRoot);
    // Both caches are emptied because they may hold assets and scene templates read from the arena
    // directory, which is deleted next; the following case writes different content under the same
    // paths.
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    std::filesystem::remove_all(_dir);
  }

  /// Writes the arena and starts the new player's run on it, as the splash screen would; with
  /// `script`, that level-scope input script replays from the level's first frame, as the
  /// game's --input-script does.
  /// `edit`, when given, changes the written arena section file before the run starts.
  void Start(const ArenaContent& arena, const std::string& script = "",
             const std::function<void(const std::filesystem::path&)>& edit = {}) {
    std::string error;
    // A failed ASSERT returns from Start alone, not from the test that called it. That is why
    // callers check HasFatalFailure straight after Start, before they touch gameplay.
    ASSERT_TRUE(arena.Write(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content", _dir, error)) << error;
    // The edit runs after the arena is written but before the root switches and the caches are
    // cleared, so the game reads the changed file. The section file is found by name, wherever
    // Write put it below the directory.
    if (edit)
      for (auto& entry : std::filesystem::recursive_directory_iterator(_dir))
        if (entry.path().filename() == std::string(ArenaContent::ArenaName) + ".json") edit(entry.path());
    pb::Content::SetRoot(_dir);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    MoveStick::Release();
    // Loaded after the root switch and the cache clearing, so the base health and attack come from
    // the content just written. They have to be in the loadout before the scene below creates the
    // robot.
    auto catalogue = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
    PlayerLoadout::Instance().SetTutorial(catalogue->BaseHp, catalogue->BaseAtk);
    PlayerLoot::Instance().StartLevel(0, false, false);
    engine = std::make_unique<pb::Engine>();
    // Declared outside the if so that the subscription is still held while LoadScene and the
    // stepping loop run; it ends when Start returns. The handler's references to script and the
    // engine are valid for the same span.
    pb::Subscription onLoaded;
    if (!script.empty())
      onLoaded = engine->Scenes().OnSceneLoaded.Subscribe([&](pb::Scene& scene, pb::LoadSceneMode) {
        // Other scenes may load as well; the script belongs to the game scene, so the input object
        // is created for that path alone.
        if (scene.GetPath() == "Game/Scenes/Game")
          engine->CreateGameObject("ScriptedInput")->AddComponent<pb::ScriptedInputSource>()->Script = script;
      });
    engine->Scenes().LoadScene("Game/Scenes/Game");
    // Steps until the level is playing, for at most 120 frames, which is two seconds of game time.
    // The loop may also end by running out, so the assertions below check that the gameplay and
    // its robot exist.
    for (int i = 0; i < 120 && !(Gameplay::Instance() && Gameplay::Instance()->Playing()); ++i)
      engine->Step(1.0f / 60.0f);
    gameplay = Gameplay::Instance();
    ASSERT_NE(gameplay, nullptr);
    ASSERT_NE(gameplay->PlayerObject(), nullptr);
  }

  std::unique_ptr<pb::Engine> engine;
  // Borrowed from Gameplay::Instance() and not owned here. TearDown leaves it as it is, so it must
  // not be used between TearDown and the next Start.
  Gameplay* gameplay = nullptr;

 private:
  std::filesystem::path _savedRoot;
  std::filesystem::path _dir;
};

// Follows one droid from sleep to death with a stick driven from the test: ahead until 12 m into
// the arena, then released. The subscriptions, the log and the loot count each witness a different
// part of the fight.
TEST_F(ArenaFightTest, ADroidWakesAtTheValveHurtsTheRobotAndFallsToTheBlaster) {
  ArenaContent arena;
  arena.Spawns = {{"TrainingDroid", 1}};
  arena.BaseAtk = 8;  // two hit points a shot: the droid lives long enough to strike
  pb::LogCapture log;
  Start(arena);
  if (HasFatalFailure()) return;
  pb::GameObject* robot = gameplay->PlayerObject();
  auto* player = robot->GetComponent<Player>();
  // The fight's numbers are the test blaster's: the robot's own blaster holds fire.
  robot->GetComponent<planetbot::PlayerPrimaryAttack>()->SetEnabled(false);
  auto* blaster = robot->AddComponent<TestBlaster>();
  // The arena is the second entry of the section list; its PrevSectionLink, where it joins the
  // section before it, is the zero from which the tests measure distances along z.
  Section* section = LevelLoader::Instance()->Sections()[1];
  auto droids = engine->FindObjectsOfType<TrainingDroid>();
  ASSERT_EQ(droids.size(), 1u);
  // A handle rather than a pointer, because the droid is destroyed during the loop below and the
  // handle then tests false, which ends the loop.
  pb::Handle<TrainingDroid> droid = droids[0];
  EXPECT_FALSE(droid->Active()) << "asleep behind the closed section";

  bool activated = false, cleared = false;
  auto onActivated = Enemy::OnActivated.Subscribe([&](Enemy&) { activated = true; });
  // Compares addresses so that the clearing of another section does not count, and ORs the result
  // so that a later event cannot undo it.
  auto onClear = Section::OnSectionClear.Subscribe([&](Section& s) { cleared |= &s == section; });
  float activatedAtZ = 0;
  auto* stick = engine->CreateGameObject("Stick")->AddComponent<pb::ScriptedInputSource>();
  // One step at time 0 sets the left stick fully ahead; it holds until the next Play replaces it.
  stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", {0, 1}}});
  const float arenaStart = section->PrevSectionLink().z;
  bool released = false;
  // At most 30 seconds of game time. If the droid is still there then, the loop ends anyway and
  // the handle check below fails.
  for (int frame = 0; frame < 60 * 30 && droid; ++frame) {
    engine->Step(1.0f / 60.0f);
    float z = robot->GetTransform().GetPosition().z;
    // Zero stands for "not yet recorded". The event sets the flag during Step, so the position
    // kept is the robot's at the end of the frame in which the droid woke.
    if (activated && activatedAtZ == 0) activatedAtZ = z;
    if (!released && z > arenaStart + 12) {
      released = true;  // stand and fire
      stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", {0, 0}}});
    }
    ASSERT_FALSE(gameplay->Lost());
  }
  // One more frame after the handle has gone empty, before the section's state and the log are
  // read.
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(droid) << "the droid is gone";
  // The valve lies 1.5 m past the section's start. The upper bound of 4 m keeps the test from
  // passing when the droid wakes much later, for instance once the robot has already stopped.
  EXPECT_GT(activatedAtZ, arenaStart + 1.5f) << "woken once the robot passed the valve";
  EXPECT_LT(activatedAtZ, arenaStart + 4);
  EXPECT_LT(player->Health(), static_cast<float>(player->HP())) << "the droid struck";
  EXPECT_TRUE(log.Contains("Robot hit: 10 (Default)"));
  // At two hit points a shot, 15 shots make 30 hit points, so a droid that fell to a few strong
  // shots would fail here.
  EXPECT_GE(blaster->Shots, 15);
  EXPECT_EQ(PlayerLoot::Instance().KilledEnemies(), 1);
  EXPECT_TRUE(cleared);
  EXPECT_TRUE(section->IsClear());
  EXPECT_TRUE(log.Contains("Enemy TrainingDroid destroyed by Primary."));
  for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
}

// Checks the input scripts as data; no fight is stepped here. Start is still needed, because it
// writes the scripts and makes the arena directory the root that ReadJson reads from.
TEST_F(ArenaFightTest, TheFightScriptsWalkInStandOrSideStepAndWalkOn) {
  ArenaContent arena;
  arena.Spawns = {{"MeleeDroid", 1}};
  arena.StandSeconds = 10;
  Start(arena);
  if (HasFatalFailure()) return;
  struct Case {
    const char* script;
    bool strafes;
  };
  for (Case c : {Case{"Input/Arena/StandAndFight", false}, Case{"Input/Arena/Strafe", true}}) {
    SCOPED_TRACE(c.script);
    const pb::Json data = pb::Content::ReadJson(c.script);
    // Level scope makes the script's times count from the level's first frame, which the
    // comparisons with WalkInSeconds below rely on.
    EXPECT_EQ(pb::ScriptedInputSource::ParseScope(data, c.script), pb::ScriptedInputSource::Scope::Level);
    auto steps = pb::ScriptedInputSource::Parse(data, c.script);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front().Value, pb::Vector2(0, 1)) << "walks in";
    EXPECT_EQ(steps[1].At, ArenaContent::WalkInSeconds);
    EXPECT_EQ(steps[1].Value, pb::Vector2(0, 0)) << "stands";
    // The 10 is arena.StandSeconds from above; change both together.
    const float end = ArenaContent::WalkInSeconds + 10;
    // Becomes the index of the first step at or after the end of the stand. It splits the script
    // in two: steps 2 up to walkOn belong to the fight, the rest to the walk on.
    size_t walkOn = 0;
    while (walkOn < steps.size() && steps[walkOn].At < end) ++walkOn;
    ASSERT_LT(walkOn + 2, steps.size());
    // On from the end of the fight: ahead for a second, a side step, ahead, a side step back.
    EXPECT_EQ(steps[walkOn].At, end);
    // The last step may start up to two seconds before the walk on ends, since its own movement
    // fills the remaining time.
    EXPECT_GE(steps.back().At, end + ArenaContent::WalkOnSeconds - 2);
    float walkOnSide = 0;
    for (size_t i = walkOn; i < steps.size(); ++i) {
      // Counted from walkOn, even offsets go ahead and odd ones go sideways: offset 0 is ahead, 1
      // is a side step, 2 is ahead, 3 is the side step back.
      if ((i - walkOn) % 2 == 0) {
        EXPECT_EQ(steps[i].Value, pb::Vector2(0, 1)) << "walks on";
        if (i + 1 < steps.size()) {
          EXPECT_NEAR(steps[i + 1].At - steps[i].At, 1, 1e-4f);
        }
        continue;
      }
      EXPECT_EQ(steps[i].Value.y, 0);
      EXPECT_EQ(std::abs(steps[i].Value.x), 1);
      // Zero means that no side step has been seen yet, so the first may go either way. After it
      // each must have the opposite sign, as in 1, -1, 1, -1, which keeps the robot near its lane.
      if (walkOnSide != 0) {
        EXPECT_EQ(steps[i].Value.x, -walkOnSide) << "back to the line it set out on";
      }
      walkOnSide = steps[i].Value.x;
    }
    float lastSide = 0;
    int sideSteps = 0;
    // Starts at 2 because steps 0 and 1 are the walk in and the stop, checked above. The standing
    // script may have no side steps here, so lastSide stays 0 and sideSteps ends at 0.
    for (size_t i = 2; i < walkOn; ++i) {
      if (steps[i].Value.x == 0) {
        EXPECT_EQ(steps[i].Value, pb::Vector2(0, 0)) << "released between the steps";
        continue;
      }
      if (lastSide != 0) {
        EXPECT_EQ(steps[i].Value.x, -lastSide) << "right and left in turn";
      }
      lastSide = steps[i].Value.x;
      ++sideSteps;
    }
    // Works both ways: the strafing script must side-step at least once, and the standing one must
    // not at all.
    EXPECT_EQ(sideSteps > 0, c.strafes);
  }
}

// Records each loss of health with its time, its amount, the nearest droid's distance and the
// droid last called to attack. The turn order, the reach and the damage are then checked on that
// list after the level is won.
TEST_F(ArenaFightTest, ThreeMeleeDroidsStrikeInTurnsWithinReachAndFallToTheBlaster) {
  ArenaContent arena;
  arena.Spawns = {{"MeleeDroid", 3}};
  // High against strikes of 30, so that three droids can strike for the whole stand without the
  // level being lost, which would fail the test at once.
  arena.BaseHp = 4000;
  arena.BaseAtk = 20;  // five hit points a shot: the droids live long enough to take turns
  arena.StandSeconds = 30;
  pb::LogCapture log;
  Start(arena, "Input/Arena/StandAndFight");  // the harness's own script drives the robot
  if (HasFatalFailure()) return;
  pb::GameObject* robot = gameplay->PlayerObject();
  auto* player = robot->GetComponent<Player>();
  robot->GetComponent<planetbot::PlayerPrimaryAttack>()->SetEnabled(false);
  robot->AddComponent<TestBlaster>();
  ASSERT_EQ(engine->FindObjectsOfType<MeleeDroid>().size(), 3u);

  // The id in the swarm manager's latest call to attack. A strike is put down to this droid, which
  // works as long as the manager calls one droid at a time.
  int32_t lastCalled = 0;
  auto onCall = MeleeSwarmManager::OnMeleeEnemyCallToAttack.Subscribe([&](int32_t id) { lastCalled = id; });
  struct Strike {
    // Game time in seconds, health lost in that frame, and the ground distance in metres to the
    // nearest melee droid.
    float at, damage, reach;
    int32_t droid;
  };
  std::vector<Strike> strikes;
  float health = player->Health();
  const float arenaStart = LevelLoader::Instance()->Sections()[1]->PrevSectionLink().z;
  std::optional<float> stoodAt;
  for (int frame = 0; frame < 60 * 60 && !gameplay->Won(); ++frame) {
    engine->Step(1.0f / 60.0f);
    ASSERT_FALSE(gameplay->Lost());
    // The first 60 frames are skipped because the stick may not have moved yet, and a still stick
    // would be taken for the stop after the walk in. Just the first stop is kept.
    if (!stoodAt && frame > 60 && !MoveStick::Moving())
      stoodAt = robot->GetTransform().GetPosition().z - arenaStart;
    if (player->Health() < health) {
      // A value no droid can be at. If a hit came with no melee droid left, the reach would stay
      // this large and fail the 2 m check below.
      float reach = 1e9f;
      for (auto* d : engine->FindObjectsOfType<MeleeDroid>())
        reach = std::min(reach, Vector3Extensions::GroundDistance(d->GetTransform().GetPosition(),
                                                                  robot->GetTransform().GetPosition()));
      strikes.push_back({engine->GameTime(), health - player->Health(), reach, lastCalled});
    }
    // Taken anew each frame, whether health fell or rose, so that each strike is measured against
    // the frame just before it and not against the full health.
    health = player->Health();
  }
  ASSERT_TRUE(stoodAt);
  EXPECT_GT(*stoodAt, 4) << "through the valve";
  EXPECT_LT(*stoodAt, 14) << "short of the droids";
  EXPECT_TRUE(gameplay->Won()) << "the script walks on to the end";
  EXPECT_TRUE(engine->FindObjectsOfType<MeleeDroid>().empty());
  EXPECT_EQ(PlayerLoot::Instance().KilledEnemies(), 3);
  ASSERT_GE(strikes.size(), 3u);
  std::set<int32_t> strikers;
  for (size_t i = 0; i < strikes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(strikes[i].damage, 30) << "level 0: the base damage";
    EXPECT_LE(strikes[i].reach, 2.0f);
    if (i > 0) {
      // Strikes must be 1.25 s apart. The millisecond taken off allows for rounding in the summed
      // frame times.
      EXPECT_GE(strikes[i].at - strikes[i - 1].at, 1.25f - 1e-3f) << "one turn at a time";
    }
    strikers.insert(strikes[i].droid);
  }
  // Two different droids are enough to show the turns change hands; the third may fall to the
  // blaster before it strikes.
  EXPECT_GE(strikers.size(), 2u) << "the turns go round";
  int destroyed = 0;
  for (auto& e : log.Entries()) {
    destroyed += e.Message == "Enemy MeleeDroid destroyed by Primary." ? 1 : 0;
    EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
  }
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(log.Contains("Robot hit: 30 (Default)"));
}

/// One kind's fight in the harness arena, standing and firing the test blaster.
struct KindFight {
  // Serves as the spawn's name in the arena and as the name looked for in the "destroyed by" log
  // line, so it has to match both.
  const char* kind;
  int atk;             // the blaster's attack: low enough for the kind to strike first
  float least, most;   // the first hit's amount at level 0
  const char* source;  // of the robot's first hit
  const char* death;   // the source the kind dies of
};

// Adds one routine to the arena fixture, so that a test can go through a table of kinds, each in a
// freshly written arena with a new engine.
class KindFightTest : public ArenaFightTest {
 protected:
  /// One enemy of the kind; the level is won, the first robot hit has the amount and source,
  /// the kind dies once of its death source, and no error is logged.
  void Fight(const KindFight& c) {
    SCOPED_TRACE(c.kind);
    // The framework has already run SetUp for the test, so the first case begins by undoing that
    // as well. Every case then starts from the same state: new directory, restored root and empty
    // caches.
    TearDown();
    SetUp();
    ArenaContent arena;
    arena.Spawns = {{c.kind, 1}};
    arena.BaseHp = 4000;
    arena.BaseAtk = c.atk;
    arena.StandSeconds = 40;
    // Captures from here on, after the previous case was taken down, so the counts below cover
    // this fight alone.
    pb::LogCapture log;
    Start(arena, "Input/Arena/StandAndFight");
    if (HasFatalFailure()) return;
    // The fight's numbers are the test blaster's: the robot's own blaster holds fire, and its
    // pushes do not carry a far shooter out of the test blaster's reach.
    gameplay->PlayerObject()->GetComponent<planetbot::PlayerPrimaryAttack>()->SetEnabled(false);
    gameplay->PlayerObject()->AddComponent<TestBlaster>();
    // The 70 seconds leave room for the walk in, the 40 seconds of standing and the walk to the
    // end. The level has to be won, so a kind that dies while the robot never reaches the end
    // still fails.
    for (int frame = 0; frame < 60 * 70 && !gameplay->Won(); ++frame) {
      engine->Step(1.0f / 60.0f);
      ASSERT_FALSE(gameplay->Lost());
    }
    EXPECT_TRUE(gameplay->Won());
    std::optional<std::string> firstHit;
    for (auto& e : log.Entries()) {
      // rfind with position 0 tests for a prefix. Later hits are left out, because the table gives
      // the first hit's amount and source.
      if (!firstHit && e.Message.rfind("Robot hit: ", 0) == 0) firstHit = e.Message;
      EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
    }
    ASSERT_TRUE(firstHit);
    // "Robot hit: " is 11 characters long and stof stops at the first character that is not part
    // of the number: "Robot hit: 30 (Default)" gives 30.
    float amount = std::stof(firstHit->substr(11));
    EXPECT_GE(amount, c.least) << *firstHit;
    EXPECT_LE(amount, c.most) << *firstHit;
    // The parentheses make the whole source match, so a longer name that merely contains it is not
    // accepted.
    EXPECT_NE(firstHit->find(std::string("(") + c.source + ")"), std::string::npos) << *firstHit;
    EXPECT_EQ(log.Count(std::string("Enemy ") + c.kind + " destroyed by " + c.death + "."), 1);
    EXPECT_EQ(PlayerLoot::Instance().KilledEnemies(), 1);
  }
};

TEST_F(KindFightTest, EachDashingKindsAttackLandsOnTheRobotAndTheKindDies) {
  // The lower bounds allow for a blast that weakens with distance, less one for rounding. For the
  // first kind that is 80 * (1 - 0.3) - 1 = 55, up to 80; for ChemistMinion 60 * (1 - 0.6) - 1 =
  // 23, up to 60. A death source of "Self" means the kind must end by its own attack, before the
  // blaster brings it down.
  for (const KindFight& c : {KindFight{"ExplosiveDroid", 4, 80 * (1 - 1.5f / 5) - 1, 80, "Default", "Self"},
                             KindFight{"ChargeMinion", 4, 20, 20, "Default", "Primary"},
                             KindFight{"ChemistMinion", 4, 60 * (1 - 1.5f / 2.5f) - 1, 60, "Default", "Self"},
                             KindFight{"TeslaCoilMinion", 4, 15, 15, "Default", "Primary"},
                             KindFight{"SplashDroid", 4, 5, 5, "Smoke", "Self"}}) {
    Fight(c);
    // An ASSERT inside Fight ends that call alone; without this check the next kinds would run on
    // after a fatal failure.
    if (HasFatalFailure()) return;
  }
}

TEST_F(KindFightTest, EachShootersShotLandsWithItsBaseDamageAndTheShooterFallsToTheBlaster) {
  // The least and most amounts are equal here, so the first hit has to be exact: a shot's damage
  // does not vary as a blast's does.
  for (const KindFight& c : {KindFight{"RangedMinion", 4, 5, 5, "Default", "Primary"},
                             KindFight{"RangedDroid", 4, 30, 30, "Default", "Primary"},
                             KindFight{"RangedDroidFan", 4, 30, 30, "Default", "Primary"},
                             KindFight{"SniperDroid", 4, 15, 15, "Default", "Primary"},
                             KindFight{"SniperDroidLaser", 4, 15, 15, "Default", "Primary"}}) {
    Fight(c);
    if (HasFatalFailure()) return;
  }
}

TEST_F(ArenaFightTest, TheSeaUrchinStrikesARobotThatRunsIntoItAndFallsToTheBlaster) {
  // The urchin roams without heeding the robot, so the robot goes to it: the stick steers at
  // the urchin until its spikes strike, then stays released (the blaster fires) while the
  // urchin is near and steers after it again when it roams away.
  ArenaContent arena;
  arena.Spawns = {{"SeaUrchinDroid", 1}};
  arena.BaseHp = 4000;
  arena.BaseAtk = 20;
  pb::LogCapture log;
  Start(arena);
  if (HasFatalFailure()) return;
  pb::GameObject* robot = gameplay->PlayerObject();
  robot->GetComponent<planetbot::PlayerPrimaryAttack>()->SetEnabled(false);
  robot->AddComponent<TestBlaster>();
  // Searched by the base type Enemy, so the count of one also shows that the arena spawned nothing
  // else.
  auto urchins = engine->FindObjectsOfType<Enemy>();
  ASSERT_EQ(urchins.size(), 1u);
  pb::Handle<Enemy> urchin = urchins[0];
  auto* stick = engine->CreateGameObject("Stick")->AddComponent<pb::ScriptedInputSource>();
  auto* player = robot->GetComponent<Player>();
  // The health before any strike. While the robot is at this value it counts as not yet struck and
  // keeps steering at the urchin.
  const float full = player->Health();
  for (int frame = 0; frame < 60 * 90 && urchin; ++frame) {
    pb::Vector3 to = urchin->GetTransform().GetPosition() - robot->GetTransform().GetPosition();
    to.y = 0;
    const bool struck = player->Health() < full;
    pb::Vector2 steer(0, 0);
    // Before the first strike the robot steers at any distance; after it, only beyond 8 m. Struck
    // and 6 m away, the stick is released and the blaster fires; at 9 m the robot follows again.
    if (!struck || pb::Vec3::Magnitude(to) > 8) {
      pb::Vector3 d = pb::Vec3::Normalized(to);
      // World x goes to the stick's x and world z to its y, since pushing the stick ahead moves
      // the robot along z.
      steer = pb::Vector2(d.x, d.z);
    }
    // Played anew each frame, because the direction to a roaming urchin changes; each call
    // replaces the step of the frame before.
    stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", steer}});
    engine->Step(1.0f / 60.0f);
    ASSERT_FALSE(gameplay->Lost());
  }
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(urchin) << "the urchin is gone";
  std::optional<std::string> firstHit;
  for (auto& e : log.Entries()) {
    if (!firstHit && e.Message.rfind("Robot hit: ", 0) == 0) firstHit = e.Message;
    EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
  }
  ASSERT_TRUE(firstHit);
  // Tests the start of the line, so text after the source does not matter; the amount and the
  // source do.
  EXPECT_EQ(firstHit->rfind("Robot hit: 30 (Default)", 0), 0u) << *firstHit << ": level 0, the base damage";
  EXPECT_EQ(log.Count("Enemy SeaUrchinDroid destroyed by Primary."), 1);
  EXPECT_EQ(PlayerLoot::Instance().KilledEnemies(), 1);
}

// Drives the robot through phases that depend on what has landed so far, read from the log, rather
// than on fixed times. The two bosses therefore share one loop although their attacks differ in
// kind and rhythm.
TEST_F(ArenaFightTest, EachBossAttackLandsOnTheRobotAndTheBossFallsToTheBlaster) {
  // The robot stands 12 m in and fires; once every ranged attack has landed it walks up to
  // the boss for the strike, then stands and fires until the boss is down.
  struct Attack {
    const char* name;
    // The landing of an attack is judged by this text alone, so within one boss the lines must
    // differ: the bolt and the storm both do 30 and are told apart by their source.
    const char* hit;  // the robot's log line, at level 0
  };
  struct Case {
    const char* kind;
    std::vector<Attack> ranged;
    Attack strike;
  };
  const std::vector<Case> cases = {
      {"LaserBoss",
       {{"laser", "Robot hit: 15 (Default)"}, {"wall", "Robot hit: 50 (Default)"}},
       {"strike", "Robot hit: 100 (Default)"}},
      {"TeslaCoilBoss",
       {{"bolt", "Robot hit: 30 (Default)"}, {"storm", "Robot hit: 30 (Lightning)"}},
       {"strike", "Robot hit: 35 (Default)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TearDown();
    SetUp();
    ArenaContent arena;
    arena.Spawns = {{c.kind, 1}};
    arena.BaseHp = 4000;
    arena.BaseAtk = 60;
    pb::LogCapture log;
    Start(arena);
    if (HasFatalFailure()) return;
    pb::GameObject* robot = gameplay->PlayerObject();
    // The robot's own blaster stays enabled in this test, so both blasters may wear the boss down;
    // either way the death has to be logged as Primary.
    robot->AddComponent<TestBlaster>();
    auto* movement = robot->GetComponent<PlayerMovement>();
    auto* boss = engine->FindObjectsOfType<Enemy>().front();
    // The loop runs on this handle. The raw boss pointer above is used just here, before the first
    // step, since the boss is destroyed later.
    pb::Handle<pb::GameObject> bossObject = &boss->GetGameObject();
    auto* stick = engine->CreateGameObject("Stick")->AddComponent<pb::ScriptedInputSource>();
    auto push = [&](pb::Vector2 v) {
      stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", v}});
    };
    push({0, 1});
    const float arenaStart = LevelLoader::Instance()->Sections()[1]->PrevSectionLink().z;
    auto landed = [&](const Attack& a) { return log.Contains(a.hit); };
    // WalkIn leads to Stand, then Close, then Fight. Fight can go back to Close when the robot was
    // pushed off before the strike landed.
    enum class Phase { WalkIn, Stand, Close, Fight } phase = Phase::WalkIn;
    bool knockedBack = false;
    for (int frame = 0; frame < 60 * 150 && bossObject; ++frame) {
      engine->Step(1.0f / 60.0f);
      ASSERT_FALSE(gameplay->Lost());
      // The boss can go during the Step above, after the loop's condition was tested, and its
      // position is read next.
      if (!bossObject) break;
      const pb::Vector3 at = robot->GetTransform().GetPosition();
      const pb::Vector3 to = bossObject->GetTransform().GetPosition() - at;
      const float d = std::sqrt(to.x * to.x + to.z * to.z);
      // Kept once seen, because the push is over long before the checks after the loop.
      knockedBack |= movement->KnockedBack();
      bool rangedDone = true;
      for (auto& a : c.ranged) rangedDone &= landed(a);
      if (phase == Phase::WalkIn && at.z > arenaStart + 12) {
        phase = Phase::Stand;
        push({0, 0});
      } else if (phase == Phase::Stand && rangedDone) {
        phase = Phase::Close;
      } else if (phase == Phase::Close) {
        // Walks until 3.5 m from the boss. In this branch d is above 3.5, so the division never
        // meets zero and gives a direction of length one.
        if (d > 3.5f) {
          push({to.x / d, to.z / d});
        } else {
          phase = Phase::Fight;
          push({0, 0});
        }
      } else if (phase == Phase::Fight && !landed(c.strike) && d > 5) {
        // The robot stops at 3.5 m but sets out again only beyond 5 m. The gap between the two
        // keeps it from switching phase on every small shift.
        phase = Phase::Close;  // pushed away before the strike: close in again
      }
    }
    EXPECT_FALSE(bossObject) << "the boss is down";
    for (auto& a : c.ranged) EXPECT_TRUE(landed(a)) << a.name;
    EXPECT_TRUE(landed(c.strike)) << c.strike.name;
    EXPECT_TRUE(knockedBack) << "the strike pushes the robot";
    EXPECT_EQ(log.Count(std::string("Enemy ") + c.kind + " destroyed by Primary."), 1);
    EXPECT_EQ(PlayerLoot::Instance().KilledEnemies(), 1);
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
  }
}

TEST_F(KindFightTest, EachFlameKindTurretAndRocketDroidAttackLandsWithItsSourceAndTheKindFallsToTheBlaster) {
  for (const KindFight& c : {KindFight{"FlameDroid", 4, 6, 6, "Flame", "Primary"},
                             KindFight{"FlameMinion", 4, 6, 6, "Flame", "Primary"},
                             KindFight{"HomingTurret", 8, 30, 30, "Default", "Primary"},
                             KindFight{"RocketDroid", 8, 25, 25, "Default", "Primary"}}) {
    Fight(c);
    if (HasFatalFailure()) return;
  }
}

// The turret is set ahead of the valve, so it reaches the robot while its section is still closed.
// The same shot is then logged with the source Obstacle, and with Default once the section is
// open; the test looks for both and for the place of the first.
TEST_F(ArenaFightTest, TheEarlyTurretHurtsTheRobotAsAnObstacleBeforeTheValveAndDiesToTheBlaster) {
  ArenaContent arena;
  arena.Spawns = {{"HomingTurretEarly", 1}};
  arena.BaseHp = 4000;
  arena.BaseAtk = 8;
  pb::LogCapture log;
  // Placed 8 m into the arena beside the centre lane: the robot comes within its range well
  // before the valve.
  Start(arena, "Input/Arena/StandAndFight", [](const std::filesystem::path& file) {
    std::ifstream in(file);
    pb::Json section = pb::Json::parse(in);
    // Looks in the section's first object for the child named SpawnPoints and moves its first
    // point, which belongs to the arena's single spawn.
    for (auto& child : section["objects"][0]["children"])
      if (child.value("name", "") == "SpawnPoints") child["children"][0]["position"] = {-1.8, 0, 8};
    // Opening with trunc empties the file, so the whole section has to be parsed into memory
    // before this line.
    std::ofstream(file, std::ios::trunc) << section.dump(1);
  });
  if (HasFatalFailure()) return;
  pb::GameObject* robot = gameplay->PlayerObject();
  robot->AddComponent<TestBlaster>();
  Section* section = LevelLoader::Instance()->Sections()[1];
  // The same 1.5 m offset from the section's start as in the droid test: the z the robot must pass
  // for its enemies to wake.
  const float valve = section->PrevSectionLink().z + 1.5f;
  std::optional<float> activatedAtZ, obstacleHitAtZ;
  auto onActivated = Enemy::OnActivated.Subscribe(
      [&](Enemy&) { activatedAtZ = gameplay->PlayerObject()->GetTransform().GetPosition().z; });
  // Index of the next unread log entry. New lines are read frame by frame, so the robot's position
  // is the one it had in the frame of the hit; reading the log after the fight would lose that.
  size_t seen = 0;
  for (int frame = 0; frame < 60 * 75 && !gameplay->Won(); ++frame) {
    engine->Step(1.0f / 60.0f);
    ASSERT_FALSE(gameplay->Lost());
    // Only the first obstacle hit matters, so the log is no longer read once it is found.
    if (obstacleHitAtZ) continue;
    auto entries = log.Entries();
    for (; seen < entries.size(); ++seen)
      if (entries[seen].Message.rfind("Robot hit: 30 (Obstacle)", 0) == 0)
        obstacleHitAtZ = robot->GetTransform().GetPosition().z;
  }
  EXPECT_TRUE(gameplay->Won());
  ASSERT_TRUE(obstacleHitAtZ);
  EXPECT_LT(*obstacleHitAtZ, valve) << "hit before the valve";
  ASSERT_TRUE(activatedAtZ);
  EXPECT_GT(*activatedAtZ, valve);
  EXPECT_TRUE(log.Contains("Robot hit: 30 (Default)")) << "once its section is open";
  EXPECT_EQ(log.Count("Enemy HomingTurretEarly destroyed by Primary."), 1);
  for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
}

/// What each robot hit of a boss fight came from: the boss's attack that made the hazard (or
/// struck), told apart by what happened in the frame of the hit.
class AttackLedger {
 public:
  // One "Robot hit:" line: the attack it was put down to, the amount and the source in
  // parentheses. Attack stays empty when nothing in the frame explains the hit.
  struct Hit {
    std::string Attack;
    float Amount;
    std::string Source;
  };
  std::vector<Hit> Hits;

  /// The attack named by the boss's state when a hazard first shows.
  std::function<std::string()> StateName;

  /// Records the frame's new hazards and attributes the frame's new "Robot hit:" lines.
  void Frame(pb::Engine& engine, pb::LogCapture& log, Enemy* boss, pb::GameObject& robot) {
    // Hazards that finished in this very frame. They are the candidates for this frame's hit lines
    // and are forgotten when the call returns.
    std::vector<std::string> exploded, shots;
    // Registers a hazard on first sight; later calls find the entry and leave its attack name
    // unchanged. When done first becomes true, the name goes into the list once, so a hazard that
    // lingers after exploding does not explain later hits.
    auto note = [&](pb::Object* hazard, bool done, std::vector<std::string>* into) {
      auto [it, fresh] =
          _made.try_emplace(hazard->GetInstanceID(), Made{StateName ? StateName() : "", false});
      if (done && !it->second.Done) {
        it->second.Done = true;
        if (into) into->push_back(it->second.Attack);
      }
    };
    for (auto* b : engine.FindObjectsOfType<ExplosiveBomb>()) note(b, b->Exploded(), &exploded);
    // Advanced once per call, so Frame must be called once for each engine step; the age of the
    // smoke below is counted in these calls.
    ++_frame;
    for (auto* b : engine.FindObjectsOfType<SmokeBomb>()) {
      note(b, false, nullptr);
      // Position, attack and frame are renewed while the bomb smokes. After it is gone the last
      // entry stays, which is what lets its final tick be matched.
      if (b->Smoking())
        _smokes[b->GetInstanceID()] = {b->GetTransform().GetPosition(), _made[b->GetInstanceID()].Attack,
                                       _frame};
    }
    for (auto* p : engine.FindObjectsOfType<ChemistBossProjectile>()) note(p, p->Hit(), &shots);
    // An inactive missile may simply not have been launched yet, so it counts as exploded only if
    // an earlier frame saw it active.
    for (auto* m : engine.FindObjectsOfType<MissileBossMissile>())
      note(m, _seenActive.count(m->GetInstanceID()) && !m->Active(), &exploded);
    for (auto* m : engine.FindObjectsOfType<MissileBossMissile>())
      if (m->Active()) _seenActive.insert(m->GetInstanceID());
    auto entries = log.Entries();
    // Continues behind the last line read in the previous call, so each line is put down to one
    // attack, by what happened in the frame it appeared.
    for (; _read < entries.size(); ++_read) {
      const std::string& line = entries[_read].Message;
      if (line.rfind("Robot hit: ", 0) != 0) continue;
      // For "Robot hit: 5 (Smoke)" the amount is 5; the parentheses are at 13 and 19, so the
      // source is the 19 - 13 - 1 = 5 characters from 14 on.
      Hit hit{"", std::stof(line.substr(11)),
              line.substr(line.find('(') + 1, line.find(')') - line.find('(') - 1)};
      if (hit.Source == "Smoke") {
        // A smoke bomb's last tick comes in the frame it goes: the bombs of the frame before count.
        float nearest = 1e9f;
        for (auto& [id, smoke] : _smokes) {
          float d = Vector3Extensions::GroundDistance(smoke.Position, robot.GetTransform().GetPosition());
          // A cloud last seen in frame 9 still counts in frame 10 and is passed over in 11. Among
          // those that count, the one nearest to the robot along the ground is taken.
          if (smoke.SeenAt + 1 < _frame || d >= nearest) continue;
          nearest = d;
          hit.Attack = smoke.Attack + " (smoke)";
        }
      } else if (!shots.empty()) {
        // The order of these branches matters: a projectile that hit comes before an explosion,
        // and both come before the boss's own state. A strike or a charge is assumed only when no
        // hazard finished in the frame.
        hit.Attack = "shot";
      } else if (!exploded.empty()) {
        // When several hazards explode in one frame, the first noted gives its name to the hit;
        // bombs are noted before missiles.
        hit.Attack = exploded.front();
      } else if (auto* chemist = dynamic_cast<ChemistBoss*>(boss);
                 chemist && chemist->CurrentState() == chemist->MeleeState) {
        hit.Attack = "strike";
      } else if (auto* missile = dynamic_cast<MissileBoss*>(boss);
                 missile && missile->CurrentState() == missile->ChargeState) {
        hit.Attack = "charge";
      }
      // A hit without an explanation is kept too, with an empty name, so that the test can fail on
      // it and show it in the table.
      Hits.push_back(hit);
    }
  }

  std::string Table() const {
    std::string out = "attack | amount | source\n";
    for (auto& h : Hits) out += h.Attack + " | " + std::to_string(h.Amount) + " | " + h.Source + "\n";
    return out;
  }
  bool Landed(const std::string& attack) const {
    // Matches the beginning of the name, so "single bombs" also covers "single bombs (smoke)".
    for (auto& h : Hits)
      if (h.Attack.rfind(attack, 0) == 0) return true;
    return false;
  }

 private:
  struct Made {
    std::string Attack;
    bool Done;
  };
  struct Smoke {
    pb::Vector3 Position;
    std::string Attack;
    int SeenAt;
  };
  // Keyed by instance id and not by pointer, so the entries outlast the hazards, which are
  // destroyed during the fight.
  std::map<pb::InstanceId, Made> _made;
  std::map<pb::InstanceId, Smoke> _smokes;
  int _frame = 0;
  std::set<pb::InstanceId> _seenActive;
  size_t _read = 0;
};

// Lets the boss run through its normal cycle for 16 s, then gives it a wave of one minion for 10 s
// and kills that. The ledger shows which attacks landed, while the recorded times show how fast
// the boss changes to single throws and back.
TEST_F(ArenaFightTest, EachWaveBossLandsEveryAttackThrowsSinglesWhileItsWaveLivesAndFallsToTheBlaster) {
  struct Case {
    const char* kind;
    // The names as the ledger gives them: from StateName below for thrown hazards, from the ledger
    // itself for "shot", "strike" and "charge".
    std::vector<std::string> attacks;
  };
  for (Case c : {Case{"ChemistBoss", {"heavy volley", "shot", "strike", "single bombs"}},
                 Case{"MissileBoss", {"barrage", "charge", "single missiles"}}}) {
    SCOPED_TRACE(c.kind);
    TearDown();
    SetUp();
    ArenaContent arena;
    arena.Spawns = {{c.kind, 1}};
    arena.BaseHp = 4000;
    arena.BaseAtk = 60;
    arena.StandSeconds = 60;
    pb::LogCapture log;
    Start(arena, "Input/Arena/StandAndFight");
    if (HasFatalFailure()) return;
    pb::GameObject* robot = gameplay->PlayerObject();
    // The fight's numbers are the test blaster's: the robot's own blaster holds fire, so that
    // the boss lives through its whole cycle and its wave.
    robot->GetComponent<planetbot::PlayerPrimaryAttack>()->SetEnabled(false);
    robot->AddComponent<TestBlaster>();
    auto enemies = engine->FindObjectsOfType<Enemy>();
    ASSERT_EQ(enemies.size(), 1u);
    pb::Handle<Enemy> boss = enemies[0];
    // One of the two casts succeeds and the other gives null, and the lambdas below choose the
    // boss's states by that. The pointers are raw, so they may be followed only while the boss
    // handle is still valid.
    auto* chemist = dynamic_cast<ChemistBoss*>(enemies[0]);
    auto* missile = dynamic_cast<MissileBoss*>(enemies[0]);
    AttackLedger ledger;
    ledger.StateName = [&]() -> std::string {
      Enemy* b = boss.Get();
      if (!b) return "";
      const EnemyStateRef& s = b->CurrentState();
      // Any state other than the light attack counts as the heavy volley. A projectile may be
      // stored under that name too, but its hit is reported as "shot" without using it.
      if (chemist) return s == chemist->LightAttackState ? "single bombs" : "heavy volley";
      return s == missile->LightAttackState ? "single missiles" : "barrage";
    };
    auto light = [&] {
      Enemy* b = boss.Get();
      if (!b) return false;
      return chemist ? b->CurrentState() == chemist->LightAttackState
                     : b->CurrentState() == missile->LightAttackState;
    };
    // The boss's flag, as distinct from its state: the flag is expected as soon as the wave is
    // announced, whereas the state may first finish an attack under way. Follows the raw pointers
    // without a check, so call it only while the boss lives.
    auto lightFlag = [&] { return chemist ? chemist->LightAttack() : missile->LightAttack(); };

    std::optional<float> activatedAt, raisedAt, singlesFrom, killedAt, cycleAgainAt;
    pb::Handle<Enemy> minion;
    bool singlesOnly = true;
    // Until the boss falls: its smoke outlives it, and the scripts stand on.
    for (int frame = 0; frame < 60 * 100 && boss; ++frame) {
      engine->Step(1.0f / 60.0f);
      ASSERT_FALSE(gameplay->Lost()) << ledger.Table();
      const float now = engine->GameTime();
      if (boss && boss->Active() && !activatedAt) activatedAt = now;
      if (boss) ledger.Frame(*engine, log, boss.Get(), *robot);
      // When the boss fell in this step nothing below may read it; the loop's condition then ends
      // the fight.
      if (!boss) continue;
      // A wave once the boss went through its cycle: an asleep droid behind the boss, out of
      // the blaster's reach, announced as the section does.
      if (activatedAt && !raisedAt && now - *activatedAt > 16) {
        // Six metres to the side and six farther on, about 8.5 m from the boss along the ground.
        pb::Vector3 behind = boss->GetTransform().GetPosition() + pb::Vector3(6, 0, 6);
        auto* droid =
            engine->Instantiate(pb::Prefab{"Prefabs/Enemies/TrainingDroid"}, behind, pb::Quat::Identity);
        minion = droid->GetComponent<Enemy>();
        // The boss learns of its wave through this event, which carries the instance ids of the
        // spawned objects, so the droid has to exist first.
        BossWave::OnSpawned.Raise({droid->GetInstanceID()});
        raisedAt = now;
        EXPECT_TRUE(lightFlag());
      }
      if (raisedAt && !killedAt) {
        if (!singlesFrom && light()) singlesFrom = now;
        // From the first light frame until the minion dies, a single frame in any other state
        // turns this false for good. The frames before it are not held against the boss, as it may
        // be finishing an attack.
        if (singlesFrom) singlesOnly &= light();
        if (now - *raisedAt > 10) {
          // A million points of damage end the minion in one blow, so the time of its death is
          // known to the frame.
          minion->GetComponent<EnemyHealth>()->TakeDamage(
              EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
          killedAt = now;
        }
      } else if (killedAt && !cycleAgainAt && !light()) {
        // Checked from the frame after the kill on, and kept as the first time the boss is no
        // longer in its light state.
        cycleAgainAt = now;
      }
    }
    std::cout << c.kind << ", robot left with " << robot->GetComponent<Player>()->Health() << "\n"
              << ledger.Table();
    EXPECT_FALSE(boss) << "the boss is gone";
    EXPECT_EQ(log.Count(std::string("Enemy ") + c.kind + " destroyed by Primary."), 1);
    for (auto& attack : c.attacks) EXPECT_TRUE(ledger.Landed(attack)) << attack << "\n" << ledger.Table();
    for (auto& h : ledger.Hits) EXPECT_FALSE(h.Attack.empty()) << h.Amount << " (" << h.Source << ")";
    // Without both times the wave was never raised or the boss fell during it, and the differences
    // below would have nothing to compare.
    ASSERT_TRUE(raisedAt && killedAt) << "the boss lived through the wave";
    ASSERT_TRUE(singlesFrom);
    EXPECT_LT(*singlesFrom - *raisedAt, 3) << "at once, or after a shot or strike under way";
    EXPECT_TRUE(singlesOnly) << "single throws for as long as the minion lives";
    ASSERT_TRUE(cycleAgainAt);
    // A tenth of a second is six frames at this step, so the boss must turn back almost at once
    // and not at the end of a cycle.
    EXPECT_LT(*cycleAgainAt - *killedAt, 0.1f) << "back to the stance at the minion's death";
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
  }
}

/// The slasher boss's strike under way: "whirlwind", "melee" or empty. Read before a frame,
/// since the strike's frame already hands over to the next state.
std::string SlasherStrike(pb::Engine& engine) {
  // With no slasher boss in the scene the loop does nothing and the result is empty, so the
  // callers can ask in any of the fights.
  for (auto* boss : engine.FindObjectsOfType<SlasherBoss>()) {
    if (boss->CurrentState() == boss->WhirlwindState) return "whirlwind";
    if (boss->CurrentState() == boss->MeleeState) return "melee";
  }
  return "";
}

/// What hurt the robot in a slasher or flame fight, told apart by the blades that have hit,
/// the slasher boss's strike under way before the frame and the source of the hit.
std::string SlasherOrFlameAttack(pb::Engine& engine, const std::string& kind,
                                 std::set<int32_t>& bladesThatHit, const std::string& strike,
                                 const std::string& source) {
  bool blade = false;
  // insert reports true only for an id that is new to the set, so a blade counts in the first call
  // that finds it has hit. A blade that stays in the scene afterwards does not claim later hits.
  for (auto* b : engine.FindObjectsOfType<SlasherBlade>())
    if (b->Hit() && bladesThatHit.insert(b->GetInstanceID()).second) blade = true;
  if (blade) return "blade";
  // Tested after the blades: a blade thrown earlier may land while the boss is already in a
  // strike.
  if (!strike.empty()) return strike;
  // Barrels thrown before the flame boss fell still go off.
  if (kind == "FlameBoss") return source == "Flame" ? "flames" : "barrel";
  if (kind == "SlasherMinion") return "whirlwind";
  // Reached by a slasher boss hit with neither a new blade nor a strike under way. The test fails
  // if this name ever turns up.
  return "other";
}

// Collects each hit under the name of its attack and holds both blasters back until the whole list
// has landed. After that the enemy is shot down and the robot walks on to win the level.
TEST_F(ArenaFightTest, EveryAttackOfTheSlashersAndTheFlameBossLandsAndEachFallsToTheBlaster) {
  struct Attack {
    const char* name;
    // Equal bounds ask for the exact amount. The barrel's wide range of 1 to 500 leaves its amount
    // open, so for it the source and the fact of landing are what count.
    float least, most;  // the amount at level 0
    const char* source;
  };
  struct Case {
    const char* kind;
    std::vector<Attack> attacks;
    bool closeIn;  // walks up to the enemy for the strike that needs it
  };
  for (const Case& c :
       {Case{"SlasherMinion", {{"whirlwind", 5, 5, "Default"}}, false},
        Case{"SlasherBoss",
             {{"blade", 35, 35, "Default"}, {"whirlwind", 35, 35, "Default"}, {"melee", 25, 25, "Default"}},
             true},
        Case{"FlameBoss", {{"barrel", 1, 500, "Default"}, {"flames", 30, 30, "Flame"}}, false}}) {
    SCOPED_TRACE(c.kind);
    TearDown();
    SetUp();
    ArenaContent arena;
    arena.Spawns = {{c.kind, 1}};
    arena.BaseHp = 4000;
    arena.BaseAtk = 60;
    pb::LogCapture log;
    Start(arena);
    if (HasFatalFailure()) return;
    pb::GameObject* robot = gameplay->PlayerObject();
    // Both blasters hold fire until every attack has landed: at attack 60 a minion would fall
    // before it struck.
    auto* primary = robot->GetComponent<planetbot::PlayerPrimaryAttack>();
    primary->SetEnabled(false);
    auto* blaster = robot->AddComponent<TestBlaster>();
    blaster->SetEnabled(false);
    // Takes the map as a parameter because it is declared further down; true once every attack of
    // the case has at least one entry.
    auto allLanded = [&](const auto& landed) {
      for (const Attack& a : c.attacks)
        if (!landed.count(a.name)) return false;
      return true;
    };
    auto* stick = engine->CreateGameObject("Stick")->AddComponent<pb::ScriptedInputSource>();
    auto steer = [&](pb::Vector2 v) {
      stick->Play({{0, pb::InputScriptAction::Value, 0, {0, 0}, "<Gamepad>/leftStick", v}});
    };
    steer({0, 1});
    const float arenaStart = LevelLoader::Instance()->Sections()[1]->PrevSectionLink().z;
    std::map<std::string, std::vector<std::pair<float, std::string>>> landed;  // attack: amount, source
    std::set<int32_t> bladesThatHit;
    std::vector<float> pushes;  // ground metres the robot was moved in the 0.3 s after a strike
    // Time and place of the latest strike still being measured. Another strike within the 0.3 s
    // starts the measurement afresh.
    std::optional<std::pair<float, pb::Vector3>> pushedFrom;
    size_t seen = 0;  // log entries read
    enum class Phase { WalkIn, Fight, CloseIn, WalkOn } phase = Phase::WalkIn;
    for (int frame = 0; frame < 60 * 150 && !gameplay->Won(); ++frame) {
      // Must come before Step: by the end of the frame in which the strike lands, the boss has
      // already left the strike's state.
      const std::string strike = SlasherStrike(*engine);
      engine->Step(1.0f / 60.0f);
      ASSERT_FALSE(gameplay->Lost());
      const pb::Vector3 at = robot->GetTransform().GetPosition();
      auto enemies = engine->FindObjectsOfType<Enemy>();
      // Each hit's own line: two jets may burn in one frame.
      auto entries = log.Entries();
      for (; seen < entries.size(); ++seen) {
        const std::string& line = entries[seen].Message;
        if (line.rfind("Robot hit: ", 0) != 0) continue;
        const std::string source = line.substr(line.find('(') + 1, line.find(')') - line.find('(') - 1);
        const std::string attack = SlasherOrFlameAttack(*engine, c.kind, bladesThatHit, strike, source);
        landed[attack].push_back({std::stof(line.substr(11)), source});
        // Measured only in the case that closes in, the slasher boss; in the other fights pushes
        // stays empty and the check on it passes without testing anything.
        if ((attack == "whirlwind" || attack == "melee") && c.closeIn) pushedFrom = {engine->GameTime(), at};
      }
      // The blaster's own enabled flag makes this happen once; from then on the enemy can be
      // brought down.
      if (!blaster->GetEnabled() && allLanded(landed)) {
        primary->SetEnabled(true);
        blaster->SetEnabled(true);
      }
      if (pushedFrom && engine->GameTime() - pushedFrom->first >= 0.3f) {
        pushes.push_back(Vector3Extensions::GroundDistance(pushedFrom->second, at));
        pushedFrom.reset();
      }
      switch (phase) {
        case Phase::WalkIn:
          if (at.z > arenaStart + 15) {  // within the sensor's 10 m of the first row
            phase = Phase::Fight;
            steer({0, 0});
          }
          break;
        case Phase::Fight:
          if (enemies.empty()) {
            // The stick is already released here; the WalkOn case steers from the next frame on.
            phase = Phase::WalkOn;
          } else if (c.closeIn && landed.count("blade") && landed.count("whirlwind") &&
                     !landed.count("melee")) {
            // Closes in only when the melee strike is the one still missing, so that the blade and
            // the whirlwind land first with the robot standing off.
            phase = Phase::CloseIn;
          }
          break;
        case Phase::CloseIn: {
          // Either the strike has landed or the enemy is gone; Fight then decides on the next
          // frame whether to wait or walk on. The test for an empty list also guards the
          // enemies[0] below.
          if (enemies.empty() || landed.count("melee")) {
            phase = Phase::Fight;
            steer({0, 0});
            break;
          }
          const pb::Vector3 to = enemies[0]->GetTransform().GetPosition() - at;
          const float d = std::sqrt(to.x * to.x + to.z * to.z);
          // Walks up to 1.8 m and then lets go of the stick; if the boss pushes the robot away,
          // the distance grows and it walks up again.
          steer(d > 1.8f ? pb::Vector2(to.x / d, to.z / d) : pb::Vector2(0, 0));
          break;
        }
        case Phase::WalkOn:  // back to the centre lane, clear of the covers, then on to the end
          // At x = 2.5 the stick goes fully left until the robot is within 1 m of the centre, then
          // straight ahead. The 1 m band keeps it from swinging from side to side about zero.
          steer(std::abs(at.x) > 1 ? pb::Vector2(at.x > 0 ? -1.0f : 1.0f, 0) : pb::Vector2(0, 1));
          break;
      }
    }
    EXPECT_TRUE(gameplay->Won()) << "the enemy fell and the robot walked on";
    for (const Attack& a : c.attacks) {
      SCOPED_TRACE(a.name);
      ASSERT_TRUE(landed.count(a.name)) << "never landed";
      // Checks every hit of the attack and not just the first, so one wrong amount or source late
      // in the fight fails as well.
      for (auto& [amount, source] : landed[a.name]) {
        EXPECT_GE(amount, a.least);
        EXPECT_LE(amount, a.most);
        EXPECT_EQ(source, a.source);
      }
    }
    EXPECT_FALSE(landed.count("other"));
    for (float push : pushes) EXPECT_GT(push, 0.5f) << "the strike pushes the robot away";
    EXPECT_EQ(log.Count(std::string("Enemy ") + c.kind + " activated."), 1);
    EXPECT_EQ(log.Count(std::string("Enemy ") + c.kind + " destroyed by Primary."), 1);
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
  }
}

}  // namespace
}  // namespace enemiestest
