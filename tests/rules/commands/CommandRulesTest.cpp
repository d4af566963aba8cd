/*
 * Runs the command rules on a decoded profile, with one table row for each situation. A row
 * prepares the profile, calls one rule and states either the refusal it expects or what the
 * profile holds afterwards. A single test body drives the whole table, and for a refused command
 * it also requires the encoded profile to be the same as before the call. Each row starts from a
 * fresh profile, so rows do not influence each other and may run in any order. The price helpers
 * that feed some of the rules are checked on their own at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "rules/commands/CommandRules.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot::rules {
namespace {

using Setup = std::function<void(PlayerDataDTO&)>;
using Run = std::function<std::optional<Refusal>(PlayerDataDTO&)>;
using Check = std::function<void(const PlayerDataDTO&)>;

// The rules return results with different Change types. Keeping only the refusal gives them one
// return type, so that they all fit into the table's Call field.
template <class Change>
std::optional<Refusal> Refused(const RuleResult<Change>& result) {
  // The refusal is copied out because the pointer leads into the result, which is usually a
  // temporary in the calling lambda.
  if (const Refusal* refusal = RefusalOf(result)) return *refusal;
  return std::nullopt;
}

// The empty profile with every gear item at level 1, rank 1, three open tasks and a stocked
// daily shop.
std::shared_ptr<PlayerDataDTO> Start() {
  auto p = ProfileJson::DecodeProfile(test::LoadFixture("profile_empty.json"));
  for (const char* key : GearTypeKeys::All) {
    auto item = std::make_shared<InventoryItemDTO>();
    item->Type = key;
    // Level 1 at rank 1 sets the prices the rows rely on: 200 parts for the next level, 8
    // materials for the next rank and level 5 as the highest.
    item->Level = 1;
    item->Rank = 1;
    p->Inventory.push_back(item);
  }
  // ClaimTask declines while tasks are locked, so they are opened here and the row about locking
  // closes them again.
  p->Tasks->Unlocked = true;
  for (const char* id : {TaskUpgrade, TaskRankUp, TaskClaimDaily}) {
    auto task = std::make_shared<TaskDTO>();
    task->Id = id;
    // The three tasks share one goal and reward but start at zero separately, so a row can tell
    // which task a command counted for.
    task->Goal = 3;
    task->RewardCoins = 40;
    task->RewardMaterials = 2;
    task->MaterialType = "BOOTS";
    p->Tasks->Items.push_back(task);
  }
  // This is the only deal for sale. Rows use "GLOVES" for an offer that exists and "BOOTS" for one
  // that does not.
  auto deal = std::make_shared<DailyMaterialItemDTO>();
  deal->Type = "GLOVES";
  deal->Quantity = 5;
  deal->Cost = 60;
  p->DailyShop->Items.push_back(deal);
  // The three ad offers differ in amount or kind, so a claim that pays out the wrong one is
  // noticed.
  p->DailyShop->Coins->Quantity = 150;
  p->DailyShop->Parts->Quantity = 250;
  p->DailyShop->Materials->Type = "HELMET";
  p->DailyShop->Materials->Quantity = 5;
  return p;
}

// Gives a mutable entry even from a const profile, since constness does not pass through the
// stored pointers. That lets Before change items and After read them with the same helper. A
// reference is returned, so a missing key throws instead of giving null; keys must match exactly.
// Task below works the same way.
InventoryItemDTO& Item(const PlayerDataDTO& p, const std::string& key) {
  for (auto& item : p.Inventory)
    if (item->Type == key) return *item;
  throw std::runtime_error("no item " + key);
}

TaskDTO& Task(const PlayerDataDTO& p, const std::string& id) {
  for (auto& task : p.Tasks->Items)
    if (task->Id == id) return *task;
  throw std::runtime_error("no task " + id);
}

// The defaults describe a plain stage without a chest, so rows name the flags only when the chest
// rule matters.
FinishedRun RunOf(int level, int coins, bool chest = false, bool hard = false) {
  FinishedRun run;
  run.Level = level;
  run.Coins = coins;
  run.MaterialChest = chest;
  run.HardStage = hard;
  run.Progress.Kill = 4;
  return run;
}

// One command type's case: the profile before, the rule's call, and either the refusal it
// gives (kind and text; the profile then stays exactly as it was) or the change it made.
struct Case {
  // Used as the test's name by the instantiation below, so it must be unique in the table and made
  // only of letters, digits or underscores.
  const char* Name;
  // May be null when the starting profile already fits.
  Setup Before;
  Run Call;
  std::optional<RefusalKind> Kind;  ///< empty: the rule applies
  std::string Text;                 ///< the refusal's text, when it is one the game reports
  // Null for the refused rows: the test body itself checks that nothing changed.
  Check After;
};

class CommandRulesTest : public ::testing::TestWithParam<Case> {};

// Before runs ahead of the snapshot, so the row's own preparation is not mistaken for a change
// made by the rule.
TEST_P(CommandRulesTest, AppliesOrRefusesWithoutTrace) {
  const Case& c = GetParam();
  auto p = Start();
  if (c.Before) c.Before(*p);
  const nlohmann::json before = ProfileJson::EncodeProfile(*p);
  std::optional<Refusal> refused = c.Call(*p);
  if (!c.Kind) {
    // The text is read only if the check fails, and then a refusal is present.
    EXPECT_FALSE(refused) << refused->Text;
  } else {
    // An ASSERT, because the lines below dereference the refusal.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Kind, *c.Kind) << refused->Text;
    // An empty text means that only the kind is checked, as in the Declined rows.
    if (!c.Text.empty()) {
      EXPECT_EQ(refused->Text, c.Text);
    }
    // Comparing whole encoded profiles catches a half-done command, such as coins taken before a
    // later check refuses. Only what ProfileJson encodes is compared.
    EXPECT_EQ(ProfileJson::EncodeProfile(*p), before) << "a refused command changed the profile";
  }
  if (c.After) c.After(*p);
}

constexpr auto D = RefusalKind::Declined;
constexpr auto Op = RefusalKind::InvalidOperation;
constexpr auto Arg = RefusalKind::InvalidArgument;
constexpr auto Mat = RefusalKind::InvalidMaterial;
// An empty kind marks a row whose rule must go through.
const std::optional<RefusalKind> Applies;

// Prices are tested from just below: 199 parts against a price of 200, or 13 coins when 200
// missing parts cost 14. A refused row must fail for one reason only, so the others are ruled out
// by its setup; the highest-level row, for example, holds 10000 parts.
const Case Cases[] = {
    // UPGRADE
    {"UpgradePaysInParts", [](PlayerDataDTO& p) { Item(p, "ARMOR").Level = 4, p.Balance->Parts = 300; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "ARMOR", false)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Leaving level 4 costs 175 + 25 x 4 = 275, so 300 parts leave 25.
       EXPECT_EQ(Item(p, "ARMOR").Level, 5);
       EXPECT_EQ(p.Balance->Parts, 25);
       EXPECT_EQ(Task(p, TaskUpgrade).Count, 1);
     }},
    {"UpgradePaysTheShortfallInCoins",
     [](PlayerDataDTO& p) { Item(p, "ARMOR").Level = 4, p.Balance->Parts = 100, p.Balance->Coins = 20; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "ARMOR", true)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Parts are used up first and only the missing 275 - 100 = 175 are priced in coins, leaving
       // 20 - 13 = 7.
       EXPECT_EQ(p.Balance->Coins, 7);  // ceil(0.07 x 175) = 13
       EXPECT_EQ(p.Balance->Parts, 0);
     }},
    {"UpgradeWithCoinsButEnoughPartsCostsNoCoins",
     [](PlayerDataDTO& p) { p.Balance->Parts = 500, p.Balance->Coins = 20; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "ARMOR", true)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Allowing coins does not mean spending them: 500 parts cover the 200, so there is no
       // shortfall to price.
       EXPECT_EQ(p.Balance->Coins, 20);
       EXPECT_EQ(p.Balance->Parts, 300);
     }},
    {"UpgradeWithoutEnoughPartsRefused", [](PlayerDataDTO& p) { p.Balance->Parts = 199; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "ARMOR", false)); }, D, "", nullptr},
    {"UpgradeWithoutEnoughCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 13; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "ARMOR", true)); }, D, "", nullptr},
    {"UpgradeAtTheRanksHighestLevelRefused",
     [](PlayerDataDTO& p) { Item(p, "ARMOR").Level = 5, p.Balance->Parts = 10000; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "ARMOR", false)); }, D, "", nullptr},
    {"UpgradeOfAnUnknownKeyRefused", [](PlayerDataDTO& p) { p.Balance->Parts = 10000; },
     [](PlayerDataDTO& p) { return Refused(Upgrade(p, "armor", false)); }, D, "", nullptr},
    // MAX_UPGRADE
    {"MaxUpgradeBuysWhatThePartsPayFor", [](PlayerDataDTO& p) { p.Balance->Parts = 450; },
     [](PlayerDataDTO& p) { return Refused(MaxUpgrade(p, "BOOTS")); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // 200 + 225 = 425 buys two levels, and the remaining 25 parts do not reach the 250 for a
       // third.
       EXPECT_EQ(Item(p, "BOOTS").Level, 3);
       EXPECT_EQ(p.Balance->Parts, 25);
       // The task counts levels gained, not commands, so one command adds 2.
       EXPECT_EQ(Task(p, TaskUpgrade).Count, 2);
     }},
    {"MaxUpgradeUnaffordableRefused", [](PlayerDataDTO& p) { p.Balance->Parts = 199; },
     [](PlayerDataDTO& p) { return Refused(MaxUpgrade(p, "BOOTS")); }, D, "", nullptr},
    // RANK_UP
    {"RankUpFromLockedDoesNotCountForTheTask",
     [](PlayerDataDTO& p) { Item(p, "HELMET").Rank = 0, p.Materials->HelmetMaterials = 3; },
     [](PlayerDataDTO& p) { return Refused(RankUp(p, "HELMET")); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Unlocking uses up the 3 materials of rank 0 like any rank-up, but the task counter stays
       // at 0.
       EXPECT_EQ(Item(p, "HELMET").Rank, 1);
       EXPECT_EQ(p.Materials->HelmetMaterials, 0);
       EXPECT_EQ(Task(p, TaskRankUp).Count, 0);
     }},
    {"RankUpFromRankOneCounts", [](PlayerDataDTO& p) { p.Materials->HelmetMaterials = 10; },
     [](PlayerDataDTO& p) { return Refused(RankUp(p, "HELMET")); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Rank 1 costs 8, so 10 leaves 2; the refused row below holds 7, one too few.
       EXPECT_EQ(p.Materials->HelmetMaterials, 2);
       // In the SHIELD row an existing entry is renamed, so the key is found and the refusal is
       // about the type itself. It is InvalidArgument, whereas upgrading a key that no entry has
       // is merely declined.
       EXPECT_EQ(Task(p, TaskRankUp).Count, 1);
     }},
    {"RankUpWithoutMaterialsRefused", [](PlayerDataDTO& p) { p.Materials->HelmetMaterials = 7; },
     [](PlayerDataDTO& p) { return Refused(RankUp(p, "HELMET")); }, D, "", nullptr},
    {"RankUpAtTheHighestRankRefused",
     [](PlayerDataDTO& p) { Item(p, "HELMET").Rank = 7, p.Materials->HelmetMaterials = 1000; },
     [](PlayerDataDTO& p) { return Refused(RankUp(p, "HELMET")); }, D, "", nullptr},
    {"RankUpOfAnEntryOfUnknownTypeRaises", [](PlayerDataDTO& p) { Item(p, "HELMET").Type = "SHIELD"; },
     [](PlayerDataDTO& p) { return Refused(RankUp(p, "SHIELD")); }, Arg, "Invalid item type", nullptr},
    // CLAIM
    {"ClaimPaysAndGrants", [](PlayerDataDTO& p) { p.Balance->Coins = 60; },
     [](PlayerDataDTO& p) {
       // The values are the coin price, then the coins, parts and ad skips granted. Paying 50 out
       // of 60 leaves 10.
       return Refused(Claim(p, {50, 0, 500, 1}));
     },
     Applies, "",
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(p.Balance->Coins, 10);
       EXPECT_EQ(p.Balance->Parts, 500);
       EXPECT_EQ(p.Balance->SkipAds, 1);
     }},
    {"ClaimWithoutTheCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 49; },
     [](PlayerDataDTO& p) {
       // With 49 coins the parts must not arrive either; the snapshot comparison covers that.
       return Refused(Claim(p, {50, 0, 500, 0}));
     },
     D, "", nullptr},
    {"ClaimThatWouldWrapRefused", [](PlayerDataDTO& p) { p.Balance->Coins = INT64_MAX - 5; },
     [](PlayerDataDTO& p) {
       // The balance is 5 below the largest int64_t and the grant is 10. The rule has to notice
       // this before adding, because signed overflow is undefined.
       return Refused(Claim(p, {0, 10, 0, 0}));
     },
     D, "", nullptr},
    // CLAIM_DAILY
    {"ClaimDailyBuysTheOffer", [](PlayerDataDTO& p) { p.Balance->Coins = 60; },
     [](PlayerDataDTO& p) { return Refused(ClaimDaily(p, "GLOVES", 60, 5)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Exactly the price is enough. The row for a second claim passes a price of 0, so a lack of
       // coins cannot be what refuses it.
       EXPECT_EQ(p.Balance->Coins, 0);
       EXPECT_EQ(p.Materials->GlovesMaterials, 5);
       // Index 0 is the GLOVES deal, the only one Start puts up. This flag is what makes a second
       // claim raise.
       EXPECT_TRUE(p.DailyShop->Items[0]->Claimed);
       EXPECT_EQ(Task(p, TaskClaimDaily).Count, 1);
     }},
    {"ClaimDailyTwiceRaises", [](PlayerDataDTO& p) { p.DailyShop->Items[0]->Claimed = true; },
     [](PlayerDataDTO& p) { return Refused(ClaimDaily(p, "GLOVES", 0, 5)); }, Op,
     "Daily offer already claimed", nullptr},
    {"ClaimDailyWithoutTheCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 59; },
     [](PlayerDataDTO& p) { return Refused(ClaimDaily(p, "GLOVES", 60, 5)); }, D, "", nullptr},
    {"ClaimDailyNotOfferedRefused", nullptr,
     [](PlayerDataDTO& p) { return Refused(ClaimDaily(p, "BOOTS", 0, 5)); }, D, "", nullptr},
    // CLAIM_AD
    {"ClaimAdCoins", nullptr, [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 0)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // The number selects the offer: 0 coins, 1 parts, 2 materials; 3 is declined. An ad claim
       // counts for the same task as a bought deal.
       EXPECT_EQ(p.Balance->Coins, 150);
       EXPECT_EQ(Task(p, TaskClaimDaily).Count, 1);
     }},
    {"ClaimAdMaterials", nullptr, [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 2)); }, Applies, "",
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Materials->HelmetMaterials, 5); }},
    {"ClaimAdCoinsTwiceRaises", [](PlayerDataDTO& p) { p.DailyShop->Coins->Claimed = true; },
     [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 0)); }, Op, "Coins already claimed", nullptr},
    {"ClaimAdPartsTwiceRaises", [](PlayerDataDTO& p) { p.DailyShop->Parts->Claimed = true; },
     [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 1)); }, Op, "Parts already claimed", nullptr},
    {"ClaimAdMaterialsTwiceRaises", [](PlayerDataDTO& p) { p.DailyShop->Materials->Claimed = true; },
     [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 2)); }, Op, "Materials already claimed", nullptr},
    {"ClaimAdOfAnUnknownMaterialIsLogged", [](PlayerDataDTO& p) { p.DailyShop->Materials->Type = "SHIELD"; },
     [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 2)); }, Mat, "Invalid item type: SHIELD", nullptr},
    {"ClaimAdOfAnUnknownKindRefused", nullptr, [](PlayerDataDTO& p) { return Refused(ClaimAd(p, 3)); }, D, "",
     nullptr},
    // LEVEL
    {"LevelRefused", nullptr, [](PlayerDataDTO&) { return Refused(Level()); }, D, "", nullptr},
    // CHEST
    {"ChestOpeningUsesOneChest", [](PlayerDataDTO& p) { p.Chests = 2; },
     [](PlayerDataDTO& p) { return Refused(OpenChest(p, "GLOVES", 4, true)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // The last argument says whether a chest is used up: true takes one from the profile and
       // counts it as opened.
       EXPECT_EQ(p.Chests, 1);
       EXPECT_EQ(p.Opened, 1);
       EXPECT_EQ(p.Materials->GlovesMaterials, 4);
     }},
    {"ChestOpeningWithNoChestKeepsZero", nullptr,
     [](PlayerDataDTO& p) { return Refused(OpenChest(p, "GLOVES", 4, true)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // The chest count stops at zero instead of going to -1, yet the opening still counts and
       // pays out.
       EXPECT_EQ(p.Chests, 0);
       EXPECT_EQ(p.Opened, 1);
     }},
    {"ChestPickOnlyAddsMaterials", [](PlayerDataDTO& p) { p.Chests = 1; },
     [](PlayerDataDTO& p) { return Refused(OpenChest(p, "BOOTS", 6, false)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // With false the materials are added and the chest count stays as it is.
       EXPECT_EQ(p.Chests, 1);
       EXPECT_EQ(p.Materials->BootsMaterials, 6);
     }},
    {"ChestOfAnUnknownMaterialIsLogged", [](PlayerDataDTO& p) { p.Chests = 1; },
     [](PlayerDataDTO& p) { return Refused(OpenChest(p, "gloves", 4, true)); }, Mat,
     "Invalid item type: gloves", nullptr},
    // SKIP_AD
    {"SkipAdSpendsAToken", [](PlayerDataDTO& p) { p.Balance->SkipAds = 1; },
     [](PlayerDataDTO& p) { return Refused(SkipAd(p)); }, Applies, "",
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->SkipAds, 0); }},
    {"SkipAdWithoutATokenRaises", nullptr, [](PlayerDataDTO& p) { return Refused(SkipAd(p)); }, Op,
     "No skips available", nullptr},
    // COLLECT_MATERIAL
    {"CollectMaterial", nullptr, [](PlayerDataDTO& p) { return Refused(CollectMaterial(p, "JETPACK", 30)); },
     Applies, "", [](const PlayerDataDTO& p) { EXPECT_EQ(p.Materials->JetpackMaterials, 30); }},
    {"CollectNegativeMaterialRefused", nullptr,
     [](PlayerDataDTO& p) { return Refused(CollectMaterial(p, "JETPACK", -5)); }, D, "", nullptr},
    {"CollectUnknownMaterialIsLogged", nullptr,
     [](PlayerDataDTO& p) { return Refused(CollectMaterial(p, "JETPACK ", 5)); }, Mat, "", nullptr},
    // ROTATE_DAILY_SHOP
    {"RotatePaysThePrice", [](PlayerDataDTO& p) { p.Balance->Coins = 130, p.DailyShop->Rotation = 3; },
     [](PlayerDataDTO& p) {
       // The price is worked out from the profile's rotation and handed to the rule: rotation 3
       // costs 125, leaving 130 - 125 = 5.
       return Refused(RotateDailyShop(p, DailyShopRotationCost(p.DailyShop->Rotation)));
     },
     Applies, "",
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(p.Balance->Coins, 5);
       EXPECT_EQ(p.DailyShop->Rotation, 3);  // the counter moves with the server's draw
     }},
    {"RotateWithoutTheCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 49; },
     [](PlayerDataDTO& p) { return Refused(RotateDailyShop(p, DailyShopRotationCost(0))); }, D, "", nullptr},
    // UNLOCK_TIER
    {"UnlockTierBuysTheMissingCores",
     [](PlayerDataDTO& p) { p.Balance->PowerCores = 29, p.Balance->Coins = 3; },
     [](PlayerDataDTO& p) {
       // The price must be taken from the balance before UnlockTier changes it. With 29 cores one
       // is missing, and 2.5 coins round up to 3.
       TierPrice price = TierUnlockPrice(p.Balance->PowerCores);
       return Refused(UnlockTier(p, price.ExtraPowerCores, price.Coins));
     },
     Applies, "",
     [](const PlayerDataDTO& p) {
       // The bought cores are added to the balance, 29 + 1 = 30, which brings it to the next
       // multiple of 30; they are not spent by the unlock.
       EXPECT_EQ(p.Balance->PowerCores, 30);
       EXPECT_EQ(p.Balance->Coins, 0);
     }},
    {"UnlockTierWithoutTheCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 74; },
     [](PlayerDataDTO& p) { return Refused(UnlockTier(p, 30, 75)); }, D, "", nullptr},
    // CLAIM_TIER
    {"ClaimTierGrantsItsRewards", [](PlayerDataDTO& p) { p.Balance->PowerCores = 30; },
     [](PlayerDataDTO& p) {
       // The None entry shows that an empty reward slot is accepted and does not stop the claim.
       const TierReward rewards[] = {{BattlePassRewardType::Coins, 100, ""},
                                     {BattlePassRewardType::Materials, 5, "BOOTS"},
                                     {BattlePassRewardType::None, 0, ""}};
       // Tier 1 needs 30 cores, which the setup provides exactly; with 29 the same claim is
       // declined. Tier 0 needs none, so the rows about repeated and premium claims use it to rule
       // out a lack of cores.
       return Refused(ClaimTier(p, 1, false, rewards));
     },
     Applies, "",
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(p.Balance->Coins, 100);
       EXPECT_EQ(p.Materials->BootsMaterials, 5);
       // The claimed tier's number is recorded here, and finding it here is what makes a second
       // claim raise.
       EXPECT_EQ(p.BattlePass->FreeClaimed, std::vector<int32_t>{1});
     }},
    {"ClaimTierNotReachedRefused", [](PlayerDataDTO& p) { p.Balance->PowerCores = 29; },
     [](PlayerDataDTO& p) { return Refused(ClaimTier(p, 1, false, {})); }, D, "", nullptr},
    {"ClaimPremiumWithoutThePassRefused", nullptr,
     [](PlayerDataDTO& p) { return Refused(ClaimTier(p, 0, true, {})); }, D, "", nullptr},
    {"ClaimTierTwiceRaises", [](PlayerDataDTO& p) { p.BattlePass->FreeClaimed = {0}; },
     [](PlayerDataDTO& p) { return Refused(ClaimTier(p, 0, false, {})); }, Op, "Tier already claimed",
     nullptr},
    // CLAIM_BONUS
    {"ClaimBonus", nullptr, [](PlayerDataDTO& p) { return Refused(ClaimBonus(p, 300)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(p.Balance->Coins, 300);
       // The bonus has a single flag instead of a list, and a set flag makes the next claim raise.
       EXPECT_TRUE(p.BattlePass->BonusClaimed);
     }},
    {"ClaimBonusTwiceRaises", [](PlayerDataDTO& p) { p.BattlePass->BonusClaimed = true; },
     [](PlayerDataDTO& p) { return Refused(ClaimBonus(p, 300)); }, Op, "Bonus already claimed", nullptr},
    // VICTORY
    {"VictoryAdvancesTheLevelAndAddsTheLoot", nullptr,
     [](PlayerDataDTO& p) { return Refused(Victory(p, RunOf(0, 100))); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // Winning the level the profile stands on moves it up by one. Replaying level 2 at level 6
       // changes nothing, and a run on level 1 at level 0 is declined as not reached.
       EXPECT_EQ(p.Level, 1);
       EXPECT_EQ(p.Balance->Coins, 100);
     }},
    {"VictoryOnAHardStageDropsAChest", [](PlayerDataDTO& p) { p.Level = 3; },
     [](PlayerDataDTO& p) { return Refused(Victory(p, RunOf(3, 0, true, true))); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // The chest is accepted because the run is also marked as a hard stage; the same claim on a
       // plain stage is declined along with the whole run.
       EXPECT_EQ(p.Chests, 1);
       EXPECT_EQ(p.Level, 4);
     }},
    {"VictoryReplayDoesNotAdvance", [](PlayerDataDTO& p) { p.Level = 6; },
     [](PlayerDataDTO& p) { return Refused(Victory(p, RunOf(2, 10))); }, Applies, "",
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Level, 6); }},
    {"VictoryOfALevelNotReachedRefused", nullptr,
     [](PlayerDataDTO& p) { return Refused(Victory(p, RunOf(1, 0))); }, D, "", nullptr},
    {"VictoryChestOnAPlainStageRefused", nullptr,
     [](PlayerDataDTO& p) { return Refused(Victory(p, RunOf(0, 0, true))); }, D, "", nullptr},
    {"VictoryNegativeLootRefused", nullptr,
     [](PlayerDataDTO& p) { return Refused(Victory(p, RunOf(0, -1))); }, D, "", nullptr},
    // DEFEAT
    {"DefeatKeepsTheLootAndTheLevel", [](PlayerDataDTO& p) { p.Level = 5; },
     [](PlayerDataDTO& p) { return Refused(Defeat(p, RunOf(5, 30))); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // A lost run still pays its coins but does not advance the level. A chest is declined here
       // even on a hard stage.
       EXPECT_EQ(p.Level, 5);
       EXPECT_EQ(p.Balance->Coins, 30);
     }},
    {"DefeatWithAChestRefused", [](PlayerDataDTO& p) { p.Level = 5; },
     [](PlayerDataDTO& p) { return Refused(Defeat(p, RunOf(5, 0, true, true))); }, D, "", nullptr},
    // CLAIM_TASK
    {"ClaimTaskGrantsItsRewards", [](PlayerDataDTO& p) { Task(p, TaskUpgrade).Count = 3; },
     [](PlayerDataDTO& p) { return Refused(ClaimTask(p, TaskUpgrade)); }, Applies, "",
     [](const PlayerDataDTO& p) {
       // The count of 3 equals the goal, which is enough; 2 is declined. The rewards are the 40
       // coins and 2 BOOTS materials given in Start.
       EXPECT_TRUE(Task(p, TaskUpgrade).Claimed);
       EXPECT_EQ(p.Balance->Coins, 40);
       EXPECT_EQ(p.Materials->BootsMaterials, 2);
     }},
    {"ClaimTaskBelowItsGoalRefused", [](PlayerDataDTO& p) { Task(p, TaskUpgrade).Count = 2; },
     [](PlayerDataDTO& p) { return Refused(ClaimTask(p, TaskUpgrade)); }, D, "", nullptr},
    {"ClaimTaskTwiceRaises",
     [](PlayerDataDTO& p) { Task(p, TaskUpgrade).Count = 3, Task(p, TaskUpgrade).Claimed = true; },
     [](PlayerDataDTO& p) { return Refused(ClaimTask(p, TaskUpgrade)); }, Op, "Task already claimed",
     nullptr},
    {"ClaimTaskWhileLockedRefused",
     [](PlayerDataDTO& p) { Task(p, TaskUpgrade).Count = 3, p.Tasks->Unlocked = false; },
     [](PlayerDataDTO& p) { return Refused(ClaimTask(p, TaskUpgrade)); }, D, "", nullptr},
    {"ClaimUnknownTaskRefused", nullptr, [](PlayerDataDTO& p) { return Refused(ClaimTask(p, "Upgrade")); }, D,
     "", nullptr},
};

// Each row becomes a test of its own, so a failure is reported under the row's name and a single
// row can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Commands, CommandRulesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CommandRulesHelpers, PricesFollowTheEconomy) {
  EXPECT_EQ(DailyShopRotationCost(0), 50);
  EXPECT_EQ(DailyShopRotationCost(3), 125);
  // With no cores a full tier of 30 is missing: 30 x 2.5 = 75 coins.
  EXPECT_EQ(TierUnlockPrice(0).ExtraPowerCores, 30);
  EXPECT_EQ(TierUnlockPrice(0).Coins, 75);
  // 61 cores are one past the second tier, so 29 are missing for the third: 72.5 coins round up to
  // 73.
  EXPECT_EQ(TierUnlockPrice(61).ExtraPowerCores, 29);
  EXPECT_EQ(TierUnlockPrice(61).Coins, 73);
  // 400 cores would reach tier 13 but stop at the highest, 10; a negative balance counts as tier
  // 0.
  EXPECT_EQ(TierReached(400, 10), 10);
  EXPECT_EQ(TierReached(-5, 10), 0);
}

}  // namespace
}  // namespace planetbot::rules
