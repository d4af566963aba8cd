/*
 * Checks the battle pass config shipped as content, first on its own and then by claiming it
 * through the player cache. The second check catches what the first cannot: a material type that
 * is filled in but matches none of the cache's eight counters.
 */
#include <gtest/gtest.h>

#include "backend/profile/PlayerStateManager.h"
#include "backend/profile/ProfileJson.h"
#include "backend/rewards/BattlePassConfig.h"
#include "platform/core/Content.h"
#include "tests/backend/ProfileFixtures.h"

namespace planetbot {
namespace {

// A material reward needs a type name besides its amount; the null test comes first because the
// type is read through Material. None passes with any amount, so callers that need a real reward
// must rule it out themselves.
bool Valid(const BattlePassRewardConfig& r) {
  if (r.RewardType == BattlePassRewardType::Materials)
    return r.Material && !r.Material->Type.empty() && r.Amount > 0;
  if (r.RewardType == BattlePassRewardType::None) return true;
  return r.Amount > 0;
}

TEST(BattlePassConfigTest, ContentTiersHaveGrantableRewards) {
  std::vector<std::string> problems;
  const auto config = pb::Assets::LoadCopy<BattlePassConfig>("Config/BattlePassConfig", &problems);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_FALSE(config.Tiers.empty());
  // Tiers are numbered from 0, so ten tiers would give a MaxTier of 9 and an empty track gives -1.
  EXPECT_EQ(config.MaxTier(), static_cast<int>(config.Tiers.size()) - 1);
  EXPECT_GT(config.PremiumBonusCoins, config.FreeBonusCoins);
  for (size_t i = 0; i < config.Tiers.size(); ++i) {
    const auto& tier = config.Tiers[i];
    EXPECT_TRUE(Valid(tier.FreeReward)) << i;
    EXPECT_NE(tier.FreeReward.RewardType, BattlePassRewardType::None) << i;
    EXPECT_TRUE(Valid(tier.PremiumReward1)) << i;
    EXPECT_NE(tier.PremiumReward1.RewardType, BattlePassRewardType::None) << i;
    // The second premium reward is the only one that may be None.
    EXPECT_TRUE(Valid(tier.PremiumReward2)) << i;
  }
}

TEST(BattlePassConfigTest, EmptyTrackHasNoTier) {
  EXPECT_EQ(BattlePassConfig{}.MaxTier(), -1);
}

TEST(BattlePassConfigTest, MaterialRewardsOfTheContentReachTheirCounters) {
  const auto config = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  PlayerStateManager cache;
  cache.UpdateData(ProfileJson::DecodeProfile(test::LoadFixture("profile_empty.json")));
  for (size_t i = 0; i < config->Tiers.size(); ++i) {
    const auto& tier = config->Tiers[i];
    // Both tracks of each tier are claimed, so every reward in the config passes through the cache
    // once.
    cache.LocalClaimTier(static_cast<int>(i), false, {tier.FreeReward});
    cache.LocalClaimTier(static_cast<int>(i), true, {tier.PremiumReward1, tier.PremiumReward2});
  }
  int64_t total = 0;
  for (const char* type :
       {"ARMOR", "BLASTER", "BOOTS", "GLOVES", "HELMET", "JETPACK", "KNEE_PADS", "SHOULDER_PADS"}) {
    int64_t amount = 0;
    cache.FindMaterials(type, amount);
    total += amount;
  }
  // The expected sum is taken straight from the config. A reward whose type reached no counter
  // would leave the total short of it; the comparison relies on the empty profile starting with no
  // materials.
  int64_t expected = 0;
  for (const auto& tier : config->Tiers)
    for (const auto* r : {&tier.FreeReward, &tier.PremiumReward1, &tier.PremiumReward2})
      if (r->RewardType == BattlePassRewardType::Materials) expected += r->Amount;
  EXPECT_EQ(total, expected);
  std::shared_ptr<const BattlePassDTO> pass;
  cache.FindBattlePass(pass);
  // One entry per tier: claims on the premium track must not be added to the free list.
  EXPECT_EQ(pass->FreeClaimed.size(), config->Tiers.size());
}

}  // namespace
}  // namespace planetbot
