// The daily tasks view in the menu scene: rows bound from the profile, the claim and GO
// buttons, the reset countdown and the request for new tasks once they expired.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/profile/PlayerStateManager.h"
#include "menu/MainMenuController.h"
#include "menu/PlayViewController.h"
#include "menu/TasksConfig.h"
#include "menu/TasksViewController.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Label.h"
#include "rules/profile/ProfileJson.h"

namespace menutest {
namespace {

using planetbot::TaskDTO;
using planetbot::TasksViewController;

// The four reward arguments default to nothing, so a test names just the reward it is about. They
// are positional: coins, parts, materials, then the material's type, so Task("rankup", 1, 0,
// false, 0, 0, 5, "BOOTS") pays five boots materials and no coins or parts.
TaskDTO Task(const char* id, int goal, int count, bool claimed, int coins = 0, int parts = 0,
             int materials = 0, const char* materialType = "") {
  TaskDTO t;
  t.Id = id;
  t.Goal = goal;
  t.Count = count;
  t.Claimed = claimed;
  t.RewardCoins = coins;
  t.RewardParts = parts;
  t.RewardMaterials = materials;
  t.MaterialType = materialType;
  return t;
}

/// The menu scene with its tasks view over a profile whose tasks each test chooses.
class TasksViewTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The countdown reads this manual clock, so wall time moves when a test calls Advance. It goes
    // in before any test builds the menu.
    pb::WallClock::Set(clock);
  }
  // The menu is torn down while the manual clock is still installed, and the clock is taken out
  // afterwards. Tests also call TearDown and SetUp themselves to start a fresh scene; the clock
  // object lives on through that and is installed again.
  void TearDown() override {
    MenuFixture::TearDown();
    pb::WallClock::Set(nullptr);
  }
  /// A level-8 profile with these tasks, `seconds` before they expire.
  static void WithTasks(const std::vector<TaskDTO>& tasks, int64_t seconds = 3600, bool unlocked = true) {
    // Starting from the full fixture profile keeps every field the tests do not care about filled
    // in. Level, coins, parts and the tasks are then overwritten with known values.
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = 8;
    data->Balance->Coins = 1000;
    data->Balance->Parts = 500;
    data->Tasks->Unlocked = unlocked;
    data->Tasks->SecondsToExpire = seconds;
    data->Tasks->Items.clear();
    // Each task is copied into an object of its own, so marking one claimed in the cached profile
    // does not alter the list the test passed in.
    for (const TaskDTO& t : tasks) data->Tasks->Items.push_back(std::make_shared<TaskDTO>(t));
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }
  // Tests cache a profile with WithTasks first and build the menu on top of it. The view pointer
  // belongs to the scene just built, so after a TearDown and SetUp it must be fetched again by
  // another Build before use.
  void Build() {
    // Claims go through the receiver, which the menu scene holds beside the menu.
    engine->CreateGameObject("Receiver")->AddComponent<planetbot::PlayerCommandReceiver>();
    BuildMenu();
    view = scene->FindObject("MainMenu")->Find("TasksView")->GetComponent<TasksViewController>();
    ASSERT_NE(view, nullptr);
  }
  pb::VisualElement& Row(const std::string& id) { return driver->Get("row-" + id); }
  std::string TextIn(const std::string& id, const char* name) {
    auto label = Row(id).Q<pb::Label>(name);
    return label ? label->GetText() : "<none>";
  }
  // False covers both a missing element and a missing class, so a false result alone does not show
  // that the element exists.
  bool Has(const std::string& id, const char* name, const char* className) {
    auto element = Row(id).Q(name);
    return element && element->HasClass(className);
  }
  // Reads the names from the container's children in tree order, which is what the sorting tests
  // compare.
  std::vector<std::string> RowOrder() {
    std::vector<std::string> order;
    for (auto& row : driver->Get("tasks-view").Q("scroll-view")->Q("tasks-container")->Children())
      order.push_back(row->GetName());
    return order;
  }
  // The click goes through the panel instead of calling the handler, so the result is false when
  // the button is missing, is outside a panel or does not take the click.
  bool ClickClaim(const std::string& id) {
    auto button = Row(id).Q("claim-button");
    return button && button->Panel() && button->Panel()->Click(*button);
  }

  std::shared_ptr<pb::ManualWallClock> clock = std::make_shared<pb::ManualWallClock>();
  TasksViewController* view = nullptr;
};

