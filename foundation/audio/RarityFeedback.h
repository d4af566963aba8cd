#pragma once

#include <memory>

#include "foundation/audio/ClipFeedback.h"
#include "platform/core/Content.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

/// The sound of a gear rank, taken from the gear catalogue, played once on the nearest
/// audio source at or above this object, with a volume, delay and cooldown (game clock).
class RarityFeedback : public ClipFeedback {
 public:
  static void Describe(pb::Fields<RarityFeedback>& f) {
    f.Field("_inventoryConfig", &RarityFeedback::_inventoryConfig);
    DescribeClip(f);
    f.Method("Play", &RarityFeedback::Play);
  }

  /// Silent for a rank the catalogue lacks or whose rarity has no clip.
  void Play(int rank);

 protected:
  const char* SoundKind() const override { return "rank sound"; }

 private:
  std::shared_ptr<const InventoryConfig> _inventoryConfig;
};

}  // namespace planetbot
