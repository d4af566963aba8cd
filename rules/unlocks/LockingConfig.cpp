/*
 * Decides from the player level whether the shop is open and chests drop, builds the locked texts,
 * and caches the stored flag that settles the shop's own level.
 */
#include "rules/unlocks/LockingConfig.h"

#include "platform/core/Format.h"
#include "platform/core/Preferences.h"

namespace planetbot {

bool LockingConfig::IsShopUnlocked(int playerLevel) const {
  if (playerLevel > ShopUnlockLevel) return true;
  if (playerLevel < ShopUnlockLevel) return false;
  return GetHardStageAttempted();
}

std::string LockingConfig::GetInventoryLockedText() const {
  return pb::Format::Pattern("Unlocks upon clearing stage {0}.", InventoryUnlockLevel);
}

std::string LockingConfig::GetShopLockedText() const {
  return pb::Format::Pattern("Unlocks during stage {0}.", ShopUnlockLevel + 1);
}

bool LockingConfig::CanDropMaterialChest(int playerLevel, int64_t chests) const {
  // With the default level of 5, level 5 drops only at zero chests and level 6 drops regardless.
  return playerLevel > ChestDropUnlockLevel || (playerLevel == ChestDropUnlockLevel && chests == 0);
}

bool LockingConfig::GetHardStageAttempted() const {
  if (!_hardStageAttempted) _hardStageAttempted = pb::Preferences::GetInt(_hardStageAttemptKey, 0) > 0;
  return *_hardStageAttempted;
}

void LockingConfig::SetHardStageAttempted(bool attempted) const {
  // An empty cache equals neither value, so a first call before any read always writes.
  if (_hardStageAttempted == attempted) return;
  _hardStageAttempted = attempted;
  pb::Preferences::SetInt(_hardStageAttemptKey, attempted ? 1 : 0);
}

}  // namespace planetbot
