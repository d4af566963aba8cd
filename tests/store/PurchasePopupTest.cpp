// The coin-purchase popup: a pack bought again and again, a deal that ends claimed, the fill
// that holds the buttons, and a deal that changed under the open popup.

#include <gtest/gtest.h>

#include "ShopFixture.h"

namespace storetest {
namespace {

using planetbot::BatchCommandType;
using planetbot::VirtualPurchasePopupController;
using T = BatchCommandType;
using Types = std::vector<BatchCommandType>;

// The helpers look elements up afresh on each call and keep no references, so a check sees the
// popup as it is bound at that moment.
class PurchasePopupTest : public ShopFixture {
 protected:
  // Looks the label up inside a scope, because the name "title" occurs under both "header" and
  // "description". Neither the lookup nor the cast is checked: scope and name must exist in the
  // popup, and the name must belong to a Label.
  std::string PopupText(const char* scope, const char* name) {
    return static_cast<pb::Label&>(*driver->Get("virtual-purchase-popup").Q(scope)->Q(name)).GetText();
  }
  bool PurchaseHas(const char* className) { return driver->Get("purchase-button").HasClass(className); }
  // Stops after 60 frames even when the fill has not ended, so a fill that hangs shows up as a
  // failed expectation and not as an endless test. One more frame follows in either case, which
  // gives whatever waits for the full fill a chance to run before the test looks.
  void UntilFilled() {
    for (int i = 0; i < 60 && !popupAnimator->IsFilled(); ++i) Frame();
    Frame();
  }
};

TEST_F(PurchasePopupTest, APackIsBoughtForExactlyItsCostAndCanBeBoughtAgain) {
  // 100 coins pay for the pack of 50 exactly twice, so the second purchase tests the boundary and
  // the third tap finds a balance of 0.
  Install(8, 100);
  BuildShop();
  ASSERT_TRUE(Tap("btn-parts-0"));
  ASSERT_FALSE(popup->Hidden());
  EXPECT_EQ(PopupText("header", "title"), "BUY TECH PARTS");
  EXPECT_EQ(PopupText("description", "title"), "500 TECH PARTS");
  EXPECT_EQ(Text("purchase-button", "cost-label"), "50");
  EXPECT_TRUE(PurchaseHas(VirtualPurchasePopupController::yellowClass));
  EXPECT_TRUE(
      In("virtual-purchase-popup", "pattern").HasClass(VirtualPurchasePopupController::patternPartsClass));
  // Drops the events recorded while the shop and the popup opened, so that the list compared below
  // holds the claim alone.
  analytics->Clear();

  ASSERT_TRUE(Tap("purchase-button"));
  EXPECT_EQ(Queued(), Types{T::CLAIM});
  EXPECT_EQ(stack().Peek()[0].Id, "parts_small");
  EXPECT_FALSE(stack().Peek()[0].Flag) << "bought with coins, not for an ad";
  // No frame runs between the tap and this check: the balance moves at once, 100 - 50 = 50 coins
  // and 0 + 500 parts, while the command is still waiting in the stack.
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Parts(), 500);
  EXPECT_EQ(Events(), std::vector<std::string>{"claimParts"});
  // The fill holds every button and the overlay; the claim shows once it is full.
  EXPECT_FALSE(popup->InteractionsEnabled());
  // A held button does not take the click, which Tap reports as false. The overlay handler is
  // called directly and gives no result, so there the popup still being open is the evidence.
  EXPECT_FALSE(Tap("purchase-button"));
  EXPECT_FALSE(ClickIn("virtual-purchase-popup", "close-button"));
  popup->OnOverlayClicked();
  EXPECT_FALSE(popup->Hidden());
  EXPECT_FALSE(popupAnimator->NotificationRunning());
  UntilFilled();
  EXPECT_TRUE(popup->InteractionsEnabled());
  EXPECT_TRUE(popupAnimator->NotificationRunning());
  EXPECT_EQ(Coins(), 50);

  ASSERT_TRUE(Tap("purchase-button")) << "coins equal to the cost buy it";
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Parts(), 1000);
  UntilFilled();
  EXPECT_TRUE(PurchaseHas(VirtualPurchasePopupController::grayClass)) << "the new balance colours the button";
  EXPECT_EQ(Shown("purchase-button"), pb::DisplayStyle::Flex);
  // Gray is a colour and not a lock: the button stays displayed and takes the tap, but answers
  // with the alert. The two commands counted next are the two purchases from above.
  ASSERT_TRUE(Tap("purchase-button"));
  EXPECT_EQ(Queued().size(), 2u) << "short of coins: the alert, nothing sent";
  EXPECT_EQ(alertCoins->CoinsCostLabel->GetText(), "50");
  EXPECT_FALSE(popup->Hidden());
}

