/*
 * Checks that listeners which change, throw or go away leave a raise of the event intact.
 * Callbacks append to a vector or bump a counter, so a test sees who ran and in what order. The
 * throwing test also reads the captured log.
 */
#include <gmock/gmock.h>

#include "platform/core/Event.h"
#include "platform/core/Log.h"

using ::testing::ElementsAre;

namespace {

TEST(EventTest, ListenersAddedOrRemovedDuringARaiseTakeEffectSafely) {
  pb::Event<int> ev;
  std::vector<std::string> calls;
  pb::Subscription a, b, c;
  a = ev.Subscribe([&](int v) {
    calls.push_back("a" + std::to_string(v));
    b.Reset();  // removed during the raise: not called afterwards
    c = ev.Subscribe([&](int w) { calls.push_back("c" + std::to_string(w)); });  // first called next raise
  });
  b = ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  ev.Raise(1);
  a.Reset();
  ev.Raise(2);
  // a1 resets b before its turn, and c waits for the second raise, by which time a is gone too.
  EXPECT_THAT(calls, ElementsAre("a1", "c2"));
}

TEST(EventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  pb::LogCapture log;
  pb::Event<> ev;
  int later = 0;
  auto s1 = ev.Subscribe([] { throw std::runtime_error("listener failed"); });
  auto s2 = ev.Subscribe([&] { ++later; });
  ev.Raise();
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "listener failed"));
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
  pb::Subscription s;
  {
    pb::Event<> ev;
    s = ev.Subscribe([] {});
    EXPECT_EQ(ev.ListenerCount(), 1);
  }
  s.Reset();  // no crash
  EXPECT_FALSE(s.Active());
}

}  // namespace
