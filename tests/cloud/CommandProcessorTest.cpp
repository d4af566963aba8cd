/*
 * Applies batch commands straight to a player record in memory, without module or database, and
 * checks what the profile holds afterwards. Apply returns an empty string when a command took
 * effect and a reason when it was refused, and a refusal must leave the profile as it was. Most
 * commands are covered by a table whose rows prepare a new player, run a few commands that share
 * one batch state and inspect the result. Commands on the randomly drawn daily deals have their
 * own fixture, and separate tests cover new players, level numbers, the renewal of periods and
 * agreement with the shared rules. The random generators have fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "CloudTestSupport.h"
#include "cloud/CommandProcessor.h"
#include "rules/catalogue/GearTypeKeys.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;
using Setup = std::function<void(PlayerDataDTO&)>;
using Check = std::function<void(const PlayerDataDTO&)>;

// Returns a mutable reference even from a const profile, because the inventory holds pointers to
// its items; setups write through it and checks read through it. A missing key throws, which fails
// the test instead of following an invalid pointer.
InventoryItemDTO& Item(const PlayerDataDTO& p, const std::string& key) {
  for (auto& item : p.Inventory)
    if (item->Type == key) return *item;
  throw std::runtime_error("no item " + key);
}

// Works like Item, for the tasks of the current period: the reference can be written to, and an
// unknown id throws.
TaskDTO& Task(const PlayerDataDTO& p, const std::string& id) {
  for (auto& task : p.Tasks->Items)
    if (task->Id == id) return *task;
  throw std::runtime_error("no task " + id);
}

// Sets the fields that most commands use. Param2, Param3 and Progress keep their defaults;
// Finished fills them for level ends.
BatchCommandDTO Cmd(T type, std::string id = "", int p1 = 0, bool flag = false) {
  BatchCommandDTO c;
  c.Type = type;
  c.Id = std::move(id);
  c.Param1 = p1;
  c.Flag = flag;
  return c;
}

// Builds a VICTORY or DEFEAT, with coins in Param1, parts in Param2, cores in Param3 and the chest
// in the flag. The level is text, as it is in the command. Statistics are present by default
// because a level end without them is refused; pass std::nullopt to test just that.
BatchCommandDTO Finished(T type, std::string level, int coins, int parts, int cores, bool chest,
                         std::optional<TaskProgressDTO> progress = TaskProgressDTO{}) {
  BatchCommandDTO c = Cmd(type, std::move(level), coins, chest);
  c.Param2 = parts;
  c.Param3 = cores;
  c.Progress = progress;
  return c;
}

// One row of the table. Applies speaks of the last command; the ones before it only lead up to it.
// Before and After may be null, and After runs for refused commands too if it is set.
struct Case {
  const char* Name;
  Setup Before;
  std::vector<BatchCommandDTO> Commands;  // all but the last must apply
  bool Applies;
  Check After;
};

// _rules must stay above _processor, which is built from it; members are initialised in the order
// of their declaration.
class CommandProcessorTest : public ::testing::TestWithParam<Case> {
 protected:
  CloudRules _rules = test::TestRules();
  CommandProcessor _processor{_rules};
  std::mt19937_64 _rng{7};
};

TEST_P(CommandProcessorTest, AppliesOrRefusesWithoutTrace) {
  const Case& c = GetParam();
  PlayerRecord record = _processor.NewPlayer("p1", 1000, _rng);
  if (c.Before) c.Before(*record.Profile);
  // One state for the whole row, as in a real batch. The chest rows depend on it: a second pick is
  // valid only if the chest was opened earlier in the same batch.
  CommandProcessor::BatchState batch;
  // Writing i + 1 < size() instead of i < size() - 1 avoids unsigned wrap-around. A row still
  // needs at least one command, because the last one is taken with back().
  for (size_t i = 0; i + 1 < c.Commands.size(); ++i)
    ASSERT_EQ(_processor.Apply(record, c.Commands[i], batch, _rng), "") << "command " << i;
  // The snapshot is taken after the leading commands, so the comparison below isolates what the
  // last one did.
  nlohmann::json before = ProfileJson::EncodeProfile(*record.Profile);
  std::string refused = _processor.Apply(record, c.Commands.back(), batch, _rng);
  if (c.Applies) {
    EXPECT_EQ(refused, "");
  } else {
    EXPECT_NE(refused, "");
    EXPECT_EQ(ProfileJson::EncodeProfile(*record.Profile), before) << "a refused command changed the profile";
  }
  if (c.After) c.After(*record.Profile);
}

void Parts(PlayerDataDTO& p, int64_t parts) {
  p.Balance->Parts = parts;
}

// Many rows come in pairs around a limit, one exactly at it and one a single unit beyond. A
// refusal row should give the player everything else the command needs, so that the rule it is
// named after is the one that refuses. A new player has no coins, parts or chests, and of the gear
// only BLASTER is unlocked.
const Case Cases[] = {
    // UPGRADE
    {"UpgradeWithParts",
     [](PlayerDataDTO& p) {
       // An upgrade costs 200 parts at level 1 and 25 more for each further level. At level 4 that
       // is 200 + 3 x 25 = 275, which leaves 25 of the 300 parts.
       Item(p, "ARMOR").Level = 4;
       // Gear at rank 0 is locked and cannot be upgraded, so the upgrade rows set rank 1 first.
       Item(p, "ARMOR").Rank = 1;
       Parts(p, 300);
     },
     {Cmd(T::UPGRADE, "ARMOR")}, true,
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(Item(p, "ARMOR").Level, 5);
       EXPECT_EQ(p.Balance->Parts, 25);
       EXPECT_EQ(Task(p, "upgrade").Count, 1);
     }},
    {"UpgradePaysMissingPartsWithCoins",
     [](PlayerDataDTO& p) {
       Item(p, "ARMOR").Level = 4;
       Item(p, "ARMOR").Rank = 1;
       // Level 4 costs 275 parts, so 175 are missing; these are paid in coins and the 100 parts at
       // hand are used up.
       Parts(p, 100);
       p.Balance->Coins = 20;
     },
     {Cmd(T::UPGRADE, "ARMOR", 0, true)}, true,
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(p.Balance->Coins, 7);  // ceil(0.07 x 175) = 13
       EXPECT_EQ(p.Balance->Parts, 0);
       EXPECT_EQ(Item(p, "ARMOR").Level, 5);
     }},
    {"UpgradeWithCoinsFlagButEnoughPartsCostsNoCoins",
     [](PlayerDataDTO& p) {
       // The flag allows coins to fill a gap but does not ask for them. With 500 parts the level 1
       // price of 200 is covered, so the coins stay untouched.
       Item(p, "ARMOR").Rank = 1;
       Parts(p, 500);
       p.Balance->Coins = 20;
     },
     {Cmd(T::UPGRADE, "ARMOR", 0, true)}, true,
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(p.Balance->Coins, 20);
       EXPECT_EQ(p.Balance->Parts, 300);
     }},
    {"UpgradeWithExactlyTheCost",
     [](PlayerDataDTO& p) {
       Item(p, "ARMOR").Rank = 1;
       Parts(p, 200);
     },
     {Cmd(T::UPGRADE, "ARMOR")}, true, [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->Parts, 0); }},
    {"UpgradeOnePartShortRefused",
     [](PlayerDataDTO& p) {
       // Without the flag a single missing part refuses the upgrade; nothing is taken from the
       // coins on the player's behalf.
       Item(p, "ARMOR").Rank = 1;
       Parts(p, 199);
     },
     {Cmd(T::UPGRADE, "ARMOR")}, false, nullptr},
    {"UpgradeWithExactlyTheCoinsMissing",
     [](PlayerDataDTO& p) {
       Item(p, "ARMOR").Rank = 1;
       p.Balance->Coins = 14;  // 200 parts missing cost ceil(14.0) = 14
     },
     {Cmd(T::UPGRADE, "ARMOR", 0, true)}, true, [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->Coins, 0); }},
    {"UpgradeWithoutPartsRefused", [](PlayerDataDTO& p) { Item(p, "ARMOR").Rank = 1; }, {Cmd(T::UPGRADE, "ARMOR")},
     false, nullptr},
    {"UpgradeWithTooFewCoinsRefused",
     [](PlayerDataDTO& p) {
       // The partner of the row above with 14 coins: one coin less and the upgrade is refused,
       // with no part payment.
       Item(p, "ARMOR").Rank = 1;
       p.Balance->Coins = 13;  // 200 parts missing cost 14
     },
     {Cmd(T::UPGRADE, "ARMOR", 0, true)}, false, nullptr},
    {"UpgradeAtRankHighestLevelRefused",
     [](PlayerDataDTO& p) {
       // At rank 1 the highest level is 5. The parts are plentiful, so the refusal comes from the
       // level and not from the price.
       Item(p, "ARMOR").Level = 5;
       Item(p, "ARMOR").Rank = 1;
       Parts(p, 10000);
     },
     {Cmd(T::UPGRADE, "ARMOR")}, false, nullptr},
    {"UpgradeLockedItemRefused", [](PlayerDataDTO& p) { Parts(p, 10000); }, {Cmd(T::UPGRADE, "ARMOR")}, false,
     nullptr},
    {"UpgradeUnknownKeyRefused", [](PlayerDataDTO& p) { Parts(p, 10000); }, {Cmd(T::UPGRADE, "armor")}, false,
     nullptr},
    {"UpgradeItemNotHeldRefused",
     [](PlayerDataDTO& p) {
       Parts(p, 10000);
       p.Inventory.erase(p.Inventory.begin());
     },
     {Cmd(T::UPGRADE, "ARMOR")}, false, nullptr},
    // MAX_UPGRADE
    {"MaxUpgradeBuysWhatThePartsPayFor",
     [](PlayerDataDTO& p) {
       // Levels 1 and 2 cost 200 + 225 = 425 parts, which leaves 25 of the 450. The next level
       // would cost 250, so the purchase stops at level 3.
       Item(p, "BOOTS").Rank = 1;
       Parts(p, 450);
     },
     {Cmd(T::MAX_UPGRADE, "BOOTS")}, true,
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(Item(p, "BOOTS").Level, 3);
       EXPECT_EQ(p.Balance->Parts, 25);
       // The task counts levels gained, not commands: one MAX_UPGRADE over two levels adds 2.
       EXPECT_EQ(Task(p, "upgrade").Count, 2);
     }},
    {"MaxUpgradeAtHighestLevelRefused",
     [](PlayerDataDTO& p) {
       // When no level can be bought the command is refused rather than accepted with no effect.
       // The same goes for the next row, where 199 parts fall one short of the first level.
       Item(p, "BOOTS").Rank = 1;
       Item(p, "BOOTS").Level = 5;
       Parts(p, 100000);
     },
     {Cmd(T::MAX_UPGRADE, "BOOTS")}, false, nullptr},
    {"MaxUpgradeUnaffordableRefused", [](PlayerDataDTO& p) { Item(p, "BOOTS").Rank = 1; Parts(p, 199); },
     {Cmd(T::MAX_UPGRADE, "BOOTS")}, false, nullptr},
    // RANK_UP
    {"RankUpFromLockedDoesNotCountForTheTask", [](PlayerDataDTO& p) { p.Materials->HelmetMaterials = 3; },
     {Cmd(T::RANK_UP, "HELMET")}, true,
     [](const PlayerDataDTO& p) {
       // Going from rank 0 to rank 1 takes 3 materials and unlocks the item. An unlock is not a
       // rank-up as far as the daily task is concerned, so its count stays 0.
       EXPECT_EQ(Item(p, "HELMET").Rank, 1);
       EXPECT_EQ(p.Materials->HelmetMaterials, 0);
       EXPECT_EQ(Task(p, "rankup").Count, 0);
     }},
    {"RankUpFromRankOneCounts",
     [](PlayerDataDTO& p) {
       // From rank 1 to rank 2 the price is 8 materials, so 2 of the 10 remain, and this time the
       // task advances.
       Item(p, "HELMET").Rank = 1;
       p.Materials->HelmetMaterials = 10;
     },
     {Cmd(T::RANK_UP, "HELMET")}, true,
     [](const PlayerDataDTO& p) {
       EXPECT_EQ(Item(p, "HELMET").Rank, 2);
       EXPECT_EQ(p.Materials->HelmetMaterials, 2);
       EXPECT_EQ(Task(p, "rankup").Count, 1);
     }},
    {"RankUpWithoutMaterialsRefused", [](PlayerDataDTO& p) { p.Materials->HelmetMaterials = 2; },
     {Cmd(T::RANK_UP, "HELMET")}, false, nullptr},
    {"RankUpAtHighestRankRefused",
     [](PlayerDataDTO& p) {
       // Rank 7 is the highest; the 1000 materials rule out a refusal for lack of them.
       Item(p, "HELMET").Rank = 7;
       p.Materials->HelmetMaterials = 1000;
     },
     {Cmd(T::RANK_UP, "HELMET")}, false, nullptr},
    {"RankUpMaterialsOfAnotherTypeDoNotCount", [](PlayerDataDTO& p) { p.Materials->ArmorMaterials = 100; },
     {Cmd(T::RANK_UP, "HELMET")}, false, nullptr},
    // CLAIM
    {"ClaimForCoins", [](PlayerDataDTO& p) { p.Balance->Coins = 60; }, {Cmd(T::CLAIM, "parts_small", 1)}, true,
     [](const PlayerDataDTO& p) {
       // The product costs 50 coins and grants 500 parts, so 60 - 50 = 10 coins remain. The row
       // with 49 coins checks the other side of the price.
       EXPECT_EQ(p.Balance->Coins, 10);
       EXPECT_EQ(p.Balance->Parts, 500);
     }},
    {"ClaimForAnAdCostsNoCoins", nullptr, {Cmd(T::CLAIM, "parts_small", 1, true)}, true,
     [](const PlayerDataDTO& p) {
       // The flag marks a claim paid by watching an ad. The same product then costs no coins,
       // which a new player with a balance of 0 makes visible.
       EXPECT_EQ(p.Balance->Coins, 0);
       EXPECT_EQ(p.Balance->Parts, 500);
     }},
    {"ClaimAdOnlyProductGrantsCoins", nullptr, {Cmd(T::CLAIM, "coins_ad", 1, true)}, true,
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->Coins, 100); }},
    {"ClaimAdOnlyProductForCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 1000; },
     {Cmd(T::CLAIM, "coins_ad", 1, false)}, false, nullptr},
    {"ClaimCoinOnlyProductForAnAdRefused", nullptr, {Cmd(T::CLAIM, "parts_large", 1, true)}, false, nullptr},
    {"ClaimWithoutCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 49; }, {Cmd(T::CLAIM, "parts_small", 1)},
     false, nullptr},
    {"ClaimUnknownProductRefused", nullptr, {Cmd(T::CLAIM, "free_stuff", 1, true)}, false, nullptr},
    {"ClaimWrongQuantityRefused", nullptr, {Cmd(T::CLAIM, "parts_small", 100, true)}, false, nullptr},
    // CLAIM_AD
    {"ClaimAdCoins", nullptr, {Cmd(T::CLAIM_AD, "", 0)}, true,
     [](const PlayerDataDTO& p) {
       // Param1 selects the kind of ad offer: 0 for coins, 1 for parts and 2 for materials of the
       // type drawn for the shop. Other values, negative ones included, are refused.
       EXPECT_EQ(p.Balance->Coins, 150);
       // The claimed mark is what makes a second claim of the same kind fail until the shop
       // renews.
       EXPECT_TRUE(p.DailyShop->Coins->Claimed);
       EXPECT_EQ(Task(p, "claimdaily").Count, 1);
     }},
    {"ClaimAdParts", nullptr, {Cmd(T::CLAIM_AD, "", 1)}, true,
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->Parts, 250); }},
    {"ClaimAdMaterials", nullptr, {Cmd(T::CLAIM_AD, "", 2)}, true,
     [](const PlayerDataDTO& p) { EXPECT_EQ(*p.Materials->CountOf(p.DailyShop->Materials->Type), 5); }},
    {"ClaimAdTwiceRefused", nullptr, {Cmd(T::CLAIM_AD, "", 1), Cmd(T::CLAIM_AD, "", 1)}, false, nullptr},
    {"ClaimAdUnknownKindRefused", nullptr, {Cmd(T::CLAIM_AD, "", 3)}, false, nullptr},
    {"ClaimAdNegativeKindRefused", nullptr, {Cmd(T::CLAIM_AD, "", -1)}, false, nullptr},
    // CHEST
    {"ChestPickOpensOneChest", [](PlayerDataDTO& p) { p.Chests = 2; }, {Cmd(T::CHEST, "GLOVES", 4, true)}, true,
     [](const PlayerDataDTO& p) {
       // A pick with the flag set takes one chest from the stock, counts it as opened and adds the
       // chosen amount, here 4 of at most 6.
       EXPECT_EQ(p.Chests, 1);
       EXPECT_EQ(p.Opened, 1);
       EXPECT_EQ(p.Materials->GlovesMaterials, 4);
     }},
    {"ChestPickWithoutChestRefused", nullptr, {Cmd(T::CHEST, "GLOVES", 4, true)}, false, nullptr},
    {"ChestTakeBothUsesOneChest", [](PlayerDataDTO& p) { p.Chests = 1; },
     {Cmd(T::CHEST, "GLOVES", 5, true), Cmd(T::CHEST, "BOOTS", 6, false)}, true,
     [](const PlayerDataDTO& p) {
       // The first pick opens the chest; the second has no flag and takes a second material from
       // that same chest. Hence one chest is used and Opened rises by 1, while both amounts are
       // granted. The rows below refuse a repeated material, a third pick and a second pick with
       // no chest opened in the batch.
       EXPECT_EQ(p.Chests, 0);
       EXPECT_EQ(p.Opened, 1);
       EXPECT_EQ(p.Materials->GlovesMaterials, 5);
       EXPECT_EQ(p.Materials->BootsMaterials, 6);
     }},
    {"ChestSecondPickOfTheSameMaterialRefused", [](PlayerDataDTO& p) { p.Chests = 1; },
     {Cmd(T::CHEST, "GLOVES", 5, true), Cmd(T::CHEST, "GLOVES", 6, false)}, false, nullptr},
    {"ChestThirdPickRefused", [](PlayerDataDTO& p) { p.Chests = 1; },
     {Cmd(T::CHEST, "GLOVES", 5, true), Cmd(T::CHEST, "BOOTS", 6, false), Cmd(T::CHEST, "ARMOR", 3, false)}, false,
     nullptr},
    {"ChestExtraPickWithoutOpeningRefused", [](PlayerDataDTO& p) { p.Chests = 1; },
     {Cmd(T::CHEST, "BOOTS", 3, false)}, false, nullptr},
    {"ChestPickAboveWhatAChestAllowsRefused", [](PlayerDataDTO& p) { p.Chests = 1; },
     {Cmd(T::CHEST, "BOOTS", 7, true)}, false, nullptr},
    {"ChestEmptyPickRefused", [](PlayerDataDTO& p) { p.Chests = 1; }, {Cmd(T::CHEST, "BOOTS", 0, true)}, false,
     nullptr},
    // SKIP_AD
    {"SkipAdSpendsAToken", [](PlayerDataDTO& p) { p.Balance->SkipAds = 1; }, {Cmd(T::SKIP_AD)}, true,
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->SkipAds, 0); }},
    {"SkipAdWithoutTokenRefused", nullptr, {Cmd(T::SKIP_AD)}, false, nullptr},
    // COLLECT_MATERIAL
    {"CollectMaterial", nullptr, {Cmd(T::COLLECT_MATERIAL, "JETPACK", 30)}, true,
     [](const PlayerDataDTO& p) { EXPECT_EQ(p.Materials->JetpackMaterials, 30); }},
    {"CollectMaterialAboveAPickupRefused", nullptr, {Cmd(T::COLLECT_MATERIAL, "JETPACK", 31)}, false, nullptr},
    {"CollectNegativeMaterialRefused", nullptr, {Cmd(T::COLLECT_MATERIAL, "JETPACK", -5)}, false, nullptr},
    {"CollectUnknownMaterialRefused", nullptr, {Cmd(T::COLLECT_MATERIAL, "JETPACK ", 5)}, false, nullptr},
    // ROTATE_DAILY_SHOP
    {"RotateCostsFiftyAtFirst", [](PlayerDataDTO& p) { p.Balance->Coins = 50; }, {Cmd(T::ROTATE_DAILY_SHOP)}, true,
     [](const PlayerDataDTO& p) {
       // The first re-roll of a period costs 50 coins, and Rotation counts it so that the next one
       // is dearer.
       EXPECT_EQ(p.Balance->Coins, 0);
       EXPECT_EQ(p.DailyShop->Rotation, 1);
       // A set drops duplicates, so a size of 3 means that the three new deals differ in type.
       std::set<std::string> types;
       for (auto& deal : p.DailyShop->Items) types.insert(deal->Type);
       EXPECT_EQ(types.size(), 3u);
     }},
    {"RotatePriceGrowsWithTheCounter",
     [](PlayerDataDTO& p) {
       p.Balance->Coins = 130;
       // The price rises by 25 coins per earlier re-roll: 50 + 3 x 25 = 125, which leaves 5 of
       // 130. In the next row one earlier re-roll makes it 75, so 74 coins are refused.
       p.DailyShop->Rotation = 3;
     },
     {Cmd(T::ROTATE_DAILY_SHOP)}, true, [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->Coins, 5); }},
    {"RotateWithoutCoinsRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 74; p.DailyShop->Rotation = 1; },
     {Cmd(T::ROTATE_DAILY_SHOP)}, false, nullptr},
    // UNLOCK_TIER
    {"UnlockTierBuysTheMissingCores",
     [](PlayerDataDTO& p) {
       // Tier 1 is reached at 30 cores, so one is missing and costs 3 coins. From nothing, 30
       // missing cores cost 75. Both prices fit 2.5 coins per core, rounded up.
       p.Balance->PowerCores = 29;
       p.Balance->Coins = 3;
     },
     {Cmd(T::UNLOCK_TIER, "", 1)}, true,
     [](const PlayerDataDTO& p) {
       // Unlocking fills the cores up to the tier's threshold; they are progress on the track and
       // are not spent.
       EXPECT_EQ(p.Balance->PowerCores, 30);
       EXPECT_EQ(p.Balance->Coins, 0);
     }},
    {"UnlockTierFromNothingCostsSeventyFive", [](PlayerDataDTO& p) { p.Balance->Coins = 75; },
     {Cmd(T::UNLOCK_TIER, "", 1)}, true, [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->PowerCores, 30); }},
    {"UnlockTierSkippingATierRefused", [](PlayerDataDTO& p) { p.Balance->Coins = 1000; },
     {Cmd(T::UNLOCK_TIER, "", 2)}, false, nullptr},
    {"UnlockTierBeyondTheTrackRefused",
     [](PlayerDataDTO& p) {
       // The test track has three tiers, numbered from 0. At 60 cores the player has reached tier
       // 2, the last, so there is no tier 3 to buy even with enough coins.
       p.Balance->PowerCores = 60;
       p.Balance->Coins = 1000;
     },
     {Cmd(T::UNLOCK_TIER, "", 3)}, false, nullptr},
    {"UnlockTierWithoutCoinsRefused", [](PlayerDataDTO& p) { p.Balance->PowerCores = 29; p.Balance->Coins = 2; },
     {Cmd(T::UNLOCK_TIER, "", 1)}, false, nullptr},
    // CLAIM_TIER
    {"ClaimFreeTierZero", nullptr, {Cmd(T::CLAIM_TIER, "", 0, false)}, true,
     [](const PlayerDataDTO& p) {
       // Tier 0 needs no cores, so a new player can claim it. The tier's number is put on a list
       // of claimed tiers, which is what refuses a second claim.
       EXPECT_EQ(p.Balance->Coins, 100);
       EXPECT_EQ(p.BattlePass->FreeClaimed, std::vector<int32_t>{0});
     }},
    {"ClaimPremiumTierGrantsBothRewards", [](PlayerDataDTO& p) { p.BattlePass->Premium = true; },
     {Cmd(T::CLAIM_TIER, "", 0, true)}, true,
     [](const PlayerDataDTO& p) {
       // A premium tier has two reward slots and one claim pays both, here 5 materials and 200
       // coins. Premium claims have their own list, apart from the free ones.
       EXPECT_EQ(p.Materials->BootsMaterials, 5);
       EXPECT_EQ(p.Balance->Coins, 200);
       EXPECT_EQ(p.BattlePass->PremiumClaimed, std::vector<int32_t>{0});
     }},
    {"ClaimPremiumWithoutThePassRefused", nullptr, {Cmd(T::CLAIM_TIER, "", 0, true)}, false, nullptr},
    {"ClaimTierNotReachedRefused", [](PlayerDataDTO& p) { p.Balance->PowerCores = 59; },
     {Cmd(T::CLAIM_TIER, "", 2)}, false, nullptr},
    {"ClaimTierTwiceRefused", nullptr, {Cmd(T::CLAIM_TIER, "", 0), Cmd(T::CLAIM_TIER, "", 0)}, false, nullptr},
    {"ClaimNegativeTierRefused", nullptr, {Cmd(T::CLAIM_TIER, "", -1)}, false, nullptr},
    // CLAIM_BONUS
    {"ClaimBonusAtTheLastTier", [](PlayerDataDTO& p) { p.Balance->PowerCores = 60; }, {Cmd(T::CLAIM_BONUS)}, true,
     [](const PlayerDataDTO& p) {
       // The bonus opens at the last tier, 60 cores; the row with 59 shows the edge. Without the
       // pass it pays 50 coins, once.
       EXPECT_EQ(p.Balance->Coins, 50);
       EXPECT_TRUE(p.BattlePass->BonusClaimed);
     }},
    {"ClaimBonusWithThePass",
     [](PlayerDataDTO& p) {
       // Cores far beyond the last tier do not multiply the bonus. With the pass it pays 300 in
       // place of the free 50, not 350.
       p.Balance->PowerCores = 400;
       p.BattlePass->Premium = true;
     },
     {Cmd(T::CLAIM_BONUS)}, true, [](const PlayerDataDTO& p) { EXPECT_EQ(p.Balance->Coins, 300); }},
    {"ClaimBonusBeforeTheLastTierRefused", [](PlayerDataDTO& p) { p.Balance->PowerCores = 59; },
     {Cmd(T::CLAIM_BONUS)}, false, nullptr},
    {"ClaimBonusTwiceRefused", [](PlayerDataDTO& p) { p.Balance->PowerCores = 60; },
     {Cmd(T::CLAIM_BONUS), Cmd(T::CLAIM_BONUS)}, false, nullptr},
    // VICTORY and DEFEAT
    {"VictoryAdvancesTheLevelAndAddsTheLoot", nullptr,
     {Finished(T::VICTORY, "0", 1000, 1000, 60, false, TaskProgressDTO{12, 3, 4, true, false, false})}, true,
     [](const PlayerDataDTO& p) {
       // The loot is exactly what level 0 allows. For coins and parts the limit grows by 100 per
       // level, so level 2 allows 1000 + 2 x 100 = 1200 and the rows below refuse 1201. Winning
       // the level the player stands at moves them on by one.
       EXPECT_EQ(p.Level, 1);
       EXPECT_EQ(p.Balance->Coins, 1000);
       EXPECT_EQ(p.Balance->Parts, 1000);
       EXPECT_EQ(p.Balance->PowerCores, 60);
       EXPECT_EQ(Task(p, "victory").Count, 1);
       EXPECT_EQ(Task(p, "play").Count, 1);
       // The numbers in the statistics are kills, missile and shotgun counts, in this order, and
       // each feeds its own task. The first of the flags adds 1 to the workbench task.
       EXPECT_EQ(Task(p, "kill").Count, 12);
       EXPECT_EQ(Task(p, "missile").Count, 3);
       EXPECT_EQ(Task(p, "shotgun").Count, 4);
       EXPECT_EQ(Task(p, "workbench").Count, 1);
       // Stage 0 is a plain one in the test rules, so the win does not count as hard.
       EXPECT_EQ(Task(p, "hard").Count, 0);
     }},
    {"VictoryOnAHardStageDropsAChestAndCountsAsHard", [](PlayerDataDTO& p) { p.Level = 3; },
     {Finished(T::VICTORY, "3", 0, 0, 0, true)}, true,
     [](const PlayerDataDTO& p) {
       // Stage 3 is marked hard in the rules, which allows the chest and advances the "hard" task.
       // On a plain stage a chest makes the whole victory fail.
       EXPECT_EQ(p.Chests, 1);
       EXPECT_EQ(p.Level, 4);
       EXPECT_EQ(Task(p, "hard").Count, 1);
     }},
    {"VictoryReplayDoesNotAdvance", [](PlayerDataDTO& p) { p.Level = 6; }, {Finished(T::VICTORY, "2", 10, 0, 0, false)},
     true,
     [](const PlayerDataDTO& p) {
       // Level 2 lies behind a player at level 6: the replay still pays its loot, but the level
       // must neither rise nor fall back to 3.
       EXPECT_EQ(p.Level, 6);
       EXPECT_EQ(p.Balance->Coins, 10);
     }},
    {"VictoryOfTheLastStageEndsTheCampaign", [](PlayerDataDTO& p) { p.Level = 9; },
     {Finished(T::VICTORY, "9", 0, 0, 0, false)}, true, [](const PlayerDataDTO& p) { EXPECT_EQ(p.Level, 10); }},
    {"VictoryLootGrowsWithTheLevel", [](PlayerDataDTO& p) { p.Level = 2; },
     {Finished(T::VICTORY, "2", 1200, 1200, 0, false)}, true, nullptr},
    {"VictoryLootAboveTheLevelRefused", [](PlayerDataDTO& p) { p.Level = 2; },
     {Finished(T::VICTORY, "2", 1201, 0, 0, false)}, false, nullptr},
    {"VictoryPartsAboveTheLevelRefused", nullptr, {Finished(T::VICTORY, "0", 0, 1001, 0, false)}, false, nullptr},
    {"VictoryCoresAboveTheLevelRefused", nullptr, {Finished(T::VICTORY, "0", 0, 0, 61, false)}, false, nullptr},
    {"VictoryNegativeLootRefused", nullptr, {Finished(T::VICTORY, "0", -1, 0, 0, false)}, false, nullptr},
    {"VictoryOfALevelNotReachedRefused", nullptr, {Finished(T::VICTORY, "1", 0, 0, 0, false)}, false, nullptr},
    {"VictoryBeyondTheCampaignRefused", [](PlayerDataDTO& p) { p.Level = 10; },
     {Finished(T::VICTORY, "10", 0, 0, 0, false)}, false, nullptr},
    {"VictoryChestOnAPlainStageRefused", nullptr, {Finished(T::VICTORY, "0", 0, 0, 0, true)}, false, nullptr},
    {"VictoryWithoutStatisticsRefused", nullptr, {Finished(T::VICTORY, "0", 0, 0, 0, false, std::nullopt)}, false,
     nullptr},
    {"VictoryNegativeStatisticsRefused", nullptr,
     {Finished(T::VICTORY, "0", 0, 0, 0, false, TaskProgressDTO{-1, 0, 0, false, false, false})}, false, nullptr},
    {"VictoryStatisticsAboveALevelRefused", nullptr,
     {Finished(T::VICTORY, "0", 0, 0, 0, false, TaskProgressDTO{501, 0, 0, false, false, false})}, false, nullptr},
    {"DefeatKeepsTheLootAndTheLevel", [](PlayerDataDTO& p) { p.Level = 5; },
     {Finished(T::DEFEAT, "5", 30, 40, 5, false, TaskProgressDTO{3, 0, 0, false, true, true})}, true,
     [](const PlayerDataDTO& p) {
       // A defeat keeps what was collected and counts as a game played. The level stays, and
       // neither the victory nor the boss task moves, although stage 5 is a boss fight.
       EXPECT_EQ(p.Level, 5);
       EXPECT_EQ(p.Balance->Coins, 30);
       EXPECT_EQ(p.Balance->Parts, 40);
       EXPECT_EQ(p.Balance->PowerCores, 5);
       EXPECT_EQ(Task(p, "play").Count, 1);
       EXPECT_EQ(Task(p, "victory").Count, 0);
       EXPECT_EQ(Task(p, "boss").Count, 0);  // only a won boss fight counts
     }},
    {"DefeatWithAChestRefused", [](PlayerDataDTO& p) { p.Level = 5; }, {Finished(T::DEFEAT, "5", 0, 0, 0, true)}, false,
     nullptr},
    // CLAIM_TASK
    {"ClaimTaskGrantsItsReward", [](PlayerDataDTO& p) { Task(p, "upgrade").Count = 3; },
     {Cmd(T::CLAIM_TASK, "upgrade")}, true,
     [](const PlayerDataDTO& p) {
       // The task's goal is 3, so a count of 3 can be claimed and 2 cannot. Claimed is set along
       // with the 100 coins, which stops a second claim.
       EXPECT_TRUE(Task(p, "upgrade").Claimed);
       EXPECT_EQ(p.Balance->Coins, 100);
     }},
    {"ClaimTaskWithMaterials", [](PlayerDataDTO& p) { Task(p, "rankup").Count = 1; }, {Cmd(T::CLAIM_TASK, "rankup")},
     true, [](const PlayerDataDTO& p) { EXPECT_EQ(*p.Materials->CountOf(Task(p, "rankup").MaterialType), 5); }},
    {"ClaimIncompleteTaskRefused", [](PlayerDataDTO& p) { Task(p, "upgrade").Count = 2; },
     {Cmd(T::CLAIM_TASK, "upgrade")}, false, nullptr},
    {"ClaimTaskTwiceRefused", [](PlayerDataDTO& p) { Task(p, "upgrade").Count = 3; },
     {Cmd(T::CLAIM_TASK, "upgrade"), Cmd(T::CLAIM_TASK, "upgrade")}, false, nullptr},
    {"ClaimLockedTaskRefused",
     [](PlayerDataDTO& p) {
       // The task is complete, so the closed task list is the only thing left to refuse the claim.
       Task(p, "upgrade").Count = 3;
       p.Tasks->Unlocked = false;
     },
     {Cmd(T::CLAIM_TASK, "upgrade")}, false, nullptr},
    {"ClaimUnknownTaskRefused", nullptr, {Cmd(T::CLAIM_TASK, "upgrade; DROP TABLE players")}, false, nullptr},
    // LEVEL
    {"LevelCommandRefused", nullptr, {Cmd(T::LEVEL, "9")}, false, nullptr},
};

// The names from the table become part of the test names, so a new row needs a unique name of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, CommandProcessorTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The daily offers are drawn, so their commands are built from the drawn profile.
class DailyOfferTest : public ::testing::Test {
 protected:
  // The order of these members matters: _record is created by _processor from _rng, and _processor
  // needs _rules, so each must be declared before the ones that use it.
  CloudRules _rules = test::TestRules();
  CommandProcessor _processor{_rules};
  std::mt19937_64 _rng{11};
  PlayerRecord _record = _processor.NewPlayer("p1", 1000, _rng);
  // Shared by the Apply calls of a test, which therefore behave like commands of one batch.
  CommandProcessor::BatchState _batch;

  std::string Apply(const BatchCommandDTO& c) { return _processor.Apply(_record, c, _batch, _rng); }
  // Positions follow DailyDeals in the test rules, so amount and price are known for each index
  // while the type depends on the draw. An index out of range throws.
  DailyMaterialItemDTO& Deal(int i) { return *_record.Profile->DailyShop->Items.at(i); }
};

// Deal 1 offers 5 materials at 10 coins each, so it costs 50 and leaves 10 of the 60 coins.
TEST_F(DailyOfferTest, PricedOfferCostsItsPriceAndCountsForTheTask) {
  _record.Profile->Balance->Coins = 60;
  // A claim names its deal by type alone, so the type has to be read from the draw first.
  std::string type = Deal(1).Type;
  EXPECT_EQ(Apply(Cmd(T::CLAIM_DAILY, type)), "");
  EXPECT_EQ(_record.Profile->Balance->Coins, 10);
  EXPECT_EQ(*_record.Profile->Materials->CountOf(type), 5);
  EXPECT_TRUE(Deal(1).Claimed);
  EXPECT_EQ(Task(*_record.Profile, "claimdaily").Count, 1);
  // The balance is down to 10 coins by now, so the deal could not be paid for a second time
  // either; the claimed mark is checked above.
  EXPECT_NE(Apply(Cmd(T::CLAIM_DAILY, type)), "") << "an offer is taken once";
}

TEST_F(DailyOfferTest, OfferWithoutCoinsOrNotOfferedIsRefused) {
  // Deal 2 offers 10 materials at 12 coins each. Its price is 120, so 119 is one coin short.
  _record.Profile->Balance->Coins = 119;
  EXPECT_NE(Apply(Cmd(T::CLAIM_DAILY, Deal(2).Type)), "");
  std::set<std::string> offered;
  for (auto& deal : _record.Profile->DailyShop->Items) offered.insert(deal->Type);
  // The types that were not drawn are valid gear keys, yet there is no deal for them today and the
  // claims must fail.
  for (const auto& key : GearTypeKeys::All)
    if (!offered.count(key)) {
      EXPECT_NE(Apply(Cmd(T::CLAIM_DAILY, key)), "") << key;
    }
  // None of the refused claims may have taken a coin.
  EXPECT_EQ(_record.Profile->Balance->Coins, 119);
}

// A price of 0 has to work for a new player, whose balance is 0. The claim grants the deal's 2
// materials.
TEST_F(DailyOfferTest, FreeOfferCostsNothing) {
  EXPECT_EQ(Deal(0).Cost, 0);
  EXPECT_EQ(Apply(Cmd(T::CLAIM_DAILY, Deal(0).Type)), "");
  EXPECT_EQ(*_record.Profile->Materials->CountOf(Deal(0).Type), 2);
}

// Pins down the state that other tests take for granted when they start from NewPlayer.
TEST(CommandProcessorRules, NewPlayerIsCompleteAndAtTheStart) {
  CloudRules rules = test::TestRules();
  CommandProcessor processor(rules);
  std::mt19937_64 rng(3);
  PlayerRecord record = processor.NewPlayer("p1", 5000, rng);
  const PlayerDataDTO& p = *record.Profile;
  EXPECT_EQ(p.Level, 0);
  EXPECT_EQ(p.Balance->Coins, 0);
  ASSERT_EQ(p.Inventory.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    // The inventory holds an entry for each gear key, in the order of GearTypeKeys::All. Locked
    // gear is present too, at rank 0; StartingItems in the rules raises BLASTER to rank 1.
    EXPECT_EQ(p.Inventory[i]->Type, GearTypeKeys::All[i]);
    EXPECT_EQ(p.Inventory[i]->Level, 1);
    EXPECT_EQ(p.Inventory[i]->Rank, p.Inventory[i]->Type == "BLASTER" ? 1 : 0);
  }
  std::set<std::string> types;
  for (auto& deal : p.DailyShop->Items) types.insert(deal->Type);
  EXPECT_EQ(types.size(), 3u) << "daily offers have distinct material types";
  // No time has passed since the creation, so a full day remains for the shop and for the tasks.
  EXPECT_EQ(p.DailyShop->SecondsToRotate, 86400);
  EXPECT_EQ(p.Tasks->SecondsToExpire, 86400);
  EXPECT_EQ(p.Tasks->Items.size(), 11u);
  EXPECT_TRUE(p.StarterPack->Available);
  // The test rules do not set this duration, so it is compared with the configuration's own value
  // instead of a number.
  EXPECT_EQ(p.StarterPack->SecondsToExpire, rules.Config.StarterPackDuration);
}

// A daily claim names its deal by type alone, so every draw (at sign-up, after a re-roll and
// when a new period starts) must offer each material type at most once.
TEST(CommandProcessorRules, EveryDrawOfTheDailyDealsHasDistinctTypes) {
  CloudRules rules = test::TestRules();
  CommandProcessor processor(rules);
  std::mt19937_64 rng(11);
  PlayerRecord record = processor.NewPlayer("p1", 1000, rng);
  PlayerDataDTO& p = *record.Profile;
  p.Level = 20;
  // Takes the profile by reference, so each call sees the latest draw. The second check is needed
  // because an empty list would pass the first: 0 distinct types in 0 deals.
  auto expectDistinct = [&](const std::string& when) {
    std::set<std::string> types;
    for (auto& deal : p.DailyShop->Items) types.insert(deal->Type);
    EXPECT_EQ(types.size(), p.DailyShop->Items.size()) << when;
    EXPECT_EQ(p.DailyShop->Items.size(), rules.Config.DailyDeals.size()) << when;
  };
  expectDistinct("sign-up");
  int64_t now = 1000;
  // 20 periods with 10 re-rolls each, plus 20 renewals and the sign-up, make 221 draws. A
  // duplicate that turns up by chance would slip through a handful of them.
  for (int period = 0; period < 20; ++period) {
    for (int reroll = 0; reroll < 10; ++reroll) {
      // Refilled before each re-roll because the price climbs within a period; a lack of coins
      // must not stop the loop.
      p.Balance->Coins = 1'000'000;
      CommandProcessor::BatchState batch;
      ASSERT_EQ(processor.Apply(record, Cmd(T::ROTATE_DAILY_SHOP), batch, rng), "");
      expectDistinct("period " + std::to_string(period) + ", re-roll " + std::to_string(reroll));
    }
    now += rules.Config.DailyShopPeriod;
    processor.RollOver(record, now, rng);
    // Ten re-rolls had brought the counter to 10, so a 0 proves that the renewal took place and
    // the check below sees a new draw.
    ASSERT_EQ(p.DailyShop->Rotation, 0);
    expectDistinct("period " + std::to_string(period + 1));
  }
}

// Accepts plain decimal digits with no sign, space or leading zero, and at most six of them. "0"
// itself is valid, and a number too long for an int gives no level instead of overflowing.
TEST(CommandProcessorRules, LevelNumbersAreParsedStrictly) {
  struct {
    const char* Text;
    std::optional<int> Level;
  } cases[] = {{"0", 0},
               {"12", 12},
               {"999999", 999999},
               {"", std::nullopt},
               {"01", std::nullopt},
               {"+1", std::nullopt},
               {"-1", std::nullopt},
               {" 1", std::nullopt},
               {"1 ", std::nullopt},
               {"1.0", std::nullopt},
               {"0x1", std::nullopt},
               {"1000000", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(CommandProcessor::ParseLevel(c.Text), c.Level) << '"' << c.Text << '"';
}

// Periods last 86400 seconds from the creation at time 1000. A late renewal must step forward in
// whole periods, so that the hour at which the shop changes does not drift with the player's
// visits.
TEST(CommandProcessorRules, PeriodsRollOverInWholeSteps) {
  CloudRules rules = test::TestRules();
  CommandProcessor processor(rules);
  std::mt19937_64 rng(5);
  PlayerRecord record = processor.NewPlayer("p1", 1000, rng);
  PlayerDataDTO& p = *record.Profile;
  // Gives the period some used-up state, so that a renewal has something to clear.
  p.DailyShop->Rotation = 4;
  p.DailyShop->Coins->Claimed = true;
  p.DailyShop->Items[0]->Claimed = true;
  p.Tasks->Items[0]->Count = 1;

  processor.RollOver(record, 1000 + 86399, rng);
  EXPECT_EQ(p.DailyShop->Rotation, 4) << "one second before the end nothing renews";

  // Three and a half days later: the period that holds now started three days after the first.
  int64_t now = 1000 + 3 * 86400 + 43200;
  // RollOver comes before Stamp: it moves the start of the period, from which Stamp works out the
  // remaining seconds.
  processor.RollOver(record, now, rng);
  processor.Stamp(record, now);
  EXPECT_EQ(p.DailyShop->Rotation, 0);
  EXPECT_FALSE(p.DailyShop->Coins->Claimed);
  for (auto& deal : p.DailyShop->Items) EXPECT_FALSE(deal->Claimed);
  for (auto& task : p.Tasks->Items) EXPECT_EQ(task->Count, 0);
  // Half a day into the fourth period, 86400 - 43200 = 43200 seconds remain. Had the new period
  // started at the time of the visit, this would be 86400.
  EXPECT_EQ(p.DailyShop->SecondsToRotate, 43200);
  EXPECT_EQ(p.Tasks->SecondsToExpire, 43200);
}

TEST(CommandProcessorRules, TasksAreLockedBelowTheirLevelAndDoNotAdvance) {
  CloudRules rules = test::TestRules();
  // Set before the player is created, because NewPlayer already decides whether the tasks are
  // unlocked.
  rules.Config.TasksUnlockLevel = 2;
  CommandProcessor processor(rules);
  std::mt19937_64 rng(5);
  PlayerRecord record = processor.NewPlayer("p1", 1000, rng);
  CommandProcessor::BatchState batch;
  EXPECT_FALSE(record.Profile->Tasks->Unlocked);
  // The victory itself must go through. It takes the player to level 1, still below 2, so its
  // tasks stay at 0.
  ASSERT_EQ(processor.Apply(record, Finished(T::VICTORY, "0", 0, 0, 0, false), batch, rng), "");
  EXPECT_EQ(Task(*record.Profile, "victory").Count, 0);
}

// 500 kills is the most one level may report, so the command is accepted, but the count stops at
// the goal of 60.
TEST(CommandProcessorRules, TaskProgressStopsAtTheGoal) {
  CloudRules rules = test::TestRules();
  CommandProcessor processor(rules);
  std::mt19937_64 rng(5);
  PlayerRecord record = processor.NewPlayer("p1", 1000, rng);
  CommandProcessor::BatchState batch;
  ASSERT_EQ(
      processor.Apply(
          record, Finished(T::VICTORY, "0", 0, 0, 0, false, TaskProgressDTO{500, 0, 0, false, false, false}),
          batch, rng),
      "");
  EXPECT_EQ(Task(*record.Profile, "kill").Count, 60);
}

// The processor applies the shared rules with its own inputs: the same command on a copy of
// the record through the rule gives the same profile.
TEST(CommandProcessorRules, EachCommandAppliesTheSharedRule) {
  CloudRules cloudRules = test::TestRules();
  CommandProcessor processor{cloudRules};
  std::mt19937_64 rng{3};
  PlayerRecord record = processor.NewPlayer("p1", 1000, rng);
  // One record runs through the steps in turn, so it needs enough for them together: coins for the
  // upgrade, the product and the tier, and one token for the skipped ad.
  record.Profile->Balance->Coins = 500;
  record.Profile->Balance->Parts = 150;
  record.Profile->Balance->SkipAds = 1;
  CommandProcessor::BatchState batch;
  // Each command is paired with the direct rule call it must equal. The numbers on the rule side,
  // such as 50 coins for 500 parts or 75 coins for 30 cores, are what the processor has to work
  // out from its own rules.
  const std::vector<std::pair<BatchCommandDTO, std::function<void(PlayerDataDTO&)>>> steps = {
      {Cmd(T::UPGRADE, "BLASTER", 0, true), [](PlayerDataDTO& p) { rules::Upgrade(p, "BLASTER", true); }},
      {Cmd(T::SKIP_AD), [](PlayerDataDTO& p) { rules::SkipAd(p); }},
      {Cmd(T::CLAIM, "parts_small", 1),
       [](PlayerDataDTO& p) {
         rules::Claim(p, {50, 0, 500, 0});
       }},
      {Cmd(T::CLAIM_AD, "", 1), [](PlayerDataDTO& p) { rules::ClaimAd(p, 1); }},
      {Cmd(T::UNLOCK_TIER, "", 1), [](PlayerDataDTO& p) { rules::UnlockTier(p, 30, 75); }},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // Going through JSON gives a copy with nested objects of its own. It must be taken before
    // Apply, so that both sides start from the same state.
    PlayerDataDTO copy = *ProfileJson::DecodeProfile(ProfileJson::EncodeProfile(*record.Profile));
    ASSERT_EQ(processor.Apply(record, steps[i].first, batch, rng), "") << "step " << i;
    steps[i].second(copy);
    // Comparing the encoded profiles covers the whole profile at once, so a side effect that only
    // one of the two has fails the step as well.
    EXPECT_EQ(ProfileJson::EncodeProfile(*record.Profile), ProfileJson::EncodeProfile(copy)) << "step " << i;
  }
}

}  // namespace
}  // namespace planetbot::cloud
