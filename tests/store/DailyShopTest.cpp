// The daily shop: its deal cards and badges, the ad items, the re-roll with its countdown and
// animated rebind, and what the screen refuses to act on.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedCloudServices.h"
#include "platform/services/ScriptedGamesService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "tests/menu/ScriptedCloudFixture.h"

namespace storetest {
namespace {

using planetbot::BatchCommandType;
using planetbot::ShopViewElements;
using T = BatchCommandType;
using Types = std::vector<BatchCommandType>;

class DailyShopTest : public ShopFixture {
 protected:
  /// The rotation answer of the cloud: the counter one up and new deals.
  static void AnswerRotation(int rotation) {
    // Rotation is captured by value. The first new deal, ARMOR with 4, is the one the animated
    // test later reads as "4X Armor MATERIAL".
    Answer([rotation](PlayerDataDTO& p) {
      p.DailyShop->Rotation = rotation;
      p.DailyShop->Items = {
          std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"ARMOR", 4, 0, false}),
          std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"JETPACK", 8, 96, false}),
          std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"BLASTER", 12, 144, false})};
    });
  }
};

TEST_F(DailyShopTest, DealCardsShowFreePricedAndClaimedDeals) {
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->Items[2]->Claimed = true; });
  BuildShop();
  EXPECT_EQ(Text("btn-materials-0", "text"), "3X Helmet MATERIAL");
  EXPECT_EQ(Text("btn-materials-0", "amount"), "FREE");
  EXPECT_EQ(In("btn-materials-0", "price").Q("icon")->Resolved().Display, pb::DisplayStyle::None)
      << "no coin icon";
  // Badges count from 1 and buttons from 0, so this badge belongs to btn-materials-0.
  EXPECT_EQ(Shown("badge-free-material-1"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Shown("badge-material-1"), pb::DisplayStyle::None);

  EXPECT_EQ(Text("btn-materials-1", "amount"), "120");
  EXPECT_EQ(In("btn-materials-1", "price").Q("icon")->GetInlineStyle(pb::StyleProperty::Display), nullptr)
      << "the sheet decides the coin icon of a priced deal";
  EXPECT_EQ(Shown("badge-free-material-2"), pb::DisplayStyle::None);

  EXPECT_EQ(Text("btn-materials-2", "amount"), "CLAIMED");
  EXPECT_TRUE(Has("btn-materials-2", "price", ShopViewElements::priceClaimedClass));
  EXPECT_FALSE(driver->Get("btn-materials-2").EnabledSelf());
  EXPECT_TRUE(driver->Get("btn-materials-1").EnabledSelf());
}

TEST_F(DailyShopTest, ACardCarriesTheRarityOfThePlayersItem) {
  Install(8);
  BuildShop();
  // Indexed by rank. Ranks 0 and 1 share the common look, rank 7 is the last with a class, and
  // rank 8 lies outside the table of looks and must get none.
  const char* expected[] = {"shop-item--common",       "shop-item--common", "shop-item--great",
                            "shop-item--rare",         "shop-item--epic",   "shop-item--legendary",
                            "shop-item--experimental", "shop-item--mythic", nullptr};
  for (int rank = 0; rank <= 8; ++rank) {
    // The shop was built once and rebinds with each new profile, so a class left over from the
    // previous rank would show up in the count below.
    Install(8, 1000, [rank](PlayerDataDTO& p) {
      for (auto& item : p.Inventory)
        if (item->Type == "BOOTS") item->Rank = rank;
    });
    int classes = 0;
    for (const char* c : {"shop-item--common", "shop-item--great", "shop-item--rare", "shop-item--epic",
                          "shop-item--legendary", "shop-item--experimental", "shop-item--mythic"}) {
      const bool has = Has("btn-materials-1", "item", c);
      classes += has;
      if (expected[rank]) {
        EXPECT_EQ(has, std::string(c) == expected[rank]) << "rank " << rank << ": " << c;
      }
    }
    EXPECT_EQ(classes, expected[rank] ? 1 : 0) << "rank " << rank;
  }
}

