#pragma once

#include <vector>

#include "foundation/audio/AudioFeedback.h"
#include "foundation/audio/InventoryItemFeedback.h"
#include "foundation/audio/RarityFeedback.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"

// The interface events that each play one fixed sound: the operation and its leaf field.
#define PLANETBOT_AUDIO_FEEDBACK_EVENTS(X)               \
  X(OnGeneralButtonTap, _generalButtonTap)               \
  X(OnGeneralCollectMaterials, _generalCollectMaterials) \
  X(OnGeneralCollectCoins, _generalCollectCoins)         \
  X(OnGeneralCollectParts, _generalCollectParts)         \
  X(OnPopupOpen, _popupOpen)                             \
  X(OnPopupClose, _popupClose)                           \
  X(OnInventoryItemUpgrade, _inventoryItemUpgrade)       \
  X(OnInventoryItemMaxUpgrade, _inventoryItemMaxUpgrade) \
  X(OnInventoryItemRankUp, _inventoryItemRankUp)         \
  X(OnPlayReceiveChest, _playReceiveChest)               \
  X(OnShopPurchaseMaterials, _shopPurchaseMaterials)     \
  X(OnShopPurchaseParts, _shopPurchaseParts)             \
  X(OnShopRotateDailyShop, _shopRotateDailyShop)         \
  X(OnTabShopOpen, _tabShopOpen)                         \
  X(OnTabWorldOpen, _tabWorldOpen)                       \
  X(OnTabInventoryOpen, _tabInventoryOpen)               \
  X(OnTabUnlocked, _tabUnlocked)                         \
  X(OnRankUpOpen, _rankUpOpen)                           \
  X(OnRankUpPower, _rankUpPower)                         \
  X(OnChestOpen, _chestOpen)                             \
  X(OnChestAnimationShake, _chestAnimationShake)         \
  X(OnChestScreenTap, _chestScreenTap)                   \
  X(OnVictoryShow, _victoryShow)                         \
  X(OnDefeatShow, _defeatShow)

namespace planetbot {

/// The menus' sound hub: one operation per interface event, each playing one sound leaf
/// set in the scene content. Screens reach it through `Instance` (the latest created). An
/// event whose leaf is missing plays nothing.
class AudioFeedbackEvents : public pb::Component {
 public:
  static AudioFeedbackEvents* Instance() { return _instance.Get(); }

#define PLANETBOT_AUDIO_DECLARE(Op, Member) void Op();
  PLANETBOT_AUDIO_FEEDBACK_EVENTS(PLANETBOT_AUDIO_DECLARE)
#undef PLANETBOT_AUDIO_DECLARE

  /// The sound of the rank the rank-up view reveals.
  void OnRankUpRarity(int rank);
  /// The leaf at `index` (clamped to the list) plays the item's sound.
  void OnChestItem(const InventoryItem& localItem, int index);

  static void Describe(pb::Fields<AudioFeedbackEvents>& f);

 protected:
  void Awake() override {
    _instance = this;
  }

 private:
  static inline pb::Handle<AudioFeedbackEvents> _instance;

#define PLANETBOT_AUDIO_FIELD(Op, Member) pb::Handle<AudioFeedback> Member;
  PLANETBOT_AUDIO_FEEDBACK_EVENTS(PLANETBOT_AUDIO_FIELD)
#undef PLANETBOT_AUDIO_FIELD
  pb::Handle<RarityFeedback> _rankUpRarity;
  std::vector<pb::Handle<InventoryItemFeedback>> _chestItems;
};

}  // namespace planetbot
