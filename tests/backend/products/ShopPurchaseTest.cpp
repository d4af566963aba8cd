/*
 * Checks what shop products show and what they add to the player's balance when applied locally.
 * The products work on the shared PlayerStateManager, so each balance test first installs a
 * profile with known amounts and then reads the same cache back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/products/ShopMoneyPurchase.h"
#include "backend/products/ShopPartsPurchase.h"
#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Reflection.h"

namespace planetbot {
namespace {

// Replaces the whole cached profile, so amounts left by an earlier test or loop round do not
// count.
void InstallBalance(int64_t coins, int64_t parts, int64_t skipAds) {
  auto profile = std::make_shared<PlayerDataDTO>();
  profile->Balance->Coins = coins;
  profile->Balance->Parts = parts;
  profile->Balance->SkipAds = skipAds;
  PlayerStateManager::Instance().UpdateData(profile);
}

// Reads the cache afresh on each call. Use it only after InstallBalance, as it dereferences the
// profile without a check.
const BalanceDTO2& Balance() {
  return *PlayerStateManager::Instance().PlayerData()->Balance;
}

TEST(ShopPartsPurchaseTest, TextsShowTheGroupedAmount) {
  ShopPartsPurchase product;
  product.Parts = 12500;
  EXPECT_EQ(product.GetTitle(), "12,500 TECH PARTS");
  EXPECT_EQ(product.GetHeader(), "BUY TECH PARTS");
  EXPECT_EQ(product.GetDescription(), "Use tech parts to upgrade items in your inventory.");
  // The quantity counts purchases, not parts: 12,500 parts are still one product.
  EXPECT_EQ(product.GetQuantity(), 1);
}

TEST(ShopPartsPurchaseTest, RewardedClaimCostsNoCoinsAndABoughtOneCostsItsPrice) {
  ShopPartsPurchase product;
  product.Cost = 50;
  product.Parts = 500;
  InstallBalance(1000, 10, 0);
  // The flag marks a rewarded claim: parts go from 10 to 510 and coins stay at 1000. The second
  // call, without it, takes the cost of 50 and adds another 500 parts.
  product.LocalUpdate(true);
  EXPECT_EQ(Balance().Coins, 1000);
  EXPECT_EQ(Balance().Parts, 510);
  product.LocalUpdate(false);
  EXPECT_EQ(Balance().Coins, 950);
  EXPECT_EQ(Balance().Parts, 1010);
}

TEST(ShopPartsPurchaseTest, ReadsItsBaseFieldsFromContent) {
  ShopPartsPurchase product;
  pb::ReadContext context("Config/Products/Parts");
  // VirtualProductId and Cost come from the base product, so this fails if the field list of the
  // derived type leaves out the inherited ones.
  pb::ReadFields(pb::FieldsOf<ShopPartsPurchase>(), &product,
                 nlohmann::json{{"VirtualProductId", "parts_small"}, {"Cost", 50}, {"Parts", 500}}, context);
  EXPECT_EQ(product.VirtualProductId, "parts_small");
  EXPECT_EQ(product.Cost, 50);
  EXPECT_EQ(product.Parts, 500);
}

TEST(ShopMoneyPurchaseTest, GrantsItsRewardKind) {
  struct Case {
    RewardType Reward;
    int64_t Coins;
    int64_t SkipAds;
  };
  // From 100 coins and 2 skips, an amount of 25 gives 125 coins or 27 skips. NONE must leave both
  // alone.
  for (const Case& c : {Case{RewardType::COINS, 125, 2}, Case{RewardType::SKIP_ADS, 100, 27},
                        Case{RewardType::NONE, 100, 2}}) {
    InstallBalance(100, 0, 2);
    ShopMoneyPurchase product;
    product.Reward = c.Reward;
    product.Amount = 25;
    product.LocalUpdate();
    EXPECT_EQ(Balance().Coins, c.Coins) << static_cast<int>(c.Reward);
    EXPECT_EQ(Balance().SkipAds, c.SkipAds) << static_cast<int>(c.Reward);
    EXPECT_EQ(product.GetQuantity(), 1);
  }
}

}  // namespace
}  // namespace planetbot
