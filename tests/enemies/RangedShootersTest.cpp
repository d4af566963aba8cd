// The ranged minion and the ranged droid: their aim and cooldown timing, the 5 degree gate,
// the droid's fans and muzzles, aggression, the attack clip and the firing spot.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ShooterFixture.h"
#include "enemies/RangedDroid/RangedDroid.h"
#include "enemies/RangedDroid/RangedDroidProjectile.h"
#include "enemies/RangedMinion/RangedMinion.h"
#include "enemies/RangedMinion/RangedMinionProjectile.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Times shots by watching the animator, not the projectiles: a shot counts from the frame on which
// its clip starts. Tests that need these times must advance with Step or StepSeconds, since a
// plain Frame records nothing.
class RangedShootersTest : public ShooterTest {
 protected:
  /// Records the frame time of each shot clip the enemy starts.
  void WatchClips(Enemy& enemy, const std::string& clip) {
    // Keeps a plain pointer that it doesn't own. After a test rebuilds its scene, WatchClips has
    // to be called with the new enemy before the next Step, and the reset also drops the old
    // enemy's times.
    _watched = &enemy;
    _clip = clip;
    clips.clear();
    _wasPlaying = false;
  }
  void Step() {
    Frame();
    if (!_watched) return;
    bool playing = AnimatorState(*_watched) == _clip;
    // Records the change from not playing to playing, so a clip that lasts many frames gives one
    // entry. A clip that starts over without leaving its state would not give a second one.
    if (playing && !_wasPlaying) clips.push_back(engine->GameTime());
    _wasPlaying = playing;
  }
  void StepSeconds(float s) {
    // The end is fixed once, and the loop's small slack keeps rounding in the summed frame times
    // from adding an extra frame.
    float end = engine->GameTime() + s;
    while (engine->GameTime() < end - 1e-5f) Step();
  }

  std::vector<float> clips;

 private:
  Enemy* _watched = nullptr;
  std::string _clip;
  bool _wasPlaying = false;
};

TEST_F(RangedShootersTest, AMinionBackDuringItsCooldownWaitsForTheLaterOfTheCooldownAndAFreshAim) {
  struct Case {
    const char* name;
    float aim;  // the fresh aim time after the return
  };
  // The robot steps away 0.7 s after the first shot and back a frame later.
  for (Case c : {Case{"the cooldown is later", 0.3f}, Case{"the aim is later", 1.2f}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Stats are tuned after SetUp and before the enemy is placed, so the minion has the changed
    // values from its first frame.
    auto& stats = Tune<RangedMinionStats>("RangedMinion");
    // Equal limits take the chance out of the aim time, which makes the moment of the second shot
    // predictable.
    stats.MinAimTime = stats.MaxAimTime = c.aim;
    Arena();
    MoveRobot({0, 0, -10});
    RangedMinion* minion = Place<RangedMinion>("RangedMinion", {0, 0, -2});
    WatchClips(*minion, "Shoot");
    while (clips.empty() && engine->GameTime() < 5) Step();
    ASSERT_EQ(clips.size(), 1u);
    ASSERT_EQ(minion->CurrentState(), minion->AttackState);
    StepSeconds(0.7f);
    MoveRobot({0, 0, 14});  // 16 m away: beyond its stop distance
    // A single step has to be enough for the minion to give up its attack, and another one, after
    // the robot's return, to take it up again.
    Step();
    ASSERT_EQ(minion->CurrentState(), minion->ChaseState);
    MoveRobot({0, 0, -10});
    Step();
    ASSERT_EQ(minion->CurrentState(), minion->AttackState);
    const float back = engine->GameTime();
    while (clips.size() < 2 && engine->GameTime() < 10) Step();
    ASSERT_EQ(clips.size(), 2u);
    // Counted from the first shot, the robot is back after about 0.73 s and the cooldown ends at
    // 1.5 s. An aim of 0.3 s is done at about 1.03 s, so the cooldown decides; an aim of 1.2 s is
    // done at about 1.93 s, so the aim decides.
    EXPECT_NEAR(clips[1], std::max(clips[0] + 1.5f, back + c.aim), 1.5f * FrameTime);
  }
}

TEST_F(RangedShootersTest, MoreThanFiveDegreesOffNeitherKindFiresEvenWithItsTimersOver) {
  struct Case {
    const char* kind;
    const char* clip;
    float off;
    bool fires;
  };
  // The angles lie 1 degree to either side of the limit. The 4 degree cases also prove that 2.5 s
  // is long enough for a shot, so silence at 6 degrees comes from the angle and not from a timer.
  for (Case c : {Case{"RangedMinion", "Shoot", 6, false}, Case{"RangedMinion", "Shoot", 4, true},
                 Case{"RangedDroid", "Attack", 6, false}, Case{"RangedDroid", "Attack", 4, true}}) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.off));
    TearDown();
    SetUp();
    // It cannot turn: the offset stays.
    if (std::string(c.kind) == "RangedMinion")
      Tune<RangedMinionStats>(c.kind).ChaseAngularSpeed = 0;
    else
      Tune<RangedDroidStats>(c.kind).ChaseAngularSpeed = 0;
    Arena();
    MoveRobot({0, 0, -10});
    // The third argument of Place turns the enemy away from the robot by that many degrees, and
    // with no turning speed it can't correct this.
    Enemy* enemy = std::string(c.kind) == "RangedMinion"
                       ? static_cast<Enemy*>(Place<RangedMinion>(c.kind, {0, 0, -7}, c.off))
                       : static_cast<Enemy*>(Place<RangedDroid>(c.kind, {0, 0, -7}, c.off));
    WatchClips(*enemy, c.clip);
    StepSeconds(2.5f);
    EXPECT_EQ(!clips.empty(), c.fires);
  }
}

