/*
 * Checks how local notifications are scheduled, delivered, saved to a JSON file and read back.
 * Each test works in its own folder and on a manual clock, so time moves only when the test
 * advances it. A channel has to be registered before a notification can use it. A second
 * LocalNotifications on the same path plays the part of an app restart, and only the permission
 * answer needs an engine frame.
 */
#include <unistd.h>

#include <fstream>

#include "StandInServicesFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"

namespace servicetest {
namespace {

using namespace pb;
using namespace std::chrono_literals;

class LocalNotificationsTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    // The process id and test name keep parallel runs apart. The folder is only removed here, not
    // created, so a test that writes its own file has to create the folder first.
    dir = std::filesystem::temp_directory_path() /
          ("pb-notifications-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    clock = std::make_shared<ManualWallClock>();
    WallClock::Set(clock);
  }
  void TearDown() override {
    // The clock is set through a static call, so the manual one must not stay in place for the
    // tests that follow.
    WallClock::Set(nullptr);
    std::filesystem::remove_all(dir);
    StandInTest::TearDown();
  }
  std::filesystem::path File() const { return dir / "notifications.json"; }
  static NotificationChannel Generic() {
    return {"default_channel", "Generic notifications", "Generic notifications", NotificationImportance::Low};
  }
  static LocalNotification ComeBack(int id, const std::string& title) {
    // The last field stays 0 because the tests pass the time to ScheduleIn as a delay.
    return {id, title, "Come back!", "default_channel", 0};
  }

  std::filesystem::path dir;
  std::shared_ptr<ManualWallClock> clock;
};

TEST_F(LocalNotificationsTest, SchedulingByIdReplacesAndCancelRemoves) {
  LocalNotifications n(File());
  n.RegisterChannel(Generic());
  n.ScheduleIn(ComeBack(10001, "Long time no see!"), 24h);
  n.ScheduleIn(ComeBack(10002, "Second"), 48h);
  // Reusing id 10001 replaces its entry, so two remain. It is now due at 72 h, after 10002 at 48
  // h, yet is expected first, so the list is not ordered by due time.
  n.ScheduleIn(ComeBack(10001, "Replaced"), 72h);
  auto list = n.List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Id, 10001);
  EXPECT_EQ(list[0].Title, "Replaced");
  n.Cancel(10002);
  n.Cancel(55555);  // unknown: nothing
  EXPECT_EQ(n.List().size(), 1u);
  EXPECT_EQ(n.GetStatus(10002), NotificationStatus::Unknown);
  // This channel was not registered, so the call throws and the list keeps its single entry.
  EXPECT_THROW(n.Schedule({1, "t", "b", "free_rewards_channel", 0}), ArgumentError);
  EXPECT_EQ(n.List().size(), 1u);
}

TEST_F(LocalNotificationsTest, ANotificationIsDeliveredWhenItsTimeComes) {
  LocalNotifications n(File());
  n.RegisterChannel(Generic());
  n.ScheduleIn(ComeBack(20001, "New daily deals!"), 60s);
  EXPECT_EQ(n.GetStatus(20001), NotificationStatus::Scheduled);
  // After 59 of 60 seconds it is still scheduled. The next second reaches exactly 60, which
  // already counts as delivered, and no frame is needed for that.
  clock->Advance(59s);
  EXPECT_EQ(n.GetStatus(20001), NotificationStatus::Scheduled);
  clock->Advance(1s);
  EXPECT_EQ(n.GetStatus(20001), NotificationStatus::Delivered);
}

TEST_F(LocalNotificationsTest, ChannelsAndNotificationsSurviveARestart) {
  int64_t fireAt = 0;
  {
    LocalNotifications n(File());
    n.RegisterChannel(Generic());
    n.ScheduleIn(ComeBack(10003, "Your enemies are learning dance moves..."), 72h);
    fireAt = n.List()[0].FireTimeUtc;
  }
  EXPECT_TRUE(std::filesystem::exists(File()));
  LocalNotifications again(File());
  ASSERT_EQ(again.Channels().size(), 1u);
  EXPECT_EQ(again.Channels()[0].Importance, NotificationImportance::Low);
  ASSERT_EQ(again.List().size(), 1u);
  EXPECT_EQ(again.List()[0].Title, "Your enemies are learning dance moves...");
  EXPECT_EQ(again.List()[0].FireTimeUtc, fireAt);
}

TEST_F(LocalNotificationsTest, ACorruptFileIsMovedAsideAndReplaced) {
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // constructor reads it.
  std::ofstream(File()) << "{ not json";
  // The capture has to exist before the constructor runs, because the file is loaded and the error
  // logged there.
  LogCapture log;
  LocalNotifications n(File());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is corrupt"));
  EXPECT_TRUE(n.List().empty());
  // The damaged content is kept under the added suffix, which frees the original name for the file
  // that RegisterChannel writes next.
  EXPECT_TRUE(std::filesystem::exists(File().string() + ".corrupt"));
  n.RegisterChannel(Generic());
  LocalNotifications again(File());
  EXPECT_EQ(again.Channels().size(), 1u);
}

TEST_F(LocalNotificationsTest, MalformedEntriesAreLeftOutAlone) {
  std::filesystem::create_directories(dir);
  // The first notification has text for its Id and lacks the other fields, so it alone is dropped.
  // The channel and notification 5 are well formed.
  std::ofstream(File())
      << R"({"channels": [{"Id": "default_channel", "Name": "G", "Description": "G", "Importance": 0}],
    "notifications": [{"Id": "x"}, {"Id": 5, "Title": "t", "Body": "b", "ChannelId": "default_channel", "FireTimeUtc": 9}]})";
  LogCapture log;
  LocalNotifications n(File());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "malformed notification"));
  ASSERT_EQ(n.List().size(), 1u);
  EXPECT_EQ(n.List()[0].Id, 5);
}

TEST_F(LocalNotificationsTest, PermissionIsAnsweredInALaterFrame) {
  LocalNotifications n(File());
  EXPECT_EQ(n.Permission(), NotificationPermission::NotRequested);
  // The answer is chosen before the request and becomes visible only once a frame has run.
  n.PermissionAnswer = NotificationPermission::DeniedDontAskAgain;
  auto answer = n.RequestPermission();
  EXPECT_FALSE(answer.IsDone());
  Frame();
  ASSERT_TRUE(answer.IsDone());
  EXPECT_EQ(answer.Result(), NotificationPermission::DeniedDontAskAgain);
  EXPECT_EQ(n.Permission(), NotificationPermission::DeniedDontAskAgain);
}

}  // namespace
}  // namespace servicetest
