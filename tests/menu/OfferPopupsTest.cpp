// The five offer sheets as the menu scene builds them: one opening per show, badges cleared
// for good, the starter pack's countdown, the action that buys through the store and the
// cloud, and the material announced only after the close that follows a purchase.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/purchases/InAppPurchaseFlow.h"
#include "menu/BattlePassViewController.h"
#include "menu/OfferPopupAnimator.h"
#include "menu/OfferPopupController.h"
#include "menu/PlayViewController.h"
#include "menu/StarterPackHelper.h"
#include "platform/core/WallClock.h"
#include "platform/services/Analytics.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedInAppStore.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "rules/products/PaidProductRules.h"
#include "store/ShopViewController.h"

namespace menutest {
namespace {

using planetbot::OfferPopupController;
using planetbot::PlayerDataDTO;
using planetbot::PlayerStateManager;
using planetbot::PurchaseFlowResult;
using planetbot::StarterPackPopupController;

/// One of the five sheets: its object, its elements' names and what opening it does.
struct Popup {
  // Looked up as "Overlay/" plus this name below the menu's root.
  const char* Object;  ///< under the menu's overlay
  // The UI element that holds the sheet. Button and label names repeat from sheet to sheet, so
  // they are searched for inside it.
  const char* Container;
  const char* Event;     ///< recorded at each opening
  const char* BadgeKey;  ///< the preference that keeps its badge off, or null
  const char* Material;  ///< announced after a purchase, or null
};

// The order matters: tests pick a sheet by its index, such as Popups[1] for Frio, and the wiring
// test maps each opener to an index here. Add new rows at the end.
const Popup Popups[] = {
    {"StarterPackPopup", "starter-pack-popup", "openStarterPack", nullptr, "BLASTER"},
    {"FrioPackPopup", "frio-pack-popup", "openFrioPack", "FrioPackOpened", "JETPACK"},
    {"TarenPackPopup", "taren-pack-popup", "openTarenPack", "TarenPackOpened", "HELMET"},
    {"NoAdsPopup", "no-ads-popup", "openNoAds", "NoAdsOpened", nullptr},
    {"BattlePassPopup", "battle-pass-popup", "openBattlePass", nullptr, nullptr},
};

/// The menu over a profile that offers all five, with a store and a cloud the test answers and
/// the purchase flow the splash scene would have left running.
class OfferPopupsTest : public MenuFixture {
 protected:
  // The base comes first because it creates the engine. The services are then in place before
  // Build runs the menu's first frame.
  void SetUp() override {
    MenuFixture::SetUp();
    pb::WallClock::Set(clock);
    analytics = std::make_shared<pb::RecordingAnalyticsService>();
    analytics->SetInitialized(true);
    pb::Analytics::Set(analytics);
    store = std::make_shared<pb::ScriptedInAppStore>();
    // Only the starter pack gets a store price, which its price label is later expected to show
    // word for word.
    store->ProductList = {{"starter_pack", "1,99 €"}};
    pb::InAppStore::Set(store);
    cloud = std::make_shared<pb::ScriptedCloudFunctionService>();
    pb::CloudFunctions::Set(cloud);
    auto authentication = std::make_shared<pb::ScriptedPlayerAuthentication>();
    authentication->SignInAnonymouslyAsync();
    pb::PlayerAuthentication::Set(authentication);
    // The command stack is a singleton that outlives each test, so whatever an earlier purchase
    // left on it is removed here.
    planetbot::PlayerCommandStack::Instance().Remove(planetbot::PlayerCommandStack::Instance().Count());
  }
  // The engine goes first, so components destroyed with it still find the scripted services. Only
  // then are the services taken away.
  void TearDown() override {
    MenuFixture::TearDown();
    pb::WallClock::Set(nullptr);
    pb::Analytics::Set(nullptr);
    pb::InAppStore::Set(nullptr);
    pb::CloudFunctions::Set(nullptr);
    pb::PlayerAuthentication::Set(nullptr);
  }