TEST_F(RangedShootersTest, AggressionSpeedsTheDroidsShotsAndCooldownAndLeavesTheMinionAsItIs) {
  struct Case {
    const char* kind;
    bool aggressive;
    float speed, cooldown;
  };
  // Aggression works on the droid by a factor of 1.25: its speed goes from 7 to 8.75 and its
  // cooldown from 1.75 s to 1.4 s. The minion's numbers are the same in both rows.
  for (Case c : {Case{"RangedMinion", false, 8, 1.5f}, Case{"RangedMinion", true, 8, 1.5f},
                 Case{"RangedDroid", false, 7, 1.75f}, Case{"RangedDroid", true, 8.75f, 1.4f}}) {
    SCOPED_TRACE(std::string(c.kind) + (c.aggressive ? " aggressive" : ""));
    TearDown();
    SetUp();
    StartRun(3, c.aggressive);  // level 3 is a hard stage
    Arena();
    // Checks the setup first, since a run that didn't become aggressive would make the comparison
    // below meaningless.
    ASSERT_EQ(EnemyScaler::AggroNow(), c.aggressive);
    MoveRobot({0, 0, -10});
    bool minion = std::string(c.kind) == "RangedMinion";
    Enemy* enemy = minion ? static_cast<Enemy*>(Place<RangedMinion>(c.kind, {0, 0, -7}))
                          : static_cast<Enemy*>(Place<RangedDroid>(c.kind, {0, 0, -7}));
    WatchClips(*enemy, minion ? "Shoot" : "Attack");
    std::optional<float> speed;
    while (clips.size() < 2 && engine->GameTime() < 6) {
      Step();
      // The speed is taken from the first shot seen and then kept, so later shots can't change it.
      if (!speed) {
        // The two kinds fire different projectile types. Gathering them as EnemyProjectile lets
        // one line read the velocity for both.
        std::vector<EnemyProjectile*> shots;
        if (minion)
          for (auto* s : Shots<RangedMinionProjectile>()) shots.push_back(s);
        else
          for (auto* s : Shots<RangedDroidProjectile>()) shots.push_back(s);
        if (!shots.empty()) speed = pb::Vec3::Magnitude(shots[0]->Data.FireVelocity);
      }
    }
    ASSERT_EQ(clips.size(), 2u);
    ASSERT_TRUE(speed);
    EXPECT_NEAR(*speed, c.speed, 1e-3f);
    EXPECT_NEAR(clips[1] - clips[0], c.cooldown, 1.5f * FrameTime);
  }
}

