// The reveal of a tab the last level unlocked: which one, when it takes a tap, what it hands
// the menu, and that it keeps the menu in full-screen mode whatever order the menu's other
// components start in.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "MenuFixture.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MainMenuElements.h"
#include "menu/UnlockTabController.h"
#include "menu/UnlockTabElements.h"

namespace menutest {
namespace {

using planetbot::PlayerLoadout;
using planetbot::UnlockTabController;

class UnlockRevealTest : public MenuFixture {
 protected:
  /// The last level started with these tabs locked.
  static void LastLevelStarted(bool shopLocked, bool inventoryLocked) {
    PlayerLoadout::Instance().SetLoadout(4, 0, 0, 0, 400, 20, {}, false, false, shopLocked, inventoryLocked,
                                         0);
  }
  void Build(const std::function<void(pb::Json&)>& edit = {}) {
    BuildMenuFrom(edit);
    reveal = scene->FindObject("MainMenu")->Find("UnlockTab")->GetComponent<UnlockTabController>();
    ASSERT_NE(reveal, nullptr);
    reveal->OnUnlockTabClosed.AddListener([this](bool shop, pb::Vector2 at) {
      closedShop.push_back(shop);
      closedAt.push_back(at);
    });
  }
  bool TapReveal() { return ClickIn("unlock-tab", "unlock-tab-container"); }

  UnlockTabController* reveal = nullptr;
  std::vector<bool> closedShop;
  std::vector<pb::Vector2> closedAt;
};

TEST_F(UnlockRevealTest, TheTabTheLevelUnlockedIsRevealedTheShopFirst) {
  struct Case {
    const char* What;
    int Level;
    bool ShopLocked, InventoryLocked;
    int Revealed;  ///< -1 none, 0 shop, 2 inventory
  };
  // The scene's levels: the inventory opens at 5, the shop above 6.
  const Case cases[] = {
      {"both opened at once", 7, true, true, 0},
      {"the inventory opened", 5, true, true, 2},
      {"the shop opened, the inventory was open", 7, true, false, 0},
      {"both were open already", 7, false, false, -1},
      {"still locked", 4, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TearDown();
    SetUp();
    Profile(c.Level);
    LastLevelStarted(c.ShopLocked, c.InventoryLocked);
    Build();
    EXPECT_EQ(reveal->Hidden(), c.Revealed < 0);
    EXPECT_EQ(Display("unlock-tab"), c.Revealed < 0 ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
    EXPECT_EQ(menu->FullScreen(), c.Revealed >= 0);
    if (c.Revealed < 0) continue;
    auto* e = reveal->GetComponent<planetbot::UnlockTabElements>();
    EXPECT_EQ(e->Title->GetText(), c.Revealed == 0 ? "Shop<br>Unlocked" : "Inventory<br>Unlocked");
    EXPECT_EQ(e->Icon->HasClass(UnlockTabController::shopIconClassName), c.Revealed == 0);
    EXPECT_EQ(Display("resource-bar"), pb::DisplayStyle::None);
    EXPECT_EQ(Display("tab-bar"), pb::DisplayStyle::None);
    Frame();
    EXPECT_FLOAT_EQ(e->Icon->TargetStyle().Scale.x, 1) << "grows in a frame after it shows";
  }
}

TEST_F(UnlockRevealTest, TapsWaitForTheRevealThenCloseItAndFlyTheIcon) {
  Profile(7);
  LastLevelStarted(true, true);
  Build();
  driver->SetScreen(1080, 1920);
  driver->Layout();
  Seconds(0.8f);
  ASSERT_TRUE(TapReveal());
  EXPECT_FALSE(reveal->Hidden()) << "a tap in the first 0.9 s does nothing";
  EXPECT_TRUE(closedShop.empty());

  Seconds(0.15f);
  auto* e = reveal->GetComponent<planetbot::UnlockTabElements>();
  const pb::Vector2 iconCentre = e->Icon->WorldBound().Center();
  ASSERT_TRUE(TapReveal());
  EXPECT_TRUE(reveal->Hidden());
  EXPECT_EQ(Display("unlock-tab"), pb::DisplayStyle::None);
  ASSERT_EQ(closedShop, std::vector<bool>{true});
  EXPECT_EQ(closedAt[0], iconCentre);
  EXPECT_FALSE(menu->FullScreen());
  EXPECT_EQ(menu->TabIndex(), 1) << "back on the tab the menu opened on";
  EXPECT_EQ(Display("tab-bar"), pb::DisplayStyle::Flex);
  EXPECT_EQ(e->Icon->TargetStyle().Scale.x, 0) << "reset for the next reveal";

  // The scene hands the close to the menu, which flies the shop icon to its tab.
  auto* animator = menu->GetComponent<planetbot::MainMenuAnimator>();
  EXPECT_TRUE(animator->TabAnimating());
  Frame();
  EXPECT_EQ(Display("unlock-shop"), pb::DisplayStyle::Flex);
  EXPECT_FLOAT_EQ(driver->Style("unlock-shop").Top.Value, iconCentre.y);
  EXPECT_FALSE(TapReveal()) << "not shown again in this visit";
  EXPECT_EQ(closedShop.size(), 1u);
}

TEST_F(UnlockRevealTest, WithoutAProfileNothingIsRevealed) {
  if (planetbot::PlayerStateManager::Instance().Initialized())
    GTEST_SKIP() << "needs a process in which no profile was cached yet (ctest runs each test alone)";
  LastLevelStarted(true, true);
  Build();
  EXPECT_TRUE(reveal->Hidden());
  EXPECT_FALSE(menu->FullScreen());
}

// Components start in content order; whichever of the menu's parts starts after the reveal
// must not take the menu out of the full-screen mode the reveal put it in.
TEST_F(UnlockRevealTest, FullScreenModeHoldsWhateverOrderTheMenuStartsIn) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "order " << seed);
    TearDown();
    SetUp();
    Profile(7);
    LastLevelStarted(true, true);
    pb::Time::SetTimeScale(0);  // as a level left from its pause view leaves it
    Build([seed](pb::Json& menuObject) {
      std::mt19937 random(seed);
      auto& children = menuObject.at("children");
      std::shuffle(children.begin(), children.end(), random);
      // The document builds its tree when it wakes; the others come after it in any order.
      auto& components = menuObject.at("components");
      std::shuffle(components.begin() + 1, components.end(), random);
    });
    Seconds(0.5f);
    EXPECT_TRUE(menu->FullScreen());
    EXPECT_EQ(menu->TabIndex(), -1);
    for (const char* hidden :
         {"shop-view", "play-view", "inventory-view", "tab-bar", "tab-bar-badges", "resource-bar"})
      EXPECT_EQ(Display(hidden), pb::DisplayStyle::None) << hidden;
    EXPECT_EQ(Display("unlock-tab"), pb::DisplayStyle::Flex);
    // The reveal's wait runs on the game clock, which the menu started again.
    Seconds(0.5f);
    EXPECT_TRUE(TapReveal());
    EXPECT_TRUE(reveal->Hidden());
    EXPECT_EQ(menu->TabIndex(), 1);
  }
}

}  // namespace
}  // namespace menutest
