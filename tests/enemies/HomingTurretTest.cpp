// The homing turret: tracking and its range, the damage source before and after activation,
// the aggressive cooldown, and its missile's steering, contacts and lost target.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/HomingTurret/HomingTurret.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/Log.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Places a homing turret or a lone missile in an arena and steps frames by hand, reading states,
// rotations, the log and the robot's lost health. The turret tests run the whole chain from
// tracking through the shoot state to a missile. The missile tests launch one directly with fixed
// data, so that steering and contacts can be timed without a turret. Tests with several cases
// rebuild the engine for each case, and the arena has to be built before the robot is moved or
// anything is launched.
class HomingTurretTest : public EnemyTest {
 protected:
  /// A turret of template `kind` at the origin, which knows the robot; active unless `asleep`.
  HomingTurret* Turret(const std::string& kind = "HomingTurret", bool asleep = false) {
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/" + kind}, {0, 0, 0}, pb::Quat::Identity);
    auto* turret = go->GetComponent<HomingTurret>();
    Frame();
    if (!asleep) turret->Activate();
    // The robot is reported to the sensor by hand, so a test does not depend on the turret
    // noticing it, even while it is asleep.
    Sensor(*turret).DetectPlayer(robot->GetTransform(), false);
    return turret;
  }

  /// A missile of the game's template at `at` heading `heading` after the launcher's record.
  HomingTurretProjectile* Missile(const pb::Vector3& at, const pb::Quaternion& heading,
                                  pb::GameObject* target,
                                  PlayerDamageSource source = PlayerDamageSource::Default) {
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Projectiles/HomingMissile"}, at, heading);
    auto* missile = go->GetComponent<HomingTurretProjectile>();
    // In order: damage, metres a second, degrees turned a second, the loss of that turn rate per
    // second, the angle from the launch heading where the loss begins, then target and damage
    // source.
    missile->Data = {30, 7.5f, 60, 120, 90, target, source};
    return missile;
  }

  /// Points the turret bone's barrel at `at`, level.
  static void Aim(HomingTurret& turret, const pb::Vector3& at) {
    pb::Transform& bone = turret.TurretBone()->GetTransform();
    pb::Vector3 d = at - bone.GetPosition();
    d.y = 0;
    // The barrel lies along the bone's up axis. The quarter turn about x brings up onto the look
    // direction, so `at` must not be straight above or below the bone, where the level direction
    // is zero.
    bone.SetRotation(pb::Quat::LookRotation(d) * pb::Quat::Euler(90, 0, 0));
  }

  std::vector<HomingTurretProjectile*> Missiles() const {
    return engine->FindObjectsOfType<HomingTurretProjectile>();
  }
};

TEST_F(HomingTurretTest, ItTracksByHeadingAloneAndOutOfRangeWhileAlignedGoesBackToSweepingWithoutAShot) {
  struct Case {
    float distance;
    bool shoots;
  };
  // The two distances lie one metre either side of the range limit.
  for (Case c : {Case{19, true}, Case{21, false}}) {
    SCOPED_TRACE(c.distance);
    // The fixture is already set up when the body starts and is torn down after it, so tearing
    // down first keeps the pairs balanced and gives this case a fresh engine.
    TearDown();
    SetUp();
    BuildArena();
    MoveRobot({6, 0, -8});  // 10 m away: within range
    HomingTurret* turret = Turret();
    Aim(*turret, {-6, 0, 8});  // facing away: tracking takes a while
    Frame();
    ASSERT_EQ(turret->CurrentState(), turret->ChaseState);
    Frames(6);
    ASSERT_EQ(turret->CurrentState(), turret->ChaseState);
    pb::Transform& bone = turret->TurretBone()->GetTransform();
    EXPECT_NEAR(bone.Up().y, 0, 1e-4f) << "the barrel stays level";
    EXPECT_NEAR(bone.GetPosition().y, 1.3f, 1e-4f);

    // Aligned with the cooldown over, the robot steps just in or just out of range.
    const pb::Vector3 to = pb::Vec3::Normalized(pb::Vector3{1, 0, -1}) * c.distance;
    MoveRobot(to);
    // The barrel is aligned after the robot's move and before the next frame, so in that frame the
    // range alone decides between shooting and sweeping.
    Aim(*turret, to);
    Frame();
    EXPECT_EQ(turret->CurrentState() == turret->ShootState, c.shoots);
    EXPECT_EQ(turret->CurrentState() == turret->PatrolState(), !c.shoots);
    // Half a second is past the quarter-second launch delay and well short of the two-second
    // interval, so a shooting turret has launched exactly one missile.
    Seconds(0.5f);
    EXPECT_EQ(Missiles().size(), c.shoots ? 1u : 0u);
    EXPECT_NEAR(bone.Up().y, 0, 1e-4f);
  }
}

