/*
 * Looks the rank up in the catalogue and passes the clip of its rarity to PlayClip.
 */
#include "foundation/audio/RarityFeedback.h"

#include "foundation/audio/ClipByPath.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RarityFeedback);

void RarityFeedback::Play(int rank) {
  if (!_inventoryConfig) return;
  RarityItem rarity;
  // The lookup fills in rarity, so its clip path is read only after a match.
  if (!_inventoryConfig->FindRarity(rank, rarity)) return;
  PlayClip(ClipByPath(rarity.AudioClip));
}

}  // namespace planetbot