// Rank 2 takes 15 materials: the badge marks a priced deal of 10 that would get there where the
// materials held would not.
TEST_F(DailyShopTest, TheRankUpBadgeMarksADealThatCompletesARankUp) {
  // The cases below rest on this cost. If it changes, the test stops here and not with a puzzling
  // badge failure.
  ASSERT_EQ(planetbot::InventoryItem::GetRankUpCost(2), 15);
  // With 10 in the deal: 4 held make 14 and fall short of 15, 8 held make 18 and earn the badge,
  // 15 held are enough without the deal. At rank 7 not even 80 held bring up the badge.
  struct {
    int64_t Held;
    int Rank;
    pb::DisplayStyle Badge;
  } cases[] = {{4, 2, pb::DisplayStyle::None},
               {8, 2, pb::DisplayStyle::Flex},
               {15, 2, pb::DisplayStyle::None},
               {80, 7, pb::DisplayStyle::None}};
  Install(8);
  BuildShop();
  for (const auto& c : cases) {
    Install(8, 1000, [&](PlayerDataDTO& p) {
      p.DailyShop->Items[1]->Quantity = 10;
      *p.Materials->CountOf("BOOTS") = c.Held;
      for (auto& item : p.Inventory)
        if (item->Type == "BOOTS") item->Rank = c.Rank;
    });
    EXPECT_EQ(Shown("badge-material-2"), c.Badge) << c.Held << " held at rank " << c.Rank;
  }
}

TEST_F(DailyShopTest, AFreeDealIsClaimedAtOnceAndAnnounced) {
  Install(8);
  BuildShop();
  std::vector<std::string> announced;
  int claimed = 0;
  shop->OnMaterialPurchased.AddListener(
      [&](std::string type, int quantity) { announced.push_back(type + " " + std::to_string(quantity)); });
  shop->OnClaimFromDailyShop.AddListener([&] { ++claimed; });
  // Drops the events sent while the shop was built, so the list checked below holds only what the
  // tap caused.
  analytics->Clear();
  ASSERT_TRUE(Tap("btn-materials-0"));
  EXPECT_EQ(Queued(), Types{T::CLAIM_DAILY});
  EXPECT_TRUE(Deal(0).Claimed);
  EXPECT_EQ(Text("btn-materials-0", "amount"), "CLAIMED") << "rebound inside the tap";
  EXPECT_EQ(announced, std::vector<std::string>{"HELMET 3"});
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(Events(), std::vector<std::string>{"claimMaterials"});
  // Tap returns false here because the button is disabled. Where a test asserts true and then
  // finds nothing queued, the button took the tap and the shop itself ignored it.
  EXPECT_FALSE(Tap("btn-materials-0")) << "a claimed card takes no tap";
  EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(DailyShopTest, APricedDealGoesToTheConfirmationPopup) {
  Install(8);
  BuildShop();
  ASSERT_TRUE(Tap("btn-materials-1"));
  // The tap alone queues nothing: a priced deal costs coins only after the popup is confirmed.
  EXPECT_TRUE(stack().Empty());
  EXPECT_FALSE(popup->Hidden());
  ASSERT_TRUE(popup->DailyShopItem().has_value());
  EXPECT_EQ(popup->DailyShopItem()->Type, "BOOTS");
}

TEST_F(DailyShopTest, TheReRollPriceGrowsWithTheCounter) {
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->Rotation = 0; });
  BuildShop();
  // The price starts at 50 and rises by 25 per rotation: 50 + 3 * 25 gives the 125 below, and one
  // rotation gives the 75 of the next test.
  EXPECT_EQ(Text("refresh-cost"), "50");
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->Rotation = 3; });
  EXPECT_EQ(Text("refresh-cost"), "125");
}

