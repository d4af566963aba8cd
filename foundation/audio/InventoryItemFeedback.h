#pragma once

#include "foundation/audio/ClipFeedback.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

/// The sound of a gear item, taken from the item itself, played once on the nearest audio
/// source at or above this object, with a volume, delay and cooldown (game clock).
class InventoryItemFeedback : public ClipFeedback {
 public:
  static void Describe(pb::Fields<InventoryItemFeedback>& f) { DescribeClip(f); }

  /// Silent for an item without a clip.
  void Play(const InventoryItem& localItem);

 protected:
  const char* SoundKind() const override { return "item sound"; }
};

}  // namespace planetbot
