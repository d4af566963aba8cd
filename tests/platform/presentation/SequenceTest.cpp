/*
 * Builds sequences out of tweens, intervals and callbacks, runs frames, and checks two numbers and
 * a log against the timeline. A sequence drives the tweens put into it, and they give up their own
 * control: they can no longer be killed or added elsewhere.
 */
#include <gmock/gmock.h>

#include "PresentationFixture.h"
#include "platform/presentation/Tweens.h"

using namespace presentationtest;
using pb::Ease;
using pb::Tweens;
using ::testing::ElementsAre;

namespace {

// The tweens write to a and b through lambdas that hold this fixture. They are linear, so a value
// of 5 on the way from 0 to 10 means exactly half of the duration.
struct SequenceTest : PresentationTest {
  float a = 0, b = 0;
  std::vector<std::string> log;
  pb::Tween TweenA(float end, float d) {
    return Tweens::To([this] { return a; }, [this](const float& v) { a = v; }, end, d).SetEase(Ease::Linear);
  }
  pb::Tween TweenB(float end, float d) {
    return Tweens::To([this] { return b; }, [this](const float& v) { b = v; }, end, d).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendedTweensFollowEachOtherAndJoinedOnesRunAlong) {
  auto s = Tweens::NewSequence();
  // The joined tween starts with the one appended last, at 1 s. It reads its start value then and
  // not when it is made, so it begins from 10 although a is still 0 here.
  s.Append(TweenA(10, 1)).Append(TweenB(10, 1)).Join(TweenA(0, 0.5f));
  EXPECT_FLOAT_EQ(s.Length(), 2);
  Run(0.5f);
  EXPECT_NEAR(a, 5, 1e-3f);
  EXPECT_FLOAT_EQ(b, 0);
  Run(0.8f);  // 1.3 s: b 0.3 s in, the joined tween takes a back from 10 at 20 per second
  EXPECT_NEAR(b, 3, 1e-3f);
  EXPECT_NEAR(a, 4, 1e-3f);
  Run(1);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 10);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DelaysOfAppendedTweensCountInTheTimeline) {
  auto s = Tweens::NewSequence();
  s.Append(TweenA(10, 1).SetDelay(0.5f)).Append(TweenB(10, 1));
  // The delay takes its place in the timeline: 0.5 + 1 + 1 = 2.5. After 1 s the first tween is
  // therefore only 0.5 s in.
  EXPECT_FLOAT_EQ(s.Length(), 2.5f);
  Run(1);
  EXPECT_NEAR(a, 5, 1e-3f);
}

TEST_F(SequenceTest, InsertedTweensAndCallbacksRunAtTheirTimes) {
  auto s = Tweens::NewSequence();
  s.AppendCallback([this] { log.push_back("start"); })
      .Append(TweenA(10, 1))
      .AppendCallback([this] { log.push_back("a done"); })
      .Insert(0.5f, TweenB(10, 1))
      .InsertCallback(0.25f, [this] { log.push_back("quarter"); })
      .AppendInterval(0.5f)
      .OnComplete([this] { log.push_back("complete"); });
  // The inserted tween runs from 0.5 to 1.5 s and so moves the end from 1 to 1.5. The interval is
  // added after that end, which gives 2.
  EXPECT_FLOAT_EQ(s.Length(), 2);
  Run(0.1f);
  EXPECT_THAT(log, ElementsAre("start"));
  Run(0.9f);
  EXPECT_NEAR(b, 5, 1e-3f);
  // Callbacks run by their time and not by the order in which they were added.
  EXPECT_THAT(log, ElementsAre("start", "quarter", "a done"));
  Run(1.1f);
  EXPECT_THAT(log, ElementsAre("start", "quarter", "a done", "complete"));
}

TEST_F(SequenceTest, InnerCompleteCallbacksFireWhenTheTimelinePassesTheirEnd) {
  auto s = Tweens::NewSequence();
  s.Append(TweenA(10, 0.5f).OnComplete([this] {
     log.push_back("a");
   })).Append(TweenB(10, 0.5f).OnComplete([this] { log.push_back("b"); }));
  Run(0.6f);
  EXPECT_THAT(log, ElementsAre("a"));
  Run(0.5f);
  EXPECT_THAT(log, ElementsAre("a", "b"));
}

TEST_F(SequenceTest, ItsEaseShapesTheWholeTimeline) {
  auto s = Tweens::NewSequence();
  s.Append(TweenA(10, 1)).Append(TweenB(10, 1));
  s.SetEase(Ease::OutQuad);
  // Half of the 2 s has passed, and OutQuad turns 0.5 into 1 - 0.5 * 0.5 = 0.75.
  Run(1);  // eased 0.75 of 2 s = 1.5 s into the timeline
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_NEAR(b, 5, 1e-2f);
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
  int passes = 0;
  auto s = Tweens::NewSequence();
  s.Append(TweenA(10, 1)).AppendCallback([&] { ++passes; });
  s.SetLoops(3);
  Run(1.5f);
  EXPECT_EQ(passes, 1);
  // The second pass starts a from 0 again and is half done.
  EXPECT_NEAR(a, 5, 1e-3f);
  Run(2);
  EXPECT_EQ(passes, 3);
  EXPECT_FLOAT_EQ(a, 10);
}

TEST_F(SequenceTest, KillStopsTheInnerTweensTooAndCompleteJumpsToTheEnd) {
  auto s = Tweens::NewSequence();
  auto inner = TweenA(10, 1);
  s.Append(inner).Append(TweenB(10, 1));
  Run(0.5f);
  s.Kill();
  Run(2);
  // A plain Kill leaves the values where they were, 0.5 s in.
  EXPECT_NEAR(a, 5, 1e-3f);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FALSE(inner.IsActive());

  auto c = Tweens::NewSequence();
  c.Append(TweenA(3, 1)).Append(TweenB(4, 1)).AppendCallback([this] { log.push_back("end"); });
  Run(0.1f);
  // Completing first takes both tweens to their ends, including the one not yet begun, and runs
  // the callback that was still ahead.
  c.Kill(true);
  EXPECT_FLOAT_EQ(a, 3);
  EXPECT_FLOAT_EQ(b, 4);
  EXPECT_THAT(log, ElementsAre("end"));
}

// A tween is refused once it has started, when it loops without end, when it is speed based, or
// when it already belongs to a sequence. The sequence itself takes no more tweens after its first
// frame.
TEST_F(SequenceTest, RefusesWhatItCannotPlay) {
  auto started = TweenA(1, 1);
  Run(0.1f);
  auto s = Tweens::NewSequence();
  EXPECT_THROW(s.Append(started), pb::ArgumentError);
  EXPECT_THROW(s.Append(TweenA(1, 1).SetLoops(-1)), pb::ArgumentError);
  EXPECT_THROW(s.Append(TweenA(1, 1).SetSpeedBased()), pb::ArgumentError);
  auto inner = TweenA(1, 1);
  s.Append(inner);
  EXPECT_THROW(Tweens::NewSequence().Append(inner), pb::ArgumentError);
  EXPECT_THROW(inner.Kill(), pb::InvalidOperationError);
  Run(0.1f);
  EXPECT_THROW(s.Append(TweenB(1, 1)), pb::InvalidOperationError);
}

}  // namespace
