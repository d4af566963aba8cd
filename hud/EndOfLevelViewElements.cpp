/*
 * Looks up the shared elements once and keeps the safe-area and button subscriptions alive only
 * between enable and disable. `FindShared` must resolve parents before children, because `View`,
 * `Loot` and `PowerCores` are dereferenced by the lookups that follow them.
 */
#include "hud/EndOfLevelViewElements.h"

namespace planetbot {

void EndOfLevelViewElements::FindShared(const std::shared_ptr<pb::VisualElement>& root, const char* view,
                                        bool currencyInBox, bool materialsInLoot) {
  View = Find(*root, view);
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  TitleView = Find(*View, "title-view");
  OutlineLabel1 = Find(*View, "outline-lbl-1");
  OutlineLabel2 = Find(*View, "outline-lbl-2");
  CurrencyBox = Find(*View, "currency-box");
  // The box is dereferenced only when the currency is to be searched inside it.
  const pb::VisualElement& currency = currencyInBox ? *CurrencyBox : *View;
  CurrencyCoins = Find(currency, "currency-coins");
  CurrencyCoinsLabel = Find<pb::Label>(currency, "currency-coins-text");
  CurrencyParts = Find(currency, "currency-parts");
  CurrencyPartsLabel = Find<pb::Label>(currency, "currency-parts-text");
  Triangle1Left = Find(*View, "triangle-1-left");
  Triangle1Right = Find(*View, "triangle-1-right");
  Triangle2Mid = Find(*View, "triangle-2-mid");
  Triangle2Right = Find(*View, "triangle-2-right");
  Loot = Find(*View, "loot-row");
  PowerCores = Find(*Loot, "power-cores");
  PowerCoreQuantity = Find<pb::Label>(*PowerCores, "quantity");
  Materials = Find(materialsInLoot ? *Loot : *View, "materials");
}

// Without a root element nothing is subscribed, the buttons included.
void EndOfLevelViewElements::OnEnable() {
  if (!RootElement) return;
  // The spacers are read when the event arrives, so the listener uses whatever elements are set by
  // then.
  _geometryListener = RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplySafeArea(SafeAreaTop.get(), SafeAreaBottom.get()); });
  ListenToButtons();
}

void EndOfLevelViewElements::OnDisable() {
  _geometryListener.Reset();
  _buttonListeners.clear();
}

}  // namespace planetbot
