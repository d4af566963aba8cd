// The reward track in the menu scene: tier rows bound from the power cores and the claimed
// lists, the header counter, the unlock of the next tier and its price, the claims and the end
// bonus, the scroll to the first tier left to claim, the header that follows the list, the
// animation of the rows in view, and what the cloud's answer does to a refused claim.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "menu/Alerts.h"
#include "menu/BattlePassViewAnimator.h"
#include "menu/BattlePassViewController.h"
#include "menu/MainMenuController.h"
#include "menu/PlayViewController.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/ScriptedCloudFunctionService.h"
#include "platform/services/ScriptedCloudServices.h"
#include "platform/services/ScriptedGamesService.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rules/profile/ProfileJson.h"
#include "rules/rewards/BattlePassConfig.h"
#include "tests/menu/ScriptedCloudFixture.h"

namespace menutest {
namespace {

using planetbot::BatchCommandType;
using planetbot::BattlePassConfig;
using planetbot::BattlePassRewardConfig;
using planetbot::BattlePassRewardType;
using planetbot::BattlePassTierConfig;
using planetbot::BattlePassViewController;

/// The player's side of the track in one test.
struct Track {
  // Tests fill this struct by position, as in {95, {0, 2}, {0, 3}, premium}, so the order of the
  // fields matters. Each tier takes 30 cores: 95 / 30 gives tier 3, counted from 0, with 5 cores
  // towards the next.
  int64_t cores = 0;
  std::vector<int32_t> freeClaimed;
  std::vector<int32_t> premiumClaimed;
  bool premium = false;
  bool bonusClaimed = false;
  // The expected balances count from this default, such as 1010 after a claim of 10 coins.
  int64_t coins = 1000;
};

// Leaves the rest at the defaults: nothing claimed, no pass and 1000 coins.
Track Cores(int64_t cores) {
  Track t;
  t.cores = cores;
  return t;
}

// `material` is the asset path of an inventory item. Coins and parts pass none, and Material then
// stays as the config's default.
BattlePassRewardConfig Reward(BattlePassRewardType type, int amount, const char* material = nullptr) {
  BattlePassRewardConfig r;
  r.RewardType = type;
  r.Amount = amount;
  if (material) r.Material = pb::Assets::Load<planetbot::InventoryItem>(material);
  return r;
}

/// A track of `tiers` tiers, each paying 10 coins free and 20 tech parts premium.
std::shared_ptr<BattlePassConfig> SmallTrack(int tiers) {
  auto config = std::make_shared<BattlePassConfig>();
  // PremiumReward2 is left unset, which the cards test needs for its single-reward card. Zero
  // tiers give an empty list, used for the track with nothing to claim.
  for (int i = 0; i < tiers; ++i) {
    BattlePassTierConfig tier;
    tier.FreeReward = Reward(BattlePassRewardType::Coins, 10);
    tier.PremiumReward1 = Reward(BattlePassRewardType::Parts, 20);
    config->Tiers.push_back(tier);
  }
  // The bonus test expects these two amounts both in its texts and in the coins paid.
  config->FreeBonusCoins = 50;
  config->PremiumBonusCoins = 300;
  return config;
}

/// The menu scene with its reward track over a profile whose track each test chooses; the
/// content's track (20 tiers) unless a test gives its own.
class BattlePassViewTest : public MenuFixture {
 protected:
  // The command stack is a singleton that outlives a test, so it is emptied here and again in
  // TearDown. Otherwise commands left by one test or case would show up in the counts of the next.
  void SetUp() override {
    MenuFixture::SetUp();
    stack().Remove(stack().Count());
  }
  // Loops over cases call TearDown and then SetUp to get a fresh scene. As gtest has already run
  // SetUp before the body and runs TearDown after it, that order keeps the calls paired.
  void TearDown() override {
    MenuFixture::TearDown();
    stack().Remove(stack().Count());
  }
  static planetbot::PlayerCommandStack& stack() { return planetbot::PlayerCommandStack::Instance(); }

  // Starts from the full fixture profile and overwrites the level, the balances and the track, so
  // other fields keep the file's values. It can also be called in mid-test to swap the profile
  // under an open view, which resets the coins and claims to those of `t`.
  static void WithTrack(const Track& t) {
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = 8;
    data->Balance->Coins = t.coins;
    data->Balance->Parts = 500;
    data->Balance->PowerCores = t.cores;
    data->BattlePass->FreeClaimed = t.freeClaimed;
    data->BattlePass->PremiumClaimed = t.premiumClaimed;
    data->BattlePass->Premium = t.premium;
    data->BattlePass->BonusClaimed = t.bonusClaimed;
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }
  static std::shared_ptr<const planetbot::PlayerDataDTO> Data() {
    return planetbot::PlayerStateManager::Instance().PlayerData();
  }
  // Tests choose the profile with WithTrack before calling this. The receiver is created ahead of
  // the menu, and the components are looked up inside the BuildMenu callback, where a test's own
  // config replaces the content's track. With no config the scene keeps its own.
  void Build(std::shared_ptr<const BattlePassConfig> config = nullptr) {
    engine->CreateGameObject("Receiver")->AddComponent<planetbot::PlayerCommandReceiver>();
    BuildMenu([&](pb::GameObject& root) {
      view = root.Find("BattlePassView")->GetComponent<BattlePassViewController>();
      animator = root.Find("BattlePassView")->GetComponent<planetbot::BattlePassViewAnimator>();
      unlockAlert =
          root.Find("Overlay/AlertUnlockTier")->GetComponent<planetbot::AlertUnlockTierController>();
      if (view && config) view->SetConfig(config);
    });
    ASSERT_TRUE(view && animator && unlockAlert);
  }

