// The chest opening in the menu scene: the offer it makes, its timed sequence from the tap, a
// pick or both offers for a skip-ad token or a rewarded ad, and what the shop and the cloud
// make of it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "GearFixture.h"
#include "backend/ads/AdPresenter.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "foundation/audio/MainMenuMusic.h"
#include "menu/ChestCanvasAnimator.h"
#include "menu/ChestViewAnimator.h"
#include "menu/ChestViewController.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/Random.h"
#include "platform/presentation/Tweens.h"
#include "platform/services/AdMediation.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedCloudServices.h"
#include "platform/services/ScriptedGamesService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "rules/catalogue/GearTypeKeys.h"
#include "tests/menu/ScriptedCloudFixture.h"
#include "tests/menu/StandInAds.h"

namespace menutest {
namespace {

using planetbot::BatchCommandType;
using planetbot::ChestViewController;
using Types = std::vector<BatchCommandType>;
using Pair = std::pair<int, int>;

// Reads a value the view set on the element itself and ignores the style sheet. An unset property,
// or one holding another type, comes back as T{}, so a check against 0 or an empty string also
// passes when the property was not set at all. Where that difference matters, test GetInlineStyle
// for null, as BadgeShown does.
template <class T>
T Inline(const pb::VisualElement& element, pb::StyleProperty property) {
  const pb::StyleValue* value = element.GetInlineStyle(property);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
}

/// The menu scene with its chest view over a level-8 profile holding the eight gear items (rank
/// 1 unless told) without materials, one unopened chest and `opened` opened ones, no skip-ad
/// token and ads on. Rewarded ads come from a stand-in network that answers after
/// `Ads().PlaySeconds`.
class ChestViewTest : public GearFixture {
 protected:
  void SetUp() override {
    GearFixture::SetUp();
    StandInAds::Reset();
  }
  static pb::AdMediation& Ads() { return StandInAds::Network(); }

  // Call before Build, so that the menu comes up over this profile. `opened` decides the kind of
  // offer: 0 gives the fixed first-chest offer, 1 or more the random one.
  static void Chests(int64_t opened, int rank = 1, int64_t materials = 0,
                     const std::function<void(planetbot::PlayerDataDTO&)>& change = {}) {
    std::vector<planetbot::InventoryItemDTO> items;
    std::map<std::string, int64_t> held;
    // Each gear key gets the same rank and material count, so an expectation about quantities
    // holds whichever two items are drawn.
    for (const auto& type : planetbot::GearTypeKeys::All) {
      items.push_back({type, 1, rank});
      held[type] = materials;
    }
    Gear(items, 0, 1000, held, [&](planetbot::PlayerDataDTO& p) {
      p.Chests = 1;
      p.Opened = opened;
      p.Balance->SkipAds = 0;
      p.SkipAllAds = false;
      // Runs after the defaults above, so a test can override them, for instance to hand out
      // skip-ad tokens.
      if (change) change(p);
    });
  }

  // Brings up the scene and fetches the components the tests drive. The hook is passed on to
  // BuildMenu for work that has to happen ahead of the view's first frame.
  void Build(const std::function<void(pb::GameObject&)>& beforeFirstFrame = {}) {
    receiver = engine->CreateGameObject("Receiver")->AddComponent<planetbot::PlayerCommandReceiver>();
    BuildMenu(beforeFirstFrame);
    pb::GameObject* root = scene->FindObject("MainMenu");
    view = root->Find("ChestView")->GetComponent<ChestViewController>();
    animator = root->Find("ChestView")->GetComponent<planetbot::ChestViewAnimator>();
    canvas = root->Find("ChestCanvas")->GetComponent<planetbot::ChestCanvasAnimator>();
    // A failed ASSERT returns from this helper alone and the test body runs on, which is also why
    // the helper returns void.
    ASSERT_TRUE(view && animator && canvas);
    announced.clear();
    // Records each announcement as type and quantity, for example "HELMET 3", so one comparison
    // covers content, order and number of calls.
    view->OnMaterialPurchased.AddListener([this](std::string type, int quantity) {
      announced.push_back(type + " " + std::to_string(quantity));
    });
    for (int i = 0; i < 10 && !Ads().IsRewardedVideoAvailable(); ++i) Frame();
    driver->Layout();
    // Drops whatever start-up logged, so Events() begins with what the test itself causes.
    analytics->Clear();
  }
  /// Shown, tapped open once it takes the tap, and stepped until its buttons are enabled.
  void OpenToChoice() {
    // The waits sit just past two thresholds: the chest takes its tap about a second after Show,
    // and the buttons are enabled about five seconds after the tap.
    view->Show();
    Seconds(1.1f);
    ASSERT_TRUE(Tap("chest-view-container"));
    ASSERT_TRUE(view->Opened());
    Seconds(5.1f);
    ASSERT_TRUE(In("chest-view", "claim-button").EnabledSelf());
    // The tap logged "openChest"; clearing it lets the pick tests compare the whole event list.
    analytics->Clear();
  }

