/*
 * Pins the numbers and texts of a single catalogue item: the tables indexed by rank, the upgrade
 * costs, the stats and the descriptions. The values depend on each other, so a change in one table
 * shows up in several tests. The highest level of a rank limits how far CalculateMaxUpgrade may
 * go, and the rank bonuses are part of the computed stats.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {
namespace {

TEST(InventoryItemTest, RankTables) {
  struct Row {
    int Rank;
    const char* Name;
    int MaxLevel;
    int RankUpCost;
    int Hp;
    int Atk;
  };
  // The cost is what it takes to leave the rank, so 3 materials turn Locked into Common. The stat
  // columns are totals for the rank, not steps to be added up.
  const Row rows[] = {{0, "Locked", 1, 3, 0, 0},
                      {1, "Common", 5, 8, 50, 10},
                      {2, "Great", 12, 15, 100, 20},
                      {3, "Rare", 20, 25, 175, 35},
                      {4, "Epic", 30, 40, 275, 55},
                      {5, "Legendary", 42, 60, 400, 80},
                      {6, "Experimental", 55, 90, 550, 110},
                      {7, "Mythic", 70, 90, 725, 145}};
  InventoryItem both;
  both.GrantHpByRank = both.GrantAtkByRank = true;
  InventoryItem neither;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Rank);
    EXPECT_EQ(InventoryItem::GetRarity(r.Rank, false), r.Name);
    EXPECT_EQ(InventoryItem::GetMaxLevel(r.Rank), r.MaxLevel);
    EXPECT_EQ(InventoryItem::GetRankUpCost(r.Rank), r.RankUpCost);
    EXPECT_EQ(both.GetHpByRank(r.Rank), r.Hp);
    EXPECT_EQ(both.GetAtkByRank(r.Rank), r.Atk);
    EXPECT_EQ(neither.GetHpByRank(r.Rank), 0);
    EXPECT_EQ(neither.GetAtkByRank(r.Rank), 0);
  }
  EXPECT_EQ(InventoryItem::MaxRank, 7);
}

TEST(InventoryItemTest, TablesBeyondTheirRanksAnswerTheirLastValue) {
  // Negative ranks also get the last value, 70, not the first. A plausible answer from this table
  // therefore does not prove that the rank is valid.
  for (int rank : {-1, 7, 8, 100}) EXPECT_EQ(InventoryItem::GetMaxLevel(rank), 70) << rank;
  // Rank 7 answers 90 although nothing lies above it; CanRankUp is what stops the rank-up there.
  for (int rank : {-1, 6, 7, 8}) EXPECT_EQ(InventoryItem::GetRankUpCost(rank), 90) << rank;
}

TEST(InventoryItemTest, NamesAndStatTablesRefuseRanksOutsideZeroToSeven) {
  InventoryItem item;
  for (int rank : {-1, 8}) {
    try {
      InventoryItem::GetRarity(rank, false);
      // Reached only if GetRarity did not throw. The try block is used instead of EXPECT_THROW
      // because the message is checked too.
      FAIL();
    } catch (const pb::ArgumentError& e) {
      EXPECT_STREQ(e.what(), "Invalid rank");
    }
    EXPECT_THROW(item.GetHpByRank(rank), pb::ArgumentError);
    EXPECT_THROW(item.GetAtkByRank(rank), pb::ArgumentError);
  }
  EXPECT_EQ(InventoryItem::GetRarity(6, true), "EXPERIMENTAL");
}

TEST(InventoryItemTest, UpgradeCost) {
  // The cost to leave a level is 175 + 25 x level: level 4 costs 275 and level 54 costs 1525.
  const std::pair<int, int> cases[] = {{1, 200}, {4, 275}, {54, 1525}, {0, 175}};
  for (auto [level, cost] : cases) EXPECT_EQ(InventoryItem::GetUpgradeCost(level), cost) << level;
}

TEST(InventoryItemTest, CanRankUp) {
  struct Case {
    int Rank;
    int64_t Materials;
    bool Can;
  };
  // Having exactly the cost is enough, one less is not, and from rank 7 on no amount helps.
  for (const Case& c : {Case{0, 3, true}, Case{0, 2, false}, Case{6, 90, true}, Case{6, 89, false},
                        Case{7, 1000, false}, Case{8, 1000, false}, Case{5, 60, true}})
    EXPECT_EQ(InventoryItem::CanRankUp(c.Rank, c.Materials), c.Can) << c.Rank << " " << c.Materials;
}

TEST(InventoryItemTest, CalculateMaxUpgrade) {
  struct Case {
    int64_t Balance;
    int Level;
    int Rank;
    bool Result;
    int64_t Cost;
    int Levels;
  };
  // Costs add up level by level: 200 + 225 + 250 + 275 = 950 takes level 1 to 5. With 949 the
  // fourth step is out of reach, so the cost is the 675 of the first three and not the whole
  // balance.
  const Case cases[] = {
      {950, 1, 1, true, 950, 4},  // level 1 to the rank's highest, 5
      {949, 1, 1, true, 675, 3},  // one part short of the fourth
      {450, 1, 1, true, 425, 2},
      {1000000, 5, 1, false, 0, 0},  // already at the highest level of rank 1
      {1000000, 6, 1, false, 0, 0},  // above it (a rank lowered by the backend)
      {199, 1, 1, false, 0, 0},
      {200, 1, 1, true, 200, 1},            // exactly the cost
      {1000000000, 1, 7, true, 72450, 69},  // the whole track to level 70
      {0, 0, 0, false, 0, 0},
      {175, 0, 0, true, 175, 1},  // a locked item may reach level 1
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that both outputs are written even when the result is false; those
    // cases expect 0.
    int64_t cost = -1;
    int levels = -1;
    EXPECT_EQ(InventoryItem::CalculateMaxUpgrade(c.Balance, c.Level, c.Rank, cost, levels), c.Result)
        << c.Balance << " " << c.Level << " " << c.Rank;
    EXPECT_EQ(cost, c.Cost);
    EXPECT_EQ(levels, c.Levels);
  }
}

TEST(InventoryItemTest, StatsByLevelAndRank) {
  InventoryItem armor;
  armor.PlayerHpIncrementPerLevel = 12;
  // Level 1 is the baseline and adds nothing, so level 10 counts nine steps: 12 x 9 = 108. With
  // the rank flag set, rank 3 adds 175 for 283.
  EXPECT_EQ(armor.CalculateHp(10, 3), 108);
  armor.GrantHpByRank = true;
  EXPECT_EQ(armor.CalculateHp(10, 3), 283);
  // The shown stat follows the item: health for one that raises health, attack for the blaster
  // below.
  EXPECT_EQ(armor.GetStatValue(10, 3), 283);
  EXPECT_EQ(armor.CalculateAtk(10, 3), 0);

  InventoryItem blaster;
  blaster.PlayerAtkIncrementPerLevel = 4;
  blaster.GrantAtkByRank = true;
  EXPECT_EQ(blaster.CalculateAtk(5, 1), 26);
  EXPECT_EQ(blaster.GetStatValue(5, 1), 26);
}

TEST(InventoryItemTest, LabelsFollowTheShownStat) {
  InventoryItem hp;
  hp.PlayerHpIncrementPerLevel = 1;
  InventoryItem atk;
  // The first argument picks the short form and the second upper case.
  EXPECT_EQ(hp.GetStatLabel(true, false), "hp");
  EXPECT_EQ(hp.GetStatLabel(false, true), "HEALTH");
  // This item has no increments at all and still reads as attack, so attack is the fallback when
  // health does not grow.
  EXPECT_EQ(atk.GetStatLabel(true, true), "ATK");
  EXPECT_EQ(atk.GetStatLabel(false, false), "attack");
  EXPECT_EQ(hp.GetLongStatLabel(), "maximum health");
  EXPECT_EQ(atk.GetLongStatLabel(), "base attack");
}

TEST(InventoryItemTest, Descriptions) {
  InventoryItem armor;
  armor.PlayerHpIncrementPerLevel = 12;
  armor.GrantHpByRank = true;
  // Only the per-level gain is named. The rank bonus is the same before and after a level, so it
  // stays out of the 12.
  EXPECT_EQ(armor.GetUpgradeStatDescription(4, 1),
            "Increases maximum health by <style=\"stat-green\">12</style>.");
  // The first argument is the cost, the second the parts held. One part short turns the figure
  // red; an exact match does not.
  EXPECT_EQ(armor.GetUpgradeCostDescription(1525, 1524),
            "Upgrade costs <style=\"stat-red\">1,525</style> tech parts.");
  EXPECT_EQ(armor.GetUpgradeCostDescription(1525, 1525),
            "Upgrade costs <style=\"stat\">1,525</style> tech parts.");
}

}  // namespace
}  // namespace planetbot
