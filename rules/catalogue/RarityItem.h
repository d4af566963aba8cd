#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace planetbot {

/// One rank of the catalogue.
struct RarityItem {
  int Rank = 0;           ///< 0..7
  std::string AudioClip;  ///< sound played when an item reaches this rank

  static void Describe(pb::Fields<RarityItem>& f) {
    f.Field("Rank", &RarityItem::Rank).Field("AudioClip", &RarityItem::AudioClip);
  }
};

}  // namespace planetbot