  pb::VisualElement& Part(const char* name) { return In("chest-view", name); }
  bool Tap(const char* name) { return ClickIn("chest-view", name); }
  // Searches inside one offer, because both offers use the same child names, such as "title" and
  // "badge". The name must exist and be a Label, since the result is dereferenced and cast
  // unchecked.
  std::string Text(const char* offer, const char* name) {
    return static_cast<pb::Label&>(*Part(offer).Q(name)).GetText();
  }
  float Opacity(const char* name) { return Inline<float>(Part(name), pb::StyleProperty::Opacity); }
  /// Its own display when the view set one, else the sheet's.
  bool BadgeShown(const char* offer) {
    const pb::VisualElement& badge = *Part(offer).Q("badge");
    // Presence is tested first because Inline would turn a missing value into 0, which cannot be
    // told apart from a display style whose number is 0.
    if (!badge.GetInlineStyle(pb::StyleProperty::Display))
      return badge.Resolved().Display == pb::DisplayStyle::Flex;
    return Inline<int>(badge, pb::StyleProperty::Display) == static_cast<int>(pb::DisplayStyle::Flex);
  }
  Pair Quantities() const { return {view->Quantities()[0], view->Quantities()[1]}; }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (auto& e : analytics->Events()) names.push_back(e.Name);
    return names;
  }
  // The result of FindMaterials is ignored: the count starts at 0 and stays there unless the
  // lookup writes to it.
  static int64_t Count(const char* type) {
    int64_t count = 0;
    planetbot::PlayerStateManager::Instance().FindMaterials(type, count);
    return count;
  }
  static int64_t ChestsLeft() { return planetbot::PlayerStateManager::Instance().PlayerData()->Chests; }
  static int64_t Opened() { return planetbot::PlayerStateManager::Instance().PlayerData()->Opened; }

  // Set by Build and owned by the scene's objects. Once a test destroys ChestView, the view and
  // animator pointers must not be followed.
  ChestViewController* view = nullptr;
  planetbot::ChestViewAnimator* animator = nullptr;
  planetbot::ChestCanvasAnimator* canvas = nullptr;
  std::vector<std::string> announced;
};

// ---- the offer ----

TEST_F(ChestViewTest, TheFirstChestOffersTheCataloguesSecondAndThirdItemsThreeEach) {
  // No chest opened yet, so the offer is fixed and the test needs no random seed.
  Chests(0);
  Build();
  view->Show();
  ASSERT_TRUE(view->Shown());
  EXPECT_EQ(view->Materials()[0]->Type, "ARMOR");
  EXPECT_EQ(view->Materials()[1]->Type, "HELMET");
  EXPECT_EQ(Quantities(), Pair(3, 3));
  EXPECT_EQ(Text("btn-loot-1", "title"), "3X Armor MATERIAL");
  EXPECT_EQ(Text("btn-loot-2", "title"), "3X Helmet MATERIAL");
  EXPECT_EQ(Inline<std::string>(*Part("btn-loot-1").Q("thumbnail"), pb::StyleProperty::BackgroundImage),
            "Sprites/Inventory/Armor");
}

TEST_F(ChestViewTest, LaterChestsDrawTwoDifferentItemsAndOnlyTheThreeQuantityPairs) {
  // One chest already opened is enough to leave the fixed first offer and reach the random draw.
  Chests(1);
  Build();
  std::set<Pair> pairs;
  std::set<std::string> firsts;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    pb::Random::InitState(seed);
    // Show draws a new offer on each call, even while the view is already shown, so no Hide is
    // needed between seeds.
    view->Show();
    ASSERT_NE(view->Materials()[0]->Type, view->Materials()[1]->Type);
    pairs.insert(Quantities());
    firsts.insert(view->Materials()[0]->Type);
    const std::string title = Text("btn-loot-2", "title");
    EXPECT_EQ(title,
              std::to_string(view->Quantities()[1]) + "X " + view->Materials()[1]->Title + " MATERIAL");
  }
  // Equality of the sets checks both directions: each of the three pairs turned up within the
  // sixty seeds, and no other pair did, including the first chest's 3 and 3.
  EXPECT_EQ(pairs, (std::set<Pair>{{4, 3}, {3, 5}, {5, 6}}));
  EXPECT_GT(firsts.size(), 3u) << "random items, not the first chest's";
  // The same seed gives the same offer.
  pb::Random::InitState(7);
  view->Show();
  // Kept as a copy, so the comparison below sets the earlier offer against the new one and not the
  // view's current offer against itself.
  const auto first = view->Materials();
  const Pair quantities = Quantities();
  pb::Random::InitState(7);
  view->Show();
  EXPECT_EQ(view->Materials(), first);
  EXPECT_EQ(Quantities(), quantities);
}