TEST_F(PurchasePopupTest, DuringTheFillTheOverlayAndCloseDoNothing) {
  Install(8);
  BuildShop();
  ASSERT_TRUE(Tap("btn-parts-1"));
  ASSERT_TRUE(Tap("purchase-button"));
  popup->OnOverlayClicked();
  EXPECT_FALSE(ClickIn("virtual-purchase-popup", "close-button"));
  EXPECT_FALSE(popup->Hidden());
  UntilFilled();
  // The same call that did nothing during the fill now hides the popup, which shows that the
  // refusal came from the fill and not from a handler that does nothing.
  popup->OnOverlayClicked();
  EXPECT_TRUE(popup->Hidden());
}

// A deal ends in the claimed view; its materials are announced when the sheet has slid out,
// not at the close tap, and a popup closed unclaimed announces nothing.
TEST_F(PurchasePopupTest, AClaimedDealIsAnnouncedWhenTheSheetHasSlidOut) {
  Install(8);
  BuildShop();
  std::vector<std::string> announced;
  // Registered before the first opening, so an announcement made by the unclaimed close would be
  // caught too. The listener refers to a local of this test, so the event must not be raised after
  // the test body ends.
  popup->OnMaterialPurchased.AddListener(
      [&](std::string type, int quantity) { announced.push_back(type + " " + std::to_string(quantity)); });
  ASSERT_TRUE(Tap("btn-materials-2"));
  EXPECT_EQ(PopupText("header", "title"), "BUY MATERIALS");
  EXPECT_EQ(PopupText("description", "title"), "20X Gloves MATERIAL");
  EXPECT_TRUE(In("virtual-purchase-popup", "pattern")
                  .HasClass(VirtualPurchasePopupController::patternMaterialsClass));
  popup->OnCloseClick();
  // The announcement waits for the end of the slide. Finishing the transitions and then running a
  // frame gives the popup its chance to announce, so the empty list below means that there was
  // nothing to tell.
  driver->FinishTransitions();
  Frame();
  EXPECT_TRUE(announced.empty());

  ASSERT_TRUE(Tap("btn-materials-2"));
  analytics->Clear();
  int told = 0;
  popup->OnClaimFromDailyShop.AddListener([&] { ++told; });
  ASSERT_TRUE(Tap("purchase-button"));
  EXPECT_EQ(Queued(), Types{T::CLAIM_DAILY});
  // The GLOVES deal costs 240: 1000 - 240 = 760.
  EXPECT_EQ(Coins(), 760);
  EXPECT_EQ(Events(), std::vector<std::string>{"claimMaterials"});
  // The daily shop is told at the tap itself, before the fill and the slide, whereas the
  // announcement of the materials comes last.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Shown("claimed-button"), pb::DisplayStyle::None) << "the claimed view follows the fill";
  UntilFilled();
  EXPECT_TRUE(popup->Claimed());
  EXPECT_EQ(Shown("claimed-button"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Shown("purchase-button"), pb::DisplayStyle::None);
  ASSERT_TRUE(Tap("claimed-button"));
  EXPECT_TRUE(announced.empty());
  driver->FinishTransitions();
  Frame();
  // The event carries the type key GLOVES, not the display name "Gloves" that the description
  // shows.
  EXPECT_EQ(announced, std::vector<std::string>{"GLOVES 20"});
  EXPECT_EQ(Shown("virtual-purchase-popup"), pb::DisplayStyle::None);
}

TEST_F(PurchasePopupTest, ASecondClaimRestartsTheNotification) {
  Install(8);
  BuildShop();
  ASSERT_TRUE(Tap("btn-parts-0"));
  ASSERT_TRUE(Tap("purchase-button"));
  UntilFilled();
  Seconds(1.5f);
  ASSERT_TRUE(popupAnimator->NotificationRunning());
  ASSERT_TRUE(Tap("purchase-button"));
  UntilFilled();
  // By now at least 3 s have passed since the first notification began, more than one lasts, so it
  // can still be running only because the second claim started it anew.
  Seconds(1.5f);
  EXPECT_TRUE(popupAnimator->NotificationRunning()) << "2 s from the second claim";
  EXPECT_FLOAT_EQ(driver->Get("notify-purchase-success").TargetStyle().Translate.Y.Value, -200);
  Seconds(1);
  EXPECT_FALSE(popupAnimator->NotificationRunning());
  // The offset is -200 while the notification shows and returns to 0 when it ends.
  EXPECT_FLOAT_EQ(driver->Get("notify-purchase-success").TargetStyle().Translate.Y.Value, 0);
}

TEST_F(PurchasePopupTest, TheIconTakesTheRarityOfThePlayersItem) {
  // A null class means that the icon must carry no rarity class, as for ranks 0 and 1; the lowest
  // rank with a class of its own is 2.
  struct {
    int Rank;
    const char* Class;
  } cases[] = {{0, nullptr},
               {1, nullptr},
               {2, "popup-purchase-icon--great"},
               {5, "popup-purchase-icon--legendary"},
               {7, "popup-purchase-icon--mythic"}};
  Install(8);
  BuildShop();
  for (const auto& c : cases) {
    Install(8, 1000, [&](PlayerDataDTO& p) {
      for (auto& item : p.Inventory)
        if (item->Type == "BOOTS") item->Rank = c.Rank;
    });
    // Deal 1 is the BOOTS deal, so the rank just given to the BOOTS item is the one the icon has
    // to follow.
    popup->OnDailyShopItemSelected(Deal(1), 1);
    // The popup is reused from case to case. Counting the classes of ranks 2 to 7 catches one left
    // behind: after rank 2, rank 5 must give a count of 1 and not 2.
    int classes = 0;
    for (int rank = 2; rank <= 7; ++rank)
      classes += driver->Get("virtual-purchase-popup")
                     .Q("icon")
                     ->HasClass(VirtualPurchasePopupController::IconRarityClass(rank));
    EXPECT_EQ(classes, c.Class ? 1 : 0) << c.Rank;
    if (c.Class) {
      EXPECT_TRUE(driver->Get("virtual-purchase-popup").Q("icon")->HasClass(c.Class)) << c.Rank;
    }
    popup->Hide();
  }
}

// The popup opened on a deal that a re-roll answer then replaced: confirming would claim the new
// deal of that type (or none) at the old price. It sends nothing and shows the deal now there.
TEST_F(PurchasePopupTest, ADealReplacedUnderTheOpenPopupIsNotBoughtUnseen) {
  Install(8);
  BuildShop();
  ASSERT_TRUE(Tap("btn-materials-1"));
  ASSERT_EQ(PopupText("description", "title"), "10X Boots MATERIAL");
  Answer([](PlayerDataDTO& p) {
    p.DailyShop->Rotation = 1;
    *p.DailyShop->Items[1] = {"BOOTS", 6, 300, false};
  });
  Seconds(1);
  EXPECT_EQ(PopupText("description", "title"), "6X Boots MATERIAL") << "an idle popup follows the profile";
  EXPECT_EQ(Text("purchase-button", "cost-label"), "300");

  // The same while a binding of the popup is skipped: the check before sending catches it.
  popup->OnDailyShopItemSelected(DailyMaterialItemDTO{"BOOTS", 10, 120, false}, 1);
  // The popup now holds 10 Boots for 120 while the profile has 6 for 300 in the same place. The
  // tap is taken, but it rebinds the popup instead of buying, so the coins stay at 1000 and a
  // second tap is needed to accept the new price.
  ASSERT_TRUE(Tap("purchase-button"));
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(PopupText("description", "title"), "6X Boots MATERIAL");
  EXPECT_FALSE(popup->Claimed());
  ASSERT_TRUE(Tap("purchase-button"));
  EXPECT_EQ(Queued(), Types{T::CLAIM_DAILY}) << "the deal on screen is bought";
  // The price charged is the one now on screen: 1000 - 300 = 700.
  EXPECT_EQ(Coins(), 700);

  // A deal claimed elsewhere meanwhile is not claimed again.
  popup->Hide();
  // The purchase above started a fill. It is run out here, since the next tap would otherwise be
  // refused for that reason and prove nothing.
  UntilFilled();
  popup->OnDailyShopItemSelected(Deal(2), 2);
  Answer([](PlayerDataDTO& p) { p.DailyShop->Items[2]->Claimed = true; });
  // Hands the popup a stale copy, still unclaimed, of a deal that the profile already marks as
  // claimed. The one command counted below is the earlier BOOTS claim.
  popup->OnDailyShopItemSelected(DailyMaterialItemDTO{"GLOVES", 20, 240, false}, 2);
  ASSERT_TRUE(Tap("purchase-button"));
  EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(PurchasePopupTest, TheCoinsAlertsOpenShopClosesThePopup) {
  Install(8, 10);
  BuildShop();
  ASSERT_TRUE(Tap("btn-parts-2"));
  ASSERT_TRUE(Tap("purchase-button"));
  ASSERT_EQ(alertCoins->CoinsBalanceLabel->GetText(), "10");
  // Raises the alert's event directly instead of tapping its button, so this tests what the popup
  // and the menu do in response.
  alertCoins->OnOpenShopClick.Invoke();
  EXPECT_TRUE(popup->Hidden());
  EXPECT_EQ(menu->TabIndex(), 0);
}

}  // namespace
}  // namespace storetest
