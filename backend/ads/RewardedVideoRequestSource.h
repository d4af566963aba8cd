/*
 * Lists the places that can request a rewarded ad and gives each its name as text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace planetbot {

/// Where a rewarded ad was asked for; analytics record it by name.
enum class RewardedVideoRequestSource : int32_t {
  DefeatScreen = 0,
  WorkbenchUpgrade = 1,
  ChestScreen = 2,
  DailyShop = 3,
  RewardedChest = 4,
};

inline std::string ToString(RewardedVideoRequestSource source) {
  switch (source) {
    case RewardedVideoRequestSource::DefeatScreen:
      return "DefeatScreen";
    case RewardedVideoRequestSource::WorkbenchUpgrade:
      return "WorkbenchUpgrade";
    case RewardedVideoRequestSource::ChestScreen:
      return "ChestScreen";
    case RewardedVideoRequestSource::DailyShop:
      return "DailyShop";
    case RewardedVideoRequestSource::RewardedChest:
      return "RewardedChest";
  }
  // Reached only by a number outside the enumerators: 7, for example, becomes "7". Having no
  // default case lets the compiler warn when a new enumerator lacks a name.
  return std::to_string(static_cast<int32_t>(source));
}

}  // namespace planetbot