TEST_F(DailyShopTest, AReRollShortOfCoinsShowsTheAlertEvenWhilePending) {
  Install(8, 60, [](PlayerDataDTO& p) { p.DailyShop->Rotation = 1; });
  BuildShop();
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(alertCoins->CoinsBalanceLabel->GetText(), "60");
  EXPECT_EQ(alertCoins->CoinsCostLabel->GetText(), "75");
  alertCoins->Hide();
  Frame();

  // 100 coins pay for one re-roll at 75 and leave 25. The second tap then meets both reasons for a
  // refusal, too few coins and a pending command, and the alert shows which is tested first.
  Install(8, 100, [](PlayerDataDTO& p) { p.DailyShop->Rotation = 1; });
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_EQ(Coins(), 25);
  ASSERT_GE(shop->CurrentRefreshCommand(), 0);
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_EQ(alertCoins->CoinsBalanceLabel->GetText(), "25") << "the alert comes before the pending check";
  EXPECT_EQ(Queued(), Types{T::ROTATE_DAILY_SHOP});
}

// While a re-roll is pending the deals and ad items on screen are about to go: their taps do
// nothing (without a sound), a second re-roll is refused, and the packs still sell.
TEST_F(DailyShopTest, APendingReRollHoldsTheDailyShopButNotThePacks) {
  Install(8);
  BuildShop();
  int rotated = 0;
  shop->OnRotateDailyShop.AddListener([&] { ++rotated; });
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_EQ(rotated, 1);
  EXPECT_EQ(Coins(), 950);
  EXPECT_TRUE(animator->RefreshLoading);
  EXPECT_TRUE(animator->RefreshAnimating());
  Seconds(0.5f);  // past the tap sound's cooldown
  // Called for its effect: it takes out the sounds made so far, so that the next reading holds
  // only those of the held taps.
  Sounds();
  // These buttons stay enabled, so the taps arrive. It is the shop that drops them while the
  // re-roll is pending.
  ASSERT_TRUE(Tap("btn-materials-0"));
  ASSERT_TRUE(Tap("btn-materials-1"));
  ASSERT_TRUE(Tap("btn-ad-coins"));
  EXPECT_TRUE(Sounds().empty());
  Seconds(0.5f);  // past the tap sound's cooldown
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_EQ(Sounds().size(), 1u) << "the re-roll tap still sounds";
  EXPECT_EQ(Queued(), Types{T::ROTATE_DAILY_SHOP});
  EXPECT_TRUE(popup->Hidden());
  // The packs do not depend on the rotation, so the hold must not reach them.
  ASSERT_TRUE(Tap("btn-parts-0"));
  EXPECT_FALSE(popup->Hidden()) << "a pack is no daily deal";
}

TEST_F(DailyShopTest, OnlyTheReRollsOwnCommandConfirmsIt) {
  Install(8);
  BuildShop();
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  const int id = shop->CurrentRefreshCommand();
  // The id of some other command. Were it accepted, the loading state would end before the cloud
  // had answered the re-roll.
  shop->OnCommandRemoved(id + 1);
  EXPECT_EQ(shop->CurrentRefreshCommand(), id);
  EXPECT_TRUE(animator->RefreshLoading);
  // Raised through the static event and not by a direct call, which also proves that the shop is
  // subscribed to it.
  planetbot::PlayerCommandStack::OnCommandRemoved.Raise(id);
  EXPECT_EQ(shop->CurrentRefreshCommand(), -1);
  EXPECT_FALSE(animator->RefreshLoading);
  EXPECT_TRUE(animator->RefreshAnimating()) << "the bar's sequence runs on";
  // Two things block a new re-roll: the pending command, already gone here, and the running
  // sequence. Dropping the second check would let this tap spend coins.
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_EQ(shop->CurrentRefreshCommand(), -1) << "no new re-roll until the sequence ends";
  Seconds(3);
  EXPECT_FALSE(animator->RefreshAnimating());
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_GE(shop->CurrentRefreshCommand(), 0);
}