TEST_F(TasksViewTest, EachConfiguredTaskHasARowAndTheProfilesTasksAreBoundToTheirs) {
  // One task for each state: under way, past its goal, claimed, not begun, a goal of zero, and an
  // id the configuration does not know.
  WithTasks({Task("kill", 60, 12, false, 150), Task("upgrade", 3, 5, false, 100, 40),
             Task("victory", 2, 2, true, 0, 250), Task("rankup", 1, 0, false, 0, 0, 5, "BOOTS"),
             Task("boss", 0, 0, false, 0, 0, 6, "ARMOR"), Task("unknown", 1, 1, false, 5)});
  Build();
  auto config = pb::Assets::Load<planetbot::TasksConfig>("Config/TasksConfig");
  EXPECT_EQ(RowOrder().size(), config->Quests.size()) << "one row per configured task";
  EXPECT_EQ(driver->Find("row-unknown"), nullptr) << "a task the configuration lacks gets no row";
  EXPECT_EQ(Display("tasks-view"), pb::DisplayStyle::None) << "hidden at start";

  struct Case {
    const char* id;
    const char* description;
    const char* progress;
    // The fill is count over goal, held at 100: 12 of 60 gives 20, and 5 of 3 gives 100 instead of
    // 167.
    float fill;  // percent
    const char* button;
    const char* buttonClass;
    bool badge;
    const char* icon;
    const char* quantity;
  };
  // An empty button text stands for a claimed task. The checks below derive from it that the
  // button is disabled and that the bar carries its claimed classes, so a new claimed case must
  // leave the text empty.
  for (Case c : {Case{"kill", "Destroy 60 enemy robots", "12/60", 20, "GO",
                      "tasks-scroll-row__claim-button--go", false, "tasks-scroll-row__icon--coins", "150"},
                 // Beyond the goal: a full bar and CLAIM; coins come before tech parts.
                 Case{"upgrade", "Upgrade your gear 3 times", "5/3", 100, "CLAIM",
                      "tasks-scroll-row__claim-button--claim", true, "tasks-scroll-row__icon--coins", "100"},
                 Case{"victory", "Win 2 stages", "2/2", 100, "", "tasks-scroll-row__claim-button--checkmark",
                      false, "tasks-scroll-row__icon--parts", "250"},
                 Case{"rankup", "Rank up a piece of gear 1 time", "0/1", 0, "GO",
                      "tasks-scroll-row__claim-button--go", false, "tasks-scroll-row__icon--materials", "5"},
                 // A goal of 0 is reached at once and divides nothing.
                 Case{"boss", "Defeat 0 boss", "0/0", 100, "CLAIM", "tasks-scroll-row__claim-button--claim",
                      true, "tasks-scroll-row__icon--materials", "6"}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(TextIn(c.id, "description"), c.description);
    EXPECT_EQ(TextIn(c.id, "progress-label"), c.progress);
    const pb::StyleValue* width = Row(c.id).Q("progress")->GetInlineStyle(pb::StyleProperty::Width);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(*width, pb::StyleValue(pb::StyleLength::Percent(c.fill)));
    EXPECT_EQ(TextIn(c.id, "claim-button"), c.button);
    EXPECT_TRUE(Has(c.id, "claim-button", c.buttonClass));
    EXPECT_EQ(Row(c.id).Q("claim-button")->EnabledSelf(), std::string(c.button) != "");
    // The badge's display is stored as an inline integer, hence the cast below. It is expected
    // just for the rows that read CLAIM, not for claimed ones, although those have reached their
    // goal too.
    const pb::StyleValue* badge = Row(c.id).Q("badge")->GetInlineStyle(pb::StyleProperty::Display);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(*badge,
              pb::StyleValue(static_cast<int>(c.badge ? pb::DisplayStyle::Flex : pb::DisplayStyle::None)));
    EXPECT_TRUE(Has(c.id, "icon", c.icon));
    EXPECT_EQ(TextIn(c.id, "quantity"), c.quantity);
    const bool claimed = std::string(c.button).empty();
    EXPECT_EQ(Has(c.id, "progress-bar", "tasks-scroll-row__progress-bar--claimed"), claimed);
    EXPECT_EQ(Has(c.id, "progress", "tasks-scroll-row__progress--claimed"), claimed);
  }
  // A configured task the profile lacks keeps its raw description.
  EXPECT_EQ(TextIn("play", "description"), "Play {x} stages");
}

TEST_F(TasksViewTest, ShowingPutsUnclaimedTasksFirstAndTheViewKeepsItsOrderWhileOpen) {
  // Claimed and unclaimed tasks are mixed here, so the profile's own order would not pass. Rows of
  // configured tasks the profile lacks may stand between the two groups, which is why the test
  // looks at the ends of the list.
  WithTasks({Task("play", 3, 3, true, 80), Task("victory", 2, 2, false, 0, 250),
             Task("kill", 60, 0, false, 150), Task("upgrade", 3, 3, true, 100)});
  Build();
  view->Show();
  EXPECT_EQ(Display("tasks-view"), pb::DisplayStyle::Flex);
  EXPECT_TRUE(menu->FullScreen());
  auto order = RowOrder();
  // Guards the iterator arithmetic below, which steps two from the front and up to three from the
  // back.
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
            (std::vector<std::string>{"row-victory", "row-kill"}));
  EXPECT_EQ(std::vector<std::string>(order.end() - 2, order.end()),
            (std::vector<std::string>{"row-play", "row-upgrade"}));
  // Claiming leaves the row where it is until the next showing.
  ASSERT_TRUE(ClickClaim("victory"));
  EXPECT_EQ(RowOrder().front(), "row-victory");
  EXPECT_EQ(TextIn("victory", "claim-button"), "") << "rebound as claimed";
  view->Hide();
  EXPECT_FALSE(menu->FullScreen());
  // Sorting happens on showing, so victory, claimed a moment ago and still in front, now moves
  // back among the claimed rows and kill takes the lead.
  view->Show();
  order = RowOrder();
  EXPECT_EQ(order.front(), "row-kill");
  EXPECT_EQ(std::vector<std::string>(order.end() - 3, order.end()),
            (std::vector<std::string>{"row-play", "row-victory", "row-upgrade"}))
      << "claimed last, in the configuration's order";
}

