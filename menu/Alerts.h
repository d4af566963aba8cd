#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "menu/AlertController.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

// The menu's alerts beside the notice alert: each fades in over the alert layer with the
// figures the screen that opened it gives, and each action button closes it before its event
// list runs. Figures are written with digit grouping.

/// Not enough coins ("alert-coins").
class AlertCoinsController : public AlertController {
 public:
  AlertCoinsController() : AlertController("alert-coins", "alert-coins-content") {}

  std::shared_ptr<pb::Label> CoinsBalanceLabel;  ///< "label-1"
  std::shared_ptr<pb::Label> CoinsCostLabel;     ///< "label-3"
  std::shared_ptr<pb::Button> OpenShopButton;    ///< "open-shop-button"
  pb::EventList<> OnOpenShopClick;

  void Show(int64_t coinsBalance, int64_t coinsCost);

  static void Describe(pb::Fields<AlertCoinsController>& f);

 protected:
  void FindElements() override;
  void RegisterActions(std::vector<pb::Subscription>& listeners) override;
};

/// Not enough tech parts ("alert-parts"): pay the rest with coins when they cover it,
/// otherwise go to the shop.
class AlertPartsController : public AlertController {
 public:
  AlertPartsController() : AlertController("alert-parts", "alert-parts-content") {}

  std::shared_ptr<pb::Label> PartsBalanceLabel;  ///< "label-1"
  std::shared_ptr<pb::Label> PartsCostLabel;     ///< "label-3"
  std::shared_ptr<pb::Label> CoinsCostLabel;     ///< "coins-cost-label"
  std::shared_ptr<pb::VisualElement> UpgradeText;
  std::shared_ptr<pb::VisualElement> OpenShopText;
  std::shared_ptr<pb::Button> UpgradeButton;
  std::shared_ptr<pb::Button> OpenShopButton;
  pb::EventList<> OnUpgradeClick;
  pb::EventList<> OnOpenShopClick;

  /// `coinsCost`: what the missing parts cost in coins.
  void Show(int64_t partsBalance, int64_t partsCost, int64_t coinsBalance, int64_t coinsCost);

  static void Describe(pb::Fields<AlertPartsController>& f);

 protected:
  void FindElements() override;
  void RegisterActions(std::vector<pb::Subscription>& listeners) override;
};

/// Not enough materials for a rank-up ("alert-materials").
class AlertMaterialsController : public AlertController {
 public:
  AlertMaterialsController() : AlertController("alert-materials", "alert-materials-content") {}

  std::shared_ptr<pb::Label> MaterialsBalanceLabel;  ///< "label-1"
  std::shared_ptr<pb::Label> MaterialsCostLabel;     ///< "label-3"
  std::shared_ptr<pb::VisualElement> Thumbnail;      ///< "thumbnail", the item's picture
  std::shared_ptr<pb::Button> OpenShopButton;        ///< "open-shop-button"
  pb::EventList<> OnOpenShopClick;

  void Show(const InventoryItem& item, int64_t materialsBalance, int64_t materialsCost);

  static void Describe(pb::Fields<AlertMaterialsController>& f);

 protected:
  void FindElements() override;
  void RegisterActions(std::vector<pb::Subscription>& listeners) override;
};

/// What materials are ("alert-materials-info"); its text is content.
class AlertMaterialsInfoController : public AlertController {
 public:
  AlertMaterialsInfoController() : AlertController("alert-materials-info", "alert-materials-info-content") {}

  void Show() { BeginShow(); }

  static void Describe(pb::Fields<AlertMaterialsInfoController>& f);
};

/// Unlocking the reward track's next tier with coins ("alert-unlock-tier").
class AlertUnlockTierController : public AlertController {
 public:
  AlertUnlockTierController() : AlertController("alert-unlock-tier", "alert-unlock-tier-content") {}

  std::shared_ptr<pb::Label> UnlockCostLabel;   ///< "unlock-cost-label"
  std::shared_ptr<pb::Label> DescriptionLabel;  ///< "description-label"
  std::shared_ptr<pb::Button> UnlockButton;     ///< "unlock-button"
  std::shared_ptr<pb::Button> OpenShopButton;   ///< "open-shop-button"
  pb::EventList<> OnUnlockClick;
  pb::EventList<> OnOpenShopClick;

  /// `coinsCost`: what the power cores missing for the next tier cost in coins.
  void Show(int64_t coinsBalance, int64_t coinsCost);

  static void Describe(pb::Fields<AlertUnlockTierController>& f);

 protected:
  void FindElements() override;
  void RegisterActions(std::vector<pb::Subscription>& listeners) override;
};

}  // namespace planetbot
