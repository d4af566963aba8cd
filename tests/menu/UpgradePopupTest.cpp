// The upgrade popup: its binding, the upgrade through the command receiver with its fill and
// power notification, the max-upgrade button after a first upgrade, paying missing tech parts
// with coins through the parts alert, and the cloud's answer replacing what it shows.

#include <gtest/gtest.h>

#include "GearFixture.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "menu/Alerts.h"
#include "menu/UpgradePopupAnimator.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedCloudServices.h"
#include "platform/services/ScriptedGamesService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "tests/menu/ScriptedCloudFixture.h"

namespace menutest {
namespace {

using planetbot::BatchCommandType;
using planetbot::InventoryItemDTO;
using planetbot::UpgradePopupController;

class UpgradePopupTest : public GearFixture {
 protected:
  /// The blaster at `level` (rank 1, maximum 5), the popup opened on it.
  void Open(int level, int64_t parts, int64_t coins = 0, int rank = 1) {
    // The profile is cached before the scene is built, and the popup is then reached as a player
    // would reach it, through the card's upgrade button. A failed assertion in here leaves this
    // helper but does not end the calling test.
    Gear({{"BLASTER", level, rank}}, parts, coins);
    BuildGear();
    alertParts = scene->FindObject("MainMenu")
                     ->Find("Overlay/AlertParts")
                     ->GetComponent<planetbot::AlertPartsController>();
    ASSERT_NE(alertParts, nullptr);
    OpenInventory();
    ASSERT_TRUE(ClickIn("BLASTER", "upgrade-button"));
    Seconds(0.1f);  // past the tap sound's cooldown
    ASSERT_FALSE(upgradePopup->Hidden());
    // Reading the sounds here drops those made by opening the popup, so a test's later list starts
    // with its own first tap.
    Sounds();
  }
  // Taken from the inventory's own calculation and not from the popup's labels, so it gives the
  // tests an independent number to hold the notification against.
  int Power() {
    int hp = 0, atk = 0, pwr = 0;
    inventory->CalculatePlayerStats(hp, atk, pwr);
    return pwr;
  }
  /// Frames until the fill has ended and the popup takes taps again; the seconds it took.
  float UntilFilled() {
    float t = 0;
    // The five-second cap keeps a fill that does not end from hanging the test. If no fill is
    // running the loop is skipped and the result is 0.
    while (!upgradePopup->InteractionsEnabled() && t < 5) {
      Frame();
      t += 1.0f / 60.0f;
    }
    return t;
  }
  // Gives -1 when no inline opacity was set. A check for "not 1" accepts that, while a check for 0
  // demands that the popup wrote the value itself.
  float Opacity(const char* name) {
    const pb::StyleValue* v = In("upgrade-popup", name).GetInlineStyle(pb::StyleProperty::Opacity);
    return v ? std::get<float>(*v) : -1;
  }
  float PaddingBottom() {
    const pb::StyleValue* v =
        In("upgrade-popup", "upgrade-popup-container").GetInlineStyle(pb::StyleProperty::PaddingBottom);
    return v ? std::get<pb::StyleLength>(*v).Value : -1;
  }
  bool Tap(const char* name) { return ClickIn("upgrade-popup", name); }