  // Row names count tiers from 0, while the label on the row counts from 1: row-3 reads "4".
  pb::VisualElement& Row(int tier) { return driver->Get("row-" + std::to_string(tier)); }
  pb::VisualElement& Card(int tier, bool premium) {
    return *Row(tier).Q(premium ? "premium-item" : "free-item");
  }
  pb::VisualElement& InView(const char* name) { return In("battle-pass-view", name); }
  // An element that is on no panel gives false without a click. Otherwise the result is what Click
  // returns, so a test can assert that the tap was taken.
  static bool Tap(pb::VisualElement& element) { return element.Panel() && element.Panel()->Click(element); }
  // Reads only the inline value and takes a missing one as Flex. This shows what was set on the
  // element itself, even while the whole view is hidden; hiding that comes from a style sheet does
  // not show here.
  static pb::DisplayStyle InlineDisplay(const pb::VisualElement& element) {
    const pb::StyleValue* value = element.GetInlineStyle(pb::StyleProperty::Display);
    return value && *value == pb::StyleValue(static_cast<int>(pb::DisplayStyle::None))
               ? pb::DisplayStyle::None
               : pb::DisplayStyle::Flex;
  }
  static std::string Text(pb::VisualElement& element) {
    auto* label = dynamic_cast<pb::Label*>(&element);
    // The marker makes a comparison fail with a readable text where the element is missing or of
    // another type, instead of reading through a null pointer.
    return label ? label->GetText() : "<not a label>";
  }
  // Looks at the waiting commands in their order without removing them, so the stack's count can
  // still be checked afterwards.
  std::vector<BatchCommandType> Sent() {
    std::vector<BatchCommandType> types;
    for (auto& command : stack().Peek()) types.push_back(command.Type);
    return types;
  }
  // A cast to a reference throws std::bad_cast if the element is not a scroll view, so there is no
  // null to check.
  pb::ScrollView& Scroll() { return dynamic_cast<pb::ScrollView&>(InView("scroll-view")); }
  /// The row names of the row container in order, the unlock row included.
  std::vector<std::string> RowOrder() {
    std::vector<std::string> names;
    for (auto& child : InView("row-container").Children()) names.push_back(child->GetName());
    return names;
  }

