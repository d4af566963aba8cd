// Detection: scans, alerts by distance and sight, plates and bomb defusing, and the killing
// hit's alert.

#include "EnemyFixture.h"
#include "level/Plate.h"
#include "level/WorldBombEvents.h"
#include "platform/core/Log.h"
#include "player/PlayerMissile.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Places droids around one cover wall, raises the events an enemy can notice and checks with
// IsChasing which droids have found the robot. The arena and the wall are built before each test,
// so the tests only add droids, activate those that should answer and move the robot. A target
// once found is kept, so a check that nothing was detected has to come before the one that
// succeeds, or use a fresh droid.
class SensorTest : public EnemyTest {
 protected:
  /// A cover wall 4 m wide across x = 4, between -2 and 2 on z.
  void SetUp() override {
    EnemyTest::SetUp();
    BuildArena(R"({ "name": "Wall", "layer": "Covers", "position": [4, 1, 0], "components": [
        { "type": "BoxCollider", "fields": { "Size": [0.5, 2, 4] } } ] })");
  }
};

TEST_F(SensorTest, AnAlertIsHeardWithinRangeOnTheGroundAndInSight) {
  struct Case {
    const char* name;
    pb::Vector3 from;
    bool heard;
  };
  // The enemy stands at the origin; range 10.
  const Case cases[] = {
      {"at the range", {0, 0, 10}, true},     {"at the range, high up", {0, 6, 10}, true},
      {"just beyond", {0, 0, 10.01f}, false}, {"behind the wall", {8, 0, 0}, false},
      {"beside the wall", {8, 0, 6}, true},
  };
  // Height does not count: from (0, 6, 10) the true distance is about 11.7, yet the alert is
  // heard. From (8, 0, 6) the distance is exactly 10 and the line passes x = 4 at z = 3, clear of
  // the wall's end at 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrainingDroid* droid = Droid({0, 0, 0});
    droid->Activate();
    EnemySensor::OnAlert.Raise(c.from);
    EXPECT_EQ(droid->IsChasing(), c.heard);
    // The droid goes before the next case, which needs one that has not detected anything.
    droid->GetGameObject().Destroy();
    Frame();
  }
}

TEST_F(SensorTest, APlateOrADefusedPartWakesEveryActiveSensorWhereverItIs) {
  TrainingDroid* near = Droid({0, 0, 0});
  TrainingDroid* far = Droid({15, 0, 15});
  TrainingDroid* asleep = Droid({-15, 0, 15});
  near->Activate();
  far->Activate();
  // The event carries no position, so far answers too, about 21 m from the origin.
  WorldBombEvents::OnDefusePart.Raise();
  EXPECT_TRUE(near->IsChasing());
  EXPECT_TRUE(far->IsChasing());
  EXPECT_FALSE(asleep->IsChasing()) << "an inactive enemy does not answer";

  // Deactivation clears the targets, so the plate has to wake both sensors afresh.
  near->Deactivate();
  far->Deactivate();
  near->Activate();
  far->Activate();
  Build(R"([{ "name": "Pad", "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true } },
      { "type": "Plate" } ] }])");
  Plate::OnActivate.Raise(*engine->Find("Pad")->GetComponent<Plate>());
  EXPECT_TRUE(near->IsChasing());
  EXPECT_TRUE(far->IsChasing());
  EXPECT_FALSE(asleep->IsChasing());
}

TEST_F(SensorTest, AHitAlertsTheNeighboursInSightWithoutAChain) {
  TrainingDroid* hit = Droid({0, 0, 0});
  TrainingDroid* neighbour = Droid({0, 0, 8});
  TrainingDroid* behindWall = Droid({7, 0, 0});
  TrainingDroid* second = Droid({0, 0, 16});  // within range of the neighbour only
  TrainingDroid* asleep = Droid({-3, 0, 0});
  // asleep is left inactive although it is 3 m from the hit and in clear sight, so only its state
  // keeps it quiet.
  for (auto* d : {neighbour, behindWall, second}) d->Activate();
  // The hit enemy is inactive: it does not detect, but its hit still alerts.
  Health(*hit).TakeDamage(EnemyDamage(1, {0, 0, 1}, EnemyDamageSource::Primary, 0));
  EXPECT_FALSE(hit->IsChasing());
  EXPECT_TRUE(neighbour->IsChasing());
  EXPECT_FALSE(behindWall->IsChasing());
  // second is 16 m from the hit but 8 m from the neighbour, so it would wake if the neighbour
  // passed the alert on.
  EXPECT_FALSE(second->IsChasing()) << "a detection through an alert raises none of its own";
  EXPECT_FALSE(asleep->IsChasing());

  // The killing hit alerts as well.
  hit->Activate();
  // This alert starts at z = 8, which puts second, at z = 16, within the range of 10.
  Health(*neighbour).TakeDamage(EnemyDamage(100, {0, 0, 1}, EnemyDamageSource::Primary, 0));
  EXPECT_TRUE(Health(*neighbour).Dead());
  EXPECT_TRUE(second->IsChasing());
  EXPECT_TRUE(hit->IsChasing()) << "its own alert at distance 0 wakes the hit enemy";
}

TEST_F(SensorTest, AMissileBlastAlertsAroundIt) {
  TrainingDroid* droid = Droid({0, 0, 0});
  droid->Activate();
  // 12 m is beyond the range of 10. The miss goes first, because after a detection it would prove
  // nothing.
  PlayerMissile::OnExplode.Raise({0, 0, 12});
  EXPECT_FALSE(droid->IsChasing());
  PlayerMissile::OnExplode.Raise({0, 0, 9});
  EXPECT_TRUE(droid->IsChasing());
}

TEST_F(SensorTest, AScanFindsTheRobotInSightAndKeepsItOnceFound) {
  TrainingDroid* droid = Droid({7, 0, 0});
  droid->Activate();
  MoveRobot({1, 0, 0});  // 6 m away, behind the wall
  Seconds(0.5f);
  EXPECT_FALSE(droid->IsChasing());
  // The line from (7, 0, 0) to (1, 0, 5) passes x = 4 at z = 2.5, just clear of the wall, and the
  // distance is about 7.8 m.
  MoveRobot({1, 0, 5});  // past the wall's end
  Seconds(0.25f);
  EXPECT_TRUE(droid->IsChasing()) << "the next scan sees it";
  MoveRobot({0, 0, -18});
  Seconds(0.5f);
  EXPECT_TRUE(droid->IsChasing()) << "out of sight and range, still the target";
}

TEST_F(SensorTest, WithoutAnObjectNamedPlayerNothingIsDetected) {
  TrainingDroid* droid = Droid({0, 0, 0});
  droid->Activate();
  // The robot still stands in the arena and only its name changes: the sensor looks its target up
  // by the name "Player".
  robot->SetName("Robot");
  pb::LogCapture log;
  // Detection is tried directly and then through an event that needs neither range nor sight, so
  // only the failed lookup can stop it.
  Sensor(*droid).DetectPlayer(true);
  WorldBombEvents::OnDefusePart.Raise();
  EXPECT_FALSE(droid->IsChasing());
  EXPECT_FALSE(log.Contains(pb::LogLevel::Error, ""));
}

}  // namespace
}  // namespace enemiestest