TEST_F(ChestViewTest, TheBadgeShowsWhenTheOfferMakesARankUpNewlyPossible) {
  // Rank 2 ranks up for 15 materials.
  struct Case {
    int64_t held;
    Pair quantities;
    bool first, second;
  };
  // The badge needs held < 15 and held + offered >= 15. With 10 held, 4 and 3 reach 14 and 13, so
  // neither shows; 3 and 5 reach 13 and 15, so the second shows; 5 and 6 reach 15 and 16, so both
  // show. With 16 held the rank-up was possible already, so the offer makes nothing new possible.
  for (Case c : {Case{10, {4, 3}, false, false}, Case{10, {3, 5}, false, true}, Case{10, {5, 6}, true, true},
                 Case{16, {3, 5}, false, false}, Case{16, {5, 6}, false, false}}) {
    SCOPED_TRACE(std::to_string(c.held) + " held, " + std::to_string(c.quantities.first) + " and " +
                 std::to_string(c.quantities.second) + " offered");
    // Gives each case a fresh scene and profile. The framework has already called SetUp and will
    // call TearDown after the body, so tearing down first keeps the calls paired.
    TearDown();
    SetUp();
    Chests(1, 2, c.held);
    Build();
    // The quantities cannot be set directly, so seeds are tried until the wanted pair is drawn. If
    // none of the 99 seeds gives it, the assertion after the loop stops the test.
    for (uint32_t seed = 1; seed < 100 && Quantities() != c.quantities; ++seed) {
      pb::Random::InitState(seed);
      view->Show();
    }
    ASSERT_EQ(Quantities(), c.quantities);
    EXPECT_EQ(BadgeShown("btn-loot-1"), c.first);
    EXPECT_EQ(BadgeShown("btn-loot-2"), c.second);
    EXPECT_NE(Part("btn-loot-1").Q("icon")->GetInlineStyle(pb::StyleProperty::BackgroundImageTint), nullptr)
        << "tinted with the owned item's rarity";
  }
}

TEST_F(ChestViewTest, WithoutAProfileTheOfferIsRandomAndTheIconsKeepTheirState) {
  // The player state is a process-wide singleton, so a profile loaded by an earlier test would
  // still be there and this case could not be reached. The skip also leaves the test body.
  if (planetbot::PlayerStateManager::Instance().Initialized())
    GTEST_SKIP() << "needs a process in which no profile was cached yet (ctest runs each test alone)";
  Build();
  pb::Random::InitState(3);
  view->Show();
  ASSERT_TRUE(view->Shown());
  // The pair 3 and 3 is left out on purpose: a missing profile must not count as a profile with no
  // chest opened.
  const std::set<Pair> pairs{{4, 3}, {3, 5}, {5, 6}};
  EXPECT_EQ(pairs.count(Quantities()), 1u) << "a later chest's quantities";
  // The tint comes from the owned item's rarity, and without a profile there is no owned item to
  // take it from.
  EXPECT_EQ(Part("btn-loot-1").Q("icon")->GetInlineStyle(pb::StyleProperty::BackgroundImageTint), nullptr);
  EXPECT_FALSE(BadgeShown("btn-loot-1"));
}

// ---- the sequence ----

