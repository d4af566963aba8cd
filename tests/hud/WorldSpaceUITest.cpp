/*
 * Checks how the marker layer picks the robot's primary target and missile targets out of the
 * enemies around it. The tests place named enemies at known ground distances, let a scan run by
 * passing time or calling ForceScan, and compare PrimaryName, MissileNames and the flags on the
 * enemies' markers. The choice held from one scan feeds the next, so the order of moves within a
 * test matters. Later tests take enemies or the robot away, by death, destruction, game over or
 * late spawning, and check what remains between scans and after them.
 */
#include <cmath>
#include <limits>

#include "WorldMarkersFixture.h"
#include "hud/AttackUI.h"
#include "hud/WorkbenchUI.h"
#include "level/Gameplay.h"
#include "platform/core/Log.h"

namespace hudtest {
namespace {

using planetbot::EnemyType;
using planetbot::UniqueEffect;
using planetbot::WorkbenchUI;
using planetbot::WorkbenchUpgrade;

// Points at a ground distance from the robot (at the origin) in a few directions.
pb::Vector3 Ahead(float d, float y = 0) {
  return {0, y, d};
}
pb::Vector3 Right(float d) {
  return {d, 0, 0};
}
pb::Vector3 Left(float d) {
  return {-d, 0, 0};
}

/// One step of a scenario: where each enemy stands (enemies are made, named A, B, C..., the
/// first time a step lists them), then a scan period, then the primary target expected.
struct Step {
  // The index is the enemy's identity: entry 0 is A in each step of a scenario, so a later step
  // moves A instead of making another enemy. Primary is "none" when no target is expected.
  std::vector<pb::Vector3> At;
  std::string Primary;
};

struct Scenario {
  const char* Why;
  std::vector<Step> Steps;
};

TEST_F(WorldMarkersTest, TheSelectorKeepsOrSwitchesThePrimaryTargetByGroundDistanceAndSight) {
  const pb::Vector3 behindCover{-5, 0, 6};  // 7.8 m away, the cover wall between
  // The numbers bracket the limits: a new target must be within about 12 m, a held one is kept up
  // to 13 m, and a rival has to be nearer by a margin, since 0.4 m (11.0 against 10.6) is too
  // little and 0.6 m is enough. The height case puts A 30 m up, about 32 m away in a straight
  // line, yet its 11.9 m on the ground still beat 11.95.
  const std::vector<Scenario> scenarios = {
      {"the nearest in range becomes primary", {{{Ahead(11), Right(11.5f)}, "A"}}},
      {"none beyond the acquisition range", {{{Ahead(12.1f)}, "none"}}},
      {"10.6 does not beat a held 11.0", {{{Ahead(11)}, "A"}, {{Ahead(11), Right(10.6f)}, "A"}}},
      {"10.4 beats a held 11.0", {{{Ahead(11)}, "A"}, {{Ahead(11), Right(10.4f)}, "B"}}},
      {"a held target at 12.5 stays", {{{Ahead(11)}, "A"}, {{Ahead(12.5f)}, "A"}}},
      {"a held target at 12.5 stays though a nearer one is not clearly nearer",
       {{{Ahead(11)}, "A"}, {{Ahead(12.5f), Right(12.2f)}, "A"}}},
      {"a held target beyond 13 is dropped", {{{Ahead(11)}, "A"}, {{Ahead(13.1f)}, "none"}}},
      {"a dropped target is replaced in the same scan",
       {{{Ahead(11)}, "A"}, {{Ahead(13.1f), Right(9)}, "B"}}},
      {"equal distances: the first activated", {{{Right(5), Left(5)}, "A"}}},
      {"equal distances, the other way round", {{{Left(5), Right(5)}, "A"}}},
      {"height is ignored", {{{Ahead(11.9f, 30), Right(11.95f)}, "A"}}},
      {"the nearest behind cover is passed over", {{{behindCover, Right(9)}, "B"}}},
      {"a held target losing sight is dropped", {{{Right(6)}, "A"}, {{behindCover}, "none"}}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.Why);
    // A fresh engine for each scenario: a target still held from the one before would get the keep
    // rules and change the result.
    NewEngine();
    BuildWorld();
    std::vector<planetbot::MarkedEnemy*> enemies;
    for (const Step& step : s.Steps) {
      for (size_t i = 0; i < step.At.size(); ++i) {
        if (i == enemies.size()) enemies.push_back(Enemy(std::string(1, char('A' + i)), step.At[i]));
        enemies[i]->GetTransform().SetPosition(step.At[i]);
      }
      Seconds(0.25f);
      EXPECT_EQ(PrimaryName(), step.Primary);
      EXPECT_EQ(ui->HasPrimaryTarget(), step.Primary != "none");
      // Counting over all the enemies catches a ring left on the old target after a switch, which
      // a look at the new target alone would miss.
      int flagged = 0;
      for (auto* e : enemies) flagged += MarkerOf(*e)->PrimaryRange() ? 1 : 0;
      EXPECT_EQ(flagged, step.Primary != "none" ? 1 : 0) << "exactly the primary marker carries the ring";
    }
  }
}

TEST_F(WorldMarkersTest, TiesKeepActivationOrderAtEveryScan) {
  BuildWorld();
  // Triple rockets and the split together give three missiles, enough for the missile list to show
  // the full ranking of X, Y and Z.
  StartRun({UniqueEffect::TripleRockets});
  ui->OnUpgradeSelected(WorkbenchUpgrade::MissileSplit);
  Enemy("X", Ahead(8));
  Enemy("Y", Right(5));
  Enemy("Z", Left(5));
  Seconds(0.25f);
  EXPECT_EQ(PrimaryName(), "Y");
  EXPECT_EQ(MissileNames(), "Y Z X");
  // All three level: each scan ranks them in activation order again, not in the last scan's.
  Find("X")->GetTransform().SetPosition(Ahead(5));
  for (int scan = 0; scan < 4; ++scan) {
    Seconds(0.2f);
    EXPECT_EQ(MissileNames(), "X Y Z") << "scan " << scan;
    // X is now level with Y and first in activation order, but Y is held and X is not clearly
    // nearer, so the primary target does not move.
    EXPECT_EQ(PrimaryName(), "Y");
  }
}

TEST_F(WorldMarkersTest, MissileTargetsAreTheNearestWithinRangeOnePerMissile) {
  struct Case {
    const char* Why;
    std::vector<UniqueEffect> Effects;
    bool Split;
    int Count;
    std::string Targets;
  };
  const std::vector<Case> cases = {
      {"one missile by default", {}, false, 1, "A"},
      {"triple rockets alone change nothing", {UniqueEffect::TripleRockets}, false, 1, "A"},
      {"the split makes two", {}, true, 2, "A B"},
      {"the split with triple rockets makes three, but only two are in range",
       {UniqueEffect::TripleRockets},
       true,
       3,
       "A B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Why);
    NewEngine();
    StartRun(c.Effects);
    BuildWorld();
    if (c.Split) {
      WorkbenchUI::OnUpgradeSelected.Raise(WorkbenchUpgrade::MissileSplit);
      WorkbenchUI::OnUpgradeSelected.Raise(WorkbenchUpgrade::MissileSplit);  // sets, never adds
    }
    WorkbenchUI::OnUpgradeSelected.Raise(WorkbenchUpgrade::MissileArea);  // others leave the count
    EXPECT_EQ(ui->MissileCount(), c.Count);
    // At 7.8 m A is the nearest, and cover does not count for missiles; B at 15.9 m and C at 16.1
    // m stand on either side of the 16 m missile range. Both are also beyond the primary range,
    // which leaves that target empty.
    auto* a = Enemy("A", {-5, 0, 6});  // hidden, still a missile target
    auto* b = Enemy("B", Right(15.9f));
    auto* far = Enemy("C", Ahead(16.1f));
    ui->ForceScan();
    EXPECT_EQ(MissileNames(), c.Targets);
    EXPECT_TRUE(ui->HasMissileTargets());
    EXPECT_EQ(ui->MissileTargets().size(), ui->MissileEnemies().size());
    EXPECT_TRUE(MarkerOf(*a)->MissileRange());
    // With one missile the nearest enemy, A, takes it, so B is marked only when the split raises
    // the count.
    EXPECT_EQ(MarkerOf(*b)->MissileRange(), c.Count > 1);
    EXPECT_FALSE(MarkerOf(*far)->MissileRange());
    EXPECT_EQ(PrimaryName(), "none") << "the hidden one is not in sight, the others out of range";
  }
}

TEST_F(WorldMarkersTest, APrimaryTargetThatDiesIsGoneAtOnceAndReplacedByTheNextScan) {
  BuildWorld();
  auto* a = Enemy("A", Ahead(4));
  Enemy("B", Right(6));
  Seconds(0.25f);
  ASSERT_EQ(PrimaryName(), "A");
  Kill(*a);
  EXPECT_FALSE(ui->HasPrimaryTarget());
  EXPECT_EQ(ui->PrimaryTarget(), nullptr);
  // B is alive and in missile range, but the single missile was A's and the list is not refilled
  // until a scan.
  EXPECT_EQ(MissileNames(), "") << "a dying enemy is no missile target";
  Frame();  // the death cleared the scan period: this frame scans
  EXPECT_EQ(PrimaryName(), "B");
  EXPECT_EQ(ui->EnemyMarkers().size(), 1u);
}

TEST_F(WorldMarkersTest, TheChosenPrimaryTargetIsLogged) {
  pb::LogCapture log;
  BuildWorld();
  Enemy("Droid7", Ahead(4));
  Seconds(0.25f);
  EXPECT_EQ(log.Count("Primary target Droid7"), 1);
  Seconds(1);
  EXPECT_EQ(log.Count("Primary target"), 1) << "logged on a change only";
}

TEST_F(WorldMarkersTest, TheSightLineIsRaisedByTheMuzzlesWorldHeight) {
  // The robot and the enemy on a platform 5 m up; a low wall (top at 8 m) between them. Both
  // ends of the sight line are raised by the muzzle's world height (6.2 m), so the line runs
  // at 11.2 m and clears the wall, although the muzzle itself is below the wall's top.
  BuildWorld(false);
  // Centred at 6.5 m and 3 m high, the wall spans 5 m to 8 m. A line raised by only the muzzle's
  // height above the robot, 1.2 m, would run at 6.2 m and be blocked.
  Build(pb::Json::parse(R"([
      { "name": "Wall", "layer": "Covers", "position": [0, 6.5, 4], "components": [
          { "type": "BoxCollider", "fields": { "Size": [4, 3, 0.5] } } ] } ])"));
  Build(pb::Json::array({RobotJson({0, 5, 0})}));
  Frame();
  Enemy("A", {0, 5, 8});
  Seconds(0.25f);
  EXPECT_EQ(PrimaryName(), "A");
}

TEST_F(WorldMarkersTest, GameOverRemovesTheEnemyMarkersAndLaterScansFindNothing) {
  BuildWorld();
  auto* a = Enemy("A", Ahead(4));
  Seconds(0.25f);
  ASSERT_TRUE(ui->HasPrimaryTarget());
  planetbot::Gameplay::OnGameOver.Raise();
  EXPECT_FALSE(ui->HasPrimaryTarget());
  Seconds(0.25f);
  EXPECT_EQ(MarkerOf(*a), nullptr);
  EXPECT_FALSE(ui->HasMissileTargets());
  EXPECT_TRUE(ui->EnemyMarkers().empty());
}

TEST_F(WorldMarkersTest, TurretsGetTheLargeMarker) {
  BuildWorld();
  auto* turret = Enemy("T", Ahead(4), EnemyType::Turret);
  auto* minion = Enemy("M", Ahead(5));
  EXPECT_EQ(MarkerOf(*turret)->GetGameObject().GetName(), "WorldEnemyUILarge");
  EXPECT_EQ(MarkerOf(*minion)->GetGameObject().GetName(), "WorldEnemyUI");
  EXPECT_EQ(MarkerOf(*minion)->GetGameObject().GetParent(), &ui->GetGameObject());
}

TEST_F(WorldMarkersTest, CombatAndBossHealthAreReadFromTheMarkedEnemies) {
  BuildWorld();
  // Starts at -1 to show that the call writes 0 when it returns false with no boss.
  float health = -1;
  EXPECT_FALSE(ui->GetBossHealthPercent(health));
  EXPECT_EQ(health, 0);
  // At 30 m none of them can be a target, so combat here comes from their sensors alone.
  auto* a = Enemy("A", Ahead(30));
  auto* boss1 = Enemy("Boss1", Right(30), EnemyType::Boss);
  auto* boss2 = Enemy("Boss2", Left(30), EnemyType::Boss);
  Frame();
  EXPECT_FALSE(ui->IsInCombat());
  EXPECT_EQ(ui->GetChasingEnemyCount(), 0);
  a->Sensor()->DetectPlayer(robot->GetTransform(), false);
  boss2->Sensor()->DetectPlayer(robot->GetTransform(), false);
  EXPECT_TRUE(ui->IsInCombat());
  EXPECT_EQ(ui->GetChasingEnemyCount(), 2);
  auto* hp1 = boss1->GetComponent<planetbot::EnemyHealth>();
  auto* hp2 = boss2->GetComponent<planetbot::EnemyHealth>();
  // Losing 75% leaves Boss1 at 0.25 and losing 50% leaves Boss2 at 0.5; an average would read
  // 0.375.
  hp1->TakeDamage(
      planetbot::EnemyDamage(hp1->MaxHP() * 0.75f, {0, 0, 1}, planetbot::EnemyDamageSource::Primary, 0));
  hp2->TakeDamage(
      planetbot::EnemyDamage(hp2->MaxHP() * 0.5f, {0, 0, 1}, planetbot::EnemyDamageSource::Primary, 0));
  EXPECT_TRUE(ui->GetBossHealthPercent(health));
  EXPECT_NEAR(health, 0.5f, 1e-5f) << "the highest fraction among the bosses";
}

// ---- faults ----

TEST_F(WorldMarkersTest, BeforeTheRobotSpawnedForceScanDoesNothingAndFullHealthIsTrue) {
  BuildWorld(false);
  Enemy("A", Ahead(4));
  // The enemy is well within range, so an empty result comes from the lack of a robot. Health
  // counts as full until there is a player to ask.
  ui->ForceScan();
  Seconds(0.5f);
  EXPECT_FALSE(ui->HasPrimaryTarget());
  EXPECT_FALSE(ui->HasMissileTargets());
  EXPECT_TRUE(ui->FullHealth());
  Build(pb::Json::array({RobotJson()}));
  Frame();
  auto* player = engine->Find("Player")->GetComponent<planetbot::Player>();
  EXPECT_TRUE(ui->FullHealth());
  player->TakeDamage(10, planetbot::PlayerDamageSource::Default);
  EXPECT_FALSE(ui->FullHealth());
  ui->ForceScan();
  EXPECT_EQ(PrimaryName(), "A");
}

TEST_F(WorldMarkersTest, MarkersAndMissileTargetsOfAGoneEnemyAreSkippedAndRemoved) {
  BuildWorld();
  auto* a = Enemy("A", Ahead(3));
  auto* b = Enemy("B", Ahead(5));
  ui->ForceScan();
  ASSERT_EQ(PrimaryName(), "A");
  ASSERT_EQ(MissileNames(), "A");
  // The enemy's object goes without a death (a level unloading a section).
  pb::Object::Destroy(&a->GetGameObject());
  // Read before another frame or scan has run: the last scan chose A, and these queries must
  // already notice that its object is gone.
  EXPECT_FALSE(ui->HasPrimaryTarget());
  EXPECT_FALSE(ui->HasMissileTargets());
  Frame();
  EXPECT_EQ(ui->PrimaryEnemy(), nullptr);
  ui->ForceScan();
  EXPECT_EQ(PrimaryName(), "B");
  EXPECT_EQ(MissileNames(), "B");
  Frame();
  const auto markers = engine->FindObjectsOfType<planetbot::WorldEnemyUI>();
  ASSERT_EQ(markers.size(), 1u) << "the gone enemy's marker was removed";
  EXPECT_EQ(markers.front(), MarkerOf(*b));
  EXPECT_EQ(ui->EnemyMarkers().size(), 1u);
}

TEST_F(WorldMarkersTest, TheSecondMarkerOfAnEnemyActivatedTwiceIsRemovedWithIt) {
  BuildWorld();
  auto* a = Enemy("A", Ahead(3));
  // Deactivating leaves the first marker in place and activating makes another, so one enemy has
  // two.
  a->Deactivate();
  a->Activate();
  EXPECT_EQ(engine->FindObjectsOfType<planetbot::WorldEnemyUI>().size(), 2u);
  ui->ForceScan();
  Kill(*a);  // the death removes the first marker
  Frame();
  ui->ForceScan();  // the scan drops the second, never reading its enemy
  Frame();
  EXPECT_TRUE(engine->FindObjectsOfType<planetbot::WorldEnemyUI>().empty());
  EXPECT_FALSE(ui->HasPrimaryTarget());
  EXPECT_FALSE(ui->HasMissileTargets());
}

}  // namespace
}  // namespace hudtest