// The answer one rotation on slides the new deals in behind a fade; taps meanwhile would act on
// deals not yet shown and are ignored. Any other rotation rebinds at once.
TEST_F(DailyShopTest, TheNextRotationRebindsAnimatedAndHoldsTapsMeanwhile) {
  Install(8);
  BuildShop();
  // The shop is bound to rotation 0, so 1 is exactly one step on and takes the animated path.
  AnswerRotation(1);
  EXPECT_TRUE(shop->DailyShopBindingPrevented());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Click"}) << "the re-roll's sound";
  EXPECT_EQ(Text("btn-materials-0", "text"), "3X Helmet MATERIAL") << "the old deals fade out first";
  EXPECT_TRUE(HasClass("daily-shop-animation-container", ShopViewElements::step1Class));
  // The cards still show the old deals while the profile already holds the new ones, so a claim by
  // position would take a deal that is not on screen.
  ASSERT_TRUE(Tap("btn-materials-0"));
  ASSERT_TRUE(Tap("btn-ad-coins"));
  Frame();
  EXPECT_TRUE(stack().Empty()) << "no claim of a deal the player has not seen";
  // Time for the fade-out to end. Only then are the new deals bound and the container moved to its
  // second step.
  Seconds(0.3f);
  Frame();
  EXPECT_FALSE(shop->DailyShopBindingPrevented());
  EXPECT_TRUE(HasClass("daily-shop-animation-container", ShopViewElements::step2Class));
  EXPECT_EQ(Text("btn-materials-0", "text"), "4X Armor MATERIAL");
  EXPECT_EQ(shop->BoundDailyShopRotation(), 1);
  Seconds(0.3f);

  // From 1 to 3 is two steps, and from 3 back to 0 is a step down. Neither is the answer to one
  // re-roll, so both skip the animation.
  AnswerRotation(3);
  EXPECT_FALSE(shop->DailyShopBindingPrevented()) << "a jump of two rebinds at once";
  EXPECT_EQ(shop->BoundDailyShopRotation(), 3);
  AnswerRotation(0);
  EXPECT_FALSE(shop->DailyShopBindingPrevented());
  EXPECT_EQ(shop->BoundDailyShopRotation(), 0);
}

TEST_F(DailyShopTest, TheCountdownReportsOncePerSecondAndAtZeroAsksForTheNewPeriod) {
  // Half of a 24-hour period, hence a progress of 0.5. Six hours left give 1 - 6/24 = 0.75 further
  // down.
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->SecondsToRotate = 12 * 3600; });
  BuildShop();
  auto* helper = scene->FindObject("MainMenu")->Find("ShopView")->GetComponent<planetbot::DailyShopHelper>();
  EXPECT_NEAR(helper->Progress(), 0.5f, 1e-3);
  int reports = 0;
  helper->OnRemainingTimeChanged.AddListener([&] { ++reports; });
  // The extra second makes up for the frame that follows: a little less than 6h 0m 1s is left, and
  // the label drops the fraction. In the same way 60 seconds read as "59S" below.
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->SecondsToRotate = 6 * 3600 + 1; });
  Frame();
  EXPECT_NEAR(helper->Progress(), 0.75f, 1e-3);
  EXPECT_EQ(Text("refresh-date"), "06H 00M 00S");
  // Cleared because the new profile has already caused reports of its own.
  reports = 0;
  for (int i = 0; i < 60; ++i) Frame();
  // Two reports are allowed, since the frames may begin at any point within a second.
  EXPECT_LE(reports, 2) << "one report per whole second";

  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->SecondsToRotate = 60; });
  Frame();
  EXPECT_EQ(Text("refresh-date"), "59S");
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->SecondsToRotate = 0; });
  Frame();
  EXPECT_EQ(Text("refresh-date"), "NOW");
  EXPECT_EQ(Shown("cost-section"), pb::DisplayStyle::None);
  EXPECT_TRUE(shop->DailyShopExpired());
  // The button still takes the tap when the period is over, but no command is queued and the
  // balance stays at 1000.
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_TRUE(stack().Empty()) << "no coins for a period that is over";
  EXPECT_EQ(Coins(), 1000);
}

