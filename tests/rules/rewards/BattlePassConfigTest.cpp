/*
 * Checks the battle pass track that ships as content, and the claim rules run over it. One test
 * looks at the form of each tier's rewards, another claims the whole track on an empty profile and
 * compares the materials credited with those the content promises. Both read
 * Config/BattlePassConfig, so an edit of the content alone can fail them.
 */
#include <gtest/gtest.h>

#include "platform/core/Content.h"
#include "rules/commands/CommandRules.h"
#include "rules/profile/ProfileJson.h"
#include "rules/rewards/BattlePassConfig.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot {
namespace {

// The order of the tests keeps a materials reward without a Material from being dereferenced. None
// passes whatever its amount, so a caller that needs a real reward has to rule None out itself.
bool Valid(const BattlePassRewardConfig& r) {
  if (r.RewardType == BattlePassRewardType::Materials)
    return r.Material && !r.Material->Type.empty() && r.Amount > 0;
  if (r.RewardType == BattlePassRewardType::None) return true;
  return r.Amount > 0;
}

TEST(BattlePassConfigTest, ContentTiersHaveGrantableRewards) {
  std::vector<std::string> problems;
  const auto config = pb::Assets::LoadCopy<BattlePassConfig>("Config/BattlePassConfig", &problems);
  // The streamed part runs only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_FALSE(config.Tiers.empty());
  // MaxTier is the last index and not the count: a track of 10 tiers gives 9.
  EXPECT_EQ(config.MaxTier(), static_cast<int>(config.Tiers.size()) - 1);
  // The track's bonus card promises these two amounts in its texts.
  EXPECT_EQ(config.FreeBonusCoins, 50);
  EXPECT_EQ(config.PremiumBonusCoins, 300);
  for (size_t i = 0; i < config.Tiers.size(); ++i) {
    const auto& tier = config.Tiers[i];
    EXPECT_TRUE(Valid(tier.FreeReward)) << i;
    EXPECT_NE(tier.FreeReward.RewardType, BattlePassRewardType::None) << i;
    EXPECT_TRUE(Valid(tier.PremiumReward1)) << i;
    EXPECT_NE(tier.PremiumReward1.RewardType, BattlePassRewardType::None) << i;
    // The second premium slot may stay None, so it lacks the extra check made for the other two.
    EXPECT_TRUE(Valid(tier.PremiumReward2)) << i;
  }
}

TEST(BattlePassConfigTest, EmptyTrackHasNoTier) {
  // The same count-minus-one rule gives 0 - 1 for an empty track, so -1 means that no tier can be
  // reached.
  EXPECT_EQ(BattlePassConfig{}.MaxTier(), -1);
}

TEST(BattlePassConfigTest, MaterialRewardsOfTheContentReachTheirCounters) {
  const auto config = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  auto profile = ProfileJson::DecodeProfile(test::LoadFixture("profile_empty.json"));
  // Each claim below must be accepted, so the profile gets the premium flag and a stock of power
  // cores that grows with the length of the track.
  profile->Balance->PowerCores = 30 * int64_t(config->Tiers.size());
  profile->BattlePass->Premium = true;
  for (size_t i = 0; i < config->Tiers.size(); ++i) {
    const auto& tier = config->Tiers[i];
    const std::vector<rules::TierReward> free{rules::TierRewardOf(tier.FreeReward)};
    const std::vector<rules::TierReward> premium{rules::TierRewardOf(tier.PremiumReward1),
                                                 rules::TierRewardOf(tier.PremiumReward2)};
    // Claims change the profile in place and run from tier 0 upwards. A refused claim ends the
    // test at once, since the totals below would then mean nothing.
    ASSERT_TRUE(rules::ChangeOf(rules::ClaimTier(*profile, static_cast<int>(i), false, free))) << i;
    ASSERT_TRUE(rules::ChangeOf(rules::ClaimTier(*profile, static_cast<int>(i), true, premium))) << i;
  }
  int64_t total = 0;
  // Sums the counters of the known gear types. A reward of 5 under a type outside this list would
  // leave the total 5 short of the expected sum.
  for (const char* type : GearTypeKeys::All) total += *profile->Materials->CountOf(type);
  int64_t expected = 0;
  for (const auto& tier : config->Tiers)
    for (const auto* r : {&tier.FreeReward, &tier.PremiumReward1, &tier.PremiumReward2})
      if (r->RewardType == BattlePassRewardType::Materials) expected += r->Amount;
  EXPECT_EQ(total, expected);
  EXPECT_EQ(profile->BattlePass->FreeClaimed.size(), config->Tiers.size());
}

}  // namespace
}  // namespace planetbot
