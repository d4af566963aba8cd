#pragma once

#include <memory>
#include <vector>

#include "hud/MaterialTile.h"
#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The elements the victory and defeat views share: the safe-area spacers, the title with
/// its outline labels and triangles, the currency box with the coin and tech-part counters,
/// and the loot row with the power cores and the material tiles. While enabled the spacers
/// follow the safe area.
class EndOfLevelViewElements : public ViewElements {
 public:
  std::shared_ptr<pb::VisualElement> View;
  std::shared_ptr<pb::VisualElement> SafeAreaTop, SafeAreaBottom;
  std::shared_ptr<pb::VisualElement> TitleView, OutlineLabel1, OutlineLabel2;
  std::shared_ptr<pb::VisualElement> CurrencyBox, CurrencyCoins, CurrencyParts;
  std::shared_ptr<pb::Label> CurrencyCoinsLabel, CurrencyPartsLabel;
  std::shared_ptr<pb::VisualElement> Triangle1Left, Triangle1Right, Triangle2Mid, Triangle2Right;
  std::shared_ptr<pb::VisualElement> Loot;        ///< "loot-row"
  std::shared_ptr<pb::VisualElement> PowerCores;  ///< "power-cores" in the loot row
  std::shared_ptr<pb::Label> PowerCoreQuantity;   ///< "quantity" in the power cores
  std::shared_ptr<pb::VisualElement> Materials;   ///< "materials"

  /// Builds one material tile at the end of `Materials`.
  virtual MaterialTile AddMaterial() { return MaterialTile::AddTo(*Materials); }
  /// Empties `Materials`.
  virtual void ClearMaterials() { Materials->Clear(); }

 protected:
  explicit EndOfLevelViewElements(const char* screen) : ViewElements(screen) {}

  /// Finds the shared elements of the view named `view`: the currency's elements under the
  /// currency box or the view, the materials under the loot row or the view.
  void FindShared(const std::shared_ptr<pb::VisualElement>& root, const char* view, bool currencyInBox,
                  bool materialsInLoot);
  void OnEnable() override;
  void OnDisable() override;
  /// Subscribes the view's button clicks; called while enabled.
  virtual void ListenToButtons() = 0;

  std::vector<pb::Subscription> _buttonListeners;

 private:
  pb::Subscription _geometryListener;
};

}  // namespace planetbot