TEST_F(HomingTurretTest,
       BeforeActivationItsMissilesHurtAsAnObstacleAfterwardsAsDefaultWithoutProjectileDefence) {
  StartRun(3, false);
  // The loadout carries projectile defence, which must take nothing off the 30 damage under either
  // source.
  PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 400, 20, {UniqueEffect::ReduceProjectileDamage}, false,
                                       false, false, false, 0);
  BuildArena();
  MoveRobot({0, 0, -8});
  pb::LogCapture log;
  HomingTurret* turret = Turret("HomingTurretEarly", true);
  EXPECT_FALSE(turret->Active());
  for (int i = 0; i < 60 * 4 && !log.Contains("Robot hit:"); ++i) Frame();
  EXPECT_TRUE(log.Contains("Robot hit: 30 (Obstacle)")) << "the whole damage, as an obstacle";
  turret->Activate();
  // The capture still holds the earlier hits, and a missile launched before the activation may
  // land after it, so the wait is for the new source and not for the next hit.
  for (int i = 0; i < 60 * 4 && !log.Contains("(Default)"); ++i) Frame();
  EXPECT_TRUE(log.Contains("Robot hit: 30 (Default)"));
}

TEST_F(HomingTurretTest,
       ALaunchComesAQuarterSecondIntoTheShootAndTheNextTwoSecondsLaterOrOnePointEightWhenAggressive) {
  struct Case {
    bool aggressive;
    float interval;
  };
  for (Case c : {Case{false, 2.0f}, Case{true, 1.8f}}) {
    SCOPED_TRACE(c.aggressive);
    TearDown();
    SetUp();
    StartRun(3, c.aggressive);
    BuildArena();
    MoveRobot({0, 0, -12});
    HomingTurret* turret = Turret();
    std::vector<float> launches;
    std::optional<float> shootBegan;
    std::set<pb::InstanceId> seen;
    for (int i = 0; i < 60 * 7 && launches.size() < 3; ++i) {
      Frame();
      if (!shootBegan && turret->CurrentState() == turret->ShootState) shootBegan = engine->GameTime();
      // A missile is found again in each frame it exists; its id enters the set once, so one
      // launch time is recorded per missile.
      for (auto* m : Missiles())
        if (seen.insert(m->GetInstanceID()).second) launches.push_back(engine->GameTime());
    }
    ASSERT_EQ(launches.size(), 3u);
    ASSERT_TRUE(shootBegan);
    // Times are read at whole frames, hence the tolerance of one and a half frames, 0.025 s. That
    // is far below the 0.2 s between the two intervals.
    EXPECT_NEAR(launches[0] - *shootBegan, 0.25f, 1.5f / 60);
    EXPECT_NEAR(launches[1] - launches[0], c.interval, 1.5f / 60);
    EXPECT_NEAR(launches[2] - launches[1], c.interval, 1.5f / 60);
  }
}

TEST_F(HomingTurretTest, PastNinetyDegreesTheMissilesTurningFadesAndStopsHalfASecondLater) {
  BuildArena(R"({ "name": "Beacon", "position": [0, 3.5, -15] })");
  pb::GameObject* beacon = engine->Find("Beacon");
  // Launched away from the beacon: it keeps turning towards it.
  HomingTurretProjectile* missile = Missile({0, 5, 0}, pb::Quat::Identity, beacon);
  Frame();
  const pb::Quaternion launch = missile->GetTransform().GetRotation();
  std::optional<float> past, stopped;
  // A negative value means not sampled yet, so the speed is taken once, in the first frame a
  // quarter second past 90 degrees.
  float speedAtQuarter = -1;
  pb::Quaternion atStop = pb::Quat::Identity;
  for (int i = 0; i < 60 * 3 && !stopped; ++i) {
    Frame();
    float now = engine->GameTime();
    if (!past && pb::Quat::Angle(missile->GetTransform().GetRotation(), launch) > 90) past = now;
    if (past && speedAtQuarter < 0 && now - *past >= 0.25f) speedAtQuarter = missile->AngularSpeed();
    if (past && !stopped && missile->AngularSpeed() == 0) {
      stopped = now;
      atStop = missile->GetTransform().GetRotation();
    }
  }
  ASSERT_TRUE(past && stopped);
  EXPECT_NEAR(*past, 1.5f, 0.1f) << "90 degrees at 60 a second";
  EXPECT_NEAR(speedAtQuarter, 30, 5) << "120 degrees a second less each second";
  // The rate falls from 60 by 120 a second and so reaches zero after 0.5 s, at 30 on the way after
  // 0.25 s. The missile turns about 15 degrees more meanwhile, while the beacon lies still farther
  // round, so the fade ends the turning and not the alignment.
  EXPECT_NEAR(*stopped - *past, 0.5f, 0.05f);
  Seconds(0.5f);
  EXPECT_LT(pb::Quat::Angle(missile->GetTransform().GetRotation(), atStop), 0.01f) << "straight on";
  EXPECT_TRUE(missile->Active());
}

