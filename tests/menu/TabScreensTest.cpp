// What the tab screens tell the menu frame: the badges each tab shows, the robot's totals and
// the gear's unique effects the play tab hands to a run, and each screen's view following
// the selected tab.

#include <gtest/gtest.h>

#include <functional>

#include "MenuFixture.h"
#include "menu/IPlayViewEvents.h"
#include "menu/InventoryViewController.h"
#include "menu/OfferPopupController.h"
#include "menu/PlayViewElements.h"
#include "platform/core/Content.h"
#include "store/ShopViewController.h"

namespace menutest {
namespace {

using planetbot::InventoryItemDTO;
using planetbot::PlayerDataDTO;

// QuietProfile gives a player for whom no badge is due, so whatever a test changes on top of it is
// the only reason for a badge to show.
class TabScreensTest : public MenuFixture {
 protected:
  /// A player at `level` with nothing to claim and nothing affordable, as changed by `change`.
  static void QuietProfile(int level, const std::function<void(PlayerDataDTO&)>& change = {}) {
    // Decoded afresh on each call, so the changes made for one case do not reach the next.
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = level;
    data->Balance->Coins = 0;
    data->Balance->Parts = 0;
    data->Chests = 0;
    *data->Materials = {};
    data->Inventory = {std::make_shared<InventoryItemDTO>(InventoryItemDTO{"BLASTER", 1, 1})};
    for (auto& deal : data->DailyShop->Items) {
      // With no coins a deal at 50 is neither free nor affordable. A cost of 0 is what makes a
      // deal free.
      deal->Cost = 50;
      deal->Claimed = false;
    }
    // An unclaimed item among these three would raise the general shop badge.
    data->DailyShop->Coins->Claimed = true;
    data->DailyShop->Parts->Claimed = true;
    data->DailyShop->Materials->Claimed = true;
    // Runs last, so a case can undo any of the quiet values above.
    if (change) change(*data);
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }

