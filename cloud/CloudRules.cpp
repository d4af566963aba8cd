#include "cloud/CloudRules.h"

#include "backend/campaign/StoryConfig.h"
#include "backend/rewards/BattlePassConfig.h"
#include "platform/core/Content.h"

namespace planetbot::cloud {

namespace {

CloudRules::Reward RewardOf(const BattlePassRewardConfig& config) {
  CloudRules::Reward reward;
  reward.Type = static_cast<int>(config.RewardType);
  reward.Amount = config.Amount;
  if (config.Material) reward.MaterialType = config.Material->Type;
  return reward;
}

}  // namespace

CloudRules CloudRules::Load() {
  CloudRules rules;
  rules.Config = *pb::Assets::Load<CloudConfig>("Config/CloudConfig");
  auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
  for (const auto& level : story->Levels) {
    if (!level) continue;
    for (const auto& stage : level->Stages) rules.Stages.push_back(Stage{stage.HardStage, stage.BossFight});
  }
  auto track = pb::Assets::Load<BattlePassConfig>("Config/BattlePassConfig");
  for (const auto& tierConfig : track->Tiers) {
    Tier tier;
    tier.Free.push_back(RewardOf(tierConfig.FreeReward));
    tier.Premium.push_back(RewardOf(tierConfig.PremiumReward1));
    tier.Premium.push_back(RewardOf(tierConfig.PremiumReward2));
    rules.Tiers.push_back(std::move(tier));
  }
  rules.FreeBonusCoins = track->FreeBonusCoins;
  rules.PremiumBonusCoins = track->PremiumBonusCoins;
  return rules;
}

}  // namespace planetbot::cloud
