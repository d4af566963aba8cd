/*
 * Copies the content tables into one plain CloudRules value, with the story stages flattened into
 * a single list and each reward tier split into a free and a premium row.
 */
#include "cloud/CloudRules.h"

#include "platform/core/Content.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/rewards/BattlePassConfig.h"

namespace planetbot::cloud {

CloudRules CloudRules::Load() {
  CloudRules rules;
  rules.Config = *pb::Assets::Load<CloudConfig>("Config/CloudConfig");
  // Has to follow the assignment above, which replaces the whole Config, products included.
  rules.Config.Products = pb::Assets::Load<VirtualProductsConfig>("Config/VirtualProducts")->Products;
  rules.Locking = *pb::Assets::Load<LockingConfig>("Config/LockingConfig");
  auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
  for (const auto& level : story->Levels) {
    if (!level) continue;
    // Stages share one running index across story levels: after a level of 3 stages, the next
    // level starts at index 3.
    for (const auto& stage : level->Stages) rules.Stages.push_back(Stage{stage.HardStage, stage.BossFight});
  }
  auto track = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  for (const auto& tierConfig : track->Tiers) {
    Tier tier;
    tier.Free.push_back(rules::TierRewardOf(tierConfig.FreeReward));
    tier.Premium.push_back(rules::TierRewardOf(tierConfig.PremiumReward1));
    tier.Premium.push_back(rules::TierRewardOf(tierConfig.PremiumReward2));
    rules.Tiers.push_back(std::move(tier));
  }
  rules.FreeBonusCoins = track->FreeBonusCoins;
  rules.PremiumBonusCoins = track->PremiumBonusCoins;
  rules.PaidProducts = *pb::Assets::Load<PaidProductsConfig>("Config/PaidProducts");
  return rules;
}

}  // namespace planetbot::cloud
