#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/DailyMaterialItemDTO.h"
#include "rules/profile/InventoryItemDTO.h"

namespace planetbot {

class GlobalColors;
class IShopViewEvents;
class ShopPartsPurchase;

/// The shop screen's named elements. While enabled it keeps the view clear of the safe area
/// and delivers the cards' and buttons' taps and the scrolling to every `IShopViewEvents` of
/// its object.
class ShopViewElements : public ViewElements {
 public:
  static constexpr const char* partsPurchaseClass = "shop-parts-purchase";
  static constexpr const char* materialsPurchaseClass = "shop-materials-purchase";
  static constexpr const char* patternClass = "shop-item__pattern";
  static constexpr const char* loaderClass = "shop-item__loader";
  static constexpr const char* headerFirstClass = "shop-header--first";
  static constexpr const char* step1Class = "shop-animation-container--step-1";
  static constexpr const char* step2Class = "shop-animation-container--step-2";
  static constexpr const char* itemClaimedClass = "shop-item--claimed";
  static constexpr const char* priceClaimedClass = "shop-price--claimed";
  static constexpr const char* priceAdsClass = "shop-price--ads";
  static constexpr const char* priceCoinsClass = "shop-price--coins";
  static constexpr const char* pricePartsClass = "shop-price--parts";
  static constexpr const char* partsCardPrefix = "btn-parts-";
  static constexpr const char* materialsCardPrefix = "btn-materials-";

  /// The rarity class of a rank: "shop-item--common" for 0 and 1 up to "shop-item--mythic"
  /// for 7; null for any other rank.
  static const char* RarityClass(int rank);

  /// One ad-rewarded item's button.
  struct AdItem {
    std::shared_ptr<pb::Button> Button;
    std::shared_ptr<pb::VisualElement> Price;
    std::shared_ptr<pb::Label> Amount;  ///< inside the price
    std::shared_ptr<pb::VisualElement> Item;
    std::shared_ptr<pb::Label> Text;
    std::shared_ptr<pb::VisualElement> Icon;  ///< inside the item; the material's only
  };
  /// One offer pack button, with its two content layers.
  struct Pack {
    std::shared_ptr<pb::Button> Button;
    std::shared_ptr<pb::VisualElement> Stripes;
    std::shared_ptr<pb::VisualElement> Content1;
    std::shared_ptr<pb::VisualElement> Content2;
  };

  ShopViewElements() : ViewElements("shop screen") {}

  std::shared_ptr<pb::VisualElement> View;  ///< "shop-view"
  std::shared_ptr<pb::ScrollView> ScrollView;
  std::shared_ptr<pb::VisualElement> SafeAreaTop;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;

  std::shared_ptr<pb::VisualElement> RewardsHeader;
  std::shared_ptr<pb::VisualElement> RewardsGroup;
  std::shared_ptr<pb::Button> ChestButton;  ///< "btn-chest"
  std::shared_ptr<pb::VisualElement> ChestOutline;
  std::shared_ptr<pb::VisualElement> ChestImage;
  std::shared_ptr<pb::VisualElement> ChestFree;  ///< "chest-free"
  std::shared_ptr<pb::Label> ChestCountLabel;
  std::shared_ptr<pb::VisualElement> LootboxHeader;
  std::shared_ptr<pb::VisualElement> LootboxGroup;
  std::shared_ptr<pb::VisualElement> LootboxButton;  ///< "btn-lootbox", takes no tap
  std::shared_ptr<pb::VisualElement> LootboxOutline;
  std::shared_ptr<pb::VisualElement> LootboxImage;

  std::shared_ptr<pb::VisualElement> DailyDealsHeader;
  std::shared_ptr<pb::VisualElement> DailyDealsGroup;
  std::shared_ptr<pb::VisualElement> DailyShopAnimationContainer;
  std::shared_ptr<pb::VisualElement> AdShopGroup;
  AdItem AdCoins, AdParts, AdMaterials;
  std::shared_ptr<pb::VisualElement> DailyShopRefresh;
  std::shared_ptr<pb::Button> DailyShopRefreshButton;
  std::shared_ptr<pb::VisualElement> Progress;  ///< the period bar
  std::shared_ptr<pb::VisualElement> Rotate;    ///< the arrows
  std::shared_ptr<pb::Label> RefreshDate;
  std::shared_ptr<pb::VisualElement> CostSection;
  std::shared_ptr<pb::Label> RefreshCost;

  std::shared_ptr<pb::VisualElement> CoinsHeader;
  std::shared_ptr<pb::VisualElement> SkipAdsHeader;
  std::shared_ptr<pb::VisualElement> SkipAdsGroup;
  std::shared_ptr<pb::VisualElement> SkipAllAdsGroup;
  std::shared_ptr<pb::Button> SkipAllAdsButton;
  std::shared_ptr<pb::VisualElement> StarterPackGroup;
  Pack StarterPack, FrioPack, TarenPack;
  std::shared_ptr<pb::VisualElement> Expires;
  std::shared_ptr<pb::Label> ExpiresLabel;  ///< "expires-label-2"

  /// By class, in document order.
  std::vector<std::shared_ptr<pb::VisualElement>> PartsCards;
  std::vector<std::shared_ptr<pb::VisualElement>> MaterialsCards;
  std::vector<std::shared_ptr<pb::VisualElement>> Patterns;
  std::vector<std::shared_ptr<pb::VisualElement>> Loaders;
  /// The three ad badges, the three rank-up badges, the three free badges.
  std::vector<std::shared_ptr<pb::VisualElement>> AllBadges;

  GlobalColors* Colors() const { return _globalColors; }

  /// Binds tech-parts card `index`: the parts, the picture and the cost.
  void UpdatePartsPurchase(int index, const ShopPartsPurchase& purchase);
  /// Binds daily-deal card `index`.
  void BindDailyItem(int index, const DailyMaterialItemDTO& dailyShopItem, const InventoryItem& localItem,
                     const InventoryItemDTO& remoteItem, bool claimed);
  /// Removes every rarity class and the claimed class, then adds the rarity class of `rank`.
  static void UpdateRarityClass(pb::VisualElement& element, int rank);
  /// The badges of deal 0, 1, 2; null for any other index.
  pb::VisualElement* GetDailyRankUpBadge(int index) const;
  pb::VisualElement* GetDailyFreeBadge(int index) const;
  /// "btn-parts-{index}" / "btn-materials-{index}" under the view, or null.
  std::shared_ptr<pb::VisualElement> PartsCard(int index) const;
  std::shared_ptr<pb::VisualElement> MaterialsCard(int index) const;

  static void Describe(pb::Fields<ShopViewElements>& f) {
    f.Field("_safeAreaTopExtraHeight", &ShopViewElements::_safeAreaTopExtraHeight);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(IShopViewEvents&)>& call);
  void ApplySafeArea();
  AdItem FindAdItem(const char* name, bool withIcon) const;
  Pack FindPack(const char* name) const;

  float _safeAreaTopExtraHeight = 108;  ///< panel units below the top safe-area band
  GlobalColors* _globalColors = nullptr;
  std::array<std::shared_ptr<pb::VisualElement>, 3> _rankUpBadges;
  std::array<std::shared_ptr<pb::VisualElement>, 3> _freeBadges;
  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