TEST_F(ChestViewTest, TheOpeningFollowsItsTimelineFromTheTap) {
  Chests(0);
  Build();
  auto* shadow = scene->FindObject("MainMenu")->Find("ChestCanvas/Shadow")->GetComponent<pb::CanvasImage>();
  ASSERT_NE(shadow, nullptr);
  view->Show();
  EXPECT_TRUE(menu->FullScreen());
  EXPECT_EQ(Display("resource-bar"), pb::DisplayStyle::None) << "the chest hides the resource bar";
  EXPECT_FALSE(canvas->Hidden());
  EXPECT_EQ(Display("chest-view"), pb::DisplayStyle::Flex);
  for (const char* button : {"claim-button", "btn-loot-1", "btn-loot-2"})
    EXPECT_FALSE(Part(button).EnabledSelf());

  // Early taps: the chest is still coming in.
  Seconds(0.5f);
  // The two early taps differ: a disabled button does not take the click, while the container may
  // take it and the view has to ignore it. That is why the container is judged by Opened() and not
  // by the tap's result.
  EXPECT_FALSE(Tap("claim-button"));
  Tap("chest-view-container");
  EXPECT_FALSE(view->Opened());
  EXPECT_EQ(Opacity("reveal-label"), 0);
  Seconds(0.6f);
  EXPECT_EQ(Opacity("reveal-label"), 1) << "the prompt after a second";
  EXPECT_NEAR(shadow->Color.w, 1, 1e-3) << "the chest landed: its shadow faded in";

  ASSERT_TRUE(Tap("chest-view-container"));
  ASSERT_TRUE(view->Opened());
  EXPECT_EQ(Events(), std::vector<std::string>{"openChest"});
  Frame();
  EXPECT_EQ(Opacity("reveal-label"), 0) << "the prompt goes at once";
  Tap("chest-view-container");
  // The event count is what shows that the repeated tap did not start the opening again.
  EXPECT_EQ(Events().size(), 1u) << "a second tap opens nothing more";

  // From here the times in the comments add up the waits since the tap, so 0.5 + 1.15 gives 1.65
  // s. Each step is checked about 0.05 s before and after it is due; changing one wait shifts all
  // the checks that follow.
  Seconds(0.5f);
  EXPECT_TRUE(animator->LightVisible) << "the chest burst open";
  EXPECT_EQ(Display("chest-light"), pb::DisplayStyle::Flex);
  EXPECT_EQ(Inline<pb::Vector2>(Part("loot-container"), pb::StyleProperty::Scale), pb::Vector2(0, 0));

  Seconds(1.15f);  // 1.65 s
  EXPECT_EQ(Inline<pb::Vector2>(Part("loot-container"), pb::StyleProperty::Scale), pb::Vector2(0, 0));
  // Measured before the offers rise, because the translate checked below is an offset from this
  // resting position.
  const float centre = Part("loot-container").WorldBound().Center().y;
  const pb::UIRect viewRect = driver->Get("chest-view").WorldBound();
  // Called to discard the sounds so far. Each call returns those since the previous one, which is
  // how the two reveals can be checked separately.
  Sounds();
  Seconds(0.1f);  // 1.75 s: the offers rise to a quarter of the view's height
  EXPECT_EQ(Inline<pb::Vector2>(Part("loot-container"), pb::StyleProperty::Scale), pb::Vector2(1, 1));
  const auto rise = Inline<pb::StyleTranslate>(Part("loot-container"), pb::StyleProperty::Translate);
  EXPECT_LT(rise.Y.Value, 0) << "upwards";
  // The y axis points down, so moving up is negative. In a view 1920 high that starts at 0, the
  // target is 480, and a centre resting at 960 would need a translate of -480.
  EXPECT_NEAR(centre + rise.Y.Value, viewRect.Y + viewRect.Height * 0.25f, 0.5f)
      << "its centre a quarter from the top";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"ArmorReveal"}) << "each offer's item, the second just after";

  Seconds(1.2f);  // 2.95 s
  EXPECT_EQ(Sounds(), std::vector<std::string>{"HelmetReveal"});
  EXPECT_TRUE(animator->LightVisible);
  Seconds(0.1f);  // 3.05 s: the overview
  EXPECT_FALSE(animator->LightVisible);
  EXPECT_EQ(Opacity("chest-light"), 0);
  Seconds(0.3f);
  EXPECT_NEAR(shadow->Color.w, 0, 1e-3) << "the shadow faded out";
  EXPECT_EQ(Opacity("title-label"), 0);

  Seconds(0.6f);  // 3.95 s
  EXPECT_EQ(Opacity("claim-button"), 0);
  Seconds(0.1f);  // 4.05 s: title, claim button and separator, and the offers back in place
  for (const char* part : {"title-label", "claim-button", "or-container"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(Opacity(part), 1);
    EXPECT_EQ(Inline<pb::StyleTranslate>(Part(part), pb::StyleProperty::Translate).Y.Value, 0);
  }
  EXPECT_EQ(Inline<pb::StyleTranslate>(Part("loot-container"), pb::StyleProperty::Translate).Y.Value, 0);
  // The button is fully visible here but still disabled; opacity alone does not tell whether a tap
  // will count.
  EXPECT_FALSE(Part("claim-button").EnabledSelf());

  Seconds(0.9f);  // 4.95 s
  EXPECT_FALSE(Part("btn-loot-1").EnabledSelf());
  Seconds(0.1f);  // 5.05 s
  for (const char* button : {"claim-button", "btn-loot-1", "btn-loot-2"})
    EXPECT_TRUE(Part(button).EnabledSelf());
}

