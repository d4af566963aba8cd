/*
 * Runs coroutines, called step lists, on a host component and checks when each wait lets them go
 * on. A list runs inside StartCoroutine up to its first unmet wait, and later frames resume it.
 * The lists write to the fixture's log, so the order of its entries is the order of execution.
 * Further tests cover nesting, stopping, awaited tasks and errors that escape a list.
 */
#include <gmock/gmock.h>

#include "CoreFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"

using namespace coretest;
using ::testing::ElementsAre;

namespace {

// An empty component is enough here: it gives the step lists an owner that can be disabled or
// destroyed.
class Host : public pb::Component {};

struct StepListTest : CoreTest {
  Host* host = nullptr;
  std::vector<std::string> log;
  void SetUp() override {
    CoreTest::SetUp();
    host = engine->CreateGameObject("host")->AddComponent<Host>();
  }
};

// The coroutine keeps log as a reference across its waits, so the vector must outlive the run,
// whereas s is copied into the coroutine.
pb::StepList WaitGame(std::vector<std::string>& log, float s) {
  log.push_back("begin");
  co_await pb::WaitForSeconds(s);
  log.push_back("end");
}

pb::StepList WaitReal(std::vector<std::string>& log, float s) {
  co_await pb::WaitForSecondsRealtime(s);
  log.push_back("real");
}

TEST_F(StepListTest, RunsAtOnceUpToTheFirstWait) {
  host->StartCoroutine(WaitGame(log, 1));
  EXPECT_THAT(log, ElementsAre("begin"));
}

// Real picks the unscaled wait, After is how long the engine is stepped, and Done is whether the
// wait must be over by then.
struct ClockCase {
  bool Real;
  float Scale;
  float Seconds;
  float After;
  bool Done;
};

class StepListClockTest : public StepListTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(StepListClockTest, WaitsOnItsOwnClock) {
  const auto& c = GetParam();
  engine->SetTimeScale(c.Scale);
  host->StartCoroutine(c.Real ? WaitReal(log, c.Seconds) : WaitGame(log, c.Seconds));
  engine->StepSeconds(c.After, 0.01f);
  // The last entry decides, because WaitGame logs "begin" at once while WaitReal logs nothing
  // until it is done.
  bool done = !log.empty() && (log.back() == "end" || log.back() == "real");
  EXPECT_EQ(done, c.Done);
}

// At scale 0.5, 1.5 seconds of stepping give 0.75 game seconds, too few for a wait of 1, while
// 2.02 give 1.01. At scale 0 a game wait stays open even after 5 seconds, but a realtime wait
// ends.
INSTANTIATE_TEST_SUITE_P(
    Clocks, StepListClockTest,
    ::testing::Values(ClockCase{false, 1, 1, 0.98f, false}, ClockCase{false, 1, 1, 1.01f, true},
                      ClockCase{false, 0, 1, 5, false}, ClockCase{false, 0.5f, 1, 1.5f, false},
                      ClockCase{false, 0.5f, 1, 2.02f, true}, ClockCase{true, 0, 1, 1.01f, true},
                      ClockCase{true, 0.5f, 1, 0.98f, false}));

pb::StepList Frames(std::vector<std::string>& log, pb::Engine& e) {
  log.push_back("f" + std::to_string(e.FrameCount()));
  co_await pb::NextFrame();
  log.push_back("f" + std::to_string(e.FrameCount()));
  co_await pb::WaitForEndOfFrame();
  log.push_back("eof" + std::to_string(e.FrameCount()));
  co_await pb::NextFrame();
  log.push_back("f" + std::to_string(e.FrameCount()));
}

TEST_F(StepListTest, FrameAndEndOfFrameWaits) {
  Frame();  // frame 1
  host->StartCoroutine(Frames(log, *engine));
  Frame();  // frame 2: resumes after update, then end of frame
  Frame();
  // The end-of-frame wait resumes within frame 2, hence "eof2", and the NextFrame after it leads
  // to frame 3.
  EXPECT_THAT(log, ElementsAre("f1", "f2", "eof2", "f3"));
}

TEST_F(StepListTest, WaitUntilIsTestedAtOnceAndThenOncePerFrame) {
  int tests = 0;
  bool flag = false;
  // The captures live in the lambda object and not in the coroutine, so the lambda is kept in a
  // named variable while its step list runs.
  auto steps = [&]() -> pb::StepList {
    auto until = pb::WaitUntil([&] {
      ++tests;
      return flag;
    });
    co_await until;
    log.push_back("done");
  };
  host->StartCoroutine(steps());
  EXPECT_EQ(tests, 1);
  Frame();
  Frame();
  // One test at the start and one in each of the two frames make three.
  EXPECT_EQ(tests, 3);
  flag = true;
  Frame();
  EXPECT_THAT(log, ElementsAre("done"));
  bool ready = true;
  auto instant = [&]() -> pb::StepList {
    auto until = pb::WaitUntil([&] { return ready; });
    co_await until;
    log.push_back("same frame");
  };
  host->StartCoroutine(instant());
  // The condition holds from the start, so the list runs to its end with no frame stepped.
  EXPECT_THAT(log, ElementsAre("done", "same frame"));
}

pb::StepList Inner(std::vector<std::string>& log) {
  log.push_back("inner");
  co_await pb::NextFrame();
  log.push_back("inner done");
}

pb::StepList Outer(std::vector<std::string>& log) {
  log.push_back("outer");
  // Inner starts when it is awaited or earlier, but either way its first entry comes after
  // "outer", which was logged before the call.
  auto inner = Inner(log);
  co_await inner;
  log.push_back("outer done");
}

TEST_F(StepListTest, NestedStepListsContinueTheParentInTheSameFrame) {
  host->StartCoroutine(Outer(log));
  EXPECT_THAT(log, ElementsAre("outer", "inner"));
  Frame();
  // A single frame finishes the inner list and also carries the outer one to its end, so nesting
  // costs no extra frame.
  EXPECT_THAT(log, ElementsAre("outer", "inner", "inner done", "outer done"));
}

TEST_F(StepListTest, StopsWhenStoppedOrWhenTheOwnerIsDisabledOrDestroyed) {
  auto h = host->StartCoroutine(WaitGame(log, 0.1f));
  EXPECT_TRUE(h.Running());
  host->StopCoroutine(h);
  EXPECT_FALSE(h.Running());
  h = host->StartCoroutine(WaitGame(log, 0.1f));
  host->SetEnabled(false);
  EXPECT_FALSE(h.Running());
  // Enabling the host again does not revive the stopped list; a new one has to be started.
  host->SetEnabled(true);
  h = host->StartCoroutine(WaitGame(log, 0.1f));
  pb::Object::Destroy(&host->GetGameObject());
  Frame();
  EXPECT_FALSE(h.Running());
  // One second is ten times the wait of 0.1, so a list that was still alive would have logged
  // "end".
  engine->StepSeconds(1);
  EXPECT_THAT(log, ElementsAre("begin", "begin", "begin"));
}

TEST_F(StepListTest, AwaitedTasksResumeWithTheResultOrTheError) {
  pb::TaskSource<int> source;
  pb::TaskSource<int> failing;
  auto steps = [&]() -> pb::StepList {
    auto first = source.GetTask();
    int v = co_await first;
    log.push_back("value " + std::to_string(v));
    try {
      auto second = failing.GetTask();
      // SetError surfaces here as a TaskError thrown from the co_await, so a step list can handle
      // it with an ordinary catch.
      co_await second;
    } catch (const pb::TaskError& e) {
      log.push_back(std::string("error ") + e.what());
    }
  };
  host->StartCoroutine(steps());
  Frame();
  EXPECT_TRUE(log.empty());
  source.SetResult(7);
  Frame();
  failing.SetError("no network");
  Frame();
  EXPECT_THAT(log, ElementsAre("value 7", "error no network"));
}

TEST_F(StepListTest, AnEscapingErrorIsLoggedAndEndsTheStepList) {
  pb::LogCapture capture;
  auto steps = [&]() -> pb::StepList {
    co_await pb::NextFrame();
    throw std::runtime_error("bad step");
  };
  auto h = host->StartCoroutine(steps());
  Frame();
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(capture.Contains(pb::LogLevel::Error, "bad step"));
}

TEST_F(StepListTest, AStepListCanStopItself) {
  // The list captures self by reference and it is assigned after StartCoroutine returns. The first
  // NextFrame is therefore needed: without it the list would use the handle while it was still
  // empty.
  pb::CoroutineHandle self;
  auto steps = [&]() -> pb::StepList {
    co_await pb::NextFrame();
    host->StopCoroutine(self);
    // The stop comes while the list itself is executing, and nothing after this wait may run.
    co_await pb::NextFrame();
    log.push_back("not reached");
  };
  self = host->StartCoroutine(steps());
  engine->StepFrames(3);
  EXPECT_FALSE(self.Running());
  EXPECT_TRUE(log.empty());
}

}  // namespace
