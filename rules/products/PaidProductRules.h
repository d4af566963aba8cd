#pragma once

#include <cstdint>
#include <span>

#include "rules/commands/CommandRules.h"
#include "rules/products/PackReward.h"
#include "rules/products/PaidProduct.h"

/// The grants of products paid with real money. The game's local grants call them on the
/// cached profile as soon as the store answers with a receipt; the cloud module calls
/// `GrantPaidProduct` once it has checked that receipt. Neither side sets a price: the money
/// was taken by the store.
namespace planetbot::rules {

RuleResult<Done> PurchaseCoins(PlayerDataDTO& p, int64_t amount);
RuleResult<Done> PurchaseSkipAds(PlayerDataDTO& p, int64_t amount);
RuleResult<Done> PurchaseSkipAllAds(PlayerDataDTO& p);
RuleResult<Done> PurchaseBattlePass(PlayerDataDTO& p);
RuleResult<Done> PurchaseStarterPack(PlayerDataDTO& p, std::span<const PackReward> rewards);
RuleResult<Done> PurchaseFrioPack(PlayerDataDTO& p, std::span<const PackReward> rewards);
RuleResult<Done> PurchaseTarenPack(PlayerDataDTO& p, std::span<const PackReward> rewards);
/// Adds each entry to the value its currency id names; ids that name none are skipped.
void ReceivePackRewards(PlayerDataDTO& p, std::span<const PackReward> rewards);

/// The grant of `product`'s kind with its amount or rewards.
RuleResult<Done> GrantPaidProduct(PlayerDataDTO& p, const PaidProduct& product);

}  // namespace planetbot::rules
