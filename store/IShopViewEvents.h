#pragma once

namespace planetbot {

/// What the shop screen's elements deliver to the components of their object.
class IShopViewEvents {
 public:
  virtual ~IShopViewEvents() = default;
  virtual void OnBuyParts(int index) = 0;
  virtual void OnBuyMaterials(int index) = 0;
  virtual void OnBuySkipAllAds() = 0;
  virtual void OnChestClick() = 0;
  virtual void OnStarterPackClick() = 0;
  virtual void OnFrioPackClick() = 0;
  virtual void OnTarenPackClick() = 0;
  virtual void OnAdCoinsClick() = 0;
  virtual void OnAdPartsClick() = 0;
  virtual void OnAdMaterialsClick() = 0;
  virtual void OnRefreshDailyShop() = 0;
  virtual void OnScroll(float normalizedPosition) = 0;
};

}  // namespace planetbot
