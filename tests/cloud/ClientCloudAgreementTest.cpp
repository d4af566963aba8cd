// The game's optimistic local updates and the cloud module apply the same rules: fed the same
// random commands from the same profile, the cached profile and the stored one agree after
// every command, except where a check or a draw only the server makes applies.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "CloudTestSupport.h"
#include "backend/profile/PlayerStateManager.h"
#include "cloud/CommandProcessor.h"
#include "rules/catalogue/GearTypeKeys.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/rewards/BattlePassRewardConfig.h"

namespace planetbot::cloud {
namespace {

using T = BatchCommandType;

// Command types whose server check or effect the game's local update cannot make: the limits
// on loot (chest picks, pickups), the daily shop's draw after a re-roll, which reward-track
// tiers exist, and finished levels, which reach the cache only with the server's answer.
const std::set<T> ServerOnly = {T::CHEST,      T::COLLECT_MATERIAL, T::ROTATE_DAILY_SHOP, T::UNLOCK_TIER,
                                T::CLAIM_TIER, T::CLAIM_BONUS,      T::VICTORY,           T::DEFEAT};

std::shared_ptr<PlayerDataDTO> Copy(const PlayerDataDTO& p) {
  return ProfileJson::DecodeProfile(ProfileJson::EncodeProfile(p));
}

class Agreement {
 public:
  explicit Agreement(uint64_t seed) : _rng(seed), _serverRng(seed + 1) {}

  // One sequence from a random start; returns the number of commands whose profiles differed.
  int RunSequence(int commands) {
    _record = _processor.NewPlayer("p", 1000, _serverRng);
    Randomize(*_record.Profile);
    _cache.UpdateData(Copy(*_record.Profile));
    CommandProcessor::BatchState batch;
    int diverged = 0;
    for (int i = 0; i < commands; ++i) {
      BatchCommandDTO command;
      std::function<void()> local = Draw(command);
      try {
        local();
      } catch (const std::logic_error&) {
        // The local update refused and said so; the command still goes to the server.
      }
      _processor.Apply(_record, command, batch, _serverRng);
      const nlohmann::json client = ProfileJson::EncodeProfile(*_cache.PlayerData());
      const nlohmann::json server = ProfileJson::EncodeProfile(*_record.Profile);
      if (client != server) {
        ++diverged;
        EXPECT_TRUE(ServerOnly.count(command.Type)) << "command " << static_cast<int>(command.Type) << " \""
                                                    << command.Id << "\" " << command.Param1 << " diverged:\n"
                                                    << nlohmann::json::diff(client, server).dump();
        if (::testing::Test::HasFailure()) return diverged;
        _cache.UpdateData(Copy(*_record.Profile));  // the next answer settles the cache
      }
    }
    return diverged;
  }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_rng); }
  bool Coin() { return Int(0, 1) == 1; }
  std::string Key() {
    if (Int(0, 20) == 0) return "SHIELD";
    return GearTypeKeys::All[Int(0, 7)];
  }

  void Randomize(PlayerDataDTO& p) {
    p.Level = Int(0, 9);
    p.Balance->Coins = Int(0, 3) == 0 ? 0 : Int(0, 2000);
    p.Balance->Parts = Int(0, 3) == 0 ? 0 : Int(0, 3000);
    p.Balance->PowerCores = Int(0, 100);
    p.Balance->SkipAds = Int(0, 2);
    p.Chests = Int(0, 2);
    p.BattlePass->Premium = Coin();
    for (const char* key : GearTypeKeys::All) *p.Materials->CountOf(key) = Int(0, 40);
    for (auto& item : p.Inventory) {
      item->Rank = Int(0, 7);
      item->Level = Int(1, InventoryItem::GetMaxLevel(item->Rank));
    }
    for (auto& task : p.Tasks->Items) task->Count = Int(0, task->Goal);
  }

