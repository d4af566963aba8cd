/*
 * Runs the notifications manager inside a small engine against a file-backed notification service
 * and a manual clock, then reads back what was posted. A test first installs a player profile in
 * the shared PlayerStateManager, then creates the manager and steps a few frames so that it can
 * ask for permission and schedule its come-back texts. Later calls such as OnClaimTask stand for
 * player actions that should post a renewal notice. The order matters: profile, permission answer
 * and older notifications must be in place before the manager's first frame. The last test needs
 * no engine and compares the config asset with the defaults in code.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "backend/notifications/MobileNotificationsManager.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// Replaces the process-wide notification service and wall clock for one test and puts both back
// afterwards.
class MobileNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs in parallel from sharing a file. It is removed
    // before use as well, because a run that was cut short may have left notifications in it.
    file = std::filesystem::temp_directory_path() /
           ("pb-menu-notifications-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::filesystem::remove(file);
    service = std::make_shared<pb::LocalNotifications>(file);
    pb::LocalNotifications::SetDefault(service);
    // Time stands where the test puts it, so fire times can be worked out from Now() without
    // depending on how long the test takes.
    clock = std::make_shared<pb::ManualWallClock>();
    pb::WallClock::Set(clock);
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("MainMenu");
  }
  void TearDown() override {
    // The engine goes first, so components destroyed with it can still reach the clock and the
    // service.
    engine.reset();
    pb::WallClock::Set(nullptr);
    pb::LocalNotifications::SetDefault(nullptr);
    std::filesystem::remove(file);
  }
  // Puts the fixture profile, with these values changed, into the shared PlayerStateManager. Call
  // it before Manager(), because the manager looks at the profile in its first frames. Both
  // durations are seconds from now, not points in time.
  void Install(int64_t level, int64_t secondsToRotate = 3600, bool tasksUnlocked = true,
               int64_t secondsToExpire = 7200) {
    Json profile = test::LoadFixture("profile_full.json");
    profile["Level"] = level;
    profile["DailyShop"]["SecondsToRotate"] = secondsToRotate;
    profile["Tasks"]["Unlocked"] = tasksUnlocked;
    profile["Tasks"]["SecondsToExpire"] = secondsToExpire;
    PlayerStateManager::Instance().UpdateData(ProfileJson::DecodeProfile(profile));
  }
  // The engine's game object owns the component, so the reference is good only while the engine
  // lives. Each call adds another manager to the same scene.
  MobileNotificationsManager& Manager() {
    auto* m = engine->CreateGameObject("Notifications")->AddComponent<MobileNotificationsManager>();
    engine->StepFrames(3);  // first run, then the permission answer
    return *m;
  }
  int64_t Now() const {
    // Whole seconds since the epoch, the same unit as FireTimeUtc.
    return std::chrono::duration_cast<std::chrono::seconds>(clock->UtcNow().time_since_epoch()).count();
  }
  // Returns a pointer to one static copy, or null when no notification has the id. The next
  // successful call overwrites that copy, so finish with one result before looking up another; a
  // miss leaves it as it was.
  const pb::LocalNotification* Find(int id) const {
    static pb::LocalNotification found;
    for (auto& n : service->List())
      if (n.Id == id) return &(found = n);
    return nullptr;
  }

  std::filesystem::path file;
  std::shared_ptr<pb::LocalNotifications> service;
  std::shared_ptr<pb::ManualWallClock> clock;
  std::unique_ptr<pb::Engine> engine;
};

// Level 1 is below the minimum of 2 for asking consent, so neither the channels nor the permission
// request may appear, and a claimed task posts nothing.
TEST_F(MobileNotificationsTest, ALowLevelProfileAsksForNothing) {
  Install(1);
  auto& m = Manager();
  EXPECT_TRUE(service->Channels().empty());
  EXPECT_EQ(service->Permission(), pb::NotificationPermission::NotRequested);
  m.OnClaimTask("claimdaily");
  EXPECT_TRUE(service->List().empty());
}

TEST_F(MobileNotificationsTest, GrantedPermissionPostsThreeComeBackNotificationsADayApart) {
  Install(2);
  // The capture has to start before Manager(), which runs the frames in which the permission line
  // is logged.
  pb::LogCapture log;
  auto& m = Manager();
  EXPECT_TRUE(log.Contains("Android notification permission granted."));
  ASSERT_EQ(service->Channels().size(), 2u);
  EXPECT_EQ(service->Channels()[0].Id, "default_channel");
  EXPECT_EQ(service->Channels()[0].Name, "Generic notifications");
  EXPECT_EQ(service->Channels()[0].Importance, pb::NotificationImportance::Low);
  EXPECT_EQ(service->Channels()[1].Id, "free_rewards_channel");
  EXPECT_EQ(service->Channels()[1].Description, "Free daily deals, quests etc.");
  EXPECT_EQ(service->Channels()[1].Importance, pb::NotificationImportance::Default);
  EXPECT_TRUE(m.ConsentGranted());
  std::set<std::string> titles;
  for (int i = 0; i < 3; ++i) {
    auto* n = Find(10001 + i);
    ASSERT_TRUE(n) << 10001 + i;
    EXPECT_EQ(n->ChannelId, "default_channel");
    // The first text fires 86400 s ahead, one day, and the third 259200 s ahead, three days.
    EXPECT_EQ(n->FireTimeUtc, Now() + 86400 * (i + 1));
    // Indices() gives the config text chosen for each day. The order is shuffled, so the title is
    // looked up through it and not by the day number.
    EXPECT_EQ(n->Title, MobileNotificationsConfig{}.Notifications[static_cast<size_t>(m.Indices()[i])].Title);
    titles.insert(n->Title);
  }
  EXPECT_EQ(titles.size(), 3u);  // a shuffle, each text once
}

TEST_F(MobileNotificationsTest, RefusalsAreLoggedAndPostNothing) {
  struct Case {
    pb::NotificationPermission Answer;
    const char* Line;
  };
  // Each answer gets a new manager in the same engine. The answer must be set before Manager()
  // runs, as the permission is requested there.
  for (const Case& c : {Case{pb::NotificationPermission::Denied, "Android notification permission denied."},
                        Case{pb::NotificationPermission::DeniedDontAskAgain,
                             "Android notification permission denied with 'Don't ask again'."},
                        Case{pb::NotificationPermission::NotRequested,
                             "Android notification permission not requested or blocked."}}) {
    Install(5);
    service->PermissionAnswer = c.Answer;
    pb::LogCapture log;
    auto& m = Manager();
    EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, c.Line)) << c.Line;
    EXPECT_FALSE(m.ConsentGranted());
    // A later shop change must not get round the missing consent.
    m.OnRotateDailyShop();
    EXPECT_TRUE(service->List().empty());
  }
}

TEST_F(MobileNotificationsTest, ShopAndTaskChangesPostForTheirRenewalPlusAMinute) {
  Install(3, 3600, true, 7200);
  auto& m = Manager();
  // With 3600 s left until the rotation the notice is due 3660 s from now, and the tasks below
  // with 7200 s left are due after 7260 s. The tolerance allows for a second lost in rounding.
  m.OnClaimFromDailyShop();
  auto* shop = Find(20001);
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->Title, "New daily deals!");
  EXPECT_EQ(shop->Body, "Free items just hit the shop. Come and get them!");
  EXPECT_EQ(shop->ChannelId, "free_rewards_channel");
  EXPECT_NEAR(static_cast<double>(shop->FireTimeUtc), static_cast<double>(Now() + 60 + 3600), 1.0);
  m.OnClaimTask("claimdaily");
  auto* tasks = Find(20002);
  ASSERT_TRUE(tasks);
  EXPECT_EQ(tasks->Title, "New daily quests!");
  EXPECT_NEAR(static_cast<double>(tasks->FireTimeUtc), static_cast<double>(Now() + 60 + 7200), 1.0);
}

TEST_F(MobileNotificationsTest, LockedTasksPostNothingAndDeliveredOnesAreRemovedAtStart) {
  Install(3, 3600, false);
  // Registered by hand because these two notifications are scheduled before there is a manager to
  // set up the channel.
  service->RegisterChannel(
      {"free_rewards_channel", "Free rewards", "x", pb::NotificationImportance::Default});
  // These are the ids the manager itself uses for the shop and the tasks, so the entries look like
  // its own from an earlier run.
  service->Schedule({20001, "old", "old", "free_rewards_channel", Now() - 10});    // delivered
  service->Schedule({20002, "soon", "soon", "free_rewards_channel", Now() + 10});  // still to come
  auto& m = Manager();
  EXPECT_EQ(Find(20001), nullptr);
  ASSERT_TRUE(Find(20002));
  EXPECT_EQ(Find(20002)->Title, "soon");
  m.OnClaimTask("claimdaily");
  EXPECT_EQ(Find(20002)->Title, "soon");  // tasks locked: not replaced
}

TEST_F(MobileNotificationsTest, FewerComeBackTextsThanDaysPostsThoseThereAre) {
  Install(4);
  auto config = std::make_shared<MobileNotificationsConfig>();
  config->Notifications.resize(1);
  auto* m = engine->CreateGameObject("Notifications")->AddComponent<MobileNotificationsManager>();
  // The config has to be set before the first frame, since the come-back texts are scheduled
  // during the frames below.
  m->SetConfig(config);
  engine->StepFrames(3);
  EXPECT_TRUE(Find(10001));
  EXPECT_FALSE(Find(10002));
  // Index 1 is past the single text left, and an explicit request for it throws instead of reading
  // beyond the list.
  EXPECT_THROW(m->ScheduleNotification(10002, 1, 48, "default_channel"), pb::ArgumentError);
}

TEST(MobileNotificationsConfigTest, TheAssetHoldsTheCodeDefaults) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  std::vector<std::string> problems;
  auto config =
      pb::Assets::LoadCopy<MobileNotificationsConfig>("Config/MobileNotificationsConfig", &problems);
  EXPECT_TRUE(problems.empty());
  MobileNotificationsConfig defaults;
  // Stops the test on a mismatch, because the loop indexes both lists by the length of one.
  ASSERT_EQ(config.Notifications.size(), defaults.Notifications.size());
  for (size_t i = 0; i < defaults.Notifications.size(); ++i) {
    EXPECT_EQ(config.Notifications[i].Title, defaults.Notifications[i].Title);
    EXPECT_EQ(config.Notifications[i].Body, defaults.Notifications[i].Body);
  }
  EXPECT_EQ(config.TasksNotification.Body, defaults.TasksNotification.Body);
  // Checked against the number itself, as the level 1 and level 2 tests above depend on this
  // threshold.
  EXPECT_EQ(config.MinPlayerLevelToAskForConsent, 2);
}

}  // namespace
}  // namespace planetbot
