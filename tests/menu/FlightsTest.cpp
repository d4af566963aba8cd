// The menu frame's flights on the game clock: the won chest, the granted material, the power
// notification, and what full-screen mode cuts short.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "hud/GlobalColors.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MainMenuElements.h"

namespace menutest {
namespace {

using planetbot::MainMenuAnimator;
using planetbot::MainMenuElements;
using planetbot::PlayerLoadout;
using planetbot::PlayerLoot;

// Tests on the menu's timed animations. A test installs its profile, and where needed a level
// result, before Build, then starts a flight and samples the elements as Seconds or Frame advances
// the clock. The sample times are sums: each one counts from the previous step, not from the start
// of the flight.
class FlightsTest : public MenuFixture {
 protected:
  // Returns void because ASSERT_TRUE needs that.
  void Build() {
    BuildMenu();
    animator = menu->GetComponent<MainMenuAnimator>();
    e = menu->GetComponent<MainMenuElements>();
    ASSERT_TRUE(animator && e && e->RootElement);
    // The fixed size and the layout give the elements their world bounds, from which the tests
    // work out where a flight must end.
    driver->SetScreen(1080, 1920);
    driver->Layout();
  }
  /// The last level: started holding `chestsBefore` chests, then won or lost.
  static void LastLevel(bool won, int chestsBefore) {
    // The loadout comes before StartLevel, as in a real level: its last argument is the chest
    // count that the menu later compares with the profile.
    PlayerLoadout::Instance().SetLoadout(8, 0, 0, 0, 400, 20, {}, false, false, false, false, chestsBefore);
    PlayerLoot::Instance().StartLevel(8, false, false);
    if (won)
      PlayerLoot::Instance().Victory();
    else
      PlayerLoot::Instance().Defeat(true);
  }
  static pb::DisplayStyle DisplayOf(const std::shared_ptr<pb::VisualElement>& element) {
    return element->Resolved().Display;
  }
  // Reads the scale set on the tab; 1 is the resting size, and index 0 is the shop tab, index 2
  // the inventory tab.
  float TabScale(int index) { return e->Tabs[index]->TargetStyle().Scale.x; }

  MainMenuAnimator* animator = nullptr;
  MainMenuElements* e = nullptr;
};

// A flight needs both a win and a higher chest count. The lost case also goes from 1 chest to 2,
// so it proves that the count alone does not start one.
TEST_F(FlightsTest, AChestFliesOnlyAfterAWonLevelThatAddedOne) {
  struct Case {
    const char* What;
    bool Won;
    int ChestsBefore;  ///< the profile holds 2
    bool Flies;
  };
  for (const Case& c : {Case{"won, one more", true, 1, true}, Case{"won, none more", true, 2, false},
                        Case{"lost", false, 1, false}}) {
    SCOPED_TRACE(c.What);
    // The framework has already run SetUp for the test and will run TearDown after it, so tearing
    // down first and setting up again keeps the calls paired while each case gets a fresh menu.
    TearDown();
    SetUp();
    Profile(8);  // 2 chests
    // Must come before Build: the flight is expected to be running as soon as the menu is built.
    LastLevel(c.Won, c.ChestsBefore);
    Build();
    EXPECT_EQ(animator->TabAnimating(), c.Flies);
    Seconds(0.8f);
    EXPECT_EQ(DisplayOf(e->ChestView), c.Flies ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
    if (!c.Flies) continue;
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Chest"});
    EXPECT_EQ(e->ShopFreeBadge->Resolved().Visibility, pb::VisibilityStyle::Hidden)
        << "badges hide meanwhile";
    Seconds(1.0f);
    // The inline Translate is present only once the chest moves, here 1.8 s after the build. At
    // 2.7 s it must be gone again, not merely zero, so that no offset is left for the next flight.
    const auto* moved = e->ChestView->GetInlineStyle(pb::StyleProperty::Translate);
    ASSERT_NE(moved, nullptr) << "on its way to the shop tab";
    Seconds(0.9f);
    EXPECT_EQ(DisplayOf(e->ChestView), pb::DisplayStyle::None);
    EXPECT_EQ(e->ChestView->GetInlineStyle(pb::StyleProperty::Translate), nullptr);
    EXPECT_FALSE(animator->TabAnimating());
    EXPECT_FLOAT_EQ(TabScale(0), 1.3f) << "the shop tab bounces as the chest lands";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(TabScale(0), 1);
    EXPECT_EQ(e->ShopFreeBadge->Resolved().Visibility, pb::VisibilityStyle::Visible);
  }
}

// Follows one card from its request to its landing, then replaces a card in mid-flight. The
// cleanup matters as much as the motion, since both cards use the same container, title and
// thumbnail.
TEST_F(FlightsTest, AMaterialCardShowsTheItemAndFliesToTheInventoryTab) {
  Profile(8);  // holds a rank-2 blaster, nothing of the gloves
  Build();
  menu->OnMaterialPurchased("NO_SUCH_GEAR", 3);
  // Longer than the 0.25 s after which a valid card is already visible, so a late card would be
  // caught as well.
  Seconds(0.3f);
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::None) << "an unknown type shows nothing";
  EXPECT_TRUE(Sounds().empty());

  menu->OnMaterialPurchased("BLASTER", 3);
  EXPECT_EQ(e->MaterialsTitle->GetText(), "3X Blaster MATERIAL");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Collect"});
  auto* colors = menu->GetComponent<planetbot::GlobalColors>();
  const auto* tint = e->MaterialsThumbnail->GetInlineStyle(pb::StyleProperty::BackgroundImageTint);
  ASSERT_NE(tint, nullptr);
  // The tint follows the rank of the held item: the blaster has rank 2, so the colour is that of
  // rarity 2.
  EXPECT_EQ(e->MaterialsThumbnail->TargetStyle().BackgroundImageTint, colors->GetRarityColor(2));
  Seconds(0.25f);
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::Flex);
  // The flight is a translation from the centre of the screen, so its end is the icon's centre
  // minus the root's centre. It is measured before the card arrives and compared 1.15 s after the
  // request.
  const pb::Vector2 delta = e->InventoryIcon->WorldBound().Center() - e->RootElement->WorldBound().Center();
  Seconds(0.9f);
  EXPECT_EQ(e->MaterialsContainer->TargetStyle().Translate.X.Value, delta.x);
  EXPECT_EQ(e->MaterialsContainer->TargetStyle().Translate.Y.Value, delta.y);

