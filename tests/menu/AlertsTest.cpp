// The menu's alerts beside the notice alert: their figures and buttons at the boundaries, a
// second request while shown, and the ways they close.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menu/Alerts.h"
#include "rules/catalogue/InventoryConfig.h"

namespace menutest {
namespace {

using namespace planetbot;

// Finds five alert controllers in the built scene once per test. The tests call Show and Hide on
// them directly, or click and tap as a player would.
class AlertsTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Profile(8);
    BuildMenu();
    pb::GameObject* layer = scene->FindObject("MainMenu")->Find("Overlay");
    coins = layer->Find("AlertCoins")->GetComponent<AlertCoinsController>();
    parts = layer->Find("AlertParts")->GetComponent<AlertPartsController>();
    materials = layer->Find("AlertMaterials")->GetComponent<AlertMaterialsController>();
    materialsInfo = layer->Find("AlertMaterialsInfo")->GetComponent<AlertMaterialsInfoController>();
    unlockTier = layer->Find("AlertUnlockTier")->GetComponent<AlertUnlockTierController>();
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use these
    // pointers without checking them again.
    ASSERT_TRUE(coins && parts && materials && materialsInfo && unlockTier);
  }
  static pb::DisplayStyle DisplayOf(const pb::VisualElement& e) { return e.Resolved().Display; }

  AlertCoinsController* coins = nullptr;
  AlertPartsController* parts = nullptr;
  AlertMaterialsController* materials = nullptr;
  AlertMaterialsInfoController* materialsInfo = nullptr;
  AlertUnlockTierController* unlockTier = nullptr;
};

TEST_F(AlertsTest, CoinsThatCoverTheCostExactlyOfferToPay) {
  struct Case {
    int64_t Coins;
    bool CanPay;
  };
  // The cost is 100 coins: 99 is one short and leads to the shop, while 100 pays exactly.
  for (const Case& c : {Case{99, false}, Case{100, true}, Case{101, true}}) {
    SCOPED_TRACE(c.Coins);
    parts->Show(40, 1500, c.Coins, 100);
    EXPECT_EQ(parts->PartsBalanceLabel->GetText(), "40");
    EXPECT_EQ(parts->PartsCostLabel->GetText(), "1,500");
    EXPECT_EQ(parts->CoinsCostLabel->GetText(), "100");
    const auto pay = c.CanPay ? pb::DisplayStyle::Flex : pb::DisplayStyle::None;
    const auto shop = c.CanPay ? pb::DisplayStyle::None : pb::DisplayStyle::Flex;
    EXPECT_EQ(DisplayOf(*parts->UpgradeButton), pay);
    EXPECT_EQ(DisplayOf(*parts->UpgradeText), pay);
    EXPECT_EQ(DisplayOf(*parts->OpenShopButton), shop);
    EXPECT_EQ(DisplayOf(*parts->OpenShopText), shop);
    // The next pass calls Show again, so the alert is closed first. A Show on an alert that is
    // still up can keep the old figures, as the next test expects of the coins alert.
    parts->Hide();

    unlockTier->Show(c.Coins, 100);
    EXPECT_EQ(unlockTier->UnlockCostLabel->GetText(), "100");
    EXPECT_EQ(DisplayOf(*unlockTier->UnlockButton), pay);
    EXPECT_EQ(DisplayOf(*unlockTier->OpenShopButton), shop);
    EXPECT_EQ(unlockTier->DescriptionLabel->GetText(),
              std::string(c.CanPay ? "Use" : "You need") +
                  " 100 coins to unlock your next rewards on the Vantorel\u2019s Path.");
    unlockTier->Hide();
  }
}

TEST_F(AlertsTest, FiguresAreGroupedAndASecondRequestKeepsTheFirst) {
  coins->Show(12345, 1000000);
  Frame();
  EXPECT_EQ(coins->CoinsBalanceLabel->GetText(), "12,345");
  EXPECT_EQ(coins->CoinsCostLabel->GetText(), "1,000,000");
  EXPECT_EQ(DisplayOf(*coins->Container), pb::DisplayStyle::Flex);
  EXPECT_TRUE(overlay->AlertVisible());
  // This request comes while the alert is up, so the balance must stay 12,345 and not turn to 1.
  coins->Show(1, 2);
  EXPECT_EQ(coins->CoinsBalanceLabel->GetText(), "12,345");

  auto item = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig")->Items.at(0);
  materials->Show(*item, 5, 8);
  EXPECT_EQ(materials->MaterialsBalanceLabel->GetText(), "5");
  EXPECT_EQ(materials->MaterialsCostLabel->GetText(), "8");
  EXPECT_EQ(DisplayOf(*materials->Thumbnail), pb::DisplayStyle::Flex);
  ASSERT_NE(materials->Thumbnail->GetInlineStyle(pb::StyleProperty::BackgroundImage), nullptr);
  // Shown without first hiding the coins and materials alerts, so an alert that is already up must
  // not block it.
  materialsInfo->Show();
  EXPECT_FALSE(materialsInfo->Hidden());
}

TEST_F(AlertsTest, TheCloseButtonSoundsAndTheLayersTapIsSilent) {
  coins->Show(1, 2);
  Frame();
  // Reading the sounds also empties the list, so the check after the click sees only what the
  // click played.
  Sounds();
  ASSERT_TRUE(ClickIn("alert-coins", "close-button"));
  // Hidden() turns true with the click itself, while the container's display is checked only after
  // time for the fade.
  EXPECT_TRUE(coins->Hidden());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});
  Seconds(0.5f);
  EXPECT_EQ(DisplayOf(*coins->Container), pb::DisplayStyle::None) << "gone once faded out";

  // One tap on the layer closes every alert that is shown.
  materialsInfo->Show();
  unlockTier->Show(5, 10);
  Frame();
  // The pointer positions belong to this screen size: 540 is the middle of the width. A tap needs
  // both the press and the release.
  driver->SetScreen(1080, 1920);
  driver->PointerDown({540, 1850});
  driver->PointerUp({540, 1850});
  EXPECT_TRUE(materialsInfo->Hidden());
  EXPECT_TRUE(unlockTier->Hidden());
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(AlertsTest, AnActionClosesTheAlertBeforeItsListenersRun) {
  // Starts false, so the test also fails if the listener is never called.
  bool hiddenWhenHeard = false;
  parts->OnUpgradeClick.AddListener([&] {
    hiddenWhenHeard = parts->Hidden();
    alert->ShowLocked("another alert");
  });
  // 100 coins cover the cost of 35, so the upgrade button is the one on display and can be
  // clicked.
  parts->Show(0, 500, 100, 35);
  Frame();
  Sounds();
  ASSERT_TRUE(ClickIn("alert-parts", "upgrade-button"));
  EXPECT_TRUE(hiddenWhenHeard);
  EXPECT_FALSE(alert->Hidden());
  EXPECT_TRUE(overlay->AlertVisible()) << "the alert the listener opened keeps the layer";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"});

  // The scene sends every open-shop action to the shop tab.
  alert->Hide();
  Seconds(0.5f);
  coins->Show(0, 10);
  Frame();
  ASSERT_TRUE(ClickIn("alert-coins", "open-shop-button"));
  EXPECT_TRUE(coins->Hidden());
  EXPECT_EQ(menu->TabIndex(), 0);
  // A single entry means the shop tab was selected once in the whole test.
  EXPECT_EQ(selected, std::vector<int>{0});
}

}  // namespace
}  // namespace menutest
