/*
 * Checks how parts and power cores are priced in coins and how cores turn into battle pass tiers,
 * with most cases sitting at rounding steps or limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rules/economy/EconomyHelper.h"

namespace planetbot {
namespace {

TEST(EconomyHelperTest, PartsCostInCoins) {
  // At 0.07 per part, fractions round up: 14 parts are 0.98 and cost 1, 15 are 1.05 and cost 2.
  const std::pair<int64_t, int32_t> cases[] = {{0, 0},   {1, 1},   {14, 1},  {15, 2},
                                               {100, 7}, {101, 8}, {175, 13}};
  for (auto [parts, coins] : cases) EXPECT_EQ(EconomyHelper::GetPartsCostInCoins(parts), coins) << parts;
}

TEST(EconomyHelperTest, PartsCostMatchesTheFloatRuleOverTheWholeRange) {
  // Counts up to 2000000 fit a float exactly, so the comparison value loses nothing in the cast.
  for (int64_t parts = 0; parts <= 2000000; parts += 997) {
    const int32_t floatRule =
        static_cast<int32_t>(std::ceil(EconomyHelper::PricePerPart * static_cast<float>(parts)));
    ASSERT_EQ(EconomyHelper::GetPartsCostInCoins(parts), floatRule) << parts;
  }
}

TEST(EconomyHelperTest, PowerCoresCostInCoins) {
  const std::pair<int64_t, int32_t> cases[] = {{0, 0}, {1, 3}, {2, 5}, {30, 75}, {31, 78}};
  for (auto [cores, coins] : cases) EXPECT_EQ(EconomyHelper::GetPowerCoresCostInCoins(cores), coins) << cores;
  EXPECT_EQ(EconomyHelper::PowerCoreCostInCoins(), 2.5f);
}

TEST(EconomyHelperTest, CostsBeyondTheResultRangeStopAtItsEdge) {
  // The result is an int32_t, so larger costs are held at its limits instead of wrapping.
  EXPECT_EQ(EconomyHelper::GetPartsCostInCoins(INT64_MAX), INT32_MAX);
  EXPECT_EQ(EconomyHelper::GetPartsCostInCoins(INT64_MIN), INT32_MIN);
  EXPECT_EQ(EconomyHelper::GetPowerCoresCostInCoins(INT64_MAX), INT32_MAX);
  // Negative amounts are not raised to zero.
  EXPECT_EQ(EconomyHelper::GetPartsCostInCoins(-100), -7);
}

TEST(EconomyHelperTest, BattlePassTier) {
  struct Case {
    int Cores;
    int MaxTier;
    int Tier;
    int Remaining;
  };
  // The remainder is taken per 30 cores even at the cap: 400 gives tier 10 and 400 - 13 x 30 = 10,
  // not the 100 above tier 10.
  for (const Case& c : {Case{65, 10, 2, 5}, Case{400, 10, 10, 10}, Case{0, 10, 0, 0}, Case{29, 10, 0, 29},
                        Case{30, 10, 1, 0}, Case{330, 10, 10, 0}}) {
    int remaining = -1;
    EXPECT_EQ(EconomyHelper::CalculateBattlePassTier(c.Cores, c.MaxTier, remaining), c.Tier) << c.Cores;
    EXPECT_EQ(remaining, c.Remaining) << c.Cores;
  }
  EXPECT_EQ(EconomyHelper::BattlePassTierUnlockCost(), 30);
}

}  // namespace
}  // namespace planetbot