  // A second material while the first flies: the first card goes at once, the new flight
  // starts over, and an item not held yet keeps no tint from the card before.
  menu->OnMaterialPurchased("GLOVES", 2);
  // The new card is hidden right after the request and appears within 0.25 s, so None here shows
  // that the old one did not stay up.
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::None);
  EXPECT_EQ(e->MaterialsContainer->GetInlineStyle(pb::StyleProperty::Translate), nullptr);
  // The profile has no gloves and so no rank to take a colour from; the blaster's tint has to be
  // removed, not just left unset.
  EXPECT_EQ(e->MaterialsThumbnail->GetInlineStyle(pb::StyleProperty::BackgroundImageTint), nullptr);
  EXPECT_EQ(e->MaterialsTitle->GetText(), "2X Gloves MATERIAL");
  Seconds(0.25f);
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::Flex);
  EXPECT_EQ(e->MaterialsContainer->GetInlineStyle(pb::StyleProperty::Translate), nullptr)
      << "from its first step";
  // Makes 2 s since the second request, the point at which the card is gone and the tab stands at
  // the peak of its bounce.
  Seconds(1.75f);
  EXPECT_FALSE(animator->MaterialsAnimating());
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::None);
  EXPECT_FLOAT_EQ(TabScale(2), 1.3f) << "the inventory tab bounces";
}

TEST_F(FlightsTest, TheFakeTargetTakesTheCardWhileTheTabBarIsHidden) {
  Profile(8);
  Build();
  // The third argument selects the fake target in place of the inventory icon.
  menu->OnMaterialPurchased("BLASTER", 1, true);
  Seconds(0.25f);
  const pb::Vector2 delta =
      e->FakeMaterialTarget->WorldBound().Center() - e->RootElement->WorldBound().Center();
  Seconds(0.9f);
  EXPECT_EQ(e->MaterialsContainer->TargetStyle().Translate.X.Value, delta.x);
  EXPECT_EQ(e->MaterialsContainer->TargetStyle().Translate.Y.Value, delta.y);
  // A bounce is short and a single sample could miss it, so the scale is checked on each frame
  // through the landing.
  for (int i = 0; i < 60; ++i) {
    Frame();
    EXPECT_FLOAT_EQ(TabScale(2), 1) << "no tab bounces";
  }
  EXPECT_FALSE(animator->MaterialsAnimating());
}