  BattlePassViewController* view = nullptr;
  planetbot::BattlePassViewAnimator* animator = nullptr;
  planetbot::AlertUnlockTierController* unlockAlert = nullptr;
};

TEST_F(BattlePassViewTest, RowsShowTheReachedTiersAndWhatIsLeftToClaimInEachColumn) {
  for (bool premium : {false, true}) {
    SCOPED_TRACE(premium ? "with the pass" : "without the pass");
    // Each pass needs a scene built from its own profile, so the one from the pass before is taken
    // down first.
    TearDown();
    SetUp();
    // 95 cores: tiers 0 to 3 reached.
    WithTrack({95, {0, 2}, {0, 3}, premium});
    Build();
    EXPECT_EQ(Display("battle-pass-view"), pb::DisplayStyle::None) << "hidden at start";
    const auto config = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
    // Indexed with the number of the tier's FreeColor or PremiumColor, so the order here has to
    // follow the values of that enum.
    static const char* colours[] = {"battle-pass-item--grey",   "battle-pass-item--gold",
                                    "battle-pass-item--green",  "battle-pass-item--blue",
                                    "battle-pass-item--purple", "battle-pass-item--aqua"};
    // Joins every colour class the card has. A card with two colours left on it matches no single
    // name, and a card with none gives the empty string expected of locked cards.
    auto colourOf = [](const pb::VisualElement& card) {
      std::string found;
      for (const char* c : colours)
        if (card.HasClass(c)) found += c;
      return found;
    };
    struct Case {
      int tier;
      bool reached, freeClaimed, premiumClaimed;
    };
    // With 95 cores the first four cases cover the claim combinations on reached tiers: both
    // sides, neither, free only and premium only. Tier 4 is the first one not reached, and tier 19
    // is the last of the track.
    for (Case c : {Case{0, true, true, true}, Case{1, true, false, false}, Case{2, true, true, false},
                   Case{3, true, false, true}, Case{4, false, false, false}, Case{19, false, false, false}}) {
      SCOPED_TRACE("tier " + std::to_string(c.tier));
      const BattlePassTierConfig& tier = config->Tiers[c.tier];
      pb::VisualElement& free = Card(c.tier, false);
      pb::VisualElement& prem = Card(c.tier, true);
      EXPECT_EQ(Text(*Row(c.tier).Q("tier-label")), std::to_string(c.tier + 1));
      EXPECT_EQ(Row(c.tier).Q("tier-label")->HasClass("battle-pass-scroll-tier--locked"), !c.reached);
      EXPECT_EQ(InlineDisplay(*Row(c.tier).Q("line")),
                c.reached ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);

      // One condition decides the free card's look: open, it is enabled, coloured and badged;
      // otherwise it wears the locked class. The claimed class comes on top of the locked one, so
      // tier 0 has both and tier 4 only the locked one.
      const bool freeOpen = c.reached && !c.freeClaimed;
      EXPECT_EQ(free.EnabledSelf(), freeOpen);
      EXPECT_EQ(colourOf(free), freeOpen ? colours[static_cast<int>(tier.FreeColor)] : "");
      EXPECT_EQ(free.HasClass("battle-pass-item--free-locked"), !freeOpen);
      EXPECT_EQ(free.HasClass("battle-pass-item--claimed"), c.reached && c.freeClaimed);
      EXPECT_EQ(free.HasClass("battle-pass-item--badge"), freeOpen);

      // Without the pass a reached premium card stays tappable (it offers the pass) but wears
      // no badge.
      const bool premiumOpen = c.reached && !c.premiumClaimed;
      EXPECT_EQ(prem.EnabledSelf(), premiumOpen);
      EXPECT_EQ(colourOf(prem), premiumOpen ? colours[static_cast<int>(tier.PremiumColor)] : "");
      EXPECT_EQ(prem.HasClass("battle-pass-item--premium-locked"), !premiumOpen);
      EXPECT_EQ(prem.HasClass("battle-pass-item--claimed"), c.reached && c.premiumClaimed);
      // The badge needs both an open reward and the pass, while the lock below depends on the pass
      // alone. Without the pass, tier 1 is therefore enabled, coloured and locked, but has no
      // badge.
      EXPECT_EQ(prem.HasClass("battle-pass-item--badge"), premiumOpen && premium);
      EXPECT_EQ(prem.HasClass("battle-pass-item--locked"), !premium) << "in every row";
    }
    // The footer and the bottom spacer show the side the player holds.
    for (const char* scope : {"footer", "safe-area-bottom"}) {
      SCOPED_TRACE(scope);
      pb::VisualElement& part = InView(scope);
      // right-free and mid are shown together, and right-premium takes their place once the player
      // has the pass.
      EXPECT_EQ(InlineDisplay(*part.Q("right-premium")),
                premium ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
      EXPECT_EQ(InlineDisplay(*part.Q("right-free")),
                premium ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
      EXPECT_EQ(InlineDisplay(*part.Q("mid")), premium ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
    }
    EXPECT_EQ(animator->AnimatePremium, premium);
  }
}

TEST_F(BattlePassViewTest, CardsShowTheirRewardsAndTheLinesMarkTheEndsOfTheTrack) {
  auto config = SmallTrack(3);
  // Tier 0 gets two materials on its premium side and tier 1 gets parts on its free side. The
  // remaining cards keep the plain rewards of SmallTrack, so each kind of reward appears at least
  // once.
  config->Tiers[0].PremiumReward1 = Reward(BattlePassRewardType::Materials, 5, "Config/Inventory/Blaster");
  config->Tiers[0].PremiumReward2 = Reward(BattlePassRewardType::Materials, 3, "Config/Inventory/Boots");
  config->Tiers[1].FreeReward = Reward(BattlePassRewardType::Parts, 180);
  WithTrack(Cores(0));
  Build(config);
  auto has = [&](int tier, bool premium, const char* name, const char* c) {
    return Card(tier, premium).Q(name)->HasClass(c);
  };
  EXPECT_EQ(Text(*Card(0, false).Q("text-1")), "10");
  EXPECT_TRUE(has(0, false, "icon-1", "battle-pass-item__icon--coins"));
  EXPECT_TRUE(has(0, false, "pattern", "battle-pass-item__pattern--coins"));
  // Amounts of materials carry an X, as in "5X", while coins show the bare number.
  EXPECT_EQ(Text(*Card(0, true).Q("text-1")), "5X");
  EXPECT_EQ(Text(*Card(0, true).Q("text-2")), "3X");
  // The first material shows its own item's icon. The second is a pair of boots but gets the
  // general materials icon, and the pattern is the general one too.
  EXPECT_TRUE(has(0, true, "icon-1", "battle-pass-item__icon--blaster"));
  EXPECT_TRUE(has(0, true, "icon-2", "battle-pass-item__icon--materials"));
  EXPECT_TRUE(has(0, true, "pattern", "battle-pass-item__pattern--materials"));
  EXPECT_TRUE(has(1, false, "icon-1", "battle-pass-item__icon--parts"));
  EXPECT_TRUE(has(1, false, "pattern", "battle-pass-item__pattern--parts"));
  // A single premium reward hides the second icon and amount.
  EXPECT_EQ(InlineDisplay(*Card(1, true).Q("icon-2")), pb::DisplayStyle::None);
  EXPECT_EQ(InlineDisplay(*Card(1, true).Q("text-2")), pb::DisplayStyle::None);
  EXPECT_EQ(InlineDisplay(*Card(1, true).Q("text-1")), pb::DisplayStyle::Flex);

  struct Case {
    int tier;
    bool first, last;
  };
  // Three tiers give one row of each kind: the first, one in between and the last.
  for (Case c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.tier);
    EXPECT_EQ(Row(c.tier).Q("line")->HasClass("battle-pass-scroll-line--first"), c.first);
    EXPECT_EQ(Row(c.tier).Q("line")->HasClass("battle-pass-scroll-line--last"), c.last);
  }
  TearDown();
  SetUp();
  WithTrack(Cores(0));
  Build(SmallTrack(1));
  EXPECT_TRUE(Row(0).Q("line")->HasClass("battle-pass-scroll-line--first"));
  EXPECT_FALSE(Row(0).Q("line")->HasClass("battle-pass-scroll-line--last"))
      << "a single tier is only the first";
}

TEST_F(BattlePassViewTest, TheHeaderCountsTheCoresOfTheCurrentTierUntilThePathIsCompleted) {
  struct Case {
    int64_t cores;
    const char* counter;
    const char* prev;
    const char* next;
    float fill;
    bool completed;
    std::vector<std::string> unlockAfter;  // the row the unlock row follows, none when hidden
  };
  // The counter shows what is left after whole tiers: 95 - 3 * 30 = 5, between the labels "4" and
  // "5". 18 * 30 + 29 is one core short of the last tier, and 19 * 30 reaches it. The 500 extra
  // tiers' worth of cores must not move the labels past "20" and "21", and a negative balance
  // counts as 0 cores.
  for (const Case& c : {Case{0, "0/30 CORES", "1", "2", 0, false, {"row-0"}},
                        Case{95, "5/30 CORES", "4", "5", 5.0f / 30, false, {"row-3"}},
                        Case{18 * 30 + 29, "29/30 CORES", "19", "20", 29.0f / 30, false, {"row-18"}},
                        // Beyond the last tier the current tier stays the last.
                        Case{19 * 30, "PATH COMPLETED", "20", "21", 0, true, {}},
                        Case{19 * 30 + 500 * 30 + 7, "PATH COMPLETED", "20", "21", 7.0f / 30, true, {}},
                        Case{-40, "0/30 CORES", "1", "2", 0, false, {"row-0"}}}) {
    SCOPED_TRACE(c.cores);
    TearDown();
    SetUp();
    WithTrack(Cores(c.cores));
    Build();
    EXPECT_EQ(Text(InView("core-counter-label")), c.counter);
    EXPECT_EQ(Text(InView("prev-tier-label")), c.prev);
    EXPECT_EQ(Text(InView("next-tier-label")), c.next);
    // Completing the path hides the labels and the bar, but they are still filled in: the last
    // tier keeps its "21", and 7 cores over still give a fill of 7 / 30.
    const auto shown = c.completed ? pb::DisplayStyle::None : pb::DisplayStyle::Flex;
    EXPECT_EQ(InlineDisplay(InView("prev-tier-label")), shown);
    EXPECT_EQ(InlineDisplay(InView("next-tier-label")), shown);
    EXPECT_EQ(InlineDisplay(InView("progress")), shown);
    EXPECT_EQ(InView("core-counter").HasClass("battle-pass-core-counter--completed"), c.completed);
    const pb::StyleValue* scale = InView("progress").GetInlineStyle(pb::StyleProperty::Scale);
    ASSERT_NE(scale, nullptr);
    // The fill is the horizontal scale, with the height left at 1. The comparison is exact, so the
    // view has to arrive at the same float as 5.0f / 30.
    EXPECT_EQ(*scale, pb::StyleValue(pb::Vector2{c.fill, 1}));
    const auto order = RowOrder();
    // Twenty tiers and the unlock row. The unlock row stays in the container when it is hidden, so
    // the count holds for a completed path as well.
    ASSERT_EQ(order.size(), 21u);
    if (c.unlockAfter.empty()) {
      EXPECT_EQ(InlineDisplay(InView("unlock-row")), pb::DisplayStyle::None);
    } else {
      EXPECT_EQ(InlineDisplay(InView("unlock-row")), pb::DisplayStyle::Flex);
      const auto at = std::find(order.begin(), order.end(), c.unlockAfter[0]);
      ASSERT_NE(at, order.end());
      // The unlock row is expected directly after the row of the current tier. This check stops
      // the test before the next line could read past the end of the list.
      ASSERT_NE(at + 1, order.end());
      EXPECT_EQ(*(at + 1), "unlock-row");
    }
  }
}

TEST_F(BattlePassViewTest, UnlockingBuysTheMissingCoresOfTheNextTierAndShortCoinsSendNothing) {
  struct Case {
    int64_t cores;
    const char* price;
    int64_t coinsCost, extraCores;
  };
  // The cores still missing are 30 - cores % 30, and 30 of them cost 75 coins, or 2.5 each. One
  // missing core comes to 2.5 and is charged as 3; the 25 missing at 95 come to 62.5 and are
  // charged as 63.
  for (Case c : {Case{0, "75", 75, 30}, Case{29, "3", 3, 1}, Case{95, "63", 63, 25}}) {
    SCOPED_TRACE(c.cores);
    TearDown();
    SetUp();
    WithTrack(Cores(c.cores));
    Build();
    view->Show();
    ASSERT_TRUE(Tap(InView("unlock-button")));
    ASSERT_FALSE(unlockAlert->Hidden());
    EXPECT_EQ(unlockAlert->UnlockCostLabel->GetText(), c.price);
    ASSERT_TRUE(Tap(*unlockAlert->UnlockButton));
    EXPECT_EQ(Sent(), std::vector<BatchCommandType>{BatchCommandType::UNLOCK_TIER});
    // The command carries the tier to reach and not a price or a number of cores: from 95 cores
    // that is 95 / 30 + 1 = 4.
    EXPECT_EQ(stack().Peek().at(0).Param1, c.cores / 30 + 1) << "the desired tier";
    // Both balances change as soon as the button is tapped, with no answer from the cloud. The
    // bought cores land exactly on the threshold: 95 + 25 = 120 = 4 * 30.
    EXPECT_EQ(Data()->Balance->Coins, 1000 - c.coinsCost);
    EXPECT_EQ(Data()->Balance->PowerCores, c.cores + c.extraCores);
    EXPECT_EQ(view->AutoScrollTier(), c.cores / 30 + 1) << "an unlock scrolls to the new tier";
  }

  // The coins run short between the alert's opening and its unlock: nothing is sent and the
  // alert comes back with the way to the shop.
  TearDown();
  SetUp();
  WithTrack({29, {}, {}, false, false, 1000});
  Build();
  view->Show();
  ASSERT_TRUE(Tap(InView("unlock-button")));
  // The alert was opened with 1000 coins, so it offers the unlock. The one missing core costs 3,
  // and the swapped profile holds only 2, so the balance has to be checked again when the unlock
  // is tapped.
  WithTrack({29, {}, {}, false, false, 2});
  ASSERT_TRUE(Tap(*unlockAlert->UnlockButton));
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(Data()->Balance->Coins, 2);
  EXPECT_EQ(Data()->Balance->PowerCores, 29);
  EXPECT_FALSE(unlockAlert->Hidden()) << "shown again";
  EXPECT_EQ(InlineDisplay(*unlockAlert->UnlockButton), pb::DisplayStyle::None);
  EXPECT_EQ(InlineDisplay(*unlockAlert->OpenShopButton), pb::DisplayStyle::Flex);

  // Past the last tier there is nothing to unlock, whatever reaches the handler.
  TearDown();
  SetUp();
  WithTrack(Cores(19 * 30));
  Build();
  // The unlock row is hidden on a completed path, so the handler is called directly.
  view->OnUnlockTier();
  EXPECT_TRUE(stack().Empty());
}

TEST_F(BattlePassViewTest, ClaimsSendOnlyReachedUnclaimedRewardsAndThePremiumSideOffersThePass) {
  auto config = SmallTrack(4);
  config->Tiers[1].PremiumReward1 = Reward(BattlePassRewardType::Materials, 5, "Config/Inventory/Boots");
  config->Tiers[1].PremiumReward2 = Reward(BattlePassRewardType::Materials, 3, "Config/Inventory/Helmet");
  WithTrack({35, {}, {}, false});  // tiers 0 and 1 reached
  Build(config);
  int offers = 0;
  view->OnPurchaseBattlePass.AddListener([&] { ++offers; });
  std::vector<std::string> announced;
  // Writes each announcement as type:amount, with a plus sign when the third argument is true, so
  // one string checks all three values.
  view->OnMaterialPurchased.AddListener([&](std::string type, int amount, bool fake) {
    announced.push_back(type + ":" + std::to_string(amount) + (fake ? "+" : ""));
  });
  view->Show();
  Frame();
  // Drops the sounds played up to now, so the count below belongs to the first claim alone.
  Sounds();

  ASSERT_TRUE(Tap(Card(0, false)));
  EXPECT_EQ(Sent(), std::vector<BatchCommandType>{BatchCommandType::CLAIM_TIER});
  EXPECT_EQ(Data()->Balance->Coins, 1010);
  EXPECT_FALSE(Card(0, false).EnabledSelf()) << "rebound as claimed";
  EXPECT_TRUE(Card(0, false).HasClass("battle-pass-item--claimed"));
  EXPECT_EQ(Sounds().size(), 2u) << "the tap, then the purchase sound of the coins";

  // Without the pass the premium card opens the offer and claims nothing.
  ASSERT_TRUE(Tap(Card(0, true)));
  EXPECT_EQ(offers, 1);
  // The count stays at the one command of the free claim, which shows that the offer sent nothing.
  EXPECT_EQ(stack().Count(), 1);

  // Cards whose look went stale are not trusted: claimed, not reached, or not a tier at all.
  Card(0, false).SetEnabled(true);
  Tap(Card(0, false));
  Card(2, false).SetEnabled(true);
  Tap(Card(2, false));
  // The track has four tiers, so 7 lies past the end and -1 before the start. Both must be turned
  // away before they are used as an index.
  view->OnClaimReward(7, false);
  view->OnClaimReward(-1, false);
  EXPECT_EQ(stack().Count(), 1);
  EXPECT_EQ(Data()->Balance->Coins, 1010);
  EXPECT_FALSE(Card(0, false).EnabledSelf()) << "the view corrects the card it was tapped through";
  EXPECT_FALSE(Card(2, false).EnabledSelf());

  // With the pass, two material rewards are granted and only the first one is announced.
  auto data = planetbot::ProfileJson::DecodeProfile(planetbot::ProfileJson::EncodeProfile(*Data()));
  data->BattlePass->Premium = true;
  planetbot::PlayerStateManager::Instance().UpdateData(data);
  const int64_t boots = Data()->Materials->BootsMaterials, helmets = Data()->Materials->HelmetMaterials;
  ASSERT_TRUE(Tap(Card(1, true)));
  EXPECT_EQ(stack().Count(), 2);
  EXPECT_EQ(Data()->Materials->BootsMaterials, boots + 5);
  EXPECT_EQ(Data()->Materials->HelmetMaterials, helmets + 3);
  // Both materials reach the balance, but the three helmets are not announced. The plus sign
  // stands for the flag passed as true.
  EXPECT_EQ(announced, std::vector<std::string>{"BOOTS:5+"});
  EXPECT_EQ(offers, 1);
}

TEST_F(BattlePassViewTest, TheBonusWaitsForTheLastTierAndIsTakenOnce) {
  struct Case {
    const char* what;
    int tiers;
    int64_t cores;
    bool premium, claimed;
    bool enabled;
    const char* description;
    int64_t coinsAfterTap;
  };
  // 50 and 300 are the bonus amounts of SmallTrack, so the texts are expected to take them from
  // the config in use.
  const char* pending = "Finish the free tier and get 50 extra coins \u2014 the Power Pass unlocks 300.";
  const char* ready = "You did it! Claim 50 coins with the free tier or 300 with the Power Pass.";
  // The last of three tiers is index 2, reached at 2 * 30 = 60 cores, so 59 is one short. With the
  // pass the 300 replace the 50 and are not added to them: 1000 becomes 1300, not 1350. Without
  // tiers there is no last tier to reach, so the bonus stays pending even though 0 cores are
  // needed.
  for (const Case& c : {Case{"before the last tier", 3, 59, false, false, false, pending, 1000},
                        Case{"last tier, free", 3, 60, false, false, true, ready, 1050},
                        Case{"last tier, with the pass", 3, 90, true, false, true, ready, 1300},
                        Case{"already taken", 3, 60, false, true, false, "Reward claimed", 1000},
                        Case{"a track without tiers", 0, 0, false, false, false, pending, 1000}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    WithTrack({c.cores, {}, {}, c.premium, c.claimed});
    Build(SmallTrack(c.tiers));
    pb::VisualElement& bonus = InView("bonus-item");
    EXPECT_EQ(bonus.EnabledSelf(), c.enabled);
    EXPECT_EQ(bonus.HasClass("battle-pass-bonus--badge"), c.enabled);
    EXPECT_EQ(bonus.HasClass("battle-pass-bonus--claimed"), c.claimed);
    EXPECT_EQ(animator->AnimateBonus, c.enabled);
    EXPECT_EQ(Text(*bonus.Q("description")), c.description);
    view->OnBonusClick();  // whatever the card looks like
    EXPECT_EQ(Data()->Balance->Coins, c.coinsAfterTap);
    // A bonus that was paid leaves one command and a refused one leaves none, so the change in
    // coins tells which to expect.
    EXPECT_EQ(stack().Count(), c.coinsAfterTap != 1000 ? 1 : 0);
    if (c.enabled) {
      EXPECT_EQ(Text(*bonus.Q("description")), "Reward claimed");
      view->OnBonusClick();
      EXPECT_EQ(stack().Count(), 1) << "taken once";
    }
  }
}

TEST_F(BattlePassViewTest, TheContentsBonusAmountsAreTheOnesItsTextsPromise) {
  const auto config = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  // Enough cores for the last tier, so the description is the one that names both amounts as ready
  // to claim.
  WithTrack(Cores(config->MaxTier() * 30));
  Build();
  const std::string ready = Text(*InView("bonus-item").Q("description"));
  // Each amount is looked up together with the word that follows it, so the free and the premium
  // figure cannot stand in for one another. Changing an amount in the content without its text
  // fails here.
  EXPECT_NE(ready.find(std::to_string(config->FreeBonusCoins) + " coins"), std::string::npos) << ready;
  EXPECT_NE(ready.find(std::to_string(config->PremiumBonusCoins) + " with"), std::string::npos) << ready;
  view->Show();
  ASSERT_TRUE(Tap(InView("bonus-item")));
  // The profile has no pass, so the free amount is paid.
  EXPECT_EQ(Data()->Balance->Coins, 1000 + config->FreeBonusCoins);
}

TEST_F(BattlePassViewTest, TheEmptyTrackHasNothingToClaimOrUnlock) {
  // 200 cores would be tier 6 by division, so the view must not index the empty list with it.
  WithTrack(Cores(200));
  Build(SmallTrack(0));
  EXPECT_EQ(RowOrder(), std::vector<std::string>{"unlock-row"});
  EXPECT_EQ(InlineDisplay(InView("unlock-row")), pb::DisplayStyle::None);
  view->OnClaimReward(0, false);
  view->OnBonusClick();
  view->OnUnlockTier();
  EXPECT_TRUE(stack().Empty());
  view->Show();
  // -1 means that no scroll is under way; with no row to go to, the first showing must not start
  // one.
  EXPECT_EQ(view->AutoScrollTier(), -1);
}

TEST_F(BattlePassViewTest, TheFirstShowingScrollsToTheFirstTierLeftToClaimAndLaterOnesDoNot) {
  struct Case {
    const char* what;
    Track track;
    int tier;
  };
  // Without the pass only the free side counts, so the first case goes to tier 3 although no
  // premium reward is claimed. With the pass, tier 1 still has its premium reward and comes first.
  // In the last case 40 cores reach tier 1, and with the free rewards of 0 to 2 taken the target
  // stays at 1 and does not move on to 3.
  for (const Case& c :
       {Case{"free 0 to 2 claimed", {150, {0, 1, 2}, {}, false}, 3},
        Case{"everything of 0 to 4 claimed", {170, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, true}, 5},
        Case{"premium rewards left", {170, {0, 1, 2, 3, 4}, {0}, true}, 1},
        Case{"nothing claimed", {170, {}, {}, false}, 0},
        Case{"never beyond the current tier", {40, {0, 1, 2}, {}, false}, 1}}) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    WithTrack(c.track);
    Build();
    view->Show();
    EXPECT_EQ(view->AutoScrollTier(), c.tier);
    float target = 0;
    // The limit of 300 frames turns a scroll that never ends into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 300 && view->AutoScrollTier() >= 0; ++i) Frame();
    EXPECT_EQ(view->AutoScrollTier(), -1) << "the scroll ends";
    // Asks the view for the offset that belongs to the row, then compares it with where the list
    // really stopped, within one unit.
    ASSERT_TRUE(view->GetScrollOffset(c.tier, target));
    EXPECT_NEAR(Scroll().GetScrollOffset().y, target, 1.0f);
    // The row is centred in the viewport where the list allows it, else the list's top shows.
    if (target > 0)
      EXPECT_NEAR(Row(c.tier).WorldBound().Center().y, Scroll().Viewport().WorldBound().Center().y, 1.5f);
    else
      EXPECT_EQ(Scroll().GetScrollOffset().y, 0);
  }

  view->Hide();
  // Moves the list to the top by hand, so a scroll started by the second showing would be visible
  // as a change of offset.
  Scroll().SetScrollOffset({0, 0});
  view->Show();
  EXPECT_EQ(view->AutoScrollTier(), -1) << "only the first showing scrolls";
  Seconds(1);
  EXPECT_EQ(Scroll().GetScrollOffset().y, 0);
}

TEST_F(BattlePassViewTest, TheHeaderScrollsAwayWithTheListForItsFirst320Units) {
  WithTrack(Cores(0));
  Build();
  view->Show();
  Seconds(0.5f);  // the first showing's scroll (to the top) is over
  ASSERT_EQ(view->AutoScrollTier(), -1);
  // A header that has not been moved yet has no inline translate and counts as 0.
  auto headerY = [&] {
    const pb::StyleValue* translate = InView("header").GetInlineStyle(pb::StyleProperty::Translate);
    if (!translate) return 0.0f;
    return std::get<pb::StyleTranslate>(*translate).Y.Value;
  };
  struct Case {
    float scroll, header;
  };
  // The header moves by the scroll offset up to 320: 100 gives -100, and 900 still gives -320. The
  // last case goes back to 0 to check that the header returns with the list.
  for (Case c : {Case{100, -100}, Case{320, -320}, Case{900, -320}, Case{0, 0}}) {
    SCOPED_TRACE(c.scroll);
    Scroll().SetScrollOffset({0, c.scroll});
    // The header is read only after a frame has run with the new offset.
    Frame();
    EXPECT_FLOAT_EQ(headerY(), c.header);
  }
}

TEST_F(BattlePassViewTest, OnlyRowsOverTheViewportAnimateAndThePremiumSideOnlyWithThePass) {
  for (bool premium : {false, true}) {
    SCOPED_TRACE(premium);
    TearDown();
    SetUp();
    WithTrack({0, {}, {}, premium});
    Build();
    view->Show();
    Seconds(0.5f);
    // An inline background position on the pattern is taken as the sign that the animator has
    // touched this card.
    auto animated = [&](int tier, bool premiumCard) {
      return Card(tier, premiumCard).Q("pattern")->HasInlineStyle(pb::StyleProperty::BackgroundPositionX);
    };
    EXPECT_TRUE(animated(0, false));
    EXPECT_EQ(animated(0, true), premium);
    EXPECT_FALSE(animated(19, false)) << "far below the viewport";
    EXPECT_FALSE(animated(19, true));
    EXPECT_GT(animator->CardTextureOffset(), 14.0f);
    EXPECT_TRUE(InView("bg-pattern").HasInlineStyle(pb::StyleProperty::BackgroundPositionX));
    // The badge of a locked card is not displayed and is left alone.
    EXPECT_FALSE(Card(1, false).Q("badge")->HasInlineStyle(pb::StyleProperty::Translate));
  }
  // Hidden, nothing moves.
  view->Hide();
  const float offset = animator->CardTextureOffset();
  Seconds(0.5f);
  EXPECT_EQ(animator->CardTextureOffset(), offset);
}

TEST_F(BattlePassViewTest, TheSceneWiresTheTrackToThePlayTabTheAlertsAndTheShell) {
  // 35 cores with the pass reach tiers 0 and 1, so the premium card of tier 0 can be claimed below
  // without opening the offer.
  WithTrack({35, {}, {}, true});
  Build();
  auto* play = scene->FindObject("MainMenu")->Find("PlayView")->GetComponent<planetbot::PlayViewController>();
  ASSERT_NE(play, nullptr);
  // Raises the play tab's event itself, so what is tested is the scene's wiring and not the
  // button.
  play->OnBattlePassButtonClicked.Invoke();
  EXPECT_FALSE(view->Hidden());
  EXPECT_EQ(Display("battle-pass-view"), pb::DisplayStyle::Flex);
  EXPECT_TRUE(menu->FullScreen());

  // A material claim reaches the shell's announcement with the stand-in target.
  auto config = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  // The announcement below needs a material reward, so this checks the content first and stops
  // with a clear failure if tier 0 pays something else.
  ASSERT_EQ(config->Tiers[0].PremiumReward1.RewardType, BattlePassRewardType::Materials);
  ASSERT_TRUE(Tap(Card(0, true)));
  EXPECT_EQ(dynamic_cast<pb::Label&>(In("materials-container", "title")).GetText(),
            std::to_string(config->Tiers[0].PremiumReward1.Amount) + "X " +
                config->Tiers[0].PremiumReward1.Material->Title + " MATERIAL");

  // The banner explains the power cores.
  ASSERT_TRUE(Tap(InView("banner")));
  EXPECT_FALSE(alert->Hidden());
  alert->Hide();

  // The unlock alert's way to the shop closes the track first, so the shop tab shows.
  WithTrack({35, {0}, {0}, true, false, 0});
  ASSERT_TRUE(Tap(InView("unlock-button")));
  ASSERT_FALSE(unlockAlert->Hidden());
  ASSERT_TRUE(Tap(*unlockAlert->OpenShopButton));
  EXPECT_TRUE(view->Hidden());
  EXPECT_FALSE(menu->FullScreen());
  EXPECT_EQ(menu->TabIndex(), 0) << "on the shop tab";

  view->Show();
  ASSERT_TRUE(Tap(InView("close-button")));
  EXPECT_TRUE(view->Hidden());
  EXPECT_EQ(menu->TabIndex(), 0) << "back where it was opened";
}

// The claim through the synchroniser and a scripted cloud that refuses it: its answer, the
// profile without the claim, puts the card back as unclaimed.
using BattlePassSyncTest = ScriptedCloud<BattlePassViewTest>;

TEST_F(BattlePassSyncTest, ARefusedClaimAndUnlockComeBackUnclaimedWithTheCloudsBalance) {
  WithTrack({35, {}, {}, false});
  Build();
  // Taken before any claim. The same text answers the first call and later stands for the refusal,
  // so everything done in between has to disappear again.
  const auto server = planetbot::ProfileJson::EncodeProfile(*Data());
  // Creating the synchroniser leads to a first call to the cloud. It is answered here, so the call
  // that carries the claim is the second one.
  engine->CreateGameObject("Batch")->AddComponent<planetbot::PlayerCommandBatch>();
  UntilCalls(1);
  cloud->Respond(server);
  Frame();
  view->Show();
  ASSERT_TRUE(Tap(Card(1, false)));
  ASSERT_TRUE(Tap(InView("unlock-button")));
  ASSERT_TRUE(Tap(*unlockAlert->UnlockButton));
  // The claim and the unlock already show before the cloud has answered: the card is disabled, and
  // the 25 missing cores bring 35 up to 60.
  ASSERT_FALSE(Card(1, false).EnabledSelf());
  ASSERT_EQ(Data()->Balance->PowerCores, 60);
  UntilCalls(2);
  const auto sent = planetbot::ProfileJson::DecodeCommands(cloud->Calls().back().Arguments.at("commands"));
  // Both actions travel in one call, in the order in which they were made.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].Type, BatchCommandType::CLAIM_TIER);
  EXPECT_EQ(sent[1].Type, BatchCommandType::UNLOCK_TIER);
  cloud->Respond(server);  // refused: the profile comes back as it was
  Frame();
  Frame();
  // The answer also clears the refused commands, so they are not left waiting on the stack.
  EXPECT_TRUE(stack().Empty());
  EXPECT_EQ(Data()->Balance->Coins, 1000);
  EXPECT_EQ(Data()->Balance->PowerCores, 35);
  EXPECT_TRUE(Card(1, false).EnabledSelf()) << "claimable again";
  EXPECT_TRUE(Card(1, false).HasClass("battle-pass-item--badge"));
  // The unlock had reached tier 2 with 60 cores; back at 35 only tiers 0 and 1 are reached, and 35
  // - 30 leaves the 5 on the counter.
  EXPECT_FALSE(Card(2, false).EnabledSelf()) << "the unlocked tier is locked again";
  EXPECT_EQ(Text(InView("core-counter-label")), "5/30 CORES");
}

}  // namespace
}  // namespace menutest
