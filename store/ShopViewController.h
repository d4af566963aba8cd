#pragma once

#include <memory>
#include <string>

#include "backend/products/ShopPartsPurchase.h"
#include "menu/Alerts.h"
#include "menu/IShopNotifications.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/profile/DailyMaterialItemDTO.h"
#include "rules/unlocks/LockingConfig.h"
#include "store/IShopViewEvents.h"
#include "store/ShopConfig.h"

namespace planetbot {

class DailyShopHelper;
class GlobalColors;
class ParticlesController;
class ShopViewAnimator;
class ShopViewElements;
class StarterPackHelper;

/// The shop tab (index 0): binds the cached profile into its sections (chests, lootbox, the
/// daily shop with its ad items and re-roll, the tech-parts packs, the skip-ad sections and
/// the offer packs), acts on their taps through the command receiver, and answers the shop
/// tab's badges.
///
/// A daily deal or ad item is acted on only when it is the one on screen: taps wait while a
/// re-roll is pending or the new deals are sliding in, and one rewarded ad at a time is asked
/// for. Ad items are granted when no ad can be shown (an economy decision: a player without
/// ads loses nothing).
class ShopViewController : public pb::Component, public IShopNotifications, public IShopViewEvents {
 public:
  static constexpr int _tabIndex = 0;
  static constexpr int DealCount = 3;

  pb::EventList<ShopPartsPurchase> OnPurchaseSelected;
  /// A priced deal and its index in the daily shop.
  pb::EventList<DailyMaterialItemDTO, int> OnDailyShopItemSelected;
  pb::EventList<> OnOpenChest;
  pb::EventList<> OnOpenStarterPack;
  pb::EventList<> OnOpenFrioPack;
  pb::EventList<> OnOpenTarenPack;
  pb::EventList<> OnOpenSkipAllAds;
  pb::EventList<> OnClaimFromAdShop;
  pb::EventList<> OnClaimFromDailyShop;
  pb::EventList<> OnRotateDailyShop;
  pb::EventList<std::string, int> OnMaterialPurchased;

  /// The listener of the menu frame's `OnTabSelected`.
  void OnTabSelected(int index);
  void Show();
  void Hide();

  /// `free`: an unopened chest, or (with the daily shop open) an unclaimed deal at no cost;
  /// `general`: an unclaimed ad-rewarded item while the daily shop is open.
  void GetNotifications(bool& free, bool& general) const override;
  /// Below `DailyShopHiddenUntilLevel`; not locked without a profile.
  bool DailyShopLocked() const;
  /// Below `LootboxUnlockLevel`; not locked without a profile.
  bool LootboxLocked() const;

  void OnStarterPackAvailabilityChanged();
  void OnStarterPackExpirationChanged();
  void OnDailyShopRotationChanged();

  /// "26H 03M 09S", "05M 00S", "07S".
  static std::string FormatRemainingTime(int hours, int minutes, int seconds);

  void BindView();
  void BindDailyShop(bool locked, bool force);
  void BindDailyShopAnimated();
  void BindDailyShopRefresh();
  void BindDailyShopRotationDate();
  void BindDailyShopBadges();
  void BindAdShopCoins();
  void BindAdShopParts();
  void BindAdShopMaterials();
  void GrantAdCoins();
  void GrantAdParts();
  void GrantAdMaterials();

  void OnBuyParts(int index) override;
  void OnBuyMaterials(int index) override;
  void OnBuySkipAllAds() override;
  void OnChestClick() override;
  void OnStarterPackClick() override;
  void OnFrioPackClick() override;
  void OnTarenPackClick() override;
  void OnAdCoinsClick() override;
  void OnAdPartsClick() override;
  void OnAdMaterialsClick() override;
  void OnRefreshDailyShop() override;
  void OnScroll(float normalizedPosition) override;
  void OnCommandRemoved(int id);

  /// Replace the configuration (content sets it through `_shopConfig` and `_lockingConfig`);
  /// the next binding shows it.
  void SetShopConfig(std::shared_ptr<const ShopConfig> config) { _shopConfig = std::move(config); }
  void SetLockingConfig(std::shared_ptr<const LockingConfig> config) { _lockingConfig = std::move(config); }

  // Read by the tests.
  int CurrentRefreshCommand() const { return _currentRefreshCommand; }
  int BoundDailyShopRotation() const { return _dailyShopRotation; }
  bool DailyShopBindingPrevented() const { return _preventDailyShopBinding; }
  bool DailyShopExpired() const { return _dailyShopExpired; }
  bool AdPending() const { return _adPending; }

