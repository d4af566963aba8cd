/*
 * Checks that the stopwatch measures wall-clock time from its start or last restart, using a
 * manual clock installed in place of the shared one so that readings are exact.
 */
#include <gtest/gtest.h>

#include "foundation/time/SimpleStopwatch.h"
#include "platform/core/Log.h"

namespace planetbot {
namespace {

using namespace std::chrono_literals;

class SimpleStopwatchTest : public ::testing::Test {
 protected:
  void SetUp() override { pb::WallClock::Set(_clock); }
  // Takes the manual clock out again, so later tests do not run on it.
  void TearDown() override { pb::WallClock::Set(nullptr); }
  std::shared_ptr<pb::ManualWallClock> _clock = std::make_shared<pb::ManualWallClock>();
};

TEST_F(SimpleStopwatchTest, MeasuresWallClockTimeSinceItsStart) {
  SimpleStopwatch watch = SimpleStopwatch::Start();
  _clock->Advance(pb::Seconds(12.5));
  EXPECT_DOUBLE_EQ(watch.ElapsedTime().count(), 12.5);
  watch.Restart();
  _clock->Advance(3s);
  EXPECT_DOUBLE_EQ(watch.ElapsedTime().count(), 3);
}

TEST_F(SimpleStopwatchTest, StartInTheFutureReadsZeroAndWarnsOnEveryRead) {
  SimpleStopwatch watch;
  // Moves the clock an hour behind the start, so the raw elapsed time would be negative.
  _clock->Advance(-1h);
  pb::LogCapture log;
  EXPECT_EQ(watch.ElapsedTime().count(), 0);
  EXPECT_EQ(watch.ElapsedTime().count(), 0);
  EXPECT_EQ(log.Count("The system time has likely been adjusted by the user."), 2);
}

}  // namespace
}  // namespace planetbot
