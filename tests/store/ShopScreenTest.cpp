// The shop screen's sections as the profile binds them, their taps, and its motion.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "platform/core/Content.h"
#include "platform/core/Format.h"
#include "store/ShopConfig.h"

namespace storetest {
namespace {

using planetbot::ShopConfig;
using planetbot::ShopViewController;
using planetbot::ShopViewElements;

// Adds nothing to the fixture. TEST_F takes the suite name from the class, so these tests are
// listed under a name of their own.
class ShopScreenTest : public ShopFixture {};

TEST_F(ShopScreenTest, TheRemainingTimeReadsInTheLargestUnitsPresent) {
  // Leading units that are zero are dropped, but once a unit shows, all those below it show too,
  // in two digits: 3 h 0 min 5 s keeps its "00M". Seconds remain even at zero, and hours are not
  // split into days, so 120 hours read "120H".
  struct {
    int H, M, S;
    const char* Text;
  } cases[] = {{26, 3, 9, "26H 03M 09S"}, {0, 5, 0, "05M 00S"},     {0, 0, 7, "07S"},
               {0, 0, 0, "00S"},          {3, 0, 5, "03H 00M 05S"}, {120, 0, 0, "120H 00M 00S"}};
  for (const auto& c : cases) EXPECT_EQ(ShopViewController::FormatRemainingTime(c.H, c.M, c.S), c.Text);
}

TEST_F(ShopScreenTest, TheFirstHeaderIsTheFirstSectionShown) {
  // Level 8 opens the lootbox and level 5 does not. The order tested is lootbox, rewards, daily
  // deals, coins: with the lootbox locked, chests put the rewards first, and without chests the
  // coins lead, as the daily deals are locked at level 5 too.
  struct {
    const char* Name;
    int Level;
    int64_t Chests;
    const char* First;
  } cases[] = {{"lootbox open, no chests", 8, 0, "lootbox-header"},
               {"lootbox open, chests", 8, 3, "lootbox-header"},
               {"lootbox locked, chests", 5, 3, "rewards-header"},
               {"all locked, no chests", 5, 0, "coins-header"}};
  Install(8);
  BuildShop();
  for (const auto& c : cases) {
    Install(c.Level, 1000, [&](PlayerDataDTO& p) { p.Chests = c.Chests; });
    // All four headers are checked in each case, so a class left on the previous first header
    // fails as well. No frame runs after Install: the view must bind on the profile update itself.
    for (const char* header : {"lootbox-header", "rewards-header", "daily-deals-header", "coins-header"})
      EXPECT_EQ(HasClass(header, ShopViewElements::headerFirstClass), std::string(header) == c.First)
          << c.Name << ": " << header;
  }
  // With the lootbox opening later than the daily shop, the daily deals come first.
  auto locking = std::make_shared<planetbot::LockingConfig>();
  locking->LootboxUnlockLevel = 10;
  // Set before the Install below, whose update binds the view with the new levels. At level 8 a
  // lootbox that opens at 10 is hidden, and with no chests the rewards do not come in between.
  shop->SetLockingConfig(locking);
  Install(8);
  EXPECT_TRUE(HasClass("daily-deals-header", ShopViewElements::headerFirstClass));
  EXPECT_EQ(Shown("lootbox-group"), pb::DisplayStyle::None);
  EXPECT_EQ(Shown("daily-deals-group"), pb::DisplayStyle::Flex);
}

TEST_F(ShopScreenTest, TheChestSectionShowsOnlyWithChests) {
  Install(8);
  BuildShop();
  struct {
    int64_t Chests;
    pb::DisplayStyle Display;
    const char* Label;
  } cases[] = {{0, pb::DisplayStyle::None, nullptr},
               {1, pb::DisplayStyle::Flex, "1X"},
               {12, pb::DisplayStyle::Flex, "12X"}};
  for (const auto& c : cases) {
    Install(8, 1000, [&](PlayerDataDTO& p) { p.Chests = c.Chests; });
    EXPECT_EQ(Shown("rewards-header"), c.Display) << c.Chests;
    EXPECT_EQ(Shown("rewards-group"), c.Display) << c.Chests;
    // With no chests the section is hidden, so the text of its label does not matter and is not
    // checked.
    if (c.Label) {
      EXPECT_EQ(Text("chest-count-label"), c.Label);
    }
  }
}

TEST_F(ShopScreenTest, TheAdFreeFlagHidesTheSkipAdSections) {
  Install(8);
  BuildShop();
  // Checked as shown first; otherwise the hidden state below could have a cause other than the
  // flag.
  for (const char* name : {"skip-ads-header", "skip-ads-group", "skip-all-ads-group"})
    EXPECT_EQ(Shown(name), pb::DisplayStyle::Flex) << name;
  Install(8, 1000, [](PlayerDataDTO& p) { p.SkipAllAds = true; });
  for (const char* name : {"skip-ads-header", "skip-ads-group", "skip-all-ads-group"})
    EXPECT_EQ(Shown(name), pb::DisplayStyle::None) << name;
}

TEST_F(ShopScreenTest, TheChapterPacksShowOnTheirPlanetOnceTheStarterPackIsGone) {
  // The starter pack keeps both chapter packs away even when they are available. After that a pack
  // needs its flag and a fitting level: at 8 Frio shows, at 5 neither does, and at 14 Taren shows
  // while Frio does not, though its flag is still set.
  struct {
    const char* Name;
    int Level;
    bool Starter, Frio, Taren;
    bool ShowFrio, ShowTaren;
  } cases[] = {{"starter pack offered", 8, true, true, true, false, false},
               {"on Frio", 8, false, true, true, true, false},
               {"on Frio, pack taken", 8, false, false, true, false, false},
               {"on Frio below its level", 5, false, true, true, false, false},
               {"on Taren", 14, false, true, true, false, true}};
  Install(8);
  BuildShop();
  for (const auto& c : cases) {
    Install(c.Level, 1000, [&](PlayerDataDTO& p) {
      p.StarterPack->Available = c.Starter;
      p.FrioPackAvailable = c.Frio;
      p.TarenPackAvailable = c.Taren;
    });
    Frame();  // the starter pack's helper follows the profile each frame
    // Install bound the view before the starter pack's helper had seen the new profile. Binding
    // again after the frame lets the view read a helper that is up to date.
    shop->BindView();
    EXPECT_EQ(Shown("btn-starter-pack"), c.Starter ? pb::DisplayStyle::Flex : pb::DisplayStyle::None)
        << c.Name;
    EXPECT_EQ(Shown("expires"), c.Starter ? pb::DisplayStyle::Flex : pb::DisplayStyle::None) << c.Name;
    EXPECT_EQ(Shown("btn-frio-pack"), c.ShowFrio ? pb::DisplayStyle::Flex : pb::DisplayStyle::None) << c.Name;
    EXPECT_EQ(Shown("btn-taren-pack"), c.ShowTaren ? pb::DisplayStyle::Flex : pb::DisplayStyle::None)
        << c.Name;
  }
}

TEST_F(ShopScreenTest, TheTechPartsCardsShowThePacksOfTheSharedTable) {
  Install(8);
  BuildShop();
  auto config = pb::Assets::Load<ShopConfig>("Config/ShopConfig");
  // Fatal, because the loop indexes the purchases 0 to 2 without a further check.
  ASSERT_EQ(config->PartsPurchases().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string card = "btn-parts-" + std::to_string(i);
    const auto& pack = *config->PartsPurchases()[i];
    // The expected texts come from the product table and not from literals, so a change of price
    // or quantity there needs no change here. A card that showed values from elsewhere would fail.
    const planetbot::VirtualProduct* product = config->Products->Find(pack.VirtualProductId);
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(Text(card.c_str(), "text"), pb::Format::N0(static_cast<int64_t>(product->Parts)));
    EXPECT_EQ(Text(card.c_str(), "amount"), pb::Format::N0(static_cast<int64_t>(product->Cost)));
    EXPECT_EQ(In(card.c_str(), "icon").Resolved().BackgroundImage, product->Thumbnail);
  }
}

// A configuration of two packs binds and sells two cards; the third keeps the document's
// state and sells nothing, and the content check says so.
TEST_F(ShopScreenTest, FewerPacksThanCardsLeaveTheRestUnboundAndAreReported) {
  auto two = std::make_shared<ShopConfig>();
  two->Products = pb::Assets::Load<planetbot::VirtualProductsConfig>("Config/VirtualProducts");
  // One id is in the product table and the other is not, so the two entries resolve to a single
  // purchase.
  two->PartsPurchaseIds = {"parts_small", "no_such_pack"};
  EXPECT_EQ(two->PartsPurchases().size(), 1u);
  EXPECT_EQ(two->Check().size(), 2u) << "the missing id and the short list";
  EXPECT_TRUE(pb::Assets::Load<ShopConfig>("Config/ShopConfig")->Check().empty());

  Install(8);
  // The configuration has to be in place before the first frame, so that the cards are bound from
  // it from the start.
  BuildShop([&](pb::GameObject& root) {
    root.Find("ShopView")->GetComponent<ShopViewController>()->SetShopConfig(two);
  });
  EXPECT_EQ(Text("btn-parts-0", "amount"), "50");
  // The unresolved second entry leaves the card's label with the empty text it has in the
  // document.
  EXPECT_EQ(Text("btn-parts-1", "amount"), "");
  int selected = 0;
  shop->OnPurchaseSelected.AddListener([&](const planetbot::ShopPartsPurchase&) { ++selected; });
  // Index 1 is the id that did not resolve, 2 is a card without an entry, and 7 is beyond the
  // cards. Each must be ignored without raising the event. Index 0 then raises it once, which
  // proves that the listener was connected all along.
  shop->OnBuyParts(1);
  shop->OnBuyParts(2);
  shop->OnBuyParts(7);
  EXPECT_EQ(selected, 0);
  shop->OnBuyParts(0);
  EXPECT_EQ(selected, 1);
}

TEST_F(ShopScreenTest, TheScrollPositionPicksTheBackground) {
  Install(8);
  BuildShop();
  shop->OnScroll(0.49f);
  // The two backgrounds are compared with each other and not with fixed colours, so restyling them
  // does not break the test as long as they differ.
  const pb::Color dark = elements->View->Resolved().BackgroundColor;
  shop->OnScroll(0.5f);
  const pb::Color light = elements->View->Resolved().BackgroundColor;
  EXPECT_NE(dark, light) << "exactly half way is the light background";
  // Scrolling back restores the dark background: the position alone decides, not whether the half
  // has been passed before.
  shop->OnScroll(0);
  EXPECT_EQ(elements->View->Resolved().BackgroundColor, dark);
}

TEST_F(ShopScreenTest, TheBadgeQueryCountsChestsFreeDealsAndOpenAdItems) {
  // Free stands for chests and unclaimed deals that cost nothing, General for open ad items. At
  // level 5 the chest still counts, but the ad items, though unclaimed in the profile, do not,
  // because the daily shop is locked.
  struct {
    const char* Name;
    int Level;
    std::function<void(PlayerDataDTO&)> Change;
    bool Free, General;
  } cases[] = {{"a chest, daily shop locked", 5, [](PlayerDataDTO& p) { p.Chests = 1; }, true, false},
               {"priced deals, the coins ad open", 8,
                [](PlayerDataDTO& p) {
                  // Pricing the HELMET deal at 30 leaves no free deal. With parts and materials
                  // claimed, the coins ad alone must be enough for General.
                  p.DailyShop->Items[0]->Cost = 30;
                  p.DailyShop->Parts->Claimed = true;
                  p.DailyShop->Materials->Claimed = true;
                },
                false, true},
               {"the free deal claimed", 8,
                [](PlayerDataDTO& p) {
                  // A claimed deal no longer counts although it still costs 0. The BOOTS and
                  // GLOVES deals stay unclaimed here, and having a price they raise neither flag.
                  p.DailyShop->Items[0]->Claimed = true;
                  p.DailyShop->Coins->Claimed = p.DailyShop->Parts->Claimed =
                      p.DailyShop->Materials->Claimed = true;
                },
                false, false},
               {"a free deal", 8, nullptr, true, true}};
  Install(8);
  BuildShop();
  for (const auto& c : cases) {
    Install(c.Level, 1000, c.Change);
    bool free = false, general = false;
    shop->GetNotifications(free, general);
    EXPECT_EQ(free, c.Free) << c.Name;
    EXPECT_EQ(general, c.General) << c.Name;
  }
}

TEST_F(ShopScreenTest, TheChestAndOfferButtonsRaiseTheirEventLists) {
  Install(8, 1000, [](PlayerDataDTO& p) { p.Chests = 2; });
  BuildShop();
  std::vector<std::string> raised;
  // These listeners come on top of the menu's own, which still act: the sheets open and the chest
  // opening starts, hence the three analytics events expected at the end.
  shop->OnOpenChest.AddListener([&] { raised.push_back("chest"); });
  shop->OnOpenStarterPack.AddListener([&] { raised.push_back("starter"); });
  shop->OnOpenSkipAllAds.AddListener([&] { raised.push_back("no ads"); });
  analytics->Clear();
  ASSERT_TRUE(Tap("btn-starter-pack"));
  ASSERT_TRUE(Tap("btn-skip-all-ads"));
  // Last: the chest opening it starts covers the shop.
  ASSERT_TRUE(Tap("btn-chest"));
  EXPECT_EQ(raised, (std::vector<std::string>{"starter", "no ads", "chest"}));
  // The offer sheets the two buttons open record their openings.
  EXPECT_EQ(Events(), (std::vector<std::string>{"openStarterPack", "openNoAds", "claimChest"}));
}

// The pack layers flip from their start offsets in the first shown frame; hiding the tab
// puts them back, so the next showing starts afresh.
TEST_F(ShopScreenTest, ThePackLayersRestartAfterATabSwitch) {
  Install(8);
  BuildShop();
  // A lambda, so that each call reads the layer's current position.
  auto content2 = [&] { return elements->StarterPack.Content2->TargetStyle().Translate.Y.Value; };
  EXPECT_FLOAT_EQ(animator->PackContentOffset1(), 14);
  // The second layer moves by 0.26 of its offset: -14 * 0.26 = -3.64. After the first frame the
  // first layer has already flipped to 14 while this one is still at its start.
  EXPECT_NEAR(content2(), -14 * 0.26f, 1e-4);
  // Half a second is just past the 0.455 s delay, so the second layer has flipped by now.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(animator->PackContentOffset2(), 14) << "the second layer trails by 0.455 s";
  menu->OpenPlay();
  Frame();
  EXPECT_FLOAT_EQ(animator->PackContentOffset1(), -14);
  EXPECT_FLOAT_EQ(animator->PackContentOffset2(), -14);
  // The first layer takes its offset unscaled, so the reset shows as -14 in the style as well as
  // in the animator.
  EXPECT_FLOAT_EQ(elements->StarterPack.Content1->TargetStyle().Translate.Y.Value, -14);
  menu->OpenShop();
  Frame();
  EXPECT_FLOAT_EQ(animator->PackContentOffset1(), 14);
  // The second layer is back at its start and waiting, so the delay begins anew and does not carry
  // on from the earlier showing.
  EXPECT_NEAR(content2(), -14 * 0.26f, 1e-4);
}

}  // namespace
}  // namespace storetest