// ---- ad items ----

TEST_F(DailyShopTest, AnAdItemIsTakenForTheAdFreeFlagATokenOrAnAd) {
  // The item is worth 150 coins, so 1150 means granted. The ad-free flag comes first and leaves
  // both tokens, then a token is spent, and only then is an ad requested. With no ad to show the
  // item is granted all the same; an ad closed without reward leaves the coins at 1000.
  struct {
    const char* Name;
    bool SkipAllAds;
    int64_t Tokens;
    bool Available, Rewarded;
    int64_t CoinsAfter, TokensAfter;
    bool Requested;
  } cases[] = {{"ad-free", true, 2, true, true, 1150, 2, false},
               {"a token", false, 2, true, true, 1150, 1, false},
               {"a rewarded ad", false, 0, true, true, 1150, 0, true},
               {"no ad to show", false, 0, false, true, 1150, 0, true},
               {"closed without reward", false, 0, true, false, 1000, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Install(8, 1000, [&](PlayerDataDTO& p) {
      p.SkipAllAds = c.SkipAllAds;
      p.Balance->SkipAds = c.Tokens;
    });
    // Built on the first pass only, after a profile is in place. Later cases rebind the same shop.
    if (!shop) BuildShop();
    Ads().RewardedAvailable = c.Available;
    Ads().RewardOnClose = c.Rewarded;
    // Empties the queue of the previous case's claim.
    stack().Remove(stack().Count());
    analytics->Clear();
    int told = 0;
    const int listener = shop->OnClaimFromAdShop.AddListener([&] { ++told; });
    ASSERT_TRUE(Tap("btn-ad-coins"));
    // The ad's answer arrives in a later frame and not inside the tap.
    Frame();
    Frame();
    EXPECT_EQ(Coins(), c.CoinsAfter);
    EXPECT_EQ(SkipAds(), c.TokensAfter);
    EXPECT_EQ(told, c.CoinsAfter > 1000 ? 1 : 0);
    const auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewardedVideoRequested"), c.Requested ? 1 : 0);
    for (const auto& e : analytics->Events())
      if (e.Name == "rewardedVideoRequested") {
        // Guards the read of the first parameter in the next statement.
        ASSERT_FALSE(e.Parameters.empty());
        EXPECT_EQ(e.Parameters[0].Value, pb::AnalyticsValue(std::string("DailyShop"))) << "source 3";
      }
    EXPECT_FALSE(shop->AdPending());
    // The listener writes to a counter local to this pass, so it must be gone before the counter
    // is.
    shop->OnClaimFromAdShop.RemoveListener(listener);
  }
}

// A second tap while the ad plays would claim the item twice; an ad whose answer comes after the
// item was claimed elsewhere grants nothing.
TEST_F(DailyShopTest, OneAdAtATimeAndTheItemIsCheckedBeforeItIsGranted) {
  Install(8);
  BuildShop();
  ASSERT_TRUE(Tap("btn-ad-coins"));
  EXPECT_TRUE(shop->AdPending());
  // Both taps fall while the first ad is pending: one on the same item, one on another. Neither
  // may start a claim, so a single CLAIM_AD and a single 150 coins remain.
  ASSERT_TRUE(Tap("btn-ad-coins"));
  ASSERT_TRUE(Tap("btn-ad-parts"));
  Frame();
  Frame();
  EXPECT_EQ(Queued(), Types{T::CLAIM_AD});
  EXPECT_EQ(Coins(), 1150);
  EXPECT_FALSE(shop->AdPending());

  ASSERT_TRUE(Tap("btn-ad-parts"));
  // The profile changes between the tap and the ad's answer. The claimed flag is therefore looked
  // up again when the answer arrives and not remembered from the tap.
  Answer([](PlayerDataDTO& p) { p.DailyShop->Parts->Claimed = true; });  // claimed meanwhile
  Frame();
  Frame();
  EXPECT_EQ(Queued(), Types{T::CLAIM_AD}) << "nothing granted twice";
  EXPECT_EQ(Parts(), 0);
}

TEST_F(DailyShopTest, AnAdAnswerAfterTheShopIsGoneDoesNothing) {
  Install(8);
  BuildShop();
  // Half a second of play keeps the ad running past the destruction of the view below.
  Ads().PlaySeconds = 0.5f;
  ASSERT_TRUE(Tap("btn-ad-materials"));
  ASSERT_TRUE(shop->AdPending());
  scene->FindObject("MainMenu")->Find("ShopView")->Destroy();
  Frame();
  ASSERT_TRUE(planetbot::AdPresenter::Instance().RewardedVideoPlaying()) << "the ad plays on";
  // Longer than the ad, so its answer arrives now. The shop no longer exists, and from here the
  // test reads only the stack and the presenter.
  Seconds(1);
  EXPECT_TRUE(stack().Empty());
  EXPECT_FALSE(planetbot::AdPresenter::Instance().RewardedVideoPlaying());
}

TEST_F(DailyShopTest, TheAdMaterialIsAnnouncedAndTheBadgesFollowTheClaims) {
  Install(8);
  BuildShop();
  EXPECT_EQ(Text("btn-ad-materials", "text"), "5X Armor MATERIAL");
  EXPECT_EQ(Text("btn-ad-coins", "text"), "150");
  std::vector<std::string> announced;
  shop->OnMaterialPurchased.AddListener(
      [&](std::string type, int quantity) { announced.push_back(type + " " + std::to_string(quantity)); });
  // With no ad available the item is granted inside the tap, so the checks below need no frame in
  // between.
  Ads().RewardedAvailable = false;
  ASSERT_TRUE(Tap("btn-ad-materials"));
  EXPECT_EQ(announced, std::vector<std::string>{"ARMOR 5"});
  EXPECT_EQ(Text("btn-ad-materials", "amount"), "CLAIMED");
  // Each ad item has a badge of its own: claiming the material hides one and leaves the coin badge
  // alone.
  EXPECT_EQ(Shown("badge-ad-materials"), pb::DisplayStyle::None);
  EXPECT_EQ(Shown("badge-ad-coins"), pb::DisplayStyle::Flex);
  EXPECT_FALSE(driver->Get("btn-ad-materials").EnabledSelf());
}

// ---- the cloud's answer wins ----

using DailyShopSyncTest = menutest::ScriptedCloud<DailyShopTest>;

TEST_F(DailyShopSyncTest, ARefusedClaimAndReRollComeBackUnclaimedWithTheOldCoins) {
  Install(8);
  BuildShop();
  // Taken before a tap changes anything. Sent back later, it acts as a refusal: the same deals,
  // the same rotation and 1000 coins.
  const auto server =
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData());
  engine->CreateGameObject("Batch")->AddComponent<planetbot::PlayerCommandBatch>();
  // The batch makes a first call of its own. It is answered before the tap, so that the second
  // call is the one carrying the claim.
  UntilCalls(1);
  cloud->Respond(server);
  Frame();
  ASSERT_TRUE(Tap("btn-materials-0"));
  ASSERT_EQ(Text("btn-materials-0", "amount"), "CLAIMED");
  UntilCalls(2);
  cloud->Respond(server);  // refused: the profile comes back as it was
  Frame();
  Frame();
  EXPECT_TRUE(stack().Empty());
  EXPECT_FALSE(Deal(0).Claimed);
  EXPECT_EQ(Text("btn-materials-0", "amount"), "FREE");
  EXPECT_EQ(Shown("badge-free-material-1"), pb::DisplayStyle::Flex);

  // The game deducts the 50 coins at once. The answer, which still says 1000, then replaces the
  // balance.
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_EQ(Coins(), 950);
  UntilCalls(3);
  cloud->Respond(server);
  Frame();
  Frame();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(shop->CurrentRefreshCommand(), -1) << "the answer confirms the command, refused or not";
  // The rotation in the answer is the one already bound, so there is nothing new to slide in and
  // the daily shop is free for taps again.
  EXPECT_FALSE(shop->DailyShopBindingPrevented()) << "the same rotation rebinds at once";
  EXPECT_EQ(Text("btn-materials-0", "text"), "3X Helmet MATERIAL");
}

