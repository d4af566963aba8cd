#pragma once

#include <string>
#include <vector>

#include "cloud/CloudConfig.h"
#include "rules/commands/CommandRules.h"
#include "rules/products/PaidProduct.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot::cloud {

/// Everything the server prices commands with, in plain values: its own configuration plus
/// what it needs of the campaign, the reward track and the unlock levels. Built once from the same content
/// the client reads, so no table exists twice; tests build their own.
struct CloudRules {
  struct Stage {
    bool Hard = false;
    bool Boss = false;
    bool DropMaterialChest() const { return Hard || Boss; }
  };

  /// One reward of a reward-track tier.
  using Reward = rules::TierReward;

  struct Tier {
    std::vector<Reward> Free;
    std::vector<Reward> Premium;
  };

  CloudConfig Config;
  LockingConfig Locking;      ///< the client's own unlock levels ("Config/LockingConfig")
  std::vector<Stage> Stages;  ///< by player level; the last index is the highest player level
  std::vector<Tier> Tiers;    ///< reward-track tiers by index
  int FreeBonusCoins = 0;     ///< coins of the end bonus without the premium row
  int PremiumBonusCoins = 0;  ///< coins of the end bonus with the premium row
  PaidProductsConfig
      PaidProducts;  ///< the products sold for money ("Config/PaidProducts"), as the game reads them

  int MaxPlayerLevel() const { return static_cast<int>(Stages.size()) - 1; }
  int MaxTier() const { return static_cast<int>(Tiers.size()) - 1; }

  /// The rules from the content folder. A missing or malformed file is a ContentError.
  static CloudRules Load();
};

}  // namespace planetbot::cloud