  /// A profile offering every offer: the starter pack with 2 h 5 min 9 s left.
  static std::shared_ptr<PlayerDataDTO> Offering(const std::function<void(PlayerDataDTO&)>& change = {}) {
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = 12;
    data->StarterPack->Available = true;
    // 7509 seconds in all. The countdown tests subtract from this figure.
    data->StarterPack->SecondsToExpire = 2 * 3600 + 5 * 60 + 9;
    data->FrioPackAvailable = true;
    data->TarenPackAvailable = true;
    data->SkipAllAds = false;
    data->BattlePass->Premium = false;
    // Runs last, so a test can override any of the values above.
    if (change) change(*data);
    return data;
  }
  // The default argument is evaluated at every call, so each Build gets a newly decoded profile.
  // The profile must be installed before the menu is built, as the first frame runs inside
  // BuildMenu.
  void Build(std::shared_ptr<PlayerDataDTO> data = Offering()) {
    PlayerStateManager::Instance().UpdateData(data);
    BuildMenu([this](pb::GameObject& root) {
      // The flow lives beside the synchroniser, from the splash scene on.
      flow = engine->CreateGameObject("Purchases")->AddComponent<planetbot::InAppPurchaseFlow>();
      helper = root.GetComponent<planetbot::StarterPackHelper>();
      ASSERT_TRUE(flow && helper);
    });
    // Drops the events recorded while the menu was being built, so that Events() can be compared
    // exactly with what a test did.
    analytics->Clear();
  }
  // Looks the sheet up by its path and returns the shared base type, so one loop can drive all
  // five. A missing object's controller throws with its name instead of handing back null.
  OfferPopupController& Controller(const Popup& p) {
    auto* c = scene->FindObject("MainMenu")
                  ->Find(std::string("Overlay/") + p.Object)
                  ->GetComponent<OfferPopupController>();
    if (!c) throw std::runtime_error(std::string("no controller on ") + p.Object);
    return *c;
  }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (auto& e : analytics->Events()) names.push_back(e.Name);
    return names;
  }
  // Returns whether the click was taken. A disabled button yields false, which the tests use as
  // proof that nothing can be bought.
  bool TapAction(const Popup& p) { return ClickIn(p.Container, "purchase-button"); }
  // Reads the style class only. Whether the button really refuses a tap is what TapAction shows,
  // so tests check both.
  bool ActionDisabledLook(const Popup& p) {
    return In(p.Container, "purchase-button").HasClass(OfferPopupController::actionDisabledClass);
  }
  /// The cloud's verdict on the receipt it was sent, with `profile`.
  void Answer(bool accepted, const PlayerDataDTO& profile) {
    // Exactly one receipt must be waiting. A test that calls this before the store has completed a
    // purchase stops here.
    ASSERT_EQ(cloud->PendingCount(), 1);
    EXPECT_EQ(cloud->Calls().back().Function, "ValidatePurchase");
    cloud->Respond({{"accepted", accepted},
                    {"profile", planetbot::ProfileJson::EncodeProfile(profile)},
                    {"reason", accepted ? "" : "the signature does not match"}});
    // Two frames are run so that what the reply sets off has happened before the caller checks it.
    Frame();
    Frame();
  }
  static const PlayerDataDTO& Cached() { return *PlayerStateManager::Instance().PlayerData(); }
  /// A copy of the cached profile that shares none of its records.
  static PlayerDataDTO CachedCopy() {
    // The profile holds records such as Balance and Materials through pointers, so a plain copy
    // would share them and change along with a later grant. Encoding and decoding builds new ones.
    return *planetbot::ProfileJson::DecodeProfile(planetbot::ProfileJson::EncodeProfile(Cached()));
  }