TEST_F(ChestViewTest, TheLightFollowsTheChestPicturesScaleAndAShowAgainStartsOver) {
  Chests(0);
  Build();
  view->Show();
  Seconds(1.1f);
  ASSERT_TRUE(Tap("chest-view-container"));
  // An unusual scale set by hand, so that the light can match it only by reading the chest picture
  // and not by having the same default.
  scene->FindObject("MainMenu")->Find("ChestCanvas/Chest")->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
  Seconds(0.6f);
  ASSERT_TRUE(animator->LightVisible);
  EXPECT_EQ(Inline<pb::Vector2>(Part("chest-light"), pb::StyleProperty::Scale), pb::Vector2(0.7f, 0.7f));

  // Shown again mid-opening: a new sequence, no step of the old one left to come.
  view->Show();
  EXPECT_FALSE(view->Opened());
  Seconds(1.1f);
  EXPECT_EQ(Inline<pb::Vector2>(Part("loot-container"), pb::StyleProperty::Scale), pb::Vector2(0, 0));
  // The first tap now lies 0.6 + 1.1 + 4 = 5.7 s back, beyond the 5 s at which its sequence would
  // have enabled the buttons. Any step left over from it would show in the checks below.
  Seconds(4);
  EXPECT_FALSE(Part("claim-button").EnabledSelf());
  EXPECT_EQ(Opacity("title-label"), 0);
  EXPECT_EQ(Opacity("reveal-label"), 1) << "waiting for its tap";
}

TEST_F(ChestViewTest, TheBadgesJumpWithTheMenusBadgeClockWhileShown) {
  Chests(0);
  Build();
  view->Show();
  // Collects the offsets of all frames, since the test cares that both ends of the jump are
  // reached and not on which frame. The chest is not tapped, so the badges move before the opening
  // too.
  std::set<float> offsets;
  for (int i = 0; i < 90; ++i) {
    Frame();
    offsets.insert(
        Inline<pb::StyleTranslate>(*Part("btn-loot-2").Q("badge"), pb::StyleProperty::Translate).Y.Value);
  }
  EXPECT_TRUE(offsets.count(16) && offsets.count(-16));
}

// ---- picks ----

TEST_F(ChestViewTest, APickUsesOneChestAddsItsMaterialAndAnnouncesIt) {
  Chests(0);
  Build();
  OpenToChoice();
  ASSERT_TRUE(Tap("btn-loot-2"));
  // A single pick queues one command, and the profile checked below has changed already, without
  // waiting for an answer from the cloud.
  EXPECT_EQ(Queued(), Types{BatchCommandType::CHEST});
  EXPECT_EQ(stack().Peek()[0].Id, "HELMET");
  EXPECT_TRUE(stack().Peek()[0].Flag) << "the pick opens the chest";
  EXPECT_EQ(Count("HELMET"), 3);
  EXPECT_EQ(Count("ARMOR"), 0);
  EXPECT_EQ(ChestsLeft(), 0);
  EXPECT_EQ(Opened(), 1);
  EXPECT_EQ(Events(), std::vector<std::string>{"chestMaterialPicked"});
  EXPECT_EQ(announced, std::vector<std::string>{"HELMET 3"});
  EXPECT_FALSE(view->Shown());
  EXPECT_EQ(Display("chest-view"), pb::DisplayStyle::None);
  EXPECT_FALSE(menu->FullScreen());
  EXPECT_TRUE(canvas->Hidden());
  // The shell announces it: the material card flies with the chest's material.
  EXPECT_EQ(static_cast<pb::Label&>(In("materials-container", "title")).GetText(), "3X Helmet MATERIAL");
}