  // The result follows the order of this list, so an expected list with several badges would have
  // to use it too.
  std::vector<std::string> ShownBadges() {
    std::vector<std::string> shown;
    for (const char* badge :
         {"shop-free-badge", "shop-general-badge", "inventory-upgrade-badge", "inventory-rank-up-badge"})
      if (Display(badge) == pb::DisplayStyle::Flex) shown.push_back(badge);
    return shown;
  }
};

TEST_F(TabScreensTest, EachTabShowsAtMostOneBadgeAndALockedTabNone) {
  using Strings = std::vector<std::string>;
  // The levels pick which tabs are open: at 4 both are locked, at 6 only the shop is, at 8
  // neither. Where two reasons meet, the stronger badge hides the other: free before general,
  // rank-up before upgrade.
  struct Case {
    const char* What;
    int Level;
    std::function<void(PlayerDataDTO&)> Change;
    Strings Badges;
  };
  const Case cases[] = {
      {"nothing to report", 8, {}, {}},
      {"an unopened chest", 8, [](PlayerDataDTO& p) { p.Chests = 1; }, {"shop-free-badge"}},
      {"a free deal", 8, [](PlayerDataDTO& p) { p.DailyShop->Items[1]->Cost = 0; }, {"shop-free-badge"}},
      {"a free deal already claimed",
       8,
       [](PlayerDataDTO& p) {
         p.DailyShop->Items[1]->Cost = 0;
         // A free deal counts only until it is claimed, so this differs from the case before by
         // the flag alone.
         p.DailyShop->Items[1]->Claimed = true;
       },
       {}},
      {"an ad item to claim",
       8,
       [](PlayerDataDTO& p) { p.DailyShop->Parts->Claimed = false; },
       {"shop-general-badge"}},
      {"free wins over general",
       8,
       [](PlayerDataDTO& p) {
         p.Chests = 2;
         p.DailyShop->Materials->Claimed = false;
       },
       {"shop-free-badge"}},
      {"parts exactly the upgrade cost",
       8,
       [](PlayerDataDTO& p) { p.Balance->Parts = 200; },
       {"inventory-upgrade-badge"}},
      {"parts one short", 8, [](PlayerDataDTO& p) { p.Balance->Parts = 199; }, {}},
      {"materials for the rank-up",
       8,
       [](PlayerDataDTO& p) { p.Materials->BlasterMaterials = 8; },
       {"inventory-rank-up-badge"}},
      {"rank-up wins over upgrade",
       8,
       [](PlayerDataDTO& p) {
         p.Materials->BlasterMaterials = 8;
         p.Balance->Parts = 10000;
       },
       {"inventory-rank-up-badge"}},
      {"an item not yet owned with its three materials",
       8,
       [](PlayerDataDTO& p) {
         // Rank 0 is an item on record but not yet owned. Its unlock counts as a rank-up, here
         // affordable with three materials.
         p.Inventory.push_back(std::make_shared<InventoryItemDTO>(InventoryItemDTO{"ARMOR", 1, 0}));
         p.Materials->ArmorMaterials = 3;
       },
       {"inventory-rank-up-badge"}},
      {"both tabs locked",
       4,
       [](PlayerDataDTO& p) {
         // Every reason at once, to show that a locked tab hides them all.
         p.Chests = 3;
         p.Balance->Parts = 10000;
         p.Materials->BlasterMaterials = 90;
       },
       {}},
      {"the shop locked at its own level",
       6,
       [](PlayerDataDTO& p) {
         // The chests would raise the free badge if the shop were open; the inventory tab is open
         // already and shows its own.
         p.Chests = 3;
         p.Balance->Parts = 10000;
       },
       {"inventory-upgrade-badge"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Done for the first case as well, which costs one spare rebuild and keeps the loop free of a
    // special case.
    TearDown();
    SetUp();
    QuietProfile(c.Level, c.Change);
    BuildMenu();
    EXPECT_EQ(ShownBadges(), c.Badges);
  }
}

TEST_F(TabScreensTest, BadgesFollowAProfileUpdate) {
  QuietProfile(8);
  BuildMenu();
  EXPECT_TRUE(ShownBadges().empty());
  // Only the profile changes here. No frame is stepped and the menu is not rebuilt, so the badges
  // have to follow the update itself.
  QuietProfile(8, [](PlayerDataDTO& p) { p.Chests = 1; });
  EXPECT_EQ(ShownBadges(), std::vector<std::string>{"shop-free-badge"});
  // Going quiet again shows that a badge is also taken away, not just added.
  QuietProfile(8);
  EXPECT_TRUE(ShownBadges().empty());
}

TEST_F(TabScreensTest, ALockedDailyShopOffersNothingButTheChests) {
  QuietProfile(6, [](PlayerDataDTO& p) {
    p.DailyShop->Items[0]->Cost = 0;
    p.DailyShop->Coins->Claimed = false;
  });
  BuildMenu();
  auto* shop = scene->FindObject("MainMenu")->GetComponentInChildren<planetbot::ShopViewController>();
  ASSERT_NE(shop, nullptr);
  // Both start true, so the call must write false and cannot pass by leaving them alone.
  bool free = true, general = true;
  shop->GetNotifications(free, general);
  EXPECT_FALSE(free);
  EXPECT_FALSE(general);

  // The screen itself reports the chest as free even at level 6. It is the menu frame that
  // withholds the badge from a locked tab, as the table above shows for the same level.
  QuietProfile(6, [](PlayerDataDTO& p) { p.Chests = 1; });
  shop->GetNotifications(free, general);
  EXPECT_TRUE(free);
  EXPECT_FALSE(general);
}

TEST_F(TabScreensTest, WithoutAProfileTheRobotIsTheCataloguesBase) {
  // The profile manager is one object for the whole process, so a profile cached by an earlier
  // test would still be there.
  if (planetbot::PlayerStateManager::Instance().Initialized())
    GTEST_SKIP() << "needs a process in which no profile was cached yet (ctest runs each test alone)";
  auto config = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig");
  ASSERT_NE(config, nullptr);
  BuildMenu();
  auto* inventory =
      scene->FindObject("MainMenu")->GetComponentInChildren<planetbot::InventoryViewController>();
  int hp = 0, atk = 0, pwr = 0;
  inventory->CalculatePlayerStats(hp, atk, pwr);
  EXPECT_EQ(hp, config->BaseHp);
  EXPECT_EQ(atk, config->BaseAtk);
  // Power weighs attack five times as much as health: 100 health and 10 attack would make 150.
  EXPECT_EQ(pwr, config->BaseHp + 5 * config->BaseAtk);
  EXPECT_TRUE(inventory->ListActiveUniqueEffects().empty());
  bool upgrade = true, rankUp = true;
  inventory->GetNotifications(upgrade, rankUp);
  EXPECT_FALSE(upgrade || rankUp);
  auto* shop = scene->FindObject("MainMenu")->GetComponentInChildren<planetbot::ShopViewController>();
  bool free = true, general = true;
  shop->GetNotifications(free, general);
  EXPECT_FALSE(free || general);
  // With no profile there is no level to compare, and the shop counts as open.
  EXPECT_FALSE(shop->DailyShopLocked());
}

TEST_F(TabScreensTest, TheTotalsAndEffectsCountTheFirstRecordOfEachHeldItem) {
  auto config = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig");
  ASSERT_NE(config, nullptr);
  Profile(8);
  BuildMenu();
  auto* inventory =
      scene->FindObject("MainMenu")->GetComponentInChildren<planetbot::InventoryViewController>();
  ASSERT_NE(inventory, nullptr);
  int hp = 0, atk = 0, pwr = 0;

  // The blaster: attack 4 a level above the first, and its rank's attack; a second blaster
  // record is not the player's blaster. The armour at rank 0 is held, still locked.
  QuietProfile(8, [](PlayerDataDTO& p) {
    // The second blaster is far stronger than the first, so counting it by mistake would change
    // the totals and bring in its rank-5 effect.
    p.Inventory = {std::make_shared<InventoryItemDTO>(InventoryItemDTO{"BLASTER", 12, 2}),
                   std::make_shared<InventoryItemDTO>(InventoryItemDTO{"ARMOR", 3, 0}),
                   std::make_shared<InventoryItemDTO>(InventoryItemDTO{"BLASTER", 70, 7})};
  });
  std::shared_ptr<const planetbot::InventoryItem> blaster, armor;
  ASSERT_TRUE(config->FindItem("BLASTER", blaster));
  ASSERT_TRUE(config->FindItem("ARMOR", armor));
  inventory->CalculatePlayerStats(hp, atk, pwr);
  // Level 12 is 11 levels above the first, so levels add 4 * 11 = 44 attack, and the rank bonus is
  // added once. The armour at rank 0 still contributes what its formulas give for level 3.
  EXPECT_EQ(atk, config->BaseAtk + 4 * 11 + blaster->GetAtkByRank(2) + armor->CalculateAtk(3, 0));
  EXPECT_EQ(hp, config->BaseHp + blaster->CalculateHp(12, 2) + armor->CalculateHp(3, 0));
  EXPECT_EQ(pwr, hp + 5 * atk);
  // Rank 2 unlocks the blaster's first effect (ricochet), not its rank-5 one.
  const auto effects = inventory->ListActiveUniqueEffects();
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(static_cast<int>(effects[0]), 4);
  // The later blaster record at rank 7 would bring this effect, so its absence also proves that
  // the record was ignored.
  for (auto effect : effects) EXPECT_NE(static_cast<int>(effect), 12);
}

TEST_F(TabScreensTest, EachScreenShowsForItsOwnTabOnly) {
  Profile(8);
  BuildMenu();
  auto* inventory =
      scene->FindObject("MainMenu")->GetComponentInChildren<planetbot::InventoryViewController>();
  menu->OpenInventory();
  EXPECT_TRUE(inventory->Visible());
  EXPECT_EQ(Display("inventory-view"), pb::DisplayStyle::Flex);
  // Full-screen mode hides the view although its tab stays selected; leaving the mode brings the
  // view back without another tap on the tab.
  menu->ShowFullScreen(false);
  EXPECT_FALSE(inventory->Visible());
  EXPECT_EQ(Display("inventory-view"), pb::DisplayStyle::None);
  menu->HideFullScreen();
  EXPECT_TRUE(inventory->Visible());
  menu->OpenShop();
  EXPECT_EQ(Display("shop-view"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Display("inventory-view"), pb::DisplayStyle::None);
}

/// Counts the play tab's clicks as its controller will receive them.
class PlayClicks : public pb::Component, public planetbot::IPlayViewEvents {
 public:
  // Kept in the order of the taps, so a single comparison covers names, order and repeats.
  std::vector<std::string> Clicks;
  void OnPlayClick() override { Clicks.push_back("play"); }
  void OnStarterPackClick() override { Clicks.push_back("starter"); }
  void OnFrioPackClick() override { Clicks.push_back("frio"); }
  void OnTarenPackClick() override { Clicks.push_back("taren"); }
  void OnNoAdsClick() override { Clicks.push_back("no-ads"); }
  void OnTasksClick() override { Clicks.push_back("tasks"); }
  void OnSettingsClick() override { Clicks.push_back("settings"); }
  void OnBattlePassClick() override { Clicks.push_back("battle-pass"); }
};

TEST_F(TabScreensTest, ThePlayTabDeliversItsButtonsAndKeepsClearOfTheSafeArea) {
  Profile(8);
  BuildMenu();
  pb::GameObject* playView = scene->FindObject("MainMenu")->Find("PlayView");
  auto* elements = playView->GetComponent<planetbot::PlayViewElements>();
  ASSERT_NE(elements, nullptr);
  ASSERT_NE(elements->RootElement, nullptr) << "every named element is in the document";
  // Added to the play view's own object, beside the elements, once the menu is built; from then on
  // the clicks arrive here as well.
  auto* clicks = playView->AddComponent<PlayClicks>();
  // The buttons the profile shows start hidden; show them to click them (again after each
  // offer sheet, whose badge change rebinds the pack buttons).
  auto showAll = [&] {
    for (pb::VisualElement* button : std::initializer_list<pb::VisualElement*>{
             elements->StarterPackButton.get(), elements->FrioPackButton.get(),
             elements->TarenPackButton.get(), elements->NoAdsButton.get(), elements->TasksButton.get(),
             elements->BattlePassButton.get()})
      button->SetDisplay(pb::DisplayStyle::Flex);
    Frame();
  };
  showAll();
  // The play button's tap starts a level and leaves the menu: the play tab's own tests hold it.
  // The offer sheets, the reward track and the tasks view cover the tab: each sheet is closed
  // again, then the track, and the tasks button comes last.
  for (const char* name :
       {"settings-button", "starter-pack-button", "frio-pack-button", "taren-pack-button", "no-ads-button"}) {
    EXPECT_TRUE(driver->Click(name)) << name;
    // Hides every offer sheet instead of looking for the one that just opened, so the loop needs
    // no table from button to sheet. Taps that open none are unaffected.
    for (auto* offer :
         scene->FindObject("MainMenu")->GetComponentsInChildren<planetbot::OfferPopupController>(true))
      offer->Hide();
    // A sheet still sliding out could cover the next button.
    driver->FinishTransitions();
    showAll();
  }
  EXPECT_TRUE(driver->Click("battle-pass-button"));
  // The track has to be closed before the tasks button beneath it can be tapped.
  EXPECT_TRUE(ClickIn("battle-pass-view", "close-button"));
  EXPECT_TRUE(driver->Click("tasks-button"));
  // Seven taps and seven entries, so no button reports twice even though the pack buttons were
  // bound again in between.
  EXPECT_EQ(clicks->Clicks, (std::vector<std::string>{"settings", "starter", "frio", "taren", "no-ads",
                                                      "battle-pass", "tasks"}));

  driver->SetScreen(1080, 1920);
  // The area starts 60 pixels above the bottom edge and is 1780 high, which leaves 1920 - 60 -
  // 1780 = 80 at the top. The bottom padding must match exactly, while the top one only has to be
  // present.
  driver->SetSafeArea({0, 60, 1080, 1780});
  driver->Layout();
  Frame();
  EXPECT_FLOAT_EQ(driver->Style("play-view").PaddingBottom.Value, 60);
  EXPECT_GT(driver->Style("play-view").PaddingTop.Value, 0);
}

}  // namespace
}  // namespace menutest
