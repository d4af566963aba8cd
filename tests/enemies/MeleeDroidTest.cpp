// The melee droid: its turns, its strike timed by the clip's hit event, its staggers and its
// speeds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/MeleeDroid/MeleeDroid.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/core/EnemyKnockback.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/presentation/Animator.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Sets melee droids near a robot that carries the turn manager, and records each call to attack
// with its time. A droid in its attack state waits for a call, strikes when the clip reaches its
// hit event and then confirms the turn, which lets the manager call again after its interval. The
// strike tests measure from the recorded call, so the arena with its subscription must exist
// before a droid is placed. The others check how pushes, chill and the run's difficulty change the
// droid's state, animation and speed.
class MeleeDroidTest : public EnemyTest {
 protected:
  /// The arena with the robot's melee turn manager; calls are recorded.
  void Arena() {
    BuildArena();
    manager = robot->AddComponent<MeleeSwarmManager>();
    _onCall = MeleeSwarmManager::OnMeleeEnemyCallToAttack.Subscribe([this](int32_t id) {
      calls.push_back({id, engine->GameTime()});
    });
  }

  /// An active melee droid at `at` facing the robot, which it knows.
  MeleeDroid* Droid(const pb::Vector3& at) {
    return PlaceEnemy<MeleeDroid>("Prefabs/Enemies/MeleeDroid", at, FacingRobot(at));
  }

  /// Steps until a call reaches `droid`; answers its time.
  std::optional<float> AwaitCall(MeleeDroid& droid, float seconds = 3) {
    // Calls made before this point are not counted, so a second wait finds the next call and not
    // the one already seen.
    size_t seen = calls.size();
    float end = engine->GameTime() + seconds;
    while (engine->GameTime() < end) {
      Frame();
      // Another droid may be called in the same frame, so the new entries are searched by id.
      for (size_t i = seen; i < calls.size(); ++i)
        if (calls[i].id == droid.InstanceID()) return calls[i].at;
      seen = calls.size();
    }
    // Empty means that no call came in time; callers assert on it before they use the time.
    return std::nullopt;
  }

  static std::string AnimatorState(MeleeDroid& droid) {
    return droid.GetAnimator()->GetCurrentStateInfo().Name;
  }

  struct Call {
    int32_t id;
    float at;
  };
  MeleeSwarmManager* manager = nullptr;
  std::vector<Call> calls;

 private:
  // Declared last and so destroyed first, before the list its callback writes to.
  pb::Subscription _onCall;
};

TEST_F(MeleeDroidTest, AStrikeLandsAtTheCallsFramePlusTheHitEventsClipTimeAndTheFlagSpansTheClip) {
  Arena();
  MeleeDroid* droid = Droid({0, 0, -16.5f});
  std::optional<float> called = AwaitCall(*droid);
  ASSERT_TRUE(called);
  EXPECT_EQ(droid->CurrentState(), droid->AttackState);
  EXPECT_TRUE(droid->CreateContext().AnimatorAttackState) << "set in the call's frame";
  std::optional<float> struck, flagDown;
  const float before = RobotHealth();
  // The loop ends when the flag falls, or after 1.5 s if it does not, and the strike has to come
  // before that.
  while (engine->GameTime() - *called < 1.5f && !flagDown) {
    Frame();
    if (!struck && RobotHealth() < before) struck = engine->GameTime();
    if (!droid->CreateContext().AnimatorAttackState) flagDown = engine->GameTime();
  }
  ASSERT_TRUE(struck);
  EXPECT_GE(*struck - *called, 0.45f - 1e-3f);
  // The hit is seen at the first frame on or after 0.45 s, so it may be up to one frame late but
  // not early; the extra thousandth covers float rounding.
  EXPECT_LE(*struck - *called, 0.45f + 1.0f / 60 + 1e-3f);
  EXPECT_FLOAT_EQ(before - RobotHealth(), 30);
  ASSERT_TRUE(flagDown);
  EXPECT_GE(*flagDown - *called, 1.0f - 1e-3f);
  EXPECT_LE(*flagDown - *called, 1.0f + 1.0f / 60 + 1e-3f);
}

TEST_F(MeleeDroidTest, TheStrikeHitsOnlyWithinItsRangeAndAlwaysConfirmsTheTurn) {
  struct Case {
    float distance;
    float damage;
  };
  for (Case c : {Case{1.9f, 30}, Case{2.5f, 0}}) {
    SCOPED_TRACE(c.distance);
    TearDown();
    SetUp();
    // The fixture object outlives the manual teardown, so the last case's calls would still be in
    // the list.
    calls.clear();
    Arena();
    MeleeDroid* droid = Droid({0, 0, -15});
    std::optional<float> called = AwaitCall(*droid);
    ASSERT_TRUE(called);
    EXPECT_EQ(manager->CurrentEnemy(), droid->InstanceID());
    const float before = RobotHealth();
    // Keep the robot at the distance until the hit instant.
    while (engine->GameTime() - *called < 0.6f) {
      pb::Vector3 d = Pos(*droid);
      // The droid may move, so the robot is put back at the exact distance before each frame. The
      // 0.6 s of this run past the hit event at 0.45 s.
      MoveRobot({d.x, 0, d.z - c.distance});
      Frame();
    }
    EXPECT_FLOAT_EQ(before - RobotHealth(), c.damage);
    // Zero means that no droid holds the turn. The miss at 2.5 m has to release it as well, or no
    // further call would come.
    EXPECT_EQ(manager->CurrentEnemy(), 0) << "the turn is confirmed";
    std::optional<float> next = AwaitCall(*droid);
    ASSERT_TRUE(next);
    // The interval counts from call to call, not from the strike.
    EXPECT_NEAR(*next - *called, 1.25f, 1.5f / 60) << "the next call waits for the interval";
  }
}