  std::shared_ptr<pb::ManualWallClock> clock = std::make_shared<pb::ManualWallClock>();
  std::shared_ptr<pb::RecordingAnalyticsService> analytics;
  std::shared_ptr<pb::ScriptedInAppStore> store;
  std::shared_ptr<pb::ScriptedCloudFunctionService> cloud;
  // Owned by the engine's objects, like the helper below, so both pointers dangle once the engine
  // is reset and are set again by the next Build.
  planetbot::InAppPurchaseFlow* flow = nullptr;
  planetbot::StarterPackHelper* helper = nullptr;
};

// ---- opening and closing ----

TEST_F(OfferPopupsTest, EachPopupOpensOnceAndClosesOnce) {
  Build();
  for (const Popup& p : Popups) {
    SCOPED_TRACE(p.Object);
    OfferPopupController& popup = Controller(p);
    auto* animator = scene->FindObject("MainMenu")
                         ->Find(std::string("Overlay/") + p.Object)
                         ->GetComponent<planetbot::OfferPopupAnimator>();
    EXPECT_EQ(Display(p.Container), pb::DisplayStyle::None);
    popup.Show();
    popup.Show();
    // The overlay counts open requests, so a second Show that was not ignored would give 2 here
    // and leave one behind after Hide.
    EXPECT_EQ(overlay->ShowCount(), 1) << "one overlay request for two shows";
    EXPECT_EQ(Events(), std::vector<std::string>{p.Event}) << "one analytics event for two shows";
    EXPECT_EQ(Display(p.Container), pb::DisplayStyle::Flex);
    EXPECT_TRUE(animator->AnimateView);
    popup.Hide();
    popup.Hide();
    EXPECT_EQ(overlay->ShowCount(), 0);
    EXPECT_FALSE(animator->AnimateView);
    EXPECT_EQ(Display(p.Container), pb::DisplayStyle::Flex) << "shown until the slide-out ends";
    // The sheet leaves the layout only when its slide-out has ended. The transition is finished by
    // hand and the frame after it applies the result.
    driver->FinishTransitions();
    Frame();
    EXPECT_EQ(Display(p.Container), pb::DisplayStyle::None);
    // Each pass expects exactly one event, so the previous sheet's event must be gone.
    analytics->Clear();
  }
}

TEST_F(OfferPopupsTest, TheCloseButtonAndAnOverlayTapCloseOnlyAShownPopup) {
  Build();
  const Popup& frio = Popups[1];
  OfferPopupController& popup = Controller(frio);
  popup.OnOverlayClicked();
  EXPECT_EQ(overlay->ShowCount(), 0) << "a hidden popup withdraws nothing";
  popup.Show();
  // Two sheets now share the overlay, so the count tells whether closing one withdraws only its
  // own request.
  Controller(Popups[0]).Show();
  ASSERT_EQ(overlay->ShowCount(), 2);
  ASSERT_TRUE(ClickIn(frio.Container, "close-button"));
  EXPECT_TRUE(popup.Hidden());
  EXPECT_EQ(overlay->ShowCount(), 1) << "the other popup's request stays";
  popup.Show();
  // Raised on the overlay itself, so one tap reaches both shown sheets and the count falls from 2
  // to 0.
  overlay->OnOverlayClicked.Invoke();
  EXPECT_TRUE(popup.Hidden());
  EXPECT_TRUE(Controller(Popups[0]).Hidden());
  EXPECT_EQ(overlay->ShowCount(), 0);
}

// The Frio, Taren and no-ads popups turn their badge off for good; the starter and pass
// popups touch none.
TEST_F(OfferPopupsTest, OpeningClearsThatOffersBadgeForGood) {
  Build();
  for (const Popup& p : Popups) {
    SCOPED_TRACE(p.Object);
    // The badges are read before each opening and compared after it: only the flag whose key
    // belongs to this sheet may turn off. A sheet without a key must leave all three as they were.
    const bool frio = helper->DisplayFrioBadge(), taren = helper->DisplayTarenBadge(),
               noAds = helper->DisplayNoAdsBadge();
    Controller(p).Show();
    Controller(p).Hide();
    const std::string key = p.BadgeKey ? p.BadgeKey : "";
    EXPECT_EQ(helper->DisplayFrioBadge(), frio && key != "FrioPackOpened");
    EXPECT_EQ(helper->DisplayTarenBadge(), taren && key != "TarenPackOpened");
    EXPECT_EQ(helper->DisplayNoAdsBadge(), noAds && key != "NoAdsOpened");
    if (p.BadgeKey) {
      EXPECT_EQ(pb::Preferences::GetInt(p.BadgeKey, 0), 1);
    }
  }
  // The next menu reads them back off.
  engine.reset();
  // Only the engine is replaced. A full TearDown and SetUp would delete the preferences, which are
  // what must carry the cleared badges into the next menu. Build installs a profile with every
  // offer still open, so the badges are not off for lack of an offer.
  engine = std::make_unique<pb::Engine>();
  scene = engine->Scenes().CreateScene("Again");
  engine->Scenes().SetActiveScene(scene);
  Build();
  EXPECT_FALSE(helper->DisplayFrioBadge());
  EXPECT_FALSE(helper->DisplayTarenBadge());
  EXPECT_FALSE(helper->DisplayNoAdsBadge());
}

// ---- the starter pack's countdown ----

TEST_F(OfferPopupsTest, TheExpiryHasFourForms) {
  // Only leading zero units are dropped: 0 h 5 min 0 s keeps its "00S". Hours are not split into
  // days, so 130 stays 130, and the last-chance text needs all three at zero.
  struct Case {
    int Hours, Minutes, Seconds;
    const char* Text;
  } cases[] = {
      {2, 5, 9, "EXPIRES 02H 05M 09S"}, {0, 5, 9, "EXPIRES 05M 09S"}, {0, 0, 9, "EXPIRES 09S"},
      {0, 0, 0, "LAST CHANCE!"},        {0, 5, 0, "EXPIRES 05M 00S"}, {130, 0, 0, "EXPIRES 130H 00M 00S"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StarterPackPopupController::FormatExpiration(c.Hours, c.Minutes, c.Seconds), c.Text)
        << c.Hours << " " << c.Minutes << " " << c.Seconds;
}

TEST_F(OfferPopupsTest, TheStarterExpiryFollowsTheHelperOnlyWhileShown) {
  Build();
  auto& label = static_cast<pb::Label&>(In("starter-pack-popup", "expires-label"));
  OfferPopupController& popup = Controller(Popups[0]);
  popup.Show();
  EXPECT_EQ(label.GetText(), "EXPIRES 02H 05M 09S");
  // 7509 - 7201 leaves 308 seconds, which is 5 minutes and 8 seconds.
  clock->Advance(pb::Seconds(2 * 3600 + 1));
  Frame();
  EXPECT_EQ(label.GetText(), "EXPIRES 05M 08S");
  popup.Hide();
  // 308 - 300 leaves 8 seconds, but the hidden label keeps its old text.
  clock->Advance(pb::Seconds(5 * 60));
  Frame();
  EXPECT_EQ(label.GetText(), "EXPIRES 05M 08S") << "not updated while hidden";
  // No frame is run between this and the check, so the opening itself must write the label.
  popup.Show();
  EXPECT_EQ(label.GetText(), "EXPIRES 08S") << "every opening rebinds it";
}

TEST_F(OfferPopupsTest, NoTimeLeftReadsLastChance) {
  // The helper's figures stay 0 when the profile's pack has no time left.
  Build(Offering([](PlayerDataDTO& p) { p.StarterPack->SecondsToExpire = 0; }));
  // The pack is still marked as available here; only its time is zero.
  Controller(Popups[0]).Show();
  EXPECT_EQ(static_cast<pb::Label&>(In("starter-pack-popup", "expires-label")).GetText(), "LAST CHANCE!");
}

// ---- buying ----

TEST_F(OfferPopupsTest, ThePurchaseGrantsAtOnceAndAnnouncesOnlyAfterTheClaimedClose) {
  Build();
  const Popup& starter = Popups[0];
  OfferPopupController& popup = Controller(starter);
  std::vector<std::string> announced;
  popup.OnMaterialPurchased.AddListener(
      [&](std::string type, int quantity) { announced.push_back(type + " " + std::to_string(quantity)); });
  // Closed without buying: nothing is announced.
  popup.Show();
  EXPECT_EQ(static_cast<pb::Label&>(In(starter.Container, "price-label")).GetText(), "1,99 €")
      << "the store's price";
  ASSERT_TRUE(ClickIn(starter.Container, "close-button"));
  driver->FinishTransitions();
  Frame();
  // The second way to close without buying, by the overlay instead of the button. Each slide-out
  // is run to its end, since that is when an announcement would come.
  popup.Show();
  popup.OnOverlayClicked();
  driver->FinishTransitions();
  Frame();
  EXPECT_TRUE(announced.empty());

  popup.Show();
  // Works out the result with the same rule on a separate copy. It serves twice: to check the
  // local grant, and as the profile the cloud sends back.
  PlayerDataDTO expected = CachedCopy();
  ASSERT_TRUE(planetbot::rules::ChangeOf(planetbot::rules::GrantPaidProduct(expected, *popup.Product())));
  ASSERT_TRUE(TapAction(starter));
  Frame();
  ASSERT_EQ(store->OpenCount(), 1);
  EXPECT_EQ(store->Calls().back().ProductId, "starter_pack");
  // The first purchase is still open in the store, so a second tap must not start another.
  EXPECT_FALSE(TapAction(starter)) << "the action is disabled while the purchase runs";
  store->Complete();
  Frame();
  EXPECT_EQ(Cached().Materials->BlasterMaterials, expected.Materials->BlasterMaterials) << "granted at once";
  EXPECT_FALSE(Cached().StarterPack->Available);
  EXPECT_FALSE(popup.Hidden()) << "open until the cloud has answered";
  // The cloud confirms the same profile the local grant produced. The sheet closes on this answer,
  // not on the store's success.
  Answer(true, expected);
  EXPECT_TRUE(popup.Hidden());
  EXPECT_TRUE(popup.Claimed());
  EXPECT_TRUE(announced.empty()) << "announced when the slide-out ends";
  driver->FinishTransitions();
  Frame();
  EXPECT_EQ(announced, std::vector<std::string>{"BLASTER 8"});
  // Nothing is left open in the store once the cloud has answered, and the refused second tap
  // never reached it.
  EXPECT_EQ(store->OpenCount(), 0);
  EXPECT_EQ(store->Calls().size(), 1u);

  // Opened again, the sold pack cannot be bought, and its slide-in announces nothing.
  popup.Show();
  // Ends a slide-in this time. Only the end of a slide-out after a purchase may announce, so the
  // count stays at 1.
  driver->FinishTransitions();
  Frame();
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_TRUE(ActionDisabledLook(starter));
  EXPECT_FALSE(TapAction(starter));
  EXPECT_EQ(store->Calls().size(), 1u);
}

// The cloud refuses the receipt: its profile undoes the local grant, and the offer is shown
// again, ready to be bought.
TEST_F(OfferPopupsTest, ARefusedReceiptUndoesTheGrantAndOffersItAgain) {
  Build();
  const Popup& frio = Popups[1];
  OfferPopupController& popup = Controller(frio);
  int announced = 0;
  popup.OnMaterialPurchased.AddListener([&](std::string, int) { ++announced; });
  // Taken before the tap and used both as the refusing cloud's profile and as the figures to
  // return to.
  const PlayerDataDTO before = CachedCopy();
  popup.Show();
  ASSERT_TRUE(TapAction(frio));
  Frame();
  store->Complete();
  Frame();
  EXPECT_FALSE(Cached().FrioPackAvailable) << "the local grant shows at once";
  EXPECT_GT(Cached().Materials->JetpackMaterials, before.Materials->JetpackMaterials);
  Answer(false, before);
  EXPECT_TRUE(Cached().FrioPackAvailable);
  EXPECT_EQ(Cached().Materials->JetpackMaterials, before.Materials->JetpackMaterials);
  EXPECT_EQ(Cached().Balance->Coins, before.Balance->Coins);
  EXPECT_FALSE(popup.Hidden()) << "the offer is shown again";
  EXPECT_FALSE(ActionDisabledLook(frio));
  EXPECT_TRUE(TapAction(frio)) << "and can be bought again";
  Frame();
  // One open purchase means the refused one was closed and only the new tap's is running.
  EXPECT_EQ(store->OpenCount(), 1);
  EXPECT_EQ(announced, 0);
}

TEST_F(OfferPopupsTest, ACancelledOrFailedPurchaseChangesNothing) {
  Build();
  const Popup& noAds = Popups[3];
  OfferPopupController& popup = Controller(noAds);
  popup.Show();
  // Both outcomes run on the same open sheet, so the tap in the second pass also proves that the
  // cancelled purchase left the action usable.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "failed");
    ASSERT_TRUE(TapAction(noAds)) << "the offer can be tried again";
    Frame();
    ASSERT_EQ(store->OpenCount(), 1);
    if (cancel)
      store->Cancel();
    else
      store->Fail();
    Frame();
    Frame();
    EXPECT_FALSE(Cached().SkipAllAds);
    EXPECT_EQ(cloud->Calls().size(), 0u) << "no receipt, nothing to validate";
    EXPECT_FALSE(popup.Hidden());
    EXPECT_FALSE(popup.Purchasing());
  }
}

// An offer the profile no longer holds is shown with a disabled action that sells nothing.
TEST_F(OfferPopupsTest, AnOfferNoLongerForSaleHasADisabledAction) {
  // "Not for sale" is stored in two ways: the packs lose their available flag, while no-ads and
  // the pass set the flag that says the player has them.
  Build(Offering([](PlayerDataDTO& p) {
    p.StarterPack->Available = false;
    p.FrioPackAvailable = false;
    p.TarenPackAvailable = false;
    p.SkipAllAds = true;
    p.BattlePass->Premium = true;
  }));
  for (const Popup& p : Popups) {
    SCOPED_TRACE(p.Object);
    Controller(p).Show();
    EXPECT_TRUE(ActionDisabledLook(p));
    EXPECT_FALSE(TapAction(p));
    Controller(p).Hide();
  }
  // A tap that reaches the controller anyway sells nothing either.
  Controller(Popups[0]).Show();
  // Goes around the disabled button by calling the click handler through its interface, so the
  // controller has to refuse by itself. The reference cast throws if the sheet does not implement
  // that interface.
  dynamic_cast<planetbot::IStarterPackPopupEvents&>(Controller(Popups[0])).OnPurchaseClick();
  Frame();
  EXPECT_TRUE(store->Calls().empty());
}

// The material a pack popup announces after its purchase is what its product grants.
TEST_F(OfferPopupsTest, EachPackAnnouncesAMaterialItsProductGrants) {
  Build();
  for (const Popup& p : Popups) {
    SCOPED_TRACE(p.Object);
    const planetbot::PaidProduct* product = Controller(p).Product();
    ASSERT_NE(product, nullptr);
    // The no-ads and pass sheets announce no material, so for them it is enough that a product
    // exists.
    if (!p.Material) continue;
    // Adds up the rewards whose id is the material's name plus "_MATERIALS". For the starter pack,
    // "BLASTER_MATERIALS" must come to 8, the same figure its purchase announces.
    int granted = 0;
    for (const auto& reward : product->Rewards)
      if (reward.CurrencyId == std::string(p.Material) + "_MATERIALS")
        granted += static_cast<int>(reward.Amount);
    EXPECT_EQ(granted, 8);
  }
}

// ---- wiring ----

TEST_F(OfferPopupsTest, ThePlayTabTheShopAndTheRewardTrackOpenThePopups) {
  Build();
  pb::GameObject* root = scene->FindObject("MainMenu");
  auto* play = root->Find("PlayView")->GetComponent<planetbot::PlayViewController>();
  auto* shop = root->Find("ShopView")->GetComponent<planetbot::ShopViewController>();
  auto* track = root->Find("BattlePassView")->GetComponent<planetbot::BattlePassViewController>();
  ASSERT_TRUE(play && shop && track);
  // Each event is paired with the index of the sheet it must open. Several sheets have two
  // openers, one on the play tab and one in the shop.
  const std::pair<pb::EventList<>*, int> openers[] = {
      {&play->OnStarterPackButtonClicked, 0},
      {&play->OnFrioPackButtonClicked, 1},
      {&play->OnTarenPackButtonClicked, 2},
      {&play->OnNoAdsButtonClicked, 3},
      {&shop->OnOpenStarterPack, 0},
      {&shop->OnOpenFrioPack, 1},
      {&shop->OnOpenTarenPack, 2},
      {&shop->OnOpenSkipAllAds, 3},
      {&track->OnPurchaseBattlePass, 4},  // a premium card tapped without the pass
  };
  for (auto [event, index] : openers) {
    SCOPED_TRACE(Popups[index].Object);
    // Raises the event directly instead of tapping a button, so what is tested is the link from
    // the event to the sheet.
    event->Invoke();
    EXPECT_FALSE(Controller(Popups[index]).Hidden());
    // Hidden again so that a later opener of the same sheet has to show it anew and cannot pass on
    // an earlier one's result.
    Controller(Popups[index]).Hide();
  }
}

}  // namespace
}  // namespace menutest