  planetbot::AlertPartsController* alertParts = nullptr;
};

// What one profile should make the popup show. SecondValue covers both the next level's number and
// the arrow leading to it, which go away together at the maximum level.
struct BindCase {
  const char* What;
  int Level;
  int64_t Parts;
  const char* ButtonClass;
  bool Enabled;
  bool SecondValue;
  bool StatSection;
  bool Warning;
  const char* Progress;
};

TEST_F(UpgradePopupTest, TheButtonShowsWhetherTheNextLevelIsAffordable) {
  // Level 3 costs 250 tech parts; rank 1 ends at level 5.
  const BindCase cases[] = {
      {"parts equal to the cost", 3, 250, UpgradePopupController::greenClass, true, true, true, false, "3/5"},
      {"parts one short", 3, 249, UpgradePopupController::grayClass, true, true, true, false, "3/5"},
      {"at the maximum level", 5, 100000, UpgradePopupController::disabledClass, false, false, false, true,
       "5/5"},
  };
  for (const BindCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Googletest has already run SetUp for the first case; later ones need a fresh scene. The
    // address test works because c is a reference into the array; a copy would not match the first
    // element.
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    Open(c.Level, c.Parts);
    // Exactly one of the three colour classes may be set, so a class left over from an earlier
    // binding fails here as well.
    for (const char* className : {UpgradePopupController::greenClass, UpgradePopupController::grayClass,
                                  UpgradePopupController::disabledClass})
      EXPECT_EQ(PopupHas("upgrade-button", className), std::string_view(className) == c.ButtonClass)
          << className;
    // A gray button stays enabled, because tapping it is what opens the offer to pay with coins.
    // At the maximum level there is nothing to buy and it is disabled.
    EXPECT_EQ(In("upgrade-popup", "upgrade-button").EnabledSelf(), c.Enabled);
    EXPECT_EQ(PopupDisplay("subtitle-stat-value-2") == pb::DisplayStyle::Flex, c.SecondValue);
    EXPECT_EQ(PopupDisplay("subtitle-stat-arrow") == pb::DisplayStyle::Flex, c.SecondValue);
    EXPECT_EQ(PopupDisplay("upgrade-stats") == pb::DisplayStyle::Flex, c.StatSection);
    EXPECT_EQ(PopupDisplay("warning") == pb::DisplayStyle::Flex, c.Warning);
    EXPECT_EQ(PopupText("progress-label"), c.Progress);
    EXPECT_EQ(PopupText("subtitle-rank-value"), "COMMON");
    if (c.StatSection) {
      EXPECT_EQ(PopupText("upgrade-cost-label"), "250");
      // The price turns red one part below the cost: 250 parts give "stat", 249 give "stat-red".
      // The label holds more than this tag, so it is searched and not compared whole.
      const std::string style = c.Parts < 250 ? "stat-red" : "stat";
      EXPECT_NE(PopupText("cost-label").find("<style=\"" + style + "\">250</style>"), std::string::npos)
          << PopupText("cost-label");
    }
  }
}

TEST_F(UpgradePopupTest, AnAffordableUpgradeGoesThroughTheReceiverThenTheMaxUpgradeButtonComesIn) {
  Open(3, 250 + 275 + 300);  // three levels' worth: 3 -> 4 -> 5, and 300 left over
  const int before = Power();
  ASSERT_TRUE(Tap("upgrade-button"));
  // The double negative asks for the alert to be hidden.
  EXPECT_FALSE(alertParts->Hidden() == false) << "no alert when the parts cover it";
  EXPECT_EQ(Queued(), std::vector<BatchCommandType>{BatchCommandType::UPGRADE});
  EXPECT_EQ(Record("BLASTER")->Level, 4) << "applied to the cached profile at once";
  EXPECT_EQ(CardText("BLASTER", "level-value"), "4/5") << "the card rebinds at once";
  EXPECT_EQ(PopupText("progress-label"), "3/5") << "the popup waits for its fill";
  // During the fill nothing takes a tap.
  EXPECT_FALSE(Tap("upgrade-button"));
  EXPECT_FALSE(Tap("close-button"));
  // Called directly, so no disabled button stands in the way and the popup itself has to ignore
  // the request during its fill. The count below shows that none of the three attempts queued a
  // second command.
  upgradePopup->OnOverlayClicked();
  EXPECT_FALSE(upgradePopup->Hidden());
  EXPECT_EQ(stack().Count(), 1);
  const float fill = UntilFilled();
  // The fill lasts a third of a second, 20 frames at 60 per second. UntilFilled counts whole
  // frames, and the tolerance of 0.04 allows for about two of them.
  EXPECT_NEAR(fill, 1.0f / 3.0f, 0.04f);
  EXPECT_EQ(PopupText("progress-label"), "4/5");
  // The upgrade reached the cached profile at the tap, so Power() already includes it here and the
  // difference is what this one level brought.
  EXPECT_EQ(PopupText("power-plus"), "+" + std::to_string(Power() - before));
  EXPECT_EQ(PaddingBottom(), 132) << "room for the max-upgrade button first";
  EXPECT_NE(Opacity("max-upgrade-button"), 1);
  // The padding opens first and the button fades in behind it: not fully visible 0.2 seconds after
  // the fill, fully visible by 0.3.
  Seconds(0.2f);
  EXPECT_NE(Opacity("max-upgrade-button"), 1);
  Seconds(0.1f);
  EXPECT_EQ(Opacity("max-upgrade-button"), 1);
  ASSERT_TRUE(Tap("max-upgrade-button"));
  EXPECT_EQ(Queued(),
            (std::vector<BatchCommandType>{BatchCommandType::UPGRADE, BatchCommandType::MAX_UPGRADE}));
  EXPECT_EQ(Record("BLASTER")->Level, 5);
  UntilFilled();
  EXPECT_EQ(PopupText("progress-label"), "5/5");
  EXPECT_TRUE(PopupHas("upgrade-button", UpgradePopupController::disabledClass));
  // No frame passes between the end of the fill and this check, so the button must go without a
  // fade.
  EXPECT_EQ(Opacity("max-upgrade-button"), 0) << "hidden at once at the maximum";
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Click", "Upgrade", "Click", "Upgrade"}));
}

TEST_F(UpgradePopupTest, TheMaxUpgradeButtonWaitsForAFirstUpgradeInEachOpening) {
  Open(1, 100000);
  EXPECT_FALSE(In("upgrade-popup", "max-upgrade-button").Panel() && upgradePopup->Hidden());
  // Calling the handler goes round the invisible button and tests the popup's own guard. There are
  // parts enough for an upgrade, so an empty queue can only come from that guard.
  upgradePopup->OnMaxUpgradeClick();
  EXPECT_TRUE(stack().Empty()) << "ignored while the button is not shown";
  ASSERT_TRUE(Tap("upgrade-button"));
  UntilFilled();
  Seconds(0.3f);
  EXPECT_EQ(Opacity("max-upgrade-button"), 1);
  ASSERT_TRUE(Tap("close-button"));
  Frame();
  ASSERT_TRUE(ClickIn("BLASTER", "upgrade-button"));
  // Waits as long as the button needed to appear after the upgrade, so a late appearance would be
  // caught. The checks for 0 also require that the new opening reset opacity and padding
  // explicitly.
  Seconds(0.3f);
  EXPECT_EQ(Opacity("max-upgrade-button"), 0) << "a new opening starts without it";
  EXPECT_EQ(PaddingBottom(), 0);
}

TEST_F(UpgradePopupTest, ShortPartsAreOfferedForCoinsAndPayingTurnsTheButtonGreenForTheFill) {
  Open(3, 100, 1000);  // 150 parts short: ceil(0.07 * 150) = 11 coins
  ASSERT_TRUE(PopupHas("upgrade-button", UpgradePopupController::grayClass));
  ASSERT_TRUE(Tap("upgrade-button"));
  // Tapping the gray button just opens the alert; the command is queued when the player accepts
  // the price there.
  EXPECT_TRUE(stack().Empty());
  ASSERT_FALSE(alertParts->Hidden());
  EXPECT_EQ(alertParts->CoinsCostLabel->GetText(), "11");
  EXPECT_EQ(alertParts->PartsBalanceLabel->GetText(), "100");
  EXPECT_EQ(alertParts->PartsCostLabel->GetText(), "250");
  Frame();
  ASSERT_TRUE(ClickIn("alert-parts", "upgrade-button"));
  EXPECT_EQ(Queued(), std::vector<BatchCommandType>{BatchCommandType::UPGRADE});
  EXPECT_TRUE(stack().Peek().back().Flag) << "paid with coins";
  // The button is green during the fill although the parts are already gone. Once the fill ends
  // the popup binds again, and with 0 parts left it turns gray.
  EXPECT_TRUE(PopupHas("upgrade-button", UpgradePopupController::greenClass));
  EXPECT_FALSE(PopupHas("upgrade-button", UpgradePopupController::grayClass));
  // The 100 parts in hand are spent first and 11 coins stand in for the missing 150, so both
  // balances drop in one upgrade.
  EXPECT_EQ(Parts(), 0);
  EXPECT_EQ(Coins(), 1000 - 11);
  UntilFilled();
  EXPECT_TRUE(PopupHas("upgrade-button", UpgradePopupController::grayClass)) << "no parts left";
  EXPECT_EQ(PopupText("progress-label"), "4/5");
}

TEST_F(UpgradePopupTest, ThePartsAlertsOpenShopHidesThePopupFirst) {
  // With no coins the 11 for the missing parts cannot be paid, so the alert offers the shop
  // instead.
  Open(3, 100, 0);
  ASSERT_TRUE(Tap("upgrade-button"));
  ASSERT_FALSE(alertParts->Hidden());
  Frame();
  ASSERT_TRUE(ClickIn("alert-parts", "open-shop-button"));
  // The popup must be gone right after the tap, before the frame in which the menu is found on the
  // shop tab.
  EXPECT_TRUE(upgradePopup->Hidden());
  Frame();
  EXPECT_EQ(menu->TabIndex(), 0);
  EXPECT_TRUE(stack().Empty());
}

// Parts, Coins and Level describe the profile that arrives while the alert is open. AlertAgain
// tells whether the alert is up after the tap, this time offering the shop.
struct StaleAlertCase {
  const char* What;
  int64_t Parts;
  int64_t Coins;
  int Level;
  bool AlertAgain;
};

TEST_F(UpgradePopupTest, PayingWithCoinsLooksAgainAtTheProfileTheAlertWasOpenedOn) {
  // Opened at level 3 with 100 parts and 1000 coins: the alert offers the upgrade for 11
  // coins. Then the cloud's answer changes the profile before the tap.
  const StaleAlertCase cases[] = {
      {"the coins no longer cover it", 100, 10, 3, true},
      {"the parts now cover it", 250, 1000, 3, false},
      {"the item is at its maximum", 100, 1000, 5, false},
  };
  for (const StaleAlertCase& c : cases) {
    SCOPED_TRACE(c.What);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    Open(3, 100, 1000);
    ASSERT_TRUE(Tap("upgrade-button"));
    ASSERT_FALSE(alertParts->Hidden());
    // Swaps the cached profile under the open alert. The offer of 11 coins is now out of date: 10
    // coins are too few, 250 parts need no coins, and a level 5 item has no next level. In none of
    // these may the tap send an upgrade.
    Gear({{"BLASTER", c.Level, 1}}, c.Parts, c.Coins);
    Frame();
    ASSERT_TRUE(ClickIn("alert-parts", "upgrade-button"));
    EXPECT_TRUE(stack().Empty()) << "nothing sent";
    EXPECT_EQ(Record("BLASTER")->Level, c.Level);
    EXPECT_TRUE(upgradePopup->InteractionsEnabled()) << "no fill";
    EXPECT_EQ(PopupText("progress-label"), std::to_string(c.Level) + "/5") << "rebound";
    EXPECT_EQ(alertParts->Hidden(), !c.AlertAgain);
    if (c.AlertAgain) {
      const pb::StyleValue* display = alertParts->OpenShopButton->GetInlineStyle(pb::StyleProperty::Display);
      ASSERT_NE(display, nullptr);
      EXPECT_EQ(std::get<int>(*display), static_cast<int>(pb::DisplayStyle::Flex))
          << "now it offers the shop";
    }
    // Two seconds is longer than a fill and the wait before the count, so a notification started
    // by mistake would have changed the text by now.
    Seconds(2);
    EXPECT_EQ(PopupText("power-plus"), "+0") << "no notification";
  }
}

TEST_F(UpgradePopupTest, TwoUpgradesWithinTheNotificationCountOnAndALaterOneStartsFromTheMeasuredPower) {
  Open(1, 100000);
  const int p1 = Power();
  ASSERT_TRUE(Tap("upgrade-button"));
  // Read during the fill, which works because the profile changes at the tap. It becomes the base
  // for the second upgrade's gain.
  const int p2 = Power();
  UntilFilled();
  EXPECT_EQ(PopupText("power-total"), std::to_string(p1));
  Seconds(0.2f);
  EXPECT_EQ(PopupText("power-total"), std::to_string(p1)) << "the count waits 0.25 s";
  // Half a second after the fill the count has left its 0.25 second wait and is under way, so the
  // second upgrade interrupts it.
  Seconds(0.3f);
  ASSERT_TRUE(Tap("upgrade-button"));
  const int p3 = Power();
  UntilFilled();
  // The plus shows the second upgrade's gain alone, p3 - p2, while the total goes on counting from
  // where it stood.
  EXPECT_EQ(PopupText("power-plus"), "+" + std::to_string(p3 - p2));
  const int standing = std::stoi(PopupText("power-total"));
  EXPECT_GT(standing, p1) << "counting on from where the first count stood";
  Frame();
  // Equality is allowed because one frame may be too short to move a whole number.
  EXPECT_GE(std::stoi(PopupText("power-total")), standing) << "no new delay";
  Seconds(0.8f);
  EXPECT_EQ(PopupText("power-total"), std::to_string(p3));

  // The notification has gone; the robot's power changes elsewhere (another item levelled).
  Seconds(1.5f);
  ASSERT_TRUE(Tap("close-button"));
  // The blaster keeps the level it had reached, 3, so the change in power comes from the armor and
  // not from an upgrade in the popup. A total that started from the remembered p3 would fail
  // below.
  Gear({{"BLASTER", 3, 1}, {"ARMOR", 4, 1}}, 100000);
  Frame();
  ASSERT_TRUE(ClickIn("BLASTER", "upgrade-button"));
  Frame();
  const int p4 = Power();
  ASSERT_TRUE(Tap("upgrade-button"));
  UntilFilled();
  EXPECT_EQ(PopupText("power-total"), std::to_string(p4)) << "the count starts from the power measured now";
  Seconds(1);
  EXPECT_EQ(PopupText("power-total"), std::to_string(Power()));
}

TEST_F(UpgradePopupTest, AnUpgradeTheCloudRefusesComesBackAsTheOldLevelOnCardAndPopup) {
  Open(3, 250);
  // Encoded before the tap, since the upgrade is applied to the cached profile at once. The text
  // is a snapshot that the upgrade cannot touch.
  auto before =
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData());
  ASSERT_TRUE(Tap("upgrade-button"));
  UntilFilled();
  ASSERT_EQ(PopupText("progress-label"), "4/5");
  ASSERT_EQ(CardText("BLASTER", "level-value"), "4/5");
  // The cloud's answer: its profile, without the upgrade.
  planetbot::PlayerStateManager::Instance().UpdateData(planetbot::ProfileJson::DecodeProfile(before));
  Frame();
  EXPECT_EQ(PopupText("progress-label"), "3/5");
  EXPECT_EQ(CardText("BLASTER", "level-value"), "3/5");
  // The snapshot also brings the 250 parts back, so the next level is affordable again.
  EXPECT_TRUE(PopupHas("upgrade-button", UpgradePopupController::greenClass));
}

// The same through the synchroniser and a scripted cloud that answers the upgrade's batch
// with its own profile, still at the old level.
using UpgradeSyncTest = ScriptedCloud<UpgradePopupTest>;

TEST_F(UpgradeSyncTest, AnUpgradeTheCloudRefusesRebindsCardAndPopupToTheCloudsLevel) {
  Open(3, 250);
  const auto server =
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData());
  engine->CreateGameObject("Batch")->AddComponent<planetbot::PlayerCommandBatch>();
  // The first call is answered with the unchanged profile, so the popup's upgrade is what the
  // second call has to carry.
  UntilCalls(1);
  cloud->Respond(server);
  Frame();
  ASSERT_TRUE(Tap("upgrade-button"));
  UntilFilled();
  ASSERT_EQ(PopupText("progress-label"), "4/5");
  UntilCalls(2);
  // Looks inside the request the cloud received, to show that the refused batch did hold the
  // upgrade.
  EXPECT_EQ(planetbot::ProfileJson::DecodeCommands(cloud->Calls().back().Arguments.at("commands")).at(0).Type,
            BatchCommandType::UPGRADE);
  cloud->Respond(server);  // refused: the profile comes back unchanged
  Frame();
  Frame();
  // The refused command is neither kept in the queue nor applied again on top of the answer: the
  // level is back at 3 and the parts are whole.
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(Record("BLASTER")->Level, 3);
  EXPECT_EQ(PopupText("progress-label"), "3/5");
  EXPECT_EQ(CardText("BLASTER", "level-value"), "3/5");
  EXPECT_EQ(Parts(), 250);
}

TEST_F(UpgradePopupTest, TheOverlayTapHidesThePopupAndItsSlideEndsHidden) {
  Open(3, 0);
  // The popup holds one showing of the overlay and must give it back when it hides, or the count
  // would stay above zero.
  EXPECT_EQ(overlay->ShowCount(), 1);
  upgradePopup->OnOverlayClicked();
  EXPECT_TRUE(upgradePopup->Hidden());
  EXPECT_EQ(overlay->ShowCount(), 0);
  // Hidden() turns true at the tap, but the element stays displayed while it slides out. Its
  // display becomes None once the transition has finished and a frame has run.
  driver->FinishTransitions();
  Frame();
  EXPECT_EQ(Display("upgrade-popup"), pb::DisplayStyle::None);
}

}  // namespace
}  // namespace menutest