TEST_F(ChestViewTest, TakingBothUsesOneChestAndAnnouncesOnlyTheFirstMaterial) {
  struct Case {
    const char* name;
    int64_t skipAds;
    bool skipAllAds;
    bool adAvailable;
    Types queued;
    int64_t skipAdsAfter;
    bool adRequested;
  };
  using T = BatchCommandType;
  // The cases follow the order in which the view chooses. A token is spent first, 2 becoming 1,
  // with SKIP_AD queued ahead of the chests. An ad-free profile pays nothing. Otherwise an ad is
  // requested, and if there is none to show, both materials are still granted.
  for (Case c : {Case{"a skip-ad token", 2, false, true, {T::SKIP_AD, T::CHEST, T::CHEST}, 1, false},
                 Case{"ad-free", 0, true, true, {T::CHEST, T::CHEST}, 0, false},
                 Case{"a rewarded ad", 0, false, true, {T::CHEST, T::CHEST}, 0, true},
                 Case{"no ad to show", 0, false, false, {T::CHEST, T::CHEST}, 0, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Has to come after SetUp, which resets the network, and before Build, which waits for an ad
    // to become available.
    Ads().RewardedAvailable = c.adAvailable;
    Chests(0, 1, 0, [&](planetbot::PlayerDataDTO& p) {
      p.Balance->SkipAds = c.skipAds;
      p.SkipAllAds = c.skipAllAds;
    });
    Build();
    OpenToChoice();
    ASSERT_TRUE(Tap("claim-button"));
    // Leaves time for the ad's answer to come back; the cases without an ad do not need it.
    Frame();
    Frame();
    EXPECT_EQ(Queued(), c.queued);
    const auto commands = stack().Peek();
    ASSERT_GE(commands.size(), 2u);
    // Counted from the end because a SKIP_AD may come first: with three commands these are indices
    // 1 and 2. Exactly one of the two chest commands carries the flag, so two materials cost one
    // chest.
    EXPECT_TRUE(commands[commands.size() - 2].Flag) << "the first opens the chest";
    EXPECT_FALSE(commands.back().Flag) << "the second only adds its materials";
    EXPECT_EQ(ChestsLeft(), 0);
    EXPECT_EQ(Opened(), 1);
    EXPECT_EQ(Count("ARMOR"), 3);
    EXPECT_EQ(Count("HELMET"), 3);
    EXPECT_EQ(planetbot::PlayerStateManager::Instance().PlayerData()->Balance->SkipAds, c.skipAdsAfter);
    EXPECT_EQ(announced, std::vector<std::string>{"ARMOR 3"});
    const auto events = Events();
    // Counted instead of comparing the full list, because the ad logs events of its own in some
    // cases.
    EXPECT_EQ(std::count(events.begin(), events.end(), "chestAllMaterialsPicked"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rewardedVideoRequested"), c.adRequested ? 1 : 0);
    for (const auto& e : analytics->Events()) {
      if (e.Name == "rewardedVideoRequested") {
        EXPECT_EQ(e.Parameters.at(0).Value, pb::AnalyticsValue(std::string("ChestScreen")));
      }
    }
    EXPECT_FALSE(view->Shown());
  }
}

TEST_F(ChestViewTest, AnAdWithoutRewardGrantsNothingAndKeepsTheChoiceOpen) {
  Chests(0);
  Build();
  // The ad still plays and closes but reports no reward, which must not be treated like the case
  // of no ad to show, where both materials are granted.
  Ads().RewardOnClose = false;
  OpenToChoice();
  ASSERT_TRUE(Tap("claim-button"));
  Frame();
  Frame();
  EXPECT_TRUE(stack().Empty());
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(view->Shown());
  // The pending state has to end without a reward too, otherwise the pick below would be ignored
  // as if the ad were still playing.
  EXPECT_FALSE(view->AdPending());
  for (const char* button : {"claim-button", "btn-loot-1", "btn-loot-2"})
    EXPECT_TRUE(Part(button).EnabledSelf());
  // The choice is still there.
  ASSERT_TRUE(Tap("btn-loot-1"));
  EXPECT_EQ(announced, std::vector<std::string>{"ARMOR 3"});
}

// While the ad for both plays, a second take-both tap or a single pick would use the chest again.
TEST_F(ChestViewTest, OneAdAtATimeAndNoPickWhileItPlays) {
  Chests(0);
  Build();
  // Long enough for the following taps to land while the ad is still playing.
  Ads().PlaySeconds = 0.5f;
  OpenToChoice();
  ASSERT_TRUE(Tap("claim-button"));
  EXPECT_TRUE(view->AdPending());
  Frame();
  // Both taps are delivered, as the buttons stay enabled during the ad. It is the view's pending
  // state that turns them away, so the checks look at the command stack and not at the taps.
  ASSERT_TRUE(Tap("claim-button"));
  ASSERT_TRUE(Tap("btn-loot-2"));
  EXPECT_TRUE(stack().Empty());
  EXPECT_TRUE(view->Shown());
  Seconds(1);
  EXPECT_EQ(Queued(), (Types{BatchCommandType::CHEST, BatchCommandType::CHEST}));
  EXPECT_EQ(Count("ARMOR"), 3);
  EXPECT_EQ(Count("HELMET"), 3);
  EXPECT_EQ(announced, std::vector<std::string>{"ARMOR 3"});
  const auto events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "rewardedVideoRequested"), 1);
}

TEST_F(ChestViewTest, AChestGoneWhileTheAdPlayedIsNotOpenedAgain) {
  Chests(0);
  Build();
  Ads().PlaySeconds = 0.5f;
  OpenToChoice();
  ASSERT_TRUE(Tap("claim-button"));
  // The cloud's answer meanwhile: the chest was opened elsewhere.
  auto data = planetbot::ProfileJson::DecodeProfile(
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData()));
  // Encoding and decoding made a separate copy, so the live profile keeps its chest until
  // UpdateData swaps the new one in.
  data->Chests = 0;
  planetbot::PlayerStateManager::Instance().UpdateData(data);
  // The ad ends here with its reward earned. The chest count therefore has to be checked again
  // when the answer arrives, since the check at the tap is out of date by then.
  Seconds(1);
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(Count("ARMOR"), 0);
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(view->Shown()) << "nothing left to open";
  EXPECT_FALSE(menu->FullScreen());
}

TEST_F(ChestViewTest, WithNoChestLeftNothingIsOpenedAndNoTokenIsSpent) {
  // Both ways of using the chest are covered, as each needs its own guard against an empty count.
  for (const char* tap : {"btn-loot-1", "claim-button"}) {
    SCOPED_TRACE(tap);
    TearDown();
    SetUp();
    // With one token the take-both tap goes down the token path, which would spend it if the chest
    // were not checked first.
    Chests(0, 1, 0, [](planetbot::PlayerDataDTO& p) { p.Balance->SkipAds = 1; });
    Build();
    OpenToChoice();
    auto data = planetbot::ProfileJson::DecodeProfile(
        planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData()));
    data->Chests = 0;  // the cloud's answer: opened elsewhere
    planetbot::PlayerStateManager::Instance().UpdateData(data);
    ASSERT_TRUE(Tap(tap));
    Frame();
    EXPECT_TRUE(stack().Empty());
    EXPECT_EQ(planetbot::PlayerStateManager::Instance().PlayerData()->Balance->SkipAds, 1);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(view->Shown());
  }
}

