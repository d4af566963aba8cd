#pragma once

#include <cstdint>

namespace planetbot {

/// What a product sold for real money grants, each kind through its own local grant.
enum class PaidGrant : int32_t {
  Coins = 0,        ///< `Amount` coins
  SkipAds = 1,      ///< `Amount` skip-ad tokens
  SkipAllAds = 2,   ///< the player is ad-free
  BattlePass = 3,   ///< the reward track's premium row
  StarterPack = 4,  ///< the pack's rewards; the starter pack is no longer offered
  FrioPack = 5,     ///< the pack's rewards; the Frio pack is no longer offered
  TarenPack = 6,    ///< the pack's rewards; the Taren pack is no longer offered
};

}  // namespace planetbot