TEST_F(HomingTurretTest, AMissileWhoseTargetIsGoneFliesStraightOnAndStillGoesAtTheEndOfItsLife) {
  BuildArena(R"({ "name": "Beacon", "position": [8, 3.5, 10] })");
  // Handles turn false once their object is destroyed, which lets the test ask about the beacon
  // and the missile after they are gone.
  pb::Handle<pb::GameObject> beacon = engine->Find("Beacon");
  pb::Handle<HomingTurretProjectile> missile = Missile({0, 5, 0}, pb::Quat::Identity, beacon.Get());
  // The beacon stands about 39 degrees off the launch heading. At 60 degrees a second the missile
  // has turned some 18 by now, so it loses its target in the middle of a turn.
  Seconds(0.3f);
  beacon->Destroy();
  Frame();
  ASSERT_FALSE(beacon);
  const pb::Quaternion heading = missile->GetTransform().GetRotation();
  const pb::Vector3 from = missile->GetTransform().GetPosition();
  Seconds(1);
  EXPECT_LT(pb::Quat::Angle(missile->GetTransform().GetRotation(), heading), 0.01f);
  pb::Vector3 moved = missile->GetTransform().GetPosition() - from;
  EXPECT_NEAR(pb::Vec3::Magnitude(moved), 7.5f, 0.2f);
  EXPECT_GT(pb::Vec3::Dot(pb::Vec3::Normalized(moved), heading * pb::Vec3::Forward), 0.9999f);
  EXPECT_TRUE(missile->Active());
  // 0.3 s, one frame, 1 s and these 4 s make about 5.3 s since the launch.
  Seconds(4);
  EXPECT_FALSE(missile) << "gone 5 s after its launch";
}

TEST_F(HomingTurretTest, AnySolidContactExplodesItHurtingOnlyTheRobotAndTriggerVolumesLetItPass) {
  struct Case {
    const char* name;
    const char* obstacle;  // an object between the launch and the robot
    float lost;
  };
  for (Case c :
       {Case{"the robot", nullptr, 30},
        Case{"a cover before the robot", R"({ "name": "Cover", "layer": "Covers", "position": [0, 1, -4],
                     "components": [ { "type": "BoxCollider", "fields": { "Size": [4, 2, 0.4] } } ] })",
             0},
        Case{"the robot behind an open gate's trigger", R"({ "name": "Gate", "position": [0, 1, -4],
                     "components": [ { "type": "BoxCollider", "fields": { "Size": [4, 2, 1], "IsTrigger": true } } ] })",
             30}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena(c.obstacle ? c.obstacle : "");
    MoveRobot({0, 0, -8});
    pb::Handle<HomingTurretProjectile> missile =
        Missile({0, 1.3f, 0}, pb::Quat::LookRotation({0, 0, -1}), robot);
    // The missile needs a little over a second for the 8 m at 7.5 m a second; the three-second
    // bound ends the loop if nothing is hit.
    for (int i = 0; i < 60 * 3 && missile->Active(); ++i) Frame();
    ASSERT_FALSE(missile->Active());
    EXPECT_FLOAT_EQ(RobotLost(), c.lost);
    // The exploded missile hides its model but its object stays, so the particles can play out.
    EXPECT_FALSE(missile->GetGameObject().Find("Model")->ActiveSelf());
    EXPECT_TRUE(
        missile->GetGameObject().Find("ExplosionParticles")->GetComponent<pb::ParticleSystem>()->IsPlaying());
    float before = RobotLost();
    // 4.9 s and then 0.2 s bracket the five seconds, and a second blast in that time would show as
    // more lost health.
    Seconds(4.9f);
    EXPECT_TRUE(missile);
    EXPECT_FLOAT_EQ(RobotLost(), before) << "one blast";
    Seconds(0.2f);
    EXPECT_FALSE(missile) << "gone 5 s after the blast";
  }
}

}  // namespace
}  // namespace enemiestest