  static void Describe(pb::Fields<ShopViewController>& f) {
    f.Field("_shopConfig", &ShopViewController::_shopConfig)
        .Field("_lockingConfig", &ShopViewController::_lockingConfig)
        .Field("_inventoryConfig", &ShopViewController::_inventoryConfig)
        .Field("_storyConfig", &ShopViewController::_storyConfig)
        .Field("_alertCoinsController", &ShopViewController::_alertCoinsController)
        .Field("_darkBackgroundColor", &ShopViewController::_darkBackgroundColor)
        .Field("_lightBackgroundColor", &ShopViewController::_lightBackgroundColor)
        .Field("_dailyShopFadeDuration", &ShopViewController::_dailyShopFadeDuration)
        .Field("_dailyShopSlideDuration", &ShopViewController::_dailyShopSlideDuration)
        .Field("OnPurchaseSelected", &ShopViewController::OnPurchaseSelected)
        .Field("OnDailyShopItemSelected", &ShopViewController::OnDailyShopItemSelected)
        .Field("OnOpenChest", &ShopViewController::OnOpenChest)
        .Field("OnOpenStarterPack", &ShopViewController::OnOpenStarterPack)
        .Field("OnOpenFrioPack", &ShopViewController::OnOpenFrioPack)
        .Field("OnOpenTarenPack", &ShopViewController::OnOpenTarenPack)
        .Field("OnOpenSkipAllAds", &ShopViewController::OnOpenSkipAllAds)
        .Field("OnClaimFromAdShop", &ShopViewController::OnClaimFromAdShop)
        .Field("OnClaimFromDailyShop", &ShopViewController::OnClaimFromDailyShop)
        .Field("OnRotateDailyShop", &ShopViewController::OnRotateDailyShop)
        .Field("OnMaterialPurchased", &ShopViewController::OnMaterialPurchased);
    f.Method("OnTabSelected", &ShopViewController::OnTabSelected)
        .Method("Show", &ShopViewController::Show)
        .Method("Hide", &ShopViewController::Hide)
        .Method("OnStarterPackAvailabilityChanged", &ShopViewController::OnStarterPackAvailabilityChanged)
        .Method("OnStarterPackExpirationChanged", &ShopViewController::OnStarterPackExpirationChanged)
        .Method("OnDailyShopRotationChanged", &ShopViewController::OnDailyShopRotationChanged);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  enum class AdItemKind { Coins, Parts, Materials };

  const LockingConfig& Locking() const;
  void BindChests();
  void BindLootbox();
  void BindPartsPurchases();
  void BindSkipAds();
  void BindFirstHeader();
  void BindPackButtons();
  void BindAdCurrency(bool parts);
  pb::StepList DailyShopRebind();
  /// A daily-shop tap acts only on what is on screen: not while a re-roll is pending nor while
  /// the new deals slide in.
  bool DailyShopBusy() const;
  void OnAdClick(AdItemKind kind);
  bool AdItemOpen(AdItemKind kind) const;
  void Grant(AdItemKind kind);

  std::shared_ptr<const ShopConfig> _shopConfig;
  std::shared_ptr<const LockingConfig> _lockingConfig;  ///< a default one when the scene gives none
  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  std::shared_ptr<const StoryConfig> _storyConfig;
  pb::Handle<AlertCoinsController> _alertCoinsController;
  pb::Color _darkBackgroundColor{0, 0, 0, 1};
  pb::Color _lightBackgroundColor{1, 1, 1, 1};
  float _dailyShopFadeDuration = 0.25f;
  float _dailyShopSlideDuration = 0.25f;

  pb::Handle<ShopViewElements> _elements;
  pb::Handle<ShopViewAnimator> _animator;
  pb::Handle<DailyShopHelper> _dailyShopHelper;
  pb::Handle<ParticlesController> _particlesController;
  pb::Handle<StarterPackHelper> _starterPackHelper;
  pb::Subscription _dataUpdated;
  pb::Subscription _commandRemoved;

  int _currentRefreshCommand = -1;
  int _dailyShopRotation = -1;
  bool _preventDailyShopBinding = false;
  bool _dailyShopExpired = false;
  pb::CoroutineHandle _dailyShopRebind;
  bool _adPending = false;
  /// Dropped with the shop: an ad's callback that outlives it finds it gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace planetbot