TEST_F(ChestViewTest, AnAdAnswerAfterTheViewIsGoneDoesNothing) {
  Chests(0);
  Build();
  Ads().PlaySeconds = 0.5f;
  OpenToChoice();
  ASSERT_TRUE(Tap("claim-button"));
  scene->FindObject("MainMenu")->Find("ChestView")->Destroy();
  Frame();
  // The presenter is not part of the view, so the ad outlives it and still delivers its answer.
  // That answer must not reach into the destroyed view.
  ASSERT_TRUE(planetbot::AdPresenter::Instance().RewardedVideoPlaying()) << "the ad plays on";
  Seconds(1);
  EXPECT_TRUE(stack().Empty());
  EXPECT_FALSE(planetbot::AdPresenter::Instance().RewardedVideoPlaying());
}

// ---- the frame around it ----

TEST_F(ChestViewTest, TheHideAtStartLeavesAnotherScreensFullScreenModeAndSetsTheMenuMusic) {
  Chests(0);
  engine->CreateGameObject("Music")->AddComponent<planetbot::MainMenuMusic>();
  auto* music = planetbot::MainMenuMusic::Instance();
  ASSERT_NE(music, nullptr);
  // Starts at the value the view is expected to replace, so the check after Build can see that the
  // hide at start really set the music.
  music->MusicScene = planetbot::MainMenuMusicScene::Chest;
  // The unlock reveal takes full-screen mode before the chest view's first frame.
  Build([](pb::GameObject& root) {
    root.GetComponent<planetbot::MainMenuController>()->ShowFullScreen(false);
  });
  EXPECT_TRUE(menu->FullScreen()) << "the chest view never showed";
  EXPECT_EQ(music->MusicScene, planetbot::MainMenuMusicScene::MainMenu);
  // An explicit Hide on a view that was not shown must also leave the full-screen mode to the
  // screen that took it.
  view->Hide();
  EXPECT_TRUE(menu->FullScreen());
  menu->HideFullScreen();
  // From here the view holds full-screen mode itself, so this time its Hide must give it up.
  view->Show();
  EXPECT_EQ(music->MusicScene, planetbot::MainMenuMusicScene::Chest);
  view->Hide();
  EXPECT_FALSE(menu->FullScreen());
  EXPECT_EQ(menu->TabIndex(), 1) << "back to the tab it came from";
  EXPECT_EQ(music->MusicScene, planetbot::MainMenuMusicScene::MainMenu);
}

