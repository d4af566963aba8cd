#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/UniqueEffect.h"

namespace planetbot {

/// Development aid: fills an empty run loadout when a level scene is opened on its own.
class DebugPlayerLoadout : public pb::Component {
 public:
  static void Describe(pb::Fields<DebugPlayerLoadout>& f) {
    f.Field("_level", &DebugPlayerLoadout::_level)
        .Field("_parts", &DebugPlayerLoadout::_parts)
        .Field("_coins", &DebugPlayerLoadout::_coins)
        .Field("_skipAds", &DebugPlayerLoadout::_skipAds)
        .Field("_skipAllAds", &DebugPlayerLoadout::_skipAllAds)
        .Field("_playerHp", &DebugPlayerLoadout::_playerHp)
        .Field("_playerAtk", &DebugPlayerLoadout::_playerAtk)
        .Field("_playerBelowOptimalPower", &DebugPlayerLoadout::_playerBelowOptimalPower)
        .Field("_uniqueEffects", &DebugPlayerLoadout::_uniqueEffects);
  }

 protected:
  void Awake() override;

 private:
  int _level = 5;                            ///< global stage index, >= 0
  int _parts = 0;                            ///< tech parts held, >= 0
  int _coins = 0;                            ///< coins held, >= 0
  int _skipAds = 5;                          ///< skip-ad tokens held, >= 0
  bool _skipAllAds = false;                  ///< the player is ad-free
  int _playerHp = 400;                       ///< hit points, > 0
  int _playerAtk = 20;                       ///< attack, > 0
  bool _playerBelowOptimalPower = false;     ///< enemies scale up for a weak player
  std::vector<UniqueEffect> _uniqueEffects;  ///< gear effects active for the run
};

}  // namespace planetbot