TEST_F(TasksViewTest, AClaimGrantsOnceAndGoOpensTheTabWhereTheTaskIsDone) {
  // The first three tasks have reached their goals and pay parts, coins and boots materials in
  // turn. The other three fall short, so their buttons read GO.
  WithTasks({Task("victory", 2, 2, false, 0, 250), Task("play", 3, 3, false, 80),
             Task("rankup", 1, 1, false, 0, 0, 5, "BOOTS"), Task("kill", 60, 10, false, 150),
             Task("claimdaily", 2, 0, false, 0, 200), Task("upgrade", 3, 1, false, 100)});
  Build();
  std::vector<std::string> claimed;
  view->OnClaimTask.AddListener([&](std::string id) { claimed.push_back(id); });
  view->Show();
  // The lambda asks for the cached profile at every call, so it sees the current balance even if
  // the profile object was replaced. The starting amounts are copied out as numbers because a
  // claim changes the balance.
  auto balance = [] { return planetbot::PlayerStateManager::Instance().PlayerData()->Balance; };
  const int64_t parts = balance()->Parts, coins = balance()->Coins;
  const int64_t boots = planetbot::PlayerStateManager::Instance().PlayerData()->Materials->BootsMaterials;
  ASSERT_TRUE(ClickClaim("victory"));
  EXPECT_EQ(balance()->Parts, parts + 250);
  // A second tap on the claimed row (whatever its button shows) sends nothing.
  Row("victory").Q("claim-button")->SetEnabled(true);
  // The button was enabled by force just above, since a claimed row disables it. Whether the click
  // lands does not matter here; the balance must stay at one payment of 250.
  ClickClaim("victory");
  EXPECT_EQ(balance()->Parts, parts + 250);
  ASSERT_TRUE(ClickClaim("play"));
  EXPECT_EQ(balance()->Coins, coins + 80);
  ASSERT_TRUE(ClickClaim("rankup"));
  EXPECT_EQ(planetbot::PlayerStateManager::Instance().PlayerData()->Materials->BootsMaterials, boots + 5);
  // The listener heard one event per granted claim. A second entry for victory would mean the
  // repeated tap had got through.
  EXPECT_EQ(claimed, (std::vector<std::string>{"victory", "play", "rankup"}));
  EXPECT_FALSE(view->Hidden()) << "claims keep the view open";

  struct Case {
    const char* id;
    int tab;  // the menu tab GO selects
  };
  // GO hides the view, so every pass shows it again, and the record of selected tabs is emptied so
  // that its last entry comes from this tap. In the menu's indexes 0 is the shop and 2 the
  // inventory.
  for (Case c : {Case{"kill", 1}, Case{"claimdaily", 0}, Case{"upgrade", 2}}) {
    SCOPED_TRACE(c.id);
    view->Show();
    selected.clear();
    ASSERT_TRUE(ClickClaim(c.id));
    EXPECT_TRUE(view->Hidden());
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), c.tab);
  }
  EXPECT_EQ(claimed.size(), 3u) << "GO claims nothing";
}