TEST_F(RangedShootersTest, AFanFromTwoMuzzlesGoesZeroOneZeroAtMinusFifteenZeroAndPlusFifteen) {
  Arena();
  MoveRobot({0, 0, -10});
  RangedDroid* droid = Place<RangedDroid>("RangedDroidFan", {0, 0, 0});
  Frames(30);  // facing the robot: -z
  const pb::Transform& left = droid->GetGameObject().Find("MuzzleL")->GetTransform();
  const pb::Transform& right = droid->GetGameObject().Find("MuzzleR")->GetTransform();
  int volleys = 0;
  droid->OnShoot.AddListener([&] { ++volleys; });
  std::vector<std::vector<int>> muzzles;
  for (int volley = 0; volley < 2; ++volley) {
    // Shots of the first volley may still be flying, so the new ones are those from this index on.
    size_t before = Shots<RangedDroidProjectile>().size();
    // Called directly, which fires the volley at once without waiting for the aim, the cooldown or
    // the clip.
    droid->OnAttackHit();
    auto shots = Shots<RangedDroidProjectile>();
    ASSERT_EQ(shots.size(), before + 3);
    std::vector<int> order;
    for (size_t i = before; i < shots.size(); ++i) {
      const EnemyProjectileData& d = shots[i]->Data;
      bool fromLeft = pb::Vec3::Distance(d.FirePosition, left.GetPosition()) < 1e-3f;
      bool fromRight = pb::Vec3::Distance(d.FirePosition, right.GetPosition()) < 1e-3f;
      // Exactly one of the two must match. A shot from neither muzzle fails, and so would muzzles
      // that stood on the same spot.
      ASSERT_TRUE(fromLeft != fromRight);
      order.push_back(fromLeft ? 0 : 1);
      // Clockwise seen from above is positive; the content spreads each shot up to 3 degrees.
      const pb::Transform& muzzle = fromLeft ? left : right;
      float angle = pb::Vec3::SignedAngle(muzzle.Forward(), d.FireVelocity, pb::Vec3::Up);
      // The position in the fan gives the angle: -15 for the first shot, 0 for the second, 15 for
      // the third. The tolerance is the 3 degree spread plus a little for rounding.
      EXPECT_NEAR(angle, -15.0f + 15.0f * static_cast<float>(i - before), 3.01f) << i - before;
    }
    muzzles.push_back(order);
  }
  // The muzzle index carries on from one volley to the next. Three shots from two muzzles end on
  // the left one, so the second fan begins on the right.
  EXPECT_EQ(muzzles[0], (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(muzzles[1], (std::vector<int>{1, 0, 1})) << "the next fan starts at the next muzzle";
  EXPECT_EQ(volleys, 2) << "one shot event per volley";
}

TEST_F(RangedShootersTest, AFanOfCountShotsStartsAtMinusTheSpreadAndNoneFiresNothing) {
  struct Case {
    int count;
    std::vector<float> angles;
  };
  // The fan isn't centred on its count. Shot i goes to -15 + 15 * i, so a single shot goes to -15
  // and not straight ahead, and a fourth goes to 30.
  for (const Case& c : {Case{0, {}}, Case{1, {-15}}, Case{4, {-15, 0, 15, 30}}}) {
    SCOPED_TRACE(c.count);
    TearDown();
    SetUp();
    Tune<RangedDroidStats>("RangedDroidFan").ProjectileCount = c.count;
    Arena();
    MoveRobot({0, 0, -10});
    RangedDroid* droid = Place<RangedDroid>("RangedDroidFan", {0, 0, 0});
    int volleys = 0;
    droid->OnShoot.AddListener([&] { ++volleys; });
    droid->OnAttackHit();
    auto shots = Shots<RangedDroidProjectile>();
    ASSERT_EQ(shots.size(), c.angles.size());
    // The droid's own forward is the reference here, read right after the volley with no frame in
    // between, so it can't have turned since firing.
    const pb::Vector3 forward = droid->GetTransform().Forward();
    for (size_t i = 0; i < shots.size(); ++i)
      EXPECT_NEAR(pb::Vec3::SignedAngle(forward, shots[i]->Data.FireVelocity, pb::Vec3::Up), c.angles[i],
                  3.01f);
    EXPECT_EQ(volleys, 1) << "the volley sounds even when it fires nothing";
  }
}

TEST_F(RangedShootersTest, AShotClipPlaysOnWhenTheRobotStepsOutOfRange) {
  struct Case {
    const char* kind;
    const char* clip;
  };
  for (Case c : {Case{"RangedMinion", "Shoot"}, Case{"RangedDroid", "Attack"}}) {
    SCOPED_TRACE(c.kind);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -10});
    bool minion = std::string(c.kind) == "RangedMinion";
    Enemy* enemy = minion ? static_cast<Enemy*>(Place<RangedMinion>(c.kind, {0, 0, -7}))
                          : static_cast<Enemy*>(Place<RangedDroid>(c.kind, {0, 0, -7}));
    // Moving the robot before the clip has started would test something else: the enemy could then
    // leave its attack without a shot to finish.
    AwaitClip(*enemy, c.clip);
    ASSERT_EQ(AnimatorState(*enemy), c.clip);
    Frame();
    MoveRobot({0, 0, 15});  // far beyond either stop distance
    const EnemyStateRef attack = enemy->CurrentState();
    // The state is checked on every frame of the clip, so even a short visit to another state
    // would fail.
    while (AnimatorState(*enemy) == c.clip) {
      EXPECT_EQ(enemy->CurrentState(), attack);
      Frame();
    }
    // The enemy gets one more frame after the clip to leave the attack, because the loop ends on
    // the first frame without it.
    Frame();
    EXPECT_NE(enemy->CurrentState(), attack) << "back to the chase once the clip is over";
  }
}

