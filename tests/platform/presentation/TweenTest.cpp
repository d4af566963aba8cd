/*
 * Moves a clock forward in small steps and checks the numbers that tweens write. Most tests build
 * a tween over the fixture's one float, step time with Run and compare the float with a point
 * worked out by hand. Clocks, eases and loop types are tables of cases, while the other tests take
 * one rule at a time, such as delay, kill, pause or a throwing callback. A tween refuses options
 * once it has started, so the chains of setters come before the first Run.
 */
#include <gmock/gmock.h>

#include "PresentationFixture.h"
#include "platform/core/Log.h"
#include "platform/presentation/Tweens.h"

using namespace presentationtest;
using pb::Ease;
using pb::LoopType;
using pb::Tweens;
using ::testing::ElementsAre;

namespace {

// Tweens made by Linear read and write the same value, so two of them in one test act on each
// other. Their lambdas hold this, so the fixture has to outlive them.
struct TweenTest : PresentationTest {
  float value = 0;
  // The start is read through the getter when the tween begins to run, not here, so a test may set
  // value after this call. Linear ease keeps expected values plain proportions: 0 to 10 over 1 s
  // stands at 3 after 0.3 s.
  pb::Tween Linear(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

struct ClockCase {
  const char* Name;
  // Passed to SetUpdate: true makes the tween follow real time and ignore TimeScale.
  bool Unscaled;
  float TimeScale;
  float Expected;  // after 0.5 s of real time, 0 -> 10 over 1 s
};

// Uses WithParamInterface because TestWithParam would add a second ::testing::Test base beside the
// fixture's own.
class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

// On the scaled clock the result is 10 * 0.5 * TimeScale, so a scale of 0.5 gives 2.5. On the real
// clock it stays 5 whatever the scale.
TEST_P(TweenClockTest, AdvancesOnItsOwnClock) {
  const auto& c = GetParam();
  engine->SetTimeScale(c.TimeScale);
  Linear(10, 1).SetUpdate(c.Unscaled);
  Run(0.5f);
  EXPECT_NEAR(value, c.Expected, 1e-3f);
}

// The generator turns Name into the test's suffix, so names must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Clocks, TweenClockTest,
    ::testing::Values(ClockCase{"ScaledAtOne", false, 1, 5}, ClockCase{"ScaledFrozen", false, 0, 0},
                      ClockCase{"ScaledAtHalf", false, 0.5f, 2.5f}, ClockCase{"RealAtOne", true, 1, 5},
                      ClockCase{"RealIgnoresZero", true, 0, 5}, ClockCase{"RealIgnoresHalf", true, 0.5f, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TweenTest, CompletesOnceAtItsEndValue) {
  int completed = 0;
  auto t = Linear(10, 1).OnComplete([&] { ++completed; });
  Run(0.9f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 0);
  // The total is now 1.2 s. An exact 10 shows that the value stops at its end and does not run on
  // to 12.
  Run(0.3f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  // Time keeps passing after the end to prove that the callback is not called again.
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CapturesTheStartValueWhenTheDelayEnds) {
  Linear(10, 1).SetDelay(0.5f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(value, 0);
  value = 4;  // changed during the delay: the tween starts from here
  // The total is 1.0 s, of which 0.5 s was delay. Half of the way from 4 to 10 is 4 + 6 * 0.5 = 7;
  // a start captured at creation would give 5.
  Run(0.7f);  // 0.5 s into the tween
  EXPECT_NEAR(value, 7, 1e-3f);
}

struct EaseCase {
  Ease E;
  float Half;  // value at t = 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// The middles follow from the usual easing formulas. OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InSine
// gives 1 - cos(45 degrees) = 0.29289. OutBack is already past 1 at the middle, yet must still
// land on 1.
TEST_P(EaseTest, MapsTheEndsToThemselvesAndTheMiddleToItsCurve) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(pb::EaseValue(c.E, 0), 0);
  EXPECT_FLOAT_EQ(pb::EaseValue(c.E, 1), 1);
  EXPECT_NEAR(pb::EaseValue(c.E, 0.5f), c.Half, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.29289f},
                                           EaseCase{Ease::OutSine, 0.70711f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::OutBack, 1.08770f},
                                           EaseCase{Ease::OutBounce, 0.765625f}));

// Samples both curves at 101 points, ends included. OutBack peaks near 1.1 at about t = 0.58, so
// the 1.05 bound leaves room for a peak that falls between samples.
TEST(EaseOrderTest, OutBackOvershootsAndOutBounceNeverDoes) {
  float maxBack = 0, maxBounce = 0;
  for (int i = 0; i <= 100; ++i) {
    maxBack = std::max(maxBack, pb::EaseValue(Ease::OutBack, i / 100.0f));
    maxBounce = std::max(maxBounce, pb::EaseValue(Ease::OutBounce, i / 100.0f));
  }
  EXPECT_GT(maxBack, 1.05f);
  EXPECT_LE(maxBounce, 1.0f);
}

// No SetEase here, and the range is 0 to 1, so the value is the eased fraction itself.
TEST_F(TweenTest, UsesTheDocumentedDefaultEase) {
  Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, 1, 1);
  Run(0.5f);
  EXPECT_NEAR(value, pb::EaseValue(pb::DefaultEase, 0.5f), 1e-3f);
}

struct LoopCase {
  const char* Name;
  LoopType Type;
  float At;  // seconds, 0 -> 10 over 1 s per loop, 3 loops
  float Expected;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// At 1.3 s the second loop is 0.3 done: Restart gives 3 and Yoyo, running back, 10 - 3 = 7.
// Incremental starts each loop where the last ended, so 1.5 s gives 10 + 5 = 15. The 5 s cases lie
// past all three loops and check the resting value; Yoyo rests at 10 because its third loop runs
// forwards.
TEST_P(TweenLoopTest, GoesRoundByItsLoopType) {
  const auto& c = GetParam();
  Linear(10, 1).SetLoops(3, c.Type);
  Run(c.At);
  EXPECT_NEAR(value, c.Expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"RestartSecondLoop", LoopType::Restart, 1.3f, 3},
                                           LoopCase{"RestartEnd", LoopType::Restart, 5, 10},
                                           LoopCase{"YoyoBackwards", LoopType::Yoyo, 1.3f, 7},
                                           LoopCase{"YoyoThirdForwards", LoopType::Yoyo, 2.5f, 5},
                                           LoopCase{"YoyoEnd", LoopType::Yoyo, 5, 10},
                                           LoopCase{"IncrementalSecondLoop", LoopType::Incremental, 1.5f, 15},
                                           LoopCase{"IncrementalEnd", LoopType::Incremental, 5, 30}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A count of -1 means no end. After 20.5 s twenty loops are done and the next is halfway, which is
// 5.
TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  auto t = Linear(10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  Run(20.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_NEAR(value, 5, 1e-2f);
}

// The end becomes 3 + 10 = 13. Running 1.1 s passes it, so the comparison can be exact.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 3;
  Linear(10, 1).SetRelative();
  Run(1.1f);
  EXPECT_FLOAT_EQ(value, 13);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndRunsBackToTheCurrentOne) {
  value = 2;
  Linear(10, 1).From();
  // No frame has run yet: From writes the given value at once. The way back is then 10 + (2 - 10)
  // * 0.5 = 6 at half time.
  EXPECT_FLOAT_EQ(value, 10);
  Run(0.5f);
  EXPECT_NEAR(value, 6, 1e-3f);
  Run(0.6f);
  EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
  value = 2;
  auto t = Linear(12, 5).SetSpeedBased();  // 10 units at 5 per second
  // The length depends on the start value, so Duration is asked after the tween has run its first
  // 0.1 s.
  Run(0.1f);
  EXPECT_FLOAT_EQ(t.Duration(), 2);
  Run(1.9f);
  EXPECT_FLOAT_EQ(value, 12);
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
  int completed = 0;
  auto a = Linear(10, 1).OnComplete([&] { ++completed; });
  Run(0.5f);
  a.Kill();
  Run(1);
  EXPECT_NEAR(value, 5, 1e-3f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(a.IsActive());

  // Starts at the 5 where the killed tween stopped. After 0.2 s it would stand at 5 + 15 * 0.2 =
  // 8, so the 20 below comes from Kill(true), which jumps to the end and calls OnComplete.
  auto b = Linear(20, 1).OnComplete([&] { ++completed; });
  Run(0.2f);
  b.Kill(true);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_EQ(completed, 1);
}

// The target is the address of the Transform, so one Kill catches both the move and the scale of a
// and returns their count. The second Run takes b past its end while a stays halfway.
TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  auto* a = Make("a");
  auto* b = Make("b");
  Tweens::LocalMoveX(a->GetTransform(), 10, 1).SetEase(Ease::Linear);
  Tweens::Scale(a->GetTransform(), 2, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveX(b->GetTransform(), 10, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_EQ(Tweens::Kill(&a->GetTransform()), 2);
  EXPECT_FALSE(Tweens::IsTweening(&a->GetTransform()));
  Run(0.6f);
  EXPECT_NEAR(a->GetTransform().GetLocalPosition().x, 5, 1e-3f);
  EXPECT_FLOAT_EQ(b->GetTransform().GetLocalPosition().x, 10);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectDiesWithoutCompleting) {
  auto* a = Make("a");
  bool completed = false;
  auto t = Tweens::Move(a->GetTransform(), pb::Vector3(5, 0, 0), 1).OnComplete([&] { completed = true; });
  Run(0.3f);
  a->Destroy();
  Run(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
}

// Neither tween replaces the other; both write in a frame and the one made later writes last. The
// result is 1 - 5.5 = -4.5, where a start of 0 would have given -5.
TEST_F(TweenTest, TwoTweensOfOnePropertyBothRunAndTheLaterWrites) {
  auto first = Linear(10, 1);
  auto second = Linear(-10, 1);
  Run(0.5f);
  // The second started from what the first had written in their first frame (1).
  EXPECT_TRUE(first.IsActive());
  EXPECT_NEAR(value, 1 + (-11) * 0.5f, 1e-3f);
}

// From 350 to 10 the short way is 20 degrees up, so halfway is 360, which reads as 0. The long way
// would pass 180.
TEST_F(TweenTest, RotationTakesTheShortWayRound) {
  auto* a = Make("a");
  a->GetTransform().SetEulerAngles(pb::Vector3(0, 350, 0));
  Tweens::Rotate(a->GetTransform(), pb::Vector3(0, 10, 0), 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(a->GetTransform().GetEulerAngles().y, 0, 0.01f);
}

// The tween is copied into the coroutine, but log is a reference, so the caller's vector must
// outlive the wait.
pb::StepList AwaitTween(pb::Tween tween, std::vector<std::string>& log) {
  log.push_back("waiting");
  co_await tween.WaitForCompletion();
  log.push_back("done");
}

TEST_F(TweenTest, AStepListAwaitsCompletionOrKill) {
  std::vector<std::string> log;
  auto* host = Make("host")->AddComponent<pb::Component>();
  auto t = Linear(10, 1);
  host->StartCoroutine(AwaitTween(t, log));
  Run(0.9f);
  EXPECT_THAT(log, ElementsAre("waiting"));
  Run(0.2f);
  EXPECT_THAT(log, ElementsAre("waiting", "done"));

  std::vector<std::string> killed;
  // Lasts 5 s, so within the 0.6 s run here the kill alone can end the wait.
  auto k = Linear(10, 5);
  host->StartCoroutine(AwaitTween(k, killed));
  Run(0.5f);
  k.Kill();
  Run(0.1f);
  EXPECT_THAT(killed, ElementsAre("waiting", "done"));
}

// The first Run starts the tween and closes its options. Zero loops is an error although -1 is
// allowed, and a default-made Tween stands for no tween, so its setters throw too.
TEST_F(TweenTest, OptionsAreRefusedOnceStartedAndBadArgumentsAlways) {
  auto t = Linear(10, 1);
  Run(0.1f);
  EXPECT_THROW(t.SetDelay(1), pb::InvalidOperationError);
  EXPECT_THROW(t.From(), pb::InvalidOperationError);
  EXPECT_THROW(Linear(1, -1), pb::ArgumentError);
  EXPECT_THROW(Linear(1, 1).SetLoops(0), pb::ArgumentError);
  EXPECT_THROW(pb::Tween().SetEase(Ease::Linear), pb::InvalidOperationError);
}

TEST_F(TweenTest, ACallbackThatThrowsKillsItsTweenAndIsLogged) {
  pb::LogCapture log;
  auto t = Linear(10, 1).OnUpdate([] { throw std::runtime_error("boom"); });
  bool otherRan = false;
  // Made after the throwing tween, so it shows that the exception does not keep later tweens from
  // their update.
  Linear(10, 1).OnUpdate([&] { otherRan = true; });
  Run(0.2f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(otherRan);
  EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace

namespace {

// The map's dioramas: made paused, played while their page is current, paused again when it
// is not, and resumed from where they stood (their delay too).
TEST_F(TweenTest, APausedTweenHoldsItsPlaceAndItsDelayUntilPlayed) {
  auto t = Linear(10, 1).SetDelay(0.5f).SetLoops(-1, LoopType::Yoyo);
  t.Pause();
  // Longer than the delay and a whole loop together, so time leaking into a paused tween would
  // show in value.
  Run(2);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Run(0.8f);  // 0.5 s delay, then 0.3 of the way
  EXPECT_NEAR(value, 3, 1e-3f);
  t.Pause();
  Run(3);
  EXPECT_NEAR(value, 3, 1e-3f);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  Run(1);  // the yoyo turns at 10 and comes back 0.3 of the way
  EXPECT_NEAR(value, 7, 1e-3f);
  t.Kill();
  t.Play();  // a dead tween stays dead
  EXPECT_FALSE(t.IsPlaying());
}

}  // namespace