  // A random command as the screens would send it, and the local update they would call
  // with what they read from the cache.
  std::function<void()> Draw(BatchCommandDTO& c) {
    PlayerStateManager& cache = _cache;
    const PlayerDataDTO& seen = *cache.PlayerData();
    c = BatchCommandDTO{};
    switch (Int(0, 16)) {
      case 0:
        c.Type = T::UPGRADE, c.Id = Key(), c.Flag = Coin();
        return [&cache, c] {
          int a, b;
          cache.LocalUpgrade(c.Id, c.Flag, a, b);
        };
      case 1:
        c.Type = T::MAX_UPGRADE, c.Id = Key();
        return [&cache, c] {
          int a, b;
          cache.LocalMaxUpgrade(c.Id, a, b);
        };
      case 2:
        c.Type = T::RANK_UP, c.Id = Key();
        return [&cache, c] {
          int a, b;
          cache.LocalRankUp(c.Id, a, b);
        };
      case 3: {
        // Only the ways of claiming that the products offer.
        c.Type = T::CLAIM;
        c.Param1 = 1;
        switch (Int(0, 3)) {
          case 0:
            c.Id = "parts_small", c.Flag = false;
            return [&cache] { cache.LocalPurchaseParts(50, 500); };
          case 1:
            c.Id = "parts_small", c.Flag = true;
            return [&cache] { cache.LocalPurchaseParts(0, 500); };
          case 2:
            c.Id = "parts_large", c.Flag = false;
            return [&cache] { cache.LocalPurchaseParts(400, 5000); };
          default:
            c.Id = "coins_ad", c.Flag = true;
            return [&cache] { cache.LocalPurchaseCoins(100); };
        }
      }
      case 4: {
        // The screen hands in the offer it shows, the first of its type.
        c.Type = T::CLAIM_DAILY, c.Id = Key();
        DailyMaterialItemDTO offer;
        offer.Type = c.Id;
        for (const auto& item : seen.DailyShop->Items)
          if (item->Type == c.Id) {
            offer = *item;
            break;
          }
        return [&cache, offer] { cache.LocalPurchaseMaterials(offer.Type, offer.Cost, offer.Quantity); };
      }
      case 5:
        c.Type = T::CLAIM_AD, c.Param1 = Int(0, 2);
        return [&cache, c] {
          int q;
          std::string type;
          if (c.Param1 == 0) cache.LocalClaimAdCoins(q);
          if (c.Param1 == 1) cache.LocalClaimAdParts(q);
          if (c.Param1 == 2) cache.LocalClaimAdMaterials(type, q);
        };
      case 6:
        c.Type = T::LEVEL, c.Id = std::to_string(Int(0, 9));
        return [] {};
      case 7:
        c.Type = T::CHEST, c.Id = Key(), c.Param1 = Int(1, 8), c.Flag = Coin();
        return [&cache, c] { cache.LocalOpenChest(c.Id, c.Param1, c.Flag); };
      case 8:
        c.Type = T::SKIP_AD;
        return [&cache] { cache.LocalSkipAd(); };
      case 9:
        c.Type = T::COLLECT_MATERIAL, c.Id = Key(), c.Param1 = Int(1, 40);
        return [&cache, c] { cache.LocalCollectMaterial(c.Id, c.Param1); };
      case 10: {
        c.Type = T::ROTATE_DAILY_SHOP;
        const int cost = static_cast<int>(rules::DailyShopRotationCost(seen.DailyShop->Rotation));
        return [&cache, cost] { cache.LocalRotateDailyShop(cost); };
      }
      case 11: {
        c.Type = T::UNLOCK_TIER;
        c.Param1 = rules::TierReached(seen.Balance->PowerCores, 1000) + 1;
        const rules::TierPrice price = rules::TierUnlockPrice(seen.Balance->PowerCores);
        return [&cache, price] {
          cache.LocalUnlockTier(static_cast<int>(price.ExtraPowerCores), static_cast<int>(price.Coins));
        };
      }
      case 12: {
        c.Type = T::CLAIM_TIER, c.Param1 = Int(0, _rules.MaxTier() + 1), c.Flag = Coin();
        std::vector<BattlePassRewardConfig> rewards;
        if (c.Param1 <= _rules.MaxTier())
          for (const auto& r : c.Flag ? _rules.Tiers[c.Param1].Premium : _rules.Tiers[c.Param1].Free) {
            BattlePassRewardConfig config;
            config.RewardType = r.Type;
            config.Amount = r.Amount;
            auto item = std::make_shared<InventoryItem>();
            item->Type = r.MaterialType;
            config.Material = item;
            rewards.push_back(config);
          }
        return [&cache, c, rewards] { cache.LocalClaimTier(c.Param1, c.Flag, rewards); };
      }
      case 13: {
        c.Type = T::CLAIM_BONUS;
        const int coins = seen.BattlePass->Premium ? _rules.PremiumBonusCoins : _rules.FreeBonusCoins;
        return [&cache, coins] { cache.LocalClaimBonus(coins); };
      }
      case 14:
      case 15: {
        c.Type = Coin() ? T::VICTORY : T::DEFEAT;
        c.Id = std::to_string(Int(0, static_cast<int>(seen.Level)));
        c.Param1 = Int(0, 1200), c.Param2 = Int(0, 1200), c.Param3 = Int(0, 40);
        c.Flag = c.Type == T::VICTORY && Coin();
        c.Progress = TaskProgressDTO{Int(0, 30), Int(0, 5), Int(0, 5), Coin(), false, false};
        return [] {};  // the run reaches the cache only with the server's answer
      }
      default: {
        c.Type = T::CLAIM_TASK;
        const auto& tasks = seen.Tasks->Items;
        c.Id = tasks.empty() || Int(0, 5) == 0 ? "nothing"
                                               : tasks[Int(0, static_cast<int>(tasks.size()) - 1)]->Id;
        return [&cache, c] { cache.LocalClaimTask(c.Id); };
      }
    }
  }

  CloudRules _rules = test::TestRules();
  CommandProcessor _processor{_rules};
  std::mt19937_64 _rng;
  std::mt19937_64 _serverRng;
  PlayerRecord _record;
  PlayerStateManager _cache;
};

// 2000 random sequences in eight blocks of their own seed, so that the blocks run side by side.
class ClientCloudAgreementTest : public ::testing::TestWithParam<int> {};

TEST_P(ClientCloudAgreementTest, LocalUpdatesAndTheCloudAgreeOnRandomSequences) {
  Agreement agreement(20240611 + 7919 * static_cast<uint64_t>(GetParam()));
  int diverged = 0;
  for (int sequence = 0; sequence < 250 && !::testing::Test::HasFailure(); ++sequence)
    diverged += agreement.RunSequence(8);
  // The server-only checks do come up, so the sequences reach them.
  EXPECT_GT(diverged, 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ClientCloudAgreementTest, ::testing::Range(0, 8));

}  // namespace
}  // namespace planetbot::cloud
