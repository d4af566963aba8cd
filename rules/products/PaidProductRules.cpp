/*
 * Turns a product bought for real money into changes on the player's profile. GrantPaidProduct
 * picks one rule by the product's kind: amounts of coins or skip-ad tokens go through Claim,
 * ad-free and premium set a flag, and the packs share ReceivePackRewards before withdrawing their
 * own offer. The pack rules write the availability flag but do not read it, so a second call on
 * the same profile adds the rewards again.
 */
#include "rules/products/PaidProductRules.h"

#include <string_view>

#include "rules/profile/SaturatingMath.h"

namespace planetbot::rules {

// Coins and skip-ad tokens reach the profile through the claim rule, as an ad-rewarded
// product does: for nothing, since the store took the money.
RuleResult<Done> PurchaseCoins(PlayerDataDTO& p, int64_t amount) {
  // The values fill ProductGrant by position (cost, coins, parts, skip-ads), so an amount of 500
  // means cost 0 and Coins 500; reordering that struct's fields would change what is granted.
  return Claim(p, {0, amount, 0, 0});
}

RuleResult<Done> PurchaseSkipAds(PlayerDataDTO& p, int64_t amount) {
  return Claim(p, {0, 0, 0, amount});
}

RuleResult<Done> PurchaseSkipAllAds(PlayerDataDTO& p) {
  p.SkipAllAds = true;
  return Done{};
}

RuleResult<Done> PurchaseBattlePass(PlayerDataDTO& p) {
  // Needs a profile whose BattlePass is present. Only the flag changes here; no tier reward is
  // paid out.
  p.BattlePass->Premium = true;
  return Done{};
}

RuleResult<Done> PurchaseStarterPack(PlayerDataDTO& p, std::span<const PackReward> rewards) {
  ReceivePackRewards(p, rewards);
  p.StarterPack->Available = false;
  return Done{};
}

RuleResult<Done> PurchaseFrioPack(PlayerDataDTO& p, std::span<const PackReward> rewards) {
  ReceivePackRewards(p, rewards);
  p.FrioPackAvailable = false;
  return Done{};
}

RuleResult<Done> PurchaseTarenPack(PlayerDataDTO& p, std::span<const PackReward> rewards) {
  ReceivePackRewards(p, rewards);
  p.TarenPackAvailable = false;
  return Done{};
}

// Balance and Materials are both dereferenced before the loop, so both must be present even for an
// empty list.
void ReceivePackRewards(PlayerDataDTO& p, std::span<const PackReward> rewards) {
  BalanceDTO2& balance = *p.Balance;
  MaterialsDTO& materials = *p.Materials;
  for (const auto& reward : rewards) {
    const std::string_view id = reward.CurrencyId;
    // Stays null for an unmatched id, which skips that entry while the rest still apply.
    int64_t* target = nullptr;
    if (id == "COINS")
      target = &balance.Coins;
    else if (id == "PARTS")
      target = &balance.Parts;
    else if (id == "SKIP_ADS")
      target = &balance.SkipAds;
    else if (id == "BLASTER_MATERIALS")
      target = &materials.BlasterMaterials;
    else if (id == "ARMOR_MATERIALS")
      target = &materials.ArmorMaterials;
    else if (id == "HELMET_MATERIALS")
      target = &materials.HelmetMaterials;
    else if (id == "BOOTS_MATERIALS")
      target = &materials.BootsMaterials;
    else if (id == "GLOVES_MATERIALS")
      target = &materials.GlovesMaterials;
    else if (id == "JETPACK_MATERIALS")
      target = &materials.JetpackMaterials;
    else if (id == "SHOULDER_PADS_MATERIALS")
      target = &materials.ShoulderPadsMaterials;
    else if (id == "KNEE_PADS_MATERIALS")
      target = &materials.KneePadsMaterials;
    // Repeated ids accumulate: COINS entries of 100 and 50 add 150.
    if (target) AddTo(*target, reward.Amount);
  }
}

// Packs ignore Amount, and the other kinds ignore Rewards.
RuleResult<Done> GrantPaidProduct(PlayerDataDTO& p, const PaidProduct& product) {
  switch (product.Grant) {
    case PaidGrant::Coins:
      return PurchaseCoins(p, product.Amount);
    case PaidGrant::SkipAds:
      return PurchaseSkipAds(p, product.Amount);
    case PaidGrant::SkipAllAds:
      return PurchaseSkipAllAds(p);
    case PaidGrant::BattlePass:
      return PurchaseBattlePass(p);
    case PaidGrant::StarterPack:
      return PurchaseStarterPack(p, product.Rewards);
    case PaidGrant::FrioPack:
      return PurchaseFrioPack(p, product.Rewards);
    case PaidGrant::TarenPack:
      return PurchaseTarenPack(p, product.Rewards);
  }
  // Reached when Grant holds a number outside the enumerators, such as 7; the profile is still
  // untouched.
  return Refusal{RefusalKind::Declined, "the product grants nothing this game knows"};
}

}  // namespace planetbot::rules