TEST_F(RangedShootersTest, AFiringSpotInReachAndSightStaysTheDestinationWhileTheRobotMoves) {
  enum class Change { Closer, OutOfReach, Cover };
  struct Case {
    const char* name;
    Change change;
    bool kept;
  };
  for (Case c : {Case{"the robot steps towards it", Change::Closer, true},
                 Case{"the robot walks out of its reach", Change::OutOfReach, false},
                 Case{"a cover comes between", Change::Cover, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Arena();
    MoveRobot({0, 0, -10});
    RangedDroid* droid = Place<RangedDroid>("RangedDroid", {0, 0, -5});  // 5 m: its spot lies 3 m aside
    // Waits for the chase and its destination together, since the destination is optional and may
    // still be empty when the state begins.
    RunUntil([&] { return droid->CurrentState() == droid->ChaseState && droid->ChaseState->Destination(); },
             0.5f);
    ASSERT_EQ(droid->CurrentState(), droid->ChaseState);
    std::optional<pb::Vector3> spot = droid->ChaseState->Destination();
    ASSERT_TRUE(spot);
    // A copy taken before any change, so the new robot positions and the cover are all worked out
    // from where the robot stood when the spot was chosen.
    const pb::Vector3 r = robot->GetTransform().GetPosition();
    switch (c.change) {
      case Change::Closer:
        // Half a metre along the ground towards the spot. The distance shrinks, so the spot stays
        // in reach.
        MoveRobot(r + pb::Vec3::Normalized(pb::Vector3(spot->x - r.x, 0, spot->z - r.z)) * 0.5f);
        break;
      case Change::OutOfReach:
        // The droid is on the +z side, so 6 m towards -z leads away from it and out of the spot's
        // reach.
        MoveRobot(r + pb::Vector3(0, 0, -6));
        break;
      case Change::Cover: {
        // Halfway between spot and robot, a block 2 m high standing on the floor cuts the line of
        // sight but leaves the distance as it was.
        pb::Vector3 mid = (*spot + r) * 0.5f;
        Cover({mid.x, 1, mid.z}, {1, 2, 1});
        break;
      }
    }
    Frame();
    ASSERT_EQ(droid->CurrentState(), droid->ChaseState);
    ASSERT_TRUE(droid->ChaseState->Destination());
    // The same check serves both outcomes: a kept spot must be unchanged to within 0.1 mm, and a
    // spot that is no longer any use must have been replaced after one frame.
    EXPECT_EQ(pb::Vec3::Distance(*droid->ChaseState->Destination(), *spot) < 1e-4f, c.kept);
    if (c.kept) {
      // The state could remember the spot while the agent walks elsewhere, so the agent's own
      // destination is compared too, over the ground and less strictly.
      EXPECT_LT(Vector3Extensions::GroundDistance(droid->NavMeshAgent()->GetDestination(), *spot), 0.05f);
    }
  }
}

}  // namespace
}  // namespace enemiestest
