// The menu frame as the menu scene holds it: tab locks and styles, tab selection with its
// sounds and the locked alert, badges, the resource bar and full-screen mode.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "hud/ResourceBarAnimator.h"
#include "menu/MainMenuElements.h"
#include "platform/core/Errors.h"

namespace menutest {
namespace {

using planetbot::MainMenuController;

// MenuFixture does all the work, and this type only gives the tests their own suite name. Each
// test installs a profile before BuildMenu, which runs the menu's first frame. BuildMenu then
// clears the played clips and the recorded selections, so a test starts with both empty.
class MainMenuTest : public MenuFixture {};

TEST_F(MainMenuTest, TabsLockByPlayerLevelAndTheHardStageAttempt) {
  // The scene's unlock levels: inventory at 5, shop above 6 (at 6 once the hard stage was tried).
  struct Case {
    int Level;
    bool HardStageAttempted;
    bool ShopLocked, InventoryLocked;
  };
  // The two rows at level 6 differ only in the attempt flag: without it the shop stays locked,
  // with it the shop opens one level early. The flag does not affect the inventory tab.
  const Case cases[] = {{0, false, true, true},  {4, false, true, true},  {5, false, true, false},
                        {6, false, true, false}, {6, true, false, false}, {7, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.Level
                                    << (c.HardStageAttempted ? ", hard stage tried" : ""));
    // GoogleTest has already called SetUp once, so each row first ends that run and then starts a
    // new one. This order also restores the content root before SetUp saves it again. The last
    // SetUp is matched by GoogleTest's own TearDown.
    TearDown();
    SetUp();
    Profile(c.Level);
    // Written before the menu is built, so that the first frame sees it. The next row's TearDown
    // deletes it, so level 7 is tested without the flag.
    if (c.HardStageAttempted) pb::Preferences::SetInt("HardStageAttempt", 1);
    BuildMenu();
    // Tab indices run from left to right: 0 is the shop, 1 the play tab and 2 the inventory.
    EXPECT_EQ(menu->IsTabLocked(0), c.ShopLocked);
    EXPECT_EQ(menu->IsTabLocked(2), c.InventoryLocked);
    EXPECT_FALSE(menu->IsTabLocked(1));
    EXPECT_EQ(HasClass("shop-tab", MainMenuController::itemLockedClass), c.ShopLocked);
    EXPECT_EQ(HasClass("inventory-tab", MainMenuController::itemLockedClass), c.InventoryLocked);
    EXPECT_TRUE(HasClass("play-tab", MainMenuController::itemHighlightedClass));
    // A locked tab never looks selected or normal.
    for (const char* tab : {"shop-tab", "inventory-tab"}) {
      const bool locked = HasClass(tab, MainMenuController::itemLockedClass);
      // Comparing two booleans for inequality means exactly one of them holds: a tab that is not
      // highlighted is either locked or normal, not both and not neither.
      EXPECT_NE(HasClass(tab, MainMenuController::itemNormalClass), locked) << tab;
      EXPECT_FALSE(HasClass(tab, MainMenuController::itemHighlightedClass)) << tab;
    }
  }
}

TEST_F(MainMenuTest, LockedTextsNameTheStageAndOtherIndicesAreRefused) {
  Profile(3);
  BuildMenu();
  EXPECT_EQ(menu->GetLockedText(2), "Unlocks upon clearing stage 5.");
  EXPECT_EQ(menu->GetLockedText(0), "Unlocks during stage 7.");
  // 1 is the play tab, which has no locked text, while -1 and 3 lie just outside the range on
  // either side.
  for (int index : {1, -1, 3}) {
    try {
      menu->GetLockedText(index);
      ADD_FAILURE() << index;
    } catch (const pb::ArgumentError& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid tab index: " + std::to_string(index) + ". Expected 0 or 2.");
    }
  }
}

TEST_F(MainMenuTest, ATapOnALockedTabShowsItsConditionAndKeepsTheSelection) {
  Profile(3);
  BuildMenu();
  ASSERT_TRUE(driver->Click("shop-tab"));
  EXPECT_EQ(menu->TabIndex(), 1);
  EXPECT_TRUE(selected.empty());
  // "Click" alone is the sound of a refused tap. A real selection adds "Tab" after it.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});
  EXPECT_FALSE(alert->Hidden());
  EXPECT_EQ(driver->Text("info-text-label"), "Unlocks during stage 7.");
  EXPECT_EQ(alert->HeaderTitle->GetText(), "LOCKED");
  EXPECT_EQ(Display("alert-locked"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Display("play-view"), pb::DisplayStyle::Flex) << "the play tab stays on screen";

  // A second locked tab while the alert is up keeps the first texts.
  Seconds(0.1f);
  // Calls the handler directly, so the check does not depend on whether a tap can reach the tab
  // bar while the alert is up.
  menu->OnTabClick(2);
  EXPECT_EQ(driver->Text("info-text-label"), "Unlocks during stage 7.");

  // Closed by its button: the tap sound, then the alert fades out and leaves the layout.
  Seconds(0.1f);  // past the tap sound's cool-down
  // Reading the clips also clears them, so the next check hears only the close button.
  Sounds();
  ASSERT_TRUE(ClickIn("alert-locked", "close-button"));
  // Hidden turns true with the tap itself, while the element keeps its place in the layout until
  // the fade is over. That is why Display is checked only after half a second.
  EXPECT_TRUE(alert->Hidden());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});
  Seconds(0.5f);
  EXPECT_EQ(Display("alert-locked"), pb::DisplayStyle::None);
  EXPECT_EQ(Display("overlay-alert"), pb::DisplayStyle::None);
  ASSERT_TRUE(driver->Click("inventory-tab"));
  EXPECT_EQ(driver->Text("info-text-label"), "Unlocks upon clearing stage 5.");
}

TEST_F(MainMenuTest, SelectingATabPlaysItsSoundsRaisesTheIndexAndRestylesTheBar) {
  Profile(8);
  BuildMenu();
  EXPECT_EQ(Display("play-view"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Display("shop-view"), pb::DisplayStyle::None);

  // The selected tab again: nothing at all.
  ASSERT_TRUE(driver->Click("play-tab"));
  EXPECT_TRUE(selected.empty());
  EXPECT_TRUE(Sounds().empty());

  struct Case {
    const char* Tab;
    int Index;
    const char* View;
  };
  // Play is selected at the start, so the order shop, inventory, play makes every tap a change of
  // tab. Starting with play would tap the selected tab, which raises no index and plays no sound.
  for (const Case& c : {Case{"shop-tab", 0, "shop-view"}, Case{"inventory-tab", 2, "inventory-view"},
                        Case{"play-tab", 1, "play-view"}}) {
    SCOPED_TRACE(c.Tab);
    Seconds(0.2f);  // past the tap sound's cool-down
    selected.clear();
    ASSERT_TRUE(driver->Click(c.Tab));
    EXPECT_EQ(selected, std::vector<int>{c.Index});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Click", "Tab"}));
    EXPECT_TRUE(HasClass(c.Tab, MainMenuController::itemHighlightedClass));
    EXPECT_EQ(Display(c.View), pb::DisplayStyle::Flex);
    for (const char* other : {"shop-view", "play-view", "inventory-view"}) {
      if (std::string(other) != c.View) {
        EXPECT_EQ(Display(other), pb::DisplayStyle::None) << other;
      }
    }
  }
  // Compares the whole class list, so a highlight left over from the shop's turn would fail here.
  EXPECT_EQ(driver->Classes("shop-tab"),
            (std::vector<std::string>{"tab-bar__item", MainMenuController::itemNormalClass}));
}

TEST_F(MainMenuTest, FullScreenModeTakesEffectOnceEachWayAndRestoresTheTabSilently) {
  Profile(8);
  BuildMenu();
  // Moves off the play tab first, so that coming back to index 0 proves the earlier tab was
  // restored and not the starting one.
  menu->OpenShop();
  Sounds();
  selected.clear();
  for (int i = 0; i < 2; ++i) menu->ShowFullScreen(true);
  EXPECT_EQ(selected, std::vector<int>{-1});
  EXPECT_EQ(Display("tab-bar"), pb::DisplayStyle::None);
  EXPECT_EQ(Display("tab-bar-badges"), pb::DisplayStyle::None);
  EXPECT_EQ(Display("resource-bar"), pb::DisplayStyle::Flex) << "asked to stay";
  for (const char* view : {"shop-view", "play-view", "inventory-view"})
    EXPECT_EQ(Display(view), pb::DisplayStyle::None) << view;
  for (int i = 0; i < 2; ++i) menu->HideFullScreen();
  // Entering raises -1 and leaving raises the restored index. The repeated calls add nothing,
  // hence two entries for four calls.
  EXPECT_EQ(selected, (std::vector<int>{-1, 0}));
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(Display("tab-bar"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Display("shop-view"), pb::DisplayStyle::Flex);

  menu->ShowFullScreen(false);
  EXPECT_EQ(Display("resource-bar"), pb::DisplayStyle::None);
  menu->HideFullScreen();
  EXPECT_EQ(Display("resource-bar"), pb::DisplayStyle::Flex);
  EXPECT_EQ(menu->TabIndex(), 0);
}

TEST_F(MainMenuTest, ALockedTabCarriesNoBadge) {
  // Level 0 locks both the shop and the inventory, the two tabs these badges belong to.
  Profile(0);
  BuildMenu();
  for (const char* badge :
       {"shop-free-badge", "shop-general-badge", "inventory-upgrade-badge", "inventory-rank-up-badge"})
    EXPECT_EQ(Display(badge), pb::DisplayStyle::None) << badge;
}

TEST_F(MainMenuTest, TheResourceBarShowsTheBalanceAtOnceAndCountsToAnUpdate) {
  Profile(8, 1234, 56);
  BuildMenu();
  auto* bar = menu->GetComponent<planetbot::ResourceBarAnimator>();
  EXPECT_EQ(bar->CoinsLabel->GetText(), "1,234");
  EXPECT_EQ(bar->PartsLabel->GetText(), "56");
  Profile(8, 2234, 56);
  // A single frame of 1/60 s is too short for the count to finish, so the label must still differ
  // from the new balance.
  Frame();
  EXPECT_NE(bar->CoinsLabel->GetText(), "2,234") << "an update counts";
  Seconds(1.5f);
  EXPECT_EQ(bar->CoinsLabel->GetText(), "2,234");
}

TEST_F(MainMenuTest, TheBarsKeepClearOfTheSafeArea) {
  Profile(8);
  BuildMenu();
  driver->SetScreen(1080, 1920);
  // The area starts at 60 and is 1780 high, which leaves 60 on one side and 1920 - 60 - 1780 = 80
  // on the other. The unequal margins show which one the tab's height takes up: 210 + 60, not 210
  // + 80.
  driver->SetSafeArea({0, 60, 1080, 1780});
  driver->Layout();
  Frame();
  EXPECT_FLOAT_EQ(driver->Style("shop-tab").Height.Value, 210 + 60);
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

TEST_F(MainMenuTest, MenuTimersRunAfterALevelLeftTheClockStopped) {
  // Leaving a level from its pause view, or through an ad, can leave the time scale at 0.
  Profile(8, 1000, 0);
  // Set before the menu is built, because the menu itself has to bring the scale back to 1. At 0,
  // timers that run on scaled time would stand still and the coins would never reach 3,000.
  pb::Time::SetTimeScale(0);
  BuildMenu();
  auto* bar = menu->GetComponent<planetbot::ResourceBarAnimator>();
  Profile(8, 3000, 0);
  Seconds(1.5f);
  EXPECT_EQ(bar->CoinsLabel->GetText(), "3,000");
  EXPECT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(MainMenuTest, TheFrameRateCounterSkipsAFrameThatTookNoTime) {
  Profile(8);
  BuildMenu();
  auto* elements = menu->GetComponent<planetbot::MainMenuElements>();
  menu->SetShowFps(true);
  // 200 frames of 1/50 s make four seconds, enough for the smoothed rate to settle near 50.
  // Rounding up turns a value just above 50 into 51, so both are accepted.
  for (int i = 0; i < 200; ++i) Frame(1.0f / 50);
  const std::string shown = elements->FpsLabel->GetText();
  EXPECT_TRUE(shown == "50" || shown == "51") << shown << " (rounded up from the smoothed rate)";
  Frame(0);
  EXPECT_EQ(elements->FpsLabel->GetText(), shown) << "no division by a zero frame time";
}

}  // namespace
}  // namespace menutest
