/*
 * Checks game timers, the stopwatch, price rounding, battle pass tiers and path strings. Timers
 * follow the engine's clock, so their fixture owns an engine and tests pass time by stepping it.
 * The stopwatch follows the wall clock instead, which its test replaces and puts back at the end.
 * The economy tests need neither and compare plain return values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/time/HierarchyPath.h"
#include "foundation/time/SceneName.h"
#include "foundation/time/SimpleStopwatch.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "rules/economy/EconomyHelper.h"

using namespace planetbot;

namespace {

struct TimerTest : ::testing::Test {
  pb::Engine engine;
};

// The queries are static and accept null, so a timer that was never created can be asked directly.
// It counts as not running but not as expired, which is the difference between the last two
// queries.
TEST_F(TimerTest, MissingTimerIsNeitherRunningNorExpired) {
  EXPECT_FALSE(SimpleTimer::Running(nullptr));
  EXPECT_FALSE(SimpleTimer::Expired(nullptr));
  EXPECT_TRUE(SimpleTimer::ExpiredOrNotRunning(nullptr));
}

// No step is taken: a timer of zero length must be expired at the moment it is created.
TEST_F(TimerTest, ZeroSecondsAndTheExpiredTimerAreExpiredAtOnce) {
  auto zero = SimpleTimer::CreateFromSeconds(0, false);
  auto expired = SimpleTimer::CreateExpiredTimer();
  for (auto& t : {zero, expired}) {
    EXPECT_EQ(t->State(), SimpleTimerState::Expired);
    EXPECT_FALSE(SimpleTimer::Running(t));
    EXPECT_TRUE(SimpleTimer::Expired(t));
    EXPECT_TRUE(SimpleTimer::ExpiredOrNotRunning(t));
  }
}

TEST_F(TimerTest, ScaledTimerStandsStillAtTimeScaleZeroWhileTheUnscaledOneRuns) {
  auto scaled = SimpleTimer::CreateFromSeconds(1, false);
  auto unscaled = SimpleTimer::CreateFromSeconds(1, true);
  engine.SetTimeScale(0);
  // Two seconds pass in steps of 0.1, twice the length of both timers, yet the scaled one still
  // has its whole second left.
  engine.StepSeconds(2, 0.1f);
  EXPECT_TRUE(SimpleTimer::Running(scaled));
  EXPECT_NEAR(scaled->RemainingTime(), 1, 1e-5);
  EXPECT_TRUE(SimpleTimer::Expired(unscaled));
}

TEST_F(TimerTest, RemainingTimeGoesNegativeAfterExpiry) {
  auto t = SimpleTimer::CreateFromSeconds(1, false);
  // Thirty frames of 0.1 make 3 seconds, and 1 - 3 = -2; the remaining time is not cut off at
  // zero.
  engine.StepFrames(30, 0.1f);
  EXPECT_NEAR(t->RemainingTime(), -2, 1e-4);
  EXPECT_TRUE(SimpleTimer::Expired(t));
}

// The target is the current clock value, so nothing remains and the boundary itself counts as
// expired. The first step moves the clock off its starting value.
TEST_F(TimerTest, ATargetEqualToTheClockIsExpired) {
  engine.Step(0.5f);
  SimpleTimer t(pb::Time::GameTime(), false);
  EXPECT_EQ(t.State(), SimpleTimerState::Expired);
}

TEST(StopwatchTest, ElapsedFollowsTheWallClockAndIsZeroWithAWarningWhenTheStartLiesAhead) {
  auto clock = std::make_shared<pb::ManualWallClock>();
  pb::WallClock::Set(clock);
  SimpleStopwatch sw;
  clock->Advance(std::chrono::seconds(90));
  EXPECT_NEAR(sw.ElapsedSeconds(), 90, 1e-6);
  // After 90 seconds forward and 7200 back, the clock reads 7110 seconds before the start.
  clock->Advance(std::chrono::hours(-2));  // clock set back: the start lies an hour ahead
  pb::LogCapture log;
  EXPECT_EQ(sw.ElapsedSeconds(), 0);
  EXPECT_EQ(sw.ElapsedSeconds(), 0);
  EXPECT_EQ(log.Count("The system time has likely been adjusted by the user."), 2);
  // Moves the start to the set-back clock, after which readings count up from zero again.
  sw.Restart();
  clock->Advance(std::chrono::seconds(5));
  EXPECT_NEAR(sw.ElapsedSeconds(), 5, 1e-6);
  // The clock is shared, so it is put back before the test ends.
  pb::WallClock::Set(nullptr);
}

struct CostCase {
  int64_t Count;
  int Coins;
};

class PartsCost : public ::testing::TestWithParam<CostCase> {};
TEST_P(PartsCost, RoundsUpToWholeCoins) {
  EXPECT_EQ(EconomyHelper::GetPartsCostInCoins(GetParam().Count), GetParam().Coins);
}
INSTANTIATE_TEST_SUITE_P(Table, PartsCost,
                         ::testing::Values(CostCase{0, 0}, CostCase{1, 1}, CostCase{14, 1}, CostCase{15, 2},
                                           CostCase{100, 7}, CostCase{101, 8}, CostCase{2000000, 140000}));

class CoreCost : public ::testing::TestWithParam<CostCase> {};
TEST_P(CoreCost, RoundsUpToWholeCoins) {
  EXPECT_EQ(EconomyHelper::GetPowerCoresCostInCoins(GetParam().Count), GetParam().Coins);
}
// These rows fit 2.5 coins per core: 1 core rounds up to 3, while 2 and 30 come out whole at 5 and
// 75.
INSTANTIATE_TEST_SUITE_P(Table, CoreCost,
                         ::testing::Values(CostCase{0, 0}, CostCase{1, 3}, CostCase{2, 5}, CostCase{30, 75}));

TEST(EconomyTest, FloatFormulaMatchesTheExactCeilingOverTheWholeRange) {
  // Steps by 7 to cover the range up to two million without visiting each count.
  for (int64_t n = 0; n <= 2000000; n += 7) {
    float f = EconomyHelper::PricePerPart * static_cast<float>(n);
    ASSERT_EQ(static_cast<int>(std::ceil(f)), EconomyHelper::GetPartsCostInCoins(n)) << n;
  }
}

// The values fit 30 points per tier: 65 is 2 tiers with 5 left. 400 would be 13 tiers but stops at
// the 10 passed in, and the remainder is still 400 modulo 30 = 10, not the 100 points above the
// cap.
TEST(EconomyTest, BattlePassTierIsCappedAndTheRemainderIsAlwaysTheModulo) {
  int rest = -1;
  EXPECT_EQ(EconomyHelper::CalculateBattlePassTier(65, 10, rest), 2);
  EXPECT_EQ(rest, 5);
  EXPECT_EQ(EconomyHelper::CalculateBattlePassTier(400, 10, rest), 10);
  EXPECT_EQ(rest, 10);
  EXPECT_EQ(EconomyHelper::CalculateBattlePassTier(0, 10, rest), 0);
  EXPECT_EQ(rest, 0);
}

TEST(SceneNameTest, ThePaths) {
  EXPECT_EQ(SceneName::Splash, "Game/Scenes/Splash");
  EXPECT_EQ(SceneName::MainMenu, "Game/Scenes/MainMenu");
  EXPECT_EQ(SceneName::Game, "Game/Scenes/Game");
  EXPECT_EQ(SceneName::Loader, "Game/Scenes/Loader");
}

TEST(HierarchyPathTest, SceneNameThenNamesFromTheRootDown) {
  pb::Engine engine;
  engine.Scenes().CreateScene("Game/Scenes/Game");
  auto* level = engine.CreateGameObject("Level");
  auto* section = engine.CreateGameObject("Section3", level);
  auto* wall = engine.CreateGameObject("Wall", section);
  // Only the last part of the scene path "Game/Scenes/Game" is used as the prefix.
  EXPECT_EQ(GetPathInHierarchy(*wall), "Game/Level/Section3/Wall");
  EXPECT_EQ(GetPathInHierarchy(*level), "Game/Level");
}

}  // namespace
