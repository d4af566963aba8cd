#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/InventoryItemDTO.h"

namespace planetbot {

class GlobalColors;

/// The inventory screen's named elements and its gear cards. While enabled it keeps the view
/// clear of the safe area and delivers card taps, the preview drag across the header and the
/// list's scrolling to every `IInventoryViewEvents` of its object.
class InventoryViewElements : public ViewElements {
 public:
  static constexpr const char* itemClass = "inventory-item";
  static constexpr const char* itemNormalClass = "inventory-item--normal";
  static constexpr const char* itemHighlightedClass = "inventory-item--highlighted";
  static constexpr const char* itemLockedClass = "inventory-item--locked";
  static constexpr const char* upgradeNormalClass = "inventory-item__upgrade-button--normal";
  static constexpr const char* upgradeActiveClass = "inventory-item__upgrade-button--active";
  static constexpr const char* rankUpNormalClass = "inventory-item__rank-up-button--normal";
  static constexpr const char* rankUpActiveClass = "inventory-item__rank-up-button--active";
  static constexpr const char* rankUpLockedClass = "inventory-item__rank-up-button--locked";
  static constexpr const char* badgeClass = "inventory-badge";

  InventoryViewElements() : ViewElements("inventory screen") {}

  std::shared_ptr<pb::VisualElement> PickAll;         ///< "pick-all", catches a drag in progress
  std::shared_ptr<pb::VisualElement> View;            ///< "inventory-view"
  std::shared_ptr<pb::ScrollView> ScrollView;         ///< "inventory-scroll-view"
  std::shared_ptr<pb::VisualElement> SafeAreaTop;     ///< "safe-area-top"
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;  ///< "safe-area-bottom"
  std::shared_ptr<pb::VisualElement> Header;          ///< "header"
  std::shared_ptr<pb::Label> PlayerHpLabel;           ///< "hp-value-label"
  std::shared_ptr<pb::Label> PlayerAtkLabel;          ///< "atk-value-label"
  std::shared_ptr<pb::Label> PlayerPwrLabel;          ///< "power-value"
  std::shared_ptr<pb::VisualElement> List;            ///< "list", holds the cards
  /// Every "inventory-badge" of every card.
  std::vector<std::shared_ptr<pb::VisualElement>> Badges;

  void ClearItems();
  /// Binds the card of `localItem` to the player's record and balances.
  void UpdateItem(const InventoryItem& localItem, const InventoryItemDTO& remoteItem, int64_t balanceParts,
                  int64_t balanceMaterials);
  /// The card of `type`, created (and appended to the list) when missing.
  pb::VisualElement& FindOrCreateItem(const std::string& type);

  static void Describe(pb::Fields<InventoryViewElements>& f) {
    f.Field("_inventoryItemTemplate", &InventoryViewElements::_inventoryItemTemplate);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(class IInventoryViewEvents&)>& call);

  std::string _inventoryItemTemplate;  ///< content path of the card document
  GlobalColors* _globalColors = nullptr;
  float _pointerOrigin = 0;
  std::vector<pb::Subscription> _listeners;
  std::vector<pb::Subscription> _cardListeners;  ///< the cards' buttons, kept while the cards live
};

}  // namespace planetbot
