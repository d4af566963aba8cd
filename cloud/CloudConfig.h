#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "rules/products/VirtualProduct.h"

namespace planetbot::cloud {

/// How the HTTP front bounds its clients. Set from planetbot-cloud's command line, not from
/// the content; cloud/README.md gives the figures and how each is enforced.
struct HttpLimits {
  int Workers = 8;                                  ///< threads that run requests, >= 1
  int MaxConnections = 512;                         ///< open connections, >= 1; more get 503 and are closed
  int MaxRequestsPerConnection = 100;               ///< answers on one kept-alive connection, >= 1
  std::chrono::milliseconds RequestTimeout{10000};  ///< from a request's first byte to its last, > 0
  std::chrono::milliseconds IdleTimeout{5000};      ///< a kept-alive connection waiting for a request, > 0
  std::chrono::milliseconds WriteTimeout{5000};     ///< to write one answer, > 0
  std::chrono::milliseconds DrainTimeout{3000};     ///< on stop, for the requests under way, >= 0
};

/// The level and rank one gear type starts at, where it differs from the default.
struct CloudStartingItem {
  std::string Type;  ///< gear type key
  int Level = 1;     ///< >= 0
  int Rank = 0;      ///< 0..7

  static void Describe(pb::Fields<CloudStartingItem>& f) {
    f.Field("Type", &CloudStartingItem::Type)
        .Field("Level", &CloudStartingItem::Level)
        .Field("Rank", &CloudStartingItem::Rank);
  }
};

/// How one of the daily shop's material deals is drawn.
struct CloudDealRule {
  int MinQuantity = 3;       ///< materials, >= 1
  int MaxQuantity = 8;       ///< materials, >= MinQuantity
  int CostPerMaterial = 15;  ///< coins per material, >= 0; 0 makes the deal free

  static void Describe(pb::Fields<CloudDealRule>& f) {
    f.Field("MinQuantity", &CloudDealRule::MinQuantity)
        .Field("MaxQuantity", &CloudDealRule::MaxQuantity)
        .Field("CostPerMaterial", &CloudDealRule::CostPerMaterial);
  }
};

/// One daily task the server can hand out. Its id decides what advances it (see README).
struct CloudTaskRule {
  std::string Id;           ///< task id, no "-"
  int Goal = 1;             ///< count needed, >= 1
  int RewardCoins = 0;      ///< coins granted on claim, >= 0
  int RewardParts = 0;      ///< tech parts granted on claim, >= 0
  int RewardMaterials = 0;  ///< materials of a random gear type granted on claim, >= 0

  static void Describe(pb::Fields<CloudTaskRule>& f) {
    f.Field("Id", &CloudTaskRule::Id)
        .Field("Goal", &CloudTaskRule::Goal)
        .Field("RewardCoins", &CloudTaskRule::RewardCoins)
        .Field("RewardParts", &CloudTaskRule::RewardParts)
        .Field("RewardMaterials", &CloudTaskRule::RewardMaterials);
  }
};

/// A product that a CLAIM command may name: an entry of the one table the shop reads too.
using CloudProduct = VirtualProduct;

/// The rules only the cloud module needs: how a new profile looks, how the daily shop and
/// the task set are drawn, and how much one level or one pick can plausibly yield.
struct CloudConfig {
  int StartingItemLevel = 1;                     ///< level of every gear item of a new player, >= 0
  int StartingItemRank = 0;                      ///< rank of every gear item of a new player, 0..7
  std::vector<CloudStartingItem> StartingItems;  ///< gear types that start elsewhere (the first weapon)

  int64_t DailyShopPeriod = 86400;        ///< seconds, > 0
  std::vector<CloudDealRule> DailyDeals;  ///< one per deal, in shop order; at most 8 (types are distinct)
  int AdCoins = 150;                      ///< coins of the ad-rewarded coins offer, >= 0
  int AdParts = 250;                      ///< tech parts of the ad-rewarded parts offer, >= 0
  int AdMaterials = 5;                    ///< materials of the ad-rewarded materials offer, >= 0

