/*
 * Resolves the item's clip path on each call and hands the result to PlayClip, which ignores null.
 */
#include "foundation/audio/InventoryItemFeedback.h"

#include "foundation/audio/ClipByPath.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InventoryItemFeedback);

void InventoryItemFeedback::Play(const InventoryItem& localItem) {
  PlayClip(ClipByPath(localItem.AudioClip));
}

}  // namespace planetbot
