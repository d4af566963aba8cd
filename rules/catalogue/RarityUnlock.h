#pragma once

#include <string>

#include "platform/core/Reflection.h"
#include "rules/catalogue/UniqueEffect.h"

namespace planetbot {

/// A unique effect that an item unlocks from a rank on.
struct RarityUnlock {
  UniqueEffect UniqueEffectId = UniqueEffect::None;
  int Rank = 1;             ///< item rank from which the effect is active, 1..7
  std::string Description;  ///< shown by the rank-up screen

  static void Describe(pb::Fields<RarityUnlock>& f) {
    f.Field("UniqueEffectId", &RarityUnlock::UniqueEffectId)
        .Field("Rank", &RarityUnlock::Rank)
        .Field("Description", &RarityUnlock::Description);
  }
};

}  // namespace planetbot