// The title depends on the last argument, the increment is new power minus old, and the value
// counts from old to new after a short lead-in.
TEST_F(FlightsTest, ThePowerNotificationCountsAndASecondOneStartsOver) {
  Profile(8);
  Build();
  menu->OnRankUpViewClosed(1000, 1000, false);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Rank"});
  EXPECT_EQ(e->PowerTitle->GetText(), "GEAR RANKED UP");
  EXPECT_EQ(e->PowerIncrement->GetText(), "+0");
  EXPECT_EQ(DisplayOf(e->PowerNotification), pb::DisplayStyle::Flex);
  Seconds(0.5f);
  EXPECT_EQ(e->PowerValue->GetText(), "1000");

  // Arrives 0.5 s into the first notification. Title, value and increment must change at once:
  // 1400 - 1200 gives \"+200\", and the value goes back to its starting number.
  menu->OnRankUpViewClosed(1200, 1400, true);
  EXPECT_EQ(e->PowerTitle->GetText(), "GEAR UNLOCKED");
  EXPECT_EQ(e->PowerValue->GetText(), "1200");
  EXPECT_EQ(e->PowerIncrement->GetText(), "+200");
  Seconds(0.4f);
  EXPECT_EQ(e->PowerValue->GetText(), "1200") << "counting starts after the notification is in";
  Seconds(0.3f);
  const int halfway = std::stoi(e->PowerValue->GetText());
  // Strict bounds at 0.7 s prove that the count is under way without fixing its exact speed or
  // easing.
  EXPECT_GT(halfway, 1200);
  EXPECT_LT(halfway, 1400);
  Seconds(0.5f);
  EXPECT_EQ(e->PowerValue->GetText(), "1400");
  Seconds(2.5f);
  EXPECT_FALSE(animator->PowerAnimating());
  EXPECT_EQ(DisplayOf(e->PowerNotification), pb::DisplayStyle::None);
}

// If the first count survived, it would write numbers between 100 and 900 over the 2000. The 20
// frames have to fit in the second notification's lead-in, since after that 2000 would rise by
// itself.
TEST_F(FlightsTest, AStaleCountNeverWritesOverTheNextNotification) {
  Profile(8);
  Build();
  menu->OnRankUpViewClosed(100, 900, false);
  Seconds(0.6f);  // counting
  menu->OnRankUpViewClosed(2000, 2100, false);
  for (int i = 0; i < 20; ++i) {
    Frame();
    EXPECT_EQ(e->PowerValue->GetText(), "2000");
  }
}

TEST_F(FlightsTest, FullScreenModeCutsTheCardAndHidesThePowerNotification) {
  Profile(8);
  Build();
  menu->OnMaterialPurchased("BLASTER", 3);
  menu->OnRankUpViewClosed(100, 200, false);
  Seconds(0.5f);
  // Makes sure the card is really up, otherwise the checks for None below would pass without a
  // cut.
  ASSERT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::Flex);
  menu->ShowFullScreen(true);
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::None);
  EXPECT_EQ(DisplayOf(e->PowerNotification), pb::DisplayStyle::None);
  EXPECT_FALSE(animator->MaterialsAnimating());
  EXPECT_FALSE(animator->PowerAnimating());
  Seconds(3);
  EXPECT_EQ(DisplayOf(e->MaterialsContainer), pb::DisplayStyle::None) << "the cut flight does not come back";
}

TEST_F(FlightsTest, BadgesBlinkWithTheSharedClock) {
  Profile(8);
  Build();
  EXPECT_EQ(e->ShopFreeBadge->GetInlineStyle(pb::StyleProperty::Translate), nullptr)
      << "before the first flip";
  // Samples 0.05 s after a flip, and again half a second later, so that frame rounding cannot land
  // on the wrong side of the edge.
  Seconds(0.55f);
  const float first = e->ShopFreeBadge->TargetStyle().Translate.Y.Value;
  // Only the size of the offset is fixed, not which way the first flip goes. From 16 the next flip
  // gives -16, and both badges must then agree in sign.
  EXPECT_FLOAT_EQ(std::abs(first), 16);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(e->ShopFreeBadge->TargetStyle().Translate.Y.Value, -first);
  EXPECT_FLOAT_EQ(e->InventoryUpgradeBadge->TargetStyle().Translate.Y.Value, -first);
}

}  // namespace
}  // namespace menutest
