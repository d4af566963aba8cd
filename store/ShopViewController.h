#pragma once

#include <memory>

#include "menu/IShopNotifications.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/VisualElement.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

/// The shop tab (index 0): its view, shown while the tab is selected, and what the shop tab's
/// badges say.
class ShopViewController : public pb::Component, public IShopNotifications {
 public:
  static constexpr int _tabIndex = 0;

  /// The listener of the menu frame's `OnTabSelected`.
  void OnTabSelected(int index);
  void Show();
  void Hide();

  /// `free`: an unopened chest, or (with the daily shop open) an unclaimed deal at no cost;
  /// `general`: an unclaimed ad-rewarded item while the daily shop is open.
  void GetNotifications(bool& free, bool& general) const override;
  /// Below `DailyShopHiddenUntilLevel`; not locked without a profile.
  bool DailyShopLocked() const;

  static void Describe(pb::Fields<ShopViewController>& f) {
    f.Field("_lockingConfig", &ShopViewController::_lockingConfig);
    f.Method("OnTabSelected", &ShopViewController::OnTabSelected)
        .Method("Show", &ShopViewController::Show)
        .Method("Hide", &ShopViewController::Hide);
  }

 protected:
  void Awake() override;

 private:
  const LockingConfig& Locking() const;

  std::shared_ptr<const LockingConfig> _lockingConfig;  ///< a default one when the scene gives none
  std::shared_ptr<pb::VisualElement> _view;             ///< "shop-view"
};

}  // namespace planetbot