TEST_F(TasksViewTest, TheCountdownTakesItsFourFormsAndExpiredTasksAskForAProfileAtMostEveryTenSeconds) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Leading units are dropped when they are zero, and hours run on past a day: 97203 seconds read
  // 27H 00M 03S. At exactly zero the label still shows 0S and the tasks do not count as expired.
  for (Case c :
       {Case{3600 + 5 * 60 + 9, "RESETS IN 01H 05M 09S"}, Case{27 * 3600 + 3, "RESETS IN 27H 00M 03S"},
        Case{5 * 60, "RESETS IN 05M 00S"}, Case{59, "RESETS IN 59S"}, Case{0, "RESETS IN 0S"}}) {
    SCOPED_TRACE(c.text);
    TearDown();
    SetUp();
    WithTasks({Task("kill", 60, 0, false, 150)}, c.seconds);
    Build();
    Frame();
    EXPECT_EQ(driver->Text("resets-label"), c.text);
    EXPECT_EQ(Display("resets-label"), pb::DisplayStyle::Flex);
    EXPECT_FALSE(view->Expired);
  }
  TearDown();
  SetUp();
  WithTasks({Task("kill", 60, 0, false, 150)}, 2);
  Build();
  // Two seconds were left and 2.5 pass, so the remaining time is below zero, which is what sets
  // Expired and hides the label.
  clock->Advance(pb::Seconds(2.5));
  Frame();
  EXPECT_TRUE(view->Expired);
  EXPECT_EQ(Display("resets-label"), pb::DisplayStyle::None);
  EXPECT_EQ(view->RefreshesRequested(), 1);
  Seconds(3);
  EXPECT_EQ(view->RefreshesRequested(), 1) << "one request until a profile comes";
  // An answer that is still expired does not start a loop of requests.
  WithTasks({Task("kill", 60, 0, false, 150)}, -5);
  // About six seconds after the first request the count is still one, although a profile has
  // arrived in between. The next five seconds carry it past ten, and the second request goes out.
  Seconds(3);
  EXPECT_EQ(view->RefreshesRequested(), 1);
  Seconds(5);
  EXPECT_EQ(view->RefreshesRequested(), 2) << "ten seconds after the first";
  // The new period's tasks count down again.
  WithTasks({Task("kill", 60, 0, false, 150)}, 86400 - 1);
  Frame();
  EXPECT_FALSE(view->Expired);
  EXPECT_EQ(driver->Text("resets-label"), "RESETS IN 23H 59M 59S");
}

TEST_F(TasksViewTest, LockedTasksAndNoProfileLeaveTheViewAsItWas) {
  // The task stands at 30 of 60, so a bound row would read "30/60". The empty label below
  // therefore shows that the lock kept the row from being bound.
  WithTasks({Task("kill", 60, 30, false, 150)}, 100, false);
  Build();
  Frame();
  EXPECT_EQ(TextIn("kill", "progress-label"), "") << "locked: not bound";
  EXPECT_EQ(driver->Text("resets-label"), "");
  EXPECT_EQ(view->RefreshesRequested(), 0);
  ClickClaim("kill");  // nothing to claim, nothing raised
  EXPECT_TRUE(view->Hidden());
}

TEST_F(TasksViewTest, ThePlayTabsTasksButtonOpensTheViewAndCloseHidesIt) {
  WithTasks({Task("kill", 60, 30, false, 150)});
  Build();
  auto* play = scene->FindObject("MainMenu")->Find("PlayView")->GetComponent<planetbot::PlayViewController>();
  ASSERT_NE(play, nullptr);
  // Raising the event directly, without a tap on the play tab's button, tests the link from that
  // view to this one.
  play->OnTasksButtonClicked.Invoke();
  EXPECT_FALSE(view->Hidden());
  EXPECT_TRUE(ClickIn("tasks-view", "close-button"));
  EXPECT_TRUE(view->Hidden());
  // Checked with no frame in between, so closing must take the view off the screen at once.
  EXPECT_EQ(Display("tasks-view"), pb::DisplayStyle::None);
}

}  // namespace
}  // namespace menutest