// A failed batch keeps the re-roll pending, arrows spinning and daily taps held, until a later
// batch succeeds and confirms it.
TEST_F(DailyShopSyncTest, AReRollStaysPendingWhileBatchesFail) {
  Install(8);
  BuildShop();
  const auto server =
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData());
  auto* batch = engine->CreateGameObject("Batch")->AddComponent<planetbot::PlayerCommandBatch>();
  UntilCalls(1);
  cloud->Respond(server);
  Frame();
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  UntilCalls(2);
  cloud->Fail("offline");
  // Gives the failure time to reach the shop, where it must not be taken for a confirmation.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(batch->Failed());
  EXPECT_GE(shop->CurrentRefreshCommand(), 0);
  EXPECT_TRUE(animator->RefreshLoading);
  // The tap arrives, yet the queue still holds only the re-roll, which the failed batch has left
  // on the stack.
  ASSERT_TRUE(Tap("btn-materials-0"));
  EXPECT_EQ(Queued(), Types{T::ROTATE_DAILY_SHOP}) << "the deals stay held";
  batch->Retry();
  UntilCalls(3);
  // Builds the reply to one accepted re-roll from a copy of the snapshot: the counter goes from 0
  // to 1 and 1000 coins become 950. Being one rotation on, it takes the animated path checked at
  // the end.
  cloud->Respond([&] {
    auto answer = nlohmann::json(server);
    answer["DailyShop"]["Rotation"] = 1;
    answer["Balance"]["Coins"] = 950;
    return answer;
  }());
  Frame();
  Frame();
  EXPECT_EQ(shop->CurrentRefreshCommand(), -1);
  EXPECT_FALSE(animator->RefreshLoading);
  EXPECT_TRUE(shop->DailyShopBindingPrevented()) << "rotation 1 slides in";
}