TEST_F(MeleeDroidTest, ClosingInItStopsAgainstTheRobotRatherThanWalkingIntoIt) {
  Arena();
  MeleeDroid* droid = Droid({0, 0, -11});
  float nearest = 1e9f;
  // Its strikes hold it still; between them it closes in.
  for (int i = 0; i < 300; ++i) {
    Frame();
    // The smallest distance over the whole five seconds is kept, so a brief overlap would show
    // even if the droid backed off again.
    nearest = std::min(nearest,
                       Vector3Extensions::GroundDistance(Pos(*droid), robot->GetTransform().GetPosition()));
  }
  EXPECT_EQ(droid->CurrentState(), droid->AttackState);
  EXPECT_GT(nearest, 1.0f) << "the bodies do not overlap";
  EXPECT_LT(Vector3Extensions::GroundDistance(Pos(*droid), robot->GetTransform().GetPosition()), 1.5f)
      << "well within its reach";
}

TEST_F(MeleeDroidTest, ConeBlastPushesPlayTheLargeStaggerFromFourAndASmallOneFromOnePointFive) {
  struct Case {
    float length;
    // The small stagger has two variants, and a push too short for one leaves the ordinary
    // movement clip playing.
    std::vector<std::string> states;  // any of these
  };
  for (const Case& c : {Case{4, {"KnockbackLarge"}}, Case{3.9f, {"KnockbackV1", "KnockbackV2"}},
                        Case{1.4f, {"Idle", "Move"}}}) {
    SCOPED_TRACE(c.length);
    TearDown();
    SetUp();
    Arena();
    MeleeDroid* droid = Droid({0, 0, 0});  // far from the robot: chasing
    Frames(3);
    // The length of the push vector decides the stagger. With 1 damage and the push along x, the
    // cases differ in nothing else.
    Health(*droid).TakeDamage(EnemyDamage(1, {0, 0, 1}, EnemyDamageSource::Shotgun, {c.length, 0, 0}, 0));
    Frame();
    std::string state = AnimatorState(*droid);
    EXPECT_NE(std::find(c.states.begin(), c.states.end(), state), c.states.end()) << state;
    // At 1.4 no stagger plays, yet the droid must still be in the knockback state, so the state is
    // tested apart from the clip.
    EXPECT_NE(dynamic_cast<EnemyKnockback*>(droid->CurrentState().get()), nullptr) << "pushed in any case";
  }
}

TEST_F(MeleeDroidTest, BelowOptimalPowerOnAHardStageItChasesFasterAndChillSlowsIt) {
  struct Case {
    const char* name;
    bool below;
    bool chilled;
    float speed, angular;
  };
  // Aggression multiplies both speeds by 1.25 and chill by 0.6, one on top of the other: 4.5
  // becomes 5.625 and then 3.375, and 300 becomes 375 and then 225.
  for (Case c : {Case{"ordinary", false, false, 4.5f, 300}, Case{"aggressive", true, false, 5.625f, 375},
                 Case{"aggressive and chilled", true, true, 5.625f * 0.6f, 375 * 0.6f}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StartRun(3, c.below);  // level 3 is a hard stage
    Arena();
    MeleeDroid* droid = Droid({0, 0, 0});
    if (c.chilled) Health(*droid).ChillStart(5);
    Frames(2);
    ASSERT_EQ(droid->CurrentState(), droid->ChaseState);
    EXPECT_FLOAT_EQ(droid->NavMeshAgent()->Speed, c.speed);
    EXPECT_FLOAT_EQ(droid->NavMeshAgent()->AngularSpeed, c.angular);
  }
}

TEST_F(MeleeDroidTest, AKnockbackDuringItsStrikeTakesItOutOfTheAttackAndFreesTheTurn) {
  Arena();
  MeleeDroid* first = Droid({-1, 0, -16});
  MeleeDroid* second = Droid({1, 0, -16});
  Frames(2);
  ASSERT_EQ(first->CurrentState(), first->AttackState);
  ASSERT_EQ(second->CurrentState(), second->AttackState);
  ASSERT_FALSE(calls.empty());
  // Either droid may be called first, so the roles are taken from the last recorded call.
  MeleeDroid* called = calls.back().id == first->InstanceID() ? first : second;
  MeleeDroid* waiting = called == first ? second : first;
  // Five frames are about 0.08 s, well before the hit event at 0.45 s.
  Frames(5);  // into the strike, before its hit
  ASSERT_TRUE(called->CreateContext().AnimatorAttackState);
  size_t before = calls.size();
  Health(*called).TakeDamage(EnemyDamage(1, {0, 0, 1}, EnemyDamageSource::Shotgun, {0, 0, 3}, 0));
  // No frame has passed since the damage: leaving the attack, giving up the registration and
  // dropping the interval must all happen within the damage call.
  EXPECT_NE(called->CurrentState(), called->AttackState);
  EXPECT_FALSE(manager->IsRegistered(called->InstanceID()));
  EXPECT_FALSE(manager->IntervalRunning()) << "it had not struck: the interval is dropped";
  Frame();
  // With the interval still running, the waiting droid would be called only after the rest of its
  // 1.25 s, not in this frame.
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().id, waiting->InstanceID()) << "the other one is called at once";
}

}  // namespace
}  // namespace enemiestest