TEST_F(ChestViewTest, TheFlashDiesWithItsViewAndTheReadoutSkipsAFrameOfNoTime) {
  Chests(0);
  Build();
  view->SetShowFps(true);
  // A frame of zero length would mean dividing by zero, so the label has to keep its prompt.
  Frame(0);
  EXPECT_EQ(static_cast<pb::Label&>(Part("reveal-label")).GetText(), "TAP TO OPEN") << "no rate from no time";
  Frame(0.1f);
  EXPECT_EQ(static_cast<pb::Label&>(Part("reveal-label")).GetText(), "100");  // 1 / (0.1 * 0.1)
  // The readout writes into the label that also carries the tap prompt, so it is switched off
  // before the opening below.
  view->SetShowFps(false);

  view->Show();
  Seconds(1.1f);
  ASSERT_TRUE(Tap("chest-view-container"));
  // Steps until the flash has begun, instead of relying on its exact time, and gives up after 60
  // frames so that the assertion can report it.
  for (int i = 0; i < 60 && animator->FlashOpacity() <= 0; ++i) Frame();
  ASSERT_GT(animator->FlashOpacity(), 0) << "flashing";
  const void* flash = animator;  // the flash's tween target, never followed
  // Fetched while the view still exists and read again after its destruction, to see whether
  // anything goes on changing it.
  pb::VisualElement& overlay = Part("screen-flash-overlay");
  ASSERT_TRUE(pb::Tweens::IsTweening(flash));
  scene->FindObject("MainMenu")->Find("ChestView")->Destroy();
  Frame();
  EXPECT_FALSE(pb::Tweens::IsTweening(flash)) << "the flash went with its view";
  // Sampled after the destruction, so the test asks for no further change and not for a particular
  // final opacity.
  const float left = Inline<float>(overlay, pb::StyleProperty::Opacity);
  Seconds(0.5f);
  EXPECT_EQ(Inline<float>(overlay, pb::StyleProperty::Opacity), left) << "no step after the view is gone";
}

TEST_F(ChestViewTest, TheShopsChestCardOpensTheViewWhoseTapAreaKeepsClearOfTheSafeArea) {
  Chests(0);
  Build();
  menu->OpenShop();
  Frame();
  driver->Layout();
  ASSERT_TRUE(ClickIn("shop-view", "btn-chest"));
  EXPECT_TRUE(view->Shown());
  // No tab counts as selected while the chest view covers the menu.
  EXPECT_EQ(menu->TabIndex(), -1);
  driver->SetScreen(1080, 1920);
  driver->SetSafeArea({0, 60, 1080, 1780});
  driver->Layout();
  Frame();
  // The safe area's y is measured from the bottom of the screen: 60 lie below it, and 1920 - 60 -
  // 1780 = 80 remain above. The top padding is therefore 80 and the bottom padding 60; mixing up
  // the direction would swap them.
  EXPECT_EQ(Inline<pb::StyleLength>(Part("chest-view-container"), pb::StyleProperty::PaddingTop).Value, 80);
  EXPECT_EQ(Inline<pb::StyleLength>(Part("chest-view-container"), pb::StyleProperty::PaddingBottom).Value,
            60);
}

// ---- the cloud's answer wins ----

using ChestSyncTest = ScriptedCloud<ChestViewTest>;

TEST_F(ChestSyncTest, ARefusedPickGivesTheChestBackToTheShopAndTheNextOpeningOffersTheFirstChestAgain) {
  Chests(0);
  Build();
  // A snapshot from before the pick, with one chest and none opened. It serves as the first answer
  // and later, sent unchanged, as the refusal.
  const auto server =
      planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData());
  engine->CreateGameObject("Batch")->AddComponent<planetbot::PlayerCommandBatch>();
  // The first exchange is completed before the pick, so the second call can be checked for the
  // pick's command alone.
  UntilCalls(1);
  cloud->Respond(server);
  Frame();
  menu->OpenShop();
  Frame();
  ASSERT_EQ(static_cast<pb::Label&>(In("btn-chest", "chest-count-label")).GetText(), "1X");
  ASSERT_TRUE(ClickIn("shop-view", "btn-chest"));
  // OpenToChoice is not used here because it calls Show itself, while this view was already opened
  // by the shop's card.
  Seconds(1.1f);
  ASSERT_TRUE(Tap("chest-view-container"));
  Seconds(5.1f);
  ASSERT_TRUE(Tap("btn-loot-1"));
  EXPECT_EQ(Display("rewards-group"), pb::DisplayStyle::None) << "no chest left, for now";
  UntilCalls(2);
  // Decodes what was actually sent, so the check covers the encoded request and not merely the
  // local queue.
  const auto sent = planetbot::ProfileJson::DecodeCommands(cloud->Calls().back().Arguments.at("commands"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Type, BatchCommandType::CHEST);
  cloud->Respond(server);  // refused: the profile comes back as it was
  Frame();
  Frame();
  // The refused command must leave the stack as well; if it stayed, it could be applied again on
  // top of the restored profile.
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(ChestsLeft(), 1);
  EXPECT_EQ(Count("ARMOR"), 0);
  EXPECT_EQ(Display("rewards-group"), pb::DisplayStyle::Flex);
  EXPECT_EQ(static_cast<pb::Label&>(In("btn-chest", "chest-count-label")).GetText(), "1X");
  // The refusal also took the opened count back to 0, and the fixed offer depends on that count,
  // so the same two items return instead of a random pair.
  view->Show();
  EXPECT_EQ(view->Materials()[0]->Type, "ARMOR") << "still the first chest";
  EXPECT_EQ(Quantities(), Pair(3, 3));
}

}  // namespace
}  // namespace menutest