// At the end of the period the button asks the synchroniser for the new period's profile
// at once, instead of charging for a re-roll.
TEST_F(DailyShopSyncTest, AtTheEndOfThePeriodTheButtonFetchesTheNewPeriod) {
  Install(8, 1000, [](PlayerDataDTO& p) { p.DailyShop->SecondsToRotate = 0; });
  BuildShop();
  // The snapshot keeps zero seconds to the rotation, so the button still reads "NOW" after the
  // first answer.
  const auto server =
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData());
  engine->CreateGameObject("Batch")->AddComponent<planetbot::PlayerCommandBatch>();
  UntilCalls(1);
  cloud->Respond(server);
  Frame();
  ASSERT_EQ(Text("refresh-date"), "NOW");
  ASSERT_TRUE(Tap("btn-daily-shop-refresh"));
  EXPECT_TRUE(stack().Empty());
  Frame();
  Frame();
  // The first call is the batch's own start, the second comes from the tap. Its command list is
  // empty: it asks for the profile and charges nothing.
  ASSERT_EQ(cloud->Calls().size(), 2u) << "an empty batch at once, for the new period";
  EXPECT_TRUE(cloud->Calls().back().Arguments.at("commands").empty());
  EXPECT_EQ(Coins(), 1000);
}

}  // namespace
}  // namespace storetest