  int64_t TasksPeriod = 86400;       ///< seconds, > 0
  int TasksUnlockLevel = 7;          ///< player level from which daily tasks are open
  int TasksPerPeriod = 4;            ///< tasks drawn per period, >= 0
  std::vector<CloudTaskRule> Tasks;  ///< the pool; ids are distinct

  int64_t StarterPackDuration = 259200;  ///< seconds from sign-up during which the starter pack is offered

  /// Not read from this file: the table "Config/VirtualProducts", which the shop's cards
  /// read too (`CloudRules::Load`).
  std::vector<CloudProduct> Products;

  int MaxChestPick = 6;         ///< materials in one chest pick, >= 1
  int MaxCollectMaterial = 30;  ///< materials in one pickup command, >= 1
  int MaxLevelCoins = 1500;     ///< coins one finished level can yield at player level 0, >= 0
  int LevelCoinsGrowth = 50;    ///< further coins per player level, >= 0
  int MaxLevelParts = 1500;     ///< tech parts one finished level can yield at player level 0, >= 0
  int LevelPartsGrowth = 50;    ///< further tech parts per player level, >= 0
  int MaxLevelPowerCores = 60;  ///< power cores one finished level can yield, >= 0
  int MaxLevelKills = 1000;     ///< enemies, missile attacks or cone blasts one level can report, >= 0

  // What one legitimate client can send: the loader waits for the queue before the menu opens,
  // so a batch ends at most one level, and a level takes time to play.
  int LevelEndsPerBatch = 1;     ///< VICTORY or DEFEAT commands applied per batch, >= 0
  int64_t MinLevelSeconds = 20;  ///< server seconds from one applied level end to the next, >= 0
  int MaxLevelMaterials = 60;    ///< materials all pick-ups before one level end may add up to, >= 0
  int AdClaimsPerBatch = 1;      ///< ad-rewarded CLAIM commands applied per batch, >= 0

  static void Describe(pb::Fields<CloudConfig>& f) {
    f.Field("StartingItemLevel", &CloudConfig::StartingItemLevel)
        .Field("StartingItemRank", &CloudConfig::StartingItemRank)
        .Field("StartingItems", &CloudConfig::StartingItems)
        .Field("DailyShopPeriod", &CloudConfig::DailyShopPeriod)
        .Field("DailyDeals", &CloudConfig::DailyDeals)
        .Field("AdCoins", &CloudConfig::AdCoins)
        .Field("AdParts", &CloudConfig::AdParts)
        .Field("AdMaterials", &CloudConfig::AdMaterials)
        .Field("TasksPeriod", &CloudConfig::TasksPeriod)
        .Field("TasksUnlockLevel", &CloudConfig::TasksUnlockLevel)
        .Field("TasksPerPeriod", &CloudConfig::TasksPerPeriod)
        .Field("Tasks", &CloudConfig::Tasks)
        .Field("StarterPackDuration", &CloudConfig::StarterPackDuration)
        .Field("MaxChestPick", &CloudConfig::MaxChestPick)
        .Field("MaxCollectMaterial", &CloudConfig::MaxCollectMaterial)
        .Field("MaxLevelCoins", &CloudConfig::MaxLevelCoins)
        .Field("LevelCoinsGrowth", &CloudConfig::LevelCoinsGrowth)
        .Field("MaxLevelParts", &CloudConfig::MaxLevelParts)
        .Field("LevelPartsGrowth", &CloudConfig::LevelPartsGrowth)
        .Field("MaxLevelPowerCores", &CloudConfig::MaxLevelPowerCores)
        .Field("MaxLevelKills", &CloudConfig::MaxLevelKills)
        .Field("LevelEndsPerBatch", &CloudConfig::LevelEndsPerBatch)
        .Field("MinLevelSeconds", &CloudConfig::MinLevelSeconds)
        .Field("MaxLevelMaterials", &CloudConfig::MaxLevelMaterials)
        .Field("AdClaimsPerBatch", &CloudConfig::AdClaimsPerBatch);
  }
};

}  // namespace planetbot::cloud
