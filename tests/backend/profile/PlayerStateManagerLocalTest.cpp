/*
 * Checks the local updates that change the cached player profile. Most of the work is in one
 * table: each row prepares a JSON profile, runs one operation on a fresh cache, and states the
 * changes, output text, event count and error it expects. A single parameterised test runs the
 * rows and compares the whole encoded profile, so a change that a row does not mention fails too.
 * Separate tests cover logging, a cache without a profile, what listeners see during the event,
 * and agreement with the shared rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot {
namespace {

using Json = nlohmann::json;
using M = PlayerStateManager;

// One local update: the profile before (the local fixture with `Setup` applied), the
// operation with its outputs as text, the profile after (before with `Expect` applied),
// the events raised and the error, if any ("InvalidOperation: ..." or "Argument: ...").
struct LocalCase {
  // Also becomes the name of the generated test, so it must be unique and hold only letters,
  // digits and underscores.
  std::string Name;
  // Edits the fixture before it is decoded. The edited profile is also the starting point for
  // Expect.
  std::function<void(Json&)> Setup;
  std::function<std::string(M&)> Operation;
  // Compared only when no error is expected. An operation that throws returns no text, so for
  // those rows this value is not checked.
  std::string Outputs;
  // Sets just the values that should differ from the profile after Setup. Nothing here means that
  // the profile must come out unchanged.
  std::function<void(Json&)> Expect;
  // Zero does not always mean that nothing changed: LocalProgressTask and IncrementPlayerMaterials
  // alter the profile without raising the event.
  int Events;
  std::string Error;
};

// GoogleTest finds this overload by argument lookup and prints the row's name for a failing
// parameter, where it would otherwise dump raw bytes.
void PrintTo(const LocalCase& c, std::ostream* os) {
  *os << c.Name;
}

// Serves both as a Setup that keeps the fixture as it is and as an Expect that allows no change.
void Nothing(Json&) {}

std::string Pair(int a, int b) {
  return std::to_string(a) + " " + std::to_string(b);
}

std::shared_ptr<const InventoryItem> Item(const char* type) {
  auto item = std::make_shared<InventoryItem>();
  item->Type = type;
  return item;
}

// The item is needed only for material rewards and stays null for the other kinds.
BattlePassRewardConfig Reward(BattlePassRewardType type, int amount,
                              std::shared_ptr<const InventoryItem> m = {}) {
  BattlePassRewardConfig r;
  r.RewardType = type;
  r.Amount = amount;
  r.Material = std::move(m);
  return r;
}

// The table's operations, their outputs written as text.
struct LocalOp {
  using Operation = std::function<std::string(M&)>;

  // The lambda keeps the bare pointer and runs long after this call returns, so the type must be a
  // string literal or something else that lives as long as the table.
  static Operation Upgrade(const char* type, bool withCoins) {
    return [type, withCoins](M& m) {
      // Left unset on purpose of the check: the operation has to write both before it returns. If
      // it throws, they are never read.
      int a, b;
      m.LocalUpgrade(type, withCoins, a, b);
      return Pair(a, b);
    };
  }

  static Operation MaxUpgrade(const char* type) {
    return [type](M& m) {
      int a, b;
      m.LocalMaxUpgrade(type, a, b);
      return Pair(a, b);
    };
  }

  static Operation RankUp(const char* type) {
    // The outputs are the rank before and after, such as "1 2", or "-1 -1" when nothing was done.
    return [type](M& m) {
      int a, b;
      m.LocalRankUp(type, a, b);
      return Pair(a, b);
    };
  }

  static std::string ClaimAdCoins(M& m) {
    int q;
    m.LocalClaimAdCoins(q);
    return std::to_string(q);
  }

  static std::string ClaimAdParts(M& m) {
    int q;
    m.LocalClaimAdParts(q);
    return std::to_string(q);
  }

  static std::string ClaimAdMaterials(M& m) {
    std::string t;
    // The item type and the quantity are joined by a space, as in "GLOVES 5".
    int q;
    m.LocalClaimAdMaterials(t, q);
    return t + " " + std::to_string(q);
  }

  /// An operation without outputs.
  static Operation Run(std::function<void(M&)> operation) {
    // The empty text returned here matches rows whose Outputs are empty, so one table can hold
    // operations with and without results.
    return [operation = std::move(operation)](M& m) {
      operation(m);
      return std::string();
    };
  }
};

// Built once, on first use. The expected numbers start from a fixture with 1000 coins, 300 parts,
// 2 skip-ad tokens, 40 power cores, one chest and ten of each material, unless a row's Setup
// changes them.
const std::vector<LocalCase>& Cases() {
  static const std::vector<LocalCase> cases = {
      // ---- upgrades ----
      {"UpgradePaysTheCostInParts", Nothing, LocalOp::Upgrade("BLASTER", false), "4 5",
       [](Json& p) {
         // Going from level 4 to 5 costs 275 parts, and 300 - 275 leaves 25. The upgrade task
         // moves from 3 to 4 along with it.
         p["Balance"]["Parts"] = 25;
         p["Inventory"][0]["Level"] = 5;
         p["Tasks"]["Items"][0]["Count"] = 4;
       },
       1, ""},
      {"UpgradeWithCoinsPaysTheShortfallAndSpendsEveryPart", [](Json& p) { p["Balance"]["Parts"] = 100; },
       LocalOp::Upgrade("BLASTER", true), "4 5",
       [](Json& p) {
         // With 100 parts, 175 are missing. They cost 0.07 coins each, 12.25 in all, rounded up to
         // 13, so 1000 - 13 leaves 987.
         p["Balance"]["Coins"] = 987;
         p["Balance"]["Parts"] = 0;
         p["Inventory"][0]["Level"] = 5;
         p["Tasks"]["Items"][0]["Count"] = 4;
       },
       1, ""},
      {"UpgradeWithCoinsWhenThePartsCoverTheCostPaysWithPartsOnly", Nothing, LocalOp::Upgrade("BLASTER", true), "4 5",
       [](Json& p) {
         // Coins are not listed because they must stay at 1000: 300 parts cover the cost of 275 by
         // themselves.
         p["Balance"]["Parts"] = 25;
         p["Inventory"][0]["Level"] = 5;
         p["Tasks"]["Items"][0]["Count"] = 4;
       },
       1, ""},
      {"UpgradeOfAnItemNotHeldDoesNothing", Nothing, LocalOp::Upgrade("GLOVES", false), "-1 -1", Nothing, 0, ""},
      {"UpgradeTaskStopsAtItsGoal", [](Json& p) { p["Tasks"]["Items"][0]["Count"] = 5; },
       LocalOp::Upgrade("BLASTER", false), "4 5",
       [](Json& p) {
         // The task already stands at its goal of 5, so the upgrade goes through and the count
         // stays.
         p["Balance"]["Parts"] = 25;
         p["Inventory"][0]["Level"] = 5;
       },
       1, ""},
      {"MaxUpgradeRaisesAsManyLevelsAsThePartsPayFor",
       [](Json& p) {
         p["Balance"]["Parts"] = 450;
         p["Inventory"][0]["Level"] = 1;
       },
       LocalOp::MaxUpgrade("BLASTER"), "1 3",
       [](Json& p) {
         // The steps from level 1 to 3 take 425 of the 450 parts, and the 25 left do not pay for
         // another.
         p["Balance"]["Parts"] = 25;
         p["Inventory"][0]["Level"] = 3;
         p["Tasks"]["Items"][0]["Count"] = 5;  // +2, capped at the goal
       },
       1, ""},
      {"MaxUpgradeStopsAtTheRanksHighestLevel", [](Json& p) { p["Balance"]["Parts"] = 100000; },
       LocalOp::MaxUpgrade("BLASTER"), "4 5",
       [](Json& p) {
         // Parts are plentiful, so the rank is the limit: one level is bought, for 275, and the
         // rest is kept.
         p["Balance"]["Parts"] = 100000 - 275;
         p["Inventory"][0]["Level"] = 5;
         p["Tasks"]["Items"][0]["Count"] = 4;
       },
       1, ""},
      {"MaxUpgradeThatAffordsNothingDoesNothing", [](Json& p) { p["Balance"]["Parts"] = 274; },
       LocalOp::MaxUpgrade("BLASTER"), "-1 -1", Nothing, 0, ""},
      {"MaxUpgradeAtTheHighestLevelDoesNothing", Nothing, LocalOp::MaxUpgrade("HELMET"), "-1 -1", Nothing, 0, ""},
      // ---- rank-ups ----
      {"RankUpFromLockedSpendsThreeAndLeavesTheTask", Nothing, LocalOp::RankUp("ARMOR"), "0 1",
       [](Json& p) {
         // Rank 0 is a locked item. Unlocking it takes three of the ten materials and, unlike the
         // next row, does not count towards the rank-up task.
         p["Inventory"][1]["Rank"] = 1;
         p["Materials"]["ArmorMaterials"] = 7;
       },
       1, ""},
      {"RankUpFromRankOneSpendsEightAndAdvancesTheTask", Nothing, LocalOp::RankUp("BLASTER"), "1 2",
       [](Json& p) {
         // Eight of the ten materials are spent, which leaves 2, and the rank-up task goes from 0
         // to 1.
         p["Inventory"][0]["Rank"] = 2;
         p["Materials"]["BlasterMaterials"] = 2;
         p["Tasks"]["Items"][1]["Count"] = 1;
       },
       1, ""},
      {"RankUpAtTheHighestRankDoesNothing", Nothing, LocalOp::RankUp("BOOTS"), "-1 -1", Nothing, 0, ""},
      {"RankUpOfAnUnknownTypeIsRefusedBeforeAnyChange", Nothing, LocalOp::RankUp("SHIELD"), "-1 -1", Nothing, 0,
       "Argument: Invalid item type"},
      {"RankUpOfAnItemNotHeldDoesNothing", Nothing, LocalOp::RankUp("GLOVES"), "-1 -1", Nothing, 0, ""},
      // ---- chests and materials ----
      {"OpenChestUsesOneChestAndAddsTheMaterials", Nothing,
       LocalOp::Run([](M& m) { m.LocalOpenChest("GLOVES", 4, true); }), "",
       [](Json& p) {
         // The only chest is used, the count of opened chests goes from 3 to 4, and four materials
         // are added to ten.
         p["Chests"] = 0;
         p["Opened"] = 4;
         p["Materials"]["GlovesMaterials"] = 14;
       },
       1, ""},
      {"OpenChestWithNoChestLeftKeepsZeroAndCountsTheOpening", [](Json& p) { p["Chests"] = 0; },
       LocalOp::Run([](M& m) { m.LocalOpenChest("GLOVES", 4, true); }), "",
       [](Json& p) {
         // Chests is not listed, so it has to stay at 0 and must not drop to -1, while the opening
         // is still counted and paid out.
         p["Opened"] = 4;
         p["Materials"]["GlovesMaterials"] = 14;
       },
       1, ""},
      {"PickFromAnOpenChestOnlyAddsMaterials", Nothing,
       LocalOp::Run([](M& m) { m.LocalOpenChest("KNEE_PADS", 2, false); }), "",
       [](Json& p) { p["Materials"]["KneePadsMaterials"] = 12; }, 1, ""},
      {"CollectMaterialAddsTheQuantity", Nothing, LocalOp::Run([](M& m) { m.LocalCollectMaterial("HELMET", 3); }), "",
       [](Json& p) { p["Materials"]["HelmetMaterials"] = 13; }, 1, ""},
      // Refused as the server refuses it: nothing changes and no event is raised (the key is logged).
      {"CollectMaterialOfAnUnknownTypeAddsNothing", Nothing,
       LocalOp::Run([](M& m) { m.LocalCollectMaterial("helmet", 3); }), "", Nothing, 0, ""},
      // ---- daily shop ----
      {"PurchaseMaterialsClaimsTheFirstOfferOfTheType", Nothing,
       LocalOp::Run([](M& m) { m.LocalPurchaseMaterials("ARMOR", 120, 10); }), "",
       [](Json& p) {
         // The claim marks the offer, takes 120 coins, adds ten materials and advances the third
         // task by one.
         p["DailyShop"]["Items"][0]["Claimed"] = true;
         p["Balance"]["Coins"] = 880;
         p["Materials"]["ArmorMaterials"] = 20;
         p["Tasks"]["Items"][2]["Count"] = 1;
       },
       1, ""},
      {"PurchaseOfAClaimedOfferIsRefusedBeforeAnyChange", Nothing,
       LocalOp::Run([](M& m) { m.LocalPurchaseMaterials("JETPACK", 80, 6); }), "", Nothing, 0,
       "InvalidOperation: Daily offer already claimed"},
      {"PurchaseWithoutAnOfferOfTheTypeDoesNothing", Nothing,
       LocalOp::Run([](M& m) { m.LocalPurchaseMaterials("HELMET", 10, 1); }), "", Nothing, 0, ""},
      {"RotateDailyShopTakesTheCoins", Nothing, LocalOp::Run([](M& m) { m.LocalRotateDailyShop(50); }), "",
       [](Json& p) { p["Balance"]["Coins"] = 950; }, 1, ""},
      {"PurchasePartsTakesCoinsAndAddsParts", Nothing, LocalOp::Run([](M& m) { m.LocalPurchaseParts(30, 500); }), "",
       [](Json& p) {
         // Buying parts does not touch the daily offers or the task that counts claims from them.
         p["Balance"]["Coins"] = 970;
         p["Balance"]["Parts"] = 800;
       },
       1, ""},
      // ---- ad-rewarded offers ----
      {"ClaimAdCoins", Nothing, LocalOp::ClaimAdCoins, "50",
       [](Json& p) {
         // The amount of 50 comes from the offer in the profile, not from the caller, and is also
         // handed back as the output.
         p["DailyShop"]["Coins"]["Claimed"] = true;
         p["Balance"]["Coins"] = 1050;
         p["Tasks"]["Items"][2]["Count"] = 1;
       },
       1, ""},
      {"ClaimAdCoinsTwiceIsRefused", [](Json& p) { p["DailyShop"]["Coins"]["Claimed"] = true; }, LocalOp::ClaimAdCoins,
       "-1", Nothing, 0, "InvalidOperation: Coins already claimed"},
      {"ClaimAdParts", Nothing, LocalOp::ClaimAdParts, "200",
       [](Json& p) {
         // The offer's 200 parts are added to the 300 held.
         p["DailyShop"]["Parts"]["Claimed"] = true;
         p["Balance"]["Parts"] = 500;
         p["Tasks"]["Items"][2]["Count"] = 1;
       },
       1, ""},
      {"ClaimAdPartsTwiceIsRefused", [](Json& p) { p["DailyShop"]["Parts"]["Claimed"] = true; }, LocalOp::ClaimAdParts,
       "-1", Nothing, 0, "InvalidOperation: Parts already claimed"},
      {"ClaimAdMaterials", Nothing, LocalOp::ClaimAdMaterials, "GLOVES 5",
       [](Json& p) {
         // The offer in the profile decides both the type and the quantity: five for the gloves,
         // from 10 to 15.
         p["DailyShop"]["Materials"]["Claimed"] = true;
         p["Materials"]["GlovesMaterials"] = 15;
         p["Tasks"]["Items"][2]["Count"] = 1;
       },
       1, ""},
      {"ClaimAdMaterialsTwiceIsRefused", [](Json& p) { p["DailyShop"]["Materials"]["Claimed"] = true; },
       [](M& m) {
         std::string t;
         int q;
         m.LocalClaimAdMaterials(t, q);
         return t + "|" + std::to_string(q);
       },
       "|-1", Nothing, 0, "InvalidOperation: Materials already claimed"},
      // ---- skip-ad tokens ----
      {"SkipAdSpendsOneToken", Nothing, LocalOp::Run([](M& m) { m.LocalSkipAd(); }), "",
       [](Json& p) { p["Balance"]["SkipAds"] = 1; }, 1, ""},
      {"SkipAdWithoutTokensIsRefused", [](Json& p) { p["Balance"]["SkipAds"] = 0; },
       LocalOp::Run([](M& m) { m.LocalSkipAd(); }), "", Nothing, 0, "InvalidOperation: No skips available"},
      // ---- reward track ----
      {"UnlockTierAddsCoresAndTakesCoins", Nothing, LocalOp::Run([](M& m) { m.LocalUnlockTier(20, 50); }), "",
       [](Json& p) {
         // Twenty cores are added to 40, and the 50 coins are taken in the same step, so a single
         // event covers both.
         p["Balance"]["PowerCores"] = 60;
         p["Balance"]["Coins"] = 950;
       },
       1, ""},
      {"ClaimFreeTierGrantsEachRewardInOrder", Nothing, LocalOp::Run([](M& m) {
         // The None reward carries an amount of 999, which must not reach any balance.
         m.LocalClaimTier(1, false,
                          {Reward(BattlePassRewardType::Coins, 100), Reward(BattlePassRewardType::Parts, 50),
                           Reward(BattlePassRewardType::Materials, 3, Item("BLASTER")),
                           Reward(BattlePassRewardType::None, 999)});
       }),
       "",
       [](Json& p) {
         // Tier 0 is already claimed in the fixture, so the new tier joins it in the list and does
         // not replace it.
         p["BattlePass"]["FreeClaimed"] = {0, 1};
         p["Balance"]["Coins"] = 1100;
         p["Balance"]["Parts"] = 350;
         p["Materials"]["BlasterMaterials"] = 13;
       },
       1, ""},
      {"ClaimPremiumTierOfATierWhoseFreeRewardWasTaken", [](Json& p) { p["BattlePass"]["Premium"] = true; },
       LocalOp::Run([](M& m) {
         // Free and premium claims are kept in separate lists. Tier 0 is taken on the free side,
         // yet its premium reward can still be claimed.
         m.LocalClaimTier(0, true, {Reward(BattlePassRewardType::Materials, 2, Item("JETPACK"))});
       }),
       "",
       [](Json& p) {
         p["BattlePass"]["Premium"] = true;
         p["BattlePass"]["PremiumClaimed"] = {0};
         p["Materials"]["JetpackMaterials"] = 12;
       },
       1, ""},
      {"ClaimOfAClaimedTierIsRefusedBeforeAnyChange", Nothing,
       LocalOp::Run([](M& m) { m.LocalClaimTier(0, false, {Reward(BattlePassRewardType::Coins, 100)}); }), "", Nothing,
       0, "InvalidOperation: Tier already claimed"},
      {"ClaimBonusTakesTheCoinsOnce", Nothing, LocalOp::Run([](M& m) { m.LocalClaimBonus(500); }), "",
       [](Json& p) {
         // The flag is set together with the payment, and it is what makes the second claim in the
         // next row fail.
         p["BattlePass"]["BonusClaimed"] = true;
         p["Balance"]["Coins"] = 1500;
       },
       1, ""},
      {"ClaimBonusTwiceIsRefused", [](Json& p) { p["BattlePass"]["BonusClaimed"] = true; },
       LocalOp::Run([](M& m) { m.LocalClaimBonus(500); }), "", Nothing, 0, "InvalidOperation: Bonus already claimed"},
      // ---- daily tasks ----
      {"ClaimTaskGrantsTheRewardsAboveZero", Nothing, LocalOp::Run([](M& m) { m.LocalClaimTask("kill"); }), "",
       [](Json& p) {
         // The task pays 150 coins and four materials. Its rewards that are not above zero leave
         // no trace in the profile.
         p["Tasks"]["Items"][3]["Claimed"] = true;
         p["Balance"]["Coins"] = 1150;
         p["Materials"]["BootsMaterials"] = 14;
       },
       1, ""},
      {"ClaimTaskNotInTheListDoesNothing", Nothing, LocalOp::Run([](M& m) { m.LocalClaimTask("Kill"); }), "", Nothing,
       0, ""},
      {"ClaimTaskWhileTasksAreLockedDoesNothing", [](Json& p) { p["Tasks"]["Unlocked"] = false; },
       LocalOp::Run([](M& m) { m.LocalClaimTask("kill"); }), "", Nothing, 0, ""},
      {"ClaimOfATaskBelowItsGoalDoesNothing", [](Json& p) { p["Tasks"]["Items"][3]["Count"] = 9; },
       LocalOp::Run([](M& m) { m.LocalClaimTask("kill"); }), "", Nothing, 0, ""},
      {"ClaimOfAClaimedTaskIsRefused", Nothing, LocalOp::Run([](M& m) { m.LocalClaimTask("missile"); }), "", Nothing,
       0, "InvalidOperation: Task already claimed"},
      {"ProgressTaskStopsAtTheGoal", [](Json& p) { p["Tasks"]["Items"][0]["Count"] = 4; },
       LocalOp::Run([](M& m) { m.LocalProgressTask("upgrade", 3); }), "",
       [](Json& p) { p["Tasks"]["Items"][0]["Count"] = 5; }, 0, ""},
      {"ProgressOfATaskAtItsGoalChangesNothing", Nothing, LocalOp::Run([](M& m) { m.LocalProgressTask("kill", 1); }),
       "", Nothing, 0, ""},
      {"ProgressWhileTasksAreLockedChangesNothing", [](Json& p) { p["Tasks"]["Unlocked"] = false; },
       LocalOp::Run([](M& m) { m.LocalProgressTask("upgrade", 1); }), "", Nothing, 0, ""},
      // ---- material helpers ----
      {"DecrementMaterialsOfAnUnknownTypeIsRefused", Nothing,
       LocalOp::Run([](M& m) { m.DecrementMaterials("SHIELD", 1); }), "", Nothing, 0, "Argument: Invalid item type"},
      {"IncrementMaterialsMayGoFromNegative", [](Json& p) { p["Materials"]["ArmorMaterials"] = -4; },
       LocalOp::Run([](M& m) { m.IncrementPlayerMaterials("ARMOR", 5); }), "",
       [](Json& p) { p["Materials"]["ArmorMaterials"] = 1; }, 0, ""},
      // ---- grants ----
      {"PurchaseCoinsAddsSixtyFourBitAmounts", Nothing,
       [](M& m) { return std::to_string(m.LocalPurchaseCoins(5000000000LL)); }, "1",
       [](Json& p) { p["Balance"]["Coins"] = 5000001000LL; }, 1, ""},
      // A grant that would wrap a balance, or a negative one, is refused whole, as the server does.
      {"BalancesNeverWrapAtTheEdgesOfTheRange",
       [](Json& p) {
         // Both balances sit one step from the end of the 64-bit range, so adding 10 coins or
         // taking 5 parts would overflow.
         p["Balance"]["Coins"] = INT64_MAX - 1;
         p["Balance"]["Parts"] = INT64_MIN + 1;
       },
       [](M& m) {
         m.LocalPurchaseParts(-5, -5);
         // The result is still 1 although the grant was refused, so a true return does not prove
         // that the balance changed.
         return std::to_string(m.LocalPurchaseCoins(10));
       },
       "1",
       [](Json& p) {
         p["Balance"]["Coins"] = INT64_MAX - 1;
         p["Balance"]["Parts"] = INT64_MIN + 1;
       },
       0, ""},
      // Coins pay only for the parts this upgrade misses, not for a debt of parts.
      {"UpgradeWithCoinsFromADeepPartsDebtPaysOnlyTheCost",
       [](Json& p) { p["Balance"]["Parts"] = INT64_MIN; }, LocalOp::Upgrade("BLASTER", true), "4 5",
       [](Json& p) {
         p["Balance"]["Coins"] = 1000 - 20;  // ceil(0.07 x 275)
         p["Balance"]["Parts"] = 0;
         p["Inventory"][0]["Level"] = 5;
         p["Tasks"]["Items"][0]["Count"] = 4;
       },
       1, ""},
      {"PurchaseSkipAds", Nothing, [](M& m) { return std::to_string(m.LocalPurchaseSkipAds(3)); }, "1",
       [](Json& p) { p["Balance"]["SkipAds"] = 5; }, 1, ""},
      {"PurchaseSkipAllAds", Nothing, [](M& m) { return std::to_string(m.LocalPurchaseSkipAllAdds()); }, "1",
       [](Json& p) { p["SkipAllAds"] = true; }, 1, ""},
      {"PurchaseBattlePass", Nothing, [](M& m) { return std::to_string(m.LocalPurchaseBattlePass()); }, "1",
       [](Json& p) { p["BattlePass"]["Premium"] = true; }, 1, ""},
      {"PurchaseStarterPackGrantsItsRewardsAndClosesIt", Nothing,
       [](M& m) {
         // COINS appears twice and both entries count: 1000 + 500 + 1 gives 1501. A lookup that
         // kept one entry per currency would lose one of them.
         return std::to_string(m.LocalPurchaseStarterPack(
             {{"COINS", 500}, {"PARTS", 1000}, {"SKIP_ADS", 5}, {"BLASTER_MATERIALS", 8}, {"COINS", 1}}));
       },
       "1",
       [](Json& p) {
         p["StarterPack"]["Available"] = false;
         p["Balance"]["Coins"] = 1501;
         p["Balance"]["Parts"] = 1300;
         p["Balance"]["SkipAds"] = 7;
         p["Materials"]["BlasterMaterials"] = 18;
       },
       1, ""},
      {"PurchaseFrioPackSkipsUnknownCurrencies", Nothing,
       [](M& m) {
         // GEMS is unknown, and so is "coins", because names are matched by case. Both are passed
         // over without an error, and the entries after them are still granted.
         return std::to_string(m.LocalPurchaseFrioPack({{"ARMOR_MATERIALS", 1},
                                                        {"GEMS", 50},
                                                        {"coins", 5},
                                                        {"HELMET_MATERIALS", 2},
                                                        {"BOOTS_MATERIALS", 3},
                                                        {"GLOVES_MATERIALS", 4}}));
       },
       "1",
       [](Json& p) {
         // Coins are absent from this list, which proves that the lower-case entry paid nothing.
         p["FrioPackAvailable"] = false;
         p["Materials"]["ArmorMaterials"] = 11;
         p["Materials"]["HelmetMaterials"] = 12;
         p["Materials"]["BootsMaterials"] = 13;
         p["Materials"]["GlovesMaterials"] = 14;
       },
       1, ""},
      {"PurchaseTarenPack", Nothing,
       [](M& m) {
         return std::to_string(m.LocalPurchaseTarenPack(
             {{"JETPACK_MATERIALS", 1}, {"SHOULDER_PADS_MATERIALS", 2}, {"KNEE_PADS_MATERIALS", 3}}));
       },
       "1",
       [](Json& p) {
         // Only this pack's flag is cleared. The comparison of the whole profile would show if
         // another pack were closed with it.
         p["TarenPackAvailable"] = false;
         p["Materials"]["JetpackMaterials"] = 11;
         p["Materials"]["ShoulderPadsMaterials"] = 12;
         p["Materials"]["KneePadsMaterials"] = 13;
       },
       1, ""},
  };
  return cases;
}

// Runs each table row under a manual wall clock, so that no result depends on the time of the run.
class LocalUpdateTest : public ::testing::TestWithParam<LocalCase> {
 protected:
  void SetUp() override { pb::WallClock::Set(std::make_shared<pb::ManualWallClock>()); }
  void TearDown() override { pb::WallClock::Set(nullptr); }
};

// Runs in a fixed order: prepare the profile, fill the cache, subscribe, operate, compare. The
// profile is compared even after an error, which is how the rows show that a refused operation
// left no partial change.
TEST_P(LocalUpdateTest, ChangesTheCachedProfileAsSpecified) {
  const LocalCase& c = GetParam();
  Json before = test::LoadFixture("profile_local.json");
  c.Setup(before);
  // A cache of its own for each row, so that rows can run in any order.
  PlayerStateManager cache;
  cache.UpdateData(ProfileJson::DecodeProfile(before));

  int events = 0;
  // The event is static and shared by all PlayerStateManager objects. Subscribing after UpdateData
  // keeps the installing of the profile out of the count.
  auto subscription = PlayerStateManager::OnDataUpdated.Subscribe([&] { ++events; });
  std::string error, outputs;
  // Only the two error types used for refusals are turned into text. Any other exception escapes
  // and fails the test.
  try {
    outputs = c.Operation(cache);
  } catch (const pb::InvalidOperationError& e) {
    error = std::string("InvalidOperation: ") + e.what();
  } catch (const pb::ArgumentError& e) {
    error = std::string("Argument: ") + e.what();
  }

  // Starts from the profile after Setup, so Expect has to state only the effect of the operation.
  Json expected = before;
  c.Expect(expected);
  const Json after = ProfileJson::EncodeProfile(*cache.PlayerData());
  // On a failure the message is a JSON patch from the expected to the actual profile, which names
  // just the fields that differ.
  EXPECT_EQ(after, expected) << Json::diff(expected, after).dump();
  EXPECT_EQ(events, c.Events);
  EXPECT_EQ(error, c.Error);
  if (c.Error.empty()) {
    EXPECT_EQ(outputs, c.Outputs);
  }
}

// Uses the row's name in place of a running number, so a single case can be picked by a readable
// test filter.
INSTANTIATE_TEST_SUITE_P(Cases, LocalUpdateTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LocalCase>& info) { return info.param.Name; });

// The table shows only that an unknown type changes nothing. This test checks that the refusal
// also leaves an error with the type as it was passed.
TEST(LocalUpdateLogTest, MaterialsOfAnUnknownTypeAreLogged) {
  PlayerStateManager cache;
  cache.UpdateData(ProfileJson::DecodeProfile(test::LoadFixture("profile_local.json")));
  pb::LogCapture log;
  cache.LocalCollectMaterial("SHIELD", 3);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Invalid item type: SHIELD"));
}

// Without a profile nothing changes, no event is raised and outputs read as "nothing done".
TEST(LocalUpdateWithoutProfileTest, DoesNothingAndRaisesNoEvent) {
  // UpdateData is left out, so the cache holds no profile.
  PlayerStateManager cache;
  int events = 0;
  auto subscription = PlayerStateManager::OnDataUpdated.Subscribe([&] { ++events; });
  // The outputs start at values other than those expected, and are reset between calls, so a
  // method that forgot to write them would be caught.
  int a = 0, b = 0, q = 0;
  std::string t = "x";
  cache.LocalUpgrade("BLASTER", true, a, b);
  EXPECT_EQ(Pair(a, b), "-1 -1");
  a = b = 0;
  cache.LocalMaxUpgrade("BLASTER", a, b);
  EXPECT_EQ(Pair(a, b), "-1 -1");
  a = b = 0;
  cache.LocalRankUp("BLASTER", a, b);
  EXPECT_EQ(Pair(a, b), "-1 -1");
  cache.LocalClaimAdCoins(q);
  EXPECT_EQ(q, -1);
  q = 0;
  cache.LocalClaimAdParts(q);
  EXPECT_EQ(q, -1);
  q = 0;
  cache.LocalClaimAdMaterials(t, q);
  EXPECT_EQ(t, "");
  EXPECT_EQ(q, -1);
  EXPECT_NO_THROW(cache.LocalSkipAd());
  // With a profile this type raises an argument error, as the table shows. Without one the call
  // returns before the type matters, and LocalSkipAd above likewise does not report missing
  // tokens.
  EXPECT_NO_THROW(cache.DecrementMaterials("SHIELD", 1));
  cache.LocalOpenChest("ARMOR", 1, true);
  cache.LocalPurchaseMaterials("ARMOR", 1, 1);
  cache.LocalCollectMaterial("ARMOR", 1);
  cache.LocalRotateDailyShop(1);
  cache.LocalUnlockTier(1, 1);
  cache.LocalClaimTier(0, false, {Reward(BattlePassRewardType::Coins, 1)});
  cache.LocalClaimBonus(1);
  cache.LocalClaimTask("upgrade");
  cache.LocalPurchaseParts(1, 1);
  cache.LocalProgressTask("upgrade", 1);
  cache.IncrementPlayerMaterials("ARMOR", 1);
  // The purchase methods that report a result return false here, whereas with a profile they
  // return true.
  EXPECT_FALSE(cache.LocalPurchaseCoins(1));
  EXPECT_FALSE(cache.LocalPurchaseSkipAds(1));
  EXPECT_FALSE(cache.LocalPurchaseSkipAllAdds());
  EXPECT_FALSE(cache.LocalPurchaseBattlePass());
  EXPECT_FALSE(cache.LocalPurchaseStarterPack({{"COINS", 1}}));
  EXPECT_FALSE(cache.LocalPurchaseFrioPack({{"COINS", 1}}));
  EXPECT_FALSE(cache.LocalPurchaseTarenPack({{"COINS", 1}}));
  cache.LocalReceivePackRewards({{"COINS", 1}});
  EXPECT_EQ(events, 0);
  // None of the calls may create a profile as a side effect.
  EXPECT_FALSE(cache.Initialized());
}

// Reads the cache from inside the event handler. If the event were raised between paying and
// raising the level, the listener would see a half-finished upgrade.
TEST(LocalUpdateEventTest, ListenersSeeTheFinishedChange) {
  PlayerStateManager cache;
  cache.UpdateData(ProfileJson::DecodeProfile(test::LoadFixture("profile_local.json")));
  // -1 cannot be mistaken for the expected values, so a listener that never ran fails the checks
  // as well.
  int64_t seenParts = -1;
  int seenLevel = -1;
  auto subscription = PlayerStateManager::OnDataUpdated.Subscribe([&] {
    int64_t coins, parts, skipAds, cores;
    cache.FindPlayerBalance(coins, parts, skipAds, cores);
    seenParts = parts;
    std::shared_ptr<const InventoryItemDTO> item;
    cache.FindInventoryItem("BLASTER", item);
    seenLevel = item->Level;
  });
  int a, b;
  cache.LocalUpgrade("BLASTER", false, a, b);
  // 300 parts less the cost of 275, together with the new level 5, both as they stood during the
  // event.
  EXPECT_EQ(seenParts, 25);
  EXPECT_EQ(seenLevel, 5);
}

// The local updates are the shared rules applied to the cache: the same call on a copy of the
// profile gives the same profile, including where the rule refuses (an upgrade without the
// parts, which the cache once paid by going below zero).
TEST(LocalUpdateRulesTest, EachLocalUpdateAppliesTheSharedRule) {
  const Json fixture = test::LoadFixture("profile_local.json");
  struct Step {
    std::function<void(M&)> Local;
    std::function<void(PlayerDataDTO&)> Rule;
  };
  // Each step pairs a cache call with the rule it should apply, using the same arguments. Asking
  // 5000 coins for the rotation, with 1000 held, compares the two sides on a price above the
  // balance.
  const std::vector<Step> steps = {
      {[](M& m) {
         int a, b;
         m.LocalUpgrade("HELMET", false, a, b);
       },
       [](PlayerDataDTO& p) { rules::Upgrade(p, "HELMET", false); }},
      {[](M& m) {
         int a, b;
         m.LocalRankUp("BLASTER", a, b);
       },
       [](PlayerDataDTO& p) { rules::RankUp(p, "BLASTER"); }},
      {[](M& m) { m.LocalPurchaseMaterials("ARMOR", 120, 10); },
       [](PlayerDataDTO& p) { rules::ClaimDaily(p, "ARMOR", 120, 10); }},
      {[](M& m) { m.LocalRotateDailyShop(5000); }, [](PlayerDataDTO& p) { rules::RotateDailyShop(p, 5000); }},
      {[](M& m) { m.LocalClaimTask("kill"); }, [](PlayerDataDTO& p) { rules::ClaimTask(p, "kill"); }},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    // Every step starts again from the fixture, so one step's result cannot hide or cause a
    // difference in the next.
    PlayerStateManager cache;
    cache.UpdateData(ProfileJson::DecodeProfile(fixture));
    // Decoded a second time so that the rule works on its own objects and cannot alter the profile
    // held by the cache.
    auto copy = ProfileJson::DecodeProfile(fixture);
    steps[i].Local(cache);
    steps[i].Rule(*copy);
    EXPECT_EQ(ProfileJson::EncodeProfile(*cache.PlayerData()), ProfileJson::EncodeProfile(*copy))
        << "step " << i;
  }
}

}  // namespace
}  // namespace planetbot
