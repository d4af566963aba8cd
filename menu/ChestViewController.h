#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "foundation/time/SimpleTimer.h"
#include "menu/ChestCanvasAnimator.h"
#include "menu/ChestViewAnimator.h"
#include "menu/ChestViewElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

class GlobalColors;
class MainMenuController;

/// The full-screen chest opening: a chest of the profile drops in over the scrolling canvas,
/// a tap opens it, two material offers rise out of it, and the player takes one of them, or
/// both for a skip-ad token or a rewarded ad. Either way one chest is used.
class ChestViewController : public pb::Component, public IChestViewEvents, public IChestViewAnimatorEvents {
 public:
  /// The quantity pairs a later chest draws from, with equal chance.
  static constexpr int QuantityPairs[3][2] = {{4, 3}, {3, 5}, {5, 6}};
  /// The first chest ever offers the catalogue's second and third items, three of each.
  static constexpr int FirstChestQuantity = 3;

  /// A granted material (type, quantity): the first offer's only when both were taken.
  pb::EventList<std::string, int> OnMaterialPurchased;

  /// Chooses and binds a new offer and starts the sequence again, shown or not.
  void Show();
  void Hide();
  bool Shown() const { return _shown; }
  bool Opened() const { return _opened; }
  /// A take-both is waiting for its rewarded ad.
  bool AdPending() const { return _adPending; }
  void SetShowFps(bool show) { _showFps = show; }

  /// The offer's items and quantities, index 0 for the first.
  const std::array<std::shared_ptr<const InventoryItem>, 2>& Materials() const { return _materials; }
  const std::array<int, 2>& Quantities() const { return _quantities; }

  /// The chest lands (a clip event of the model).
  void OnChestDrop();

  void OnClaimClick() override;
  void OnScreenClick() override;
  void OnLootClick(int index) override;
  void OnLootContainerVisible() override;

  static void Describe(pb::Fields<ChestViewController>& f) {
    f.Field("_inventoryConfig", &ChestViewController::_inventoryConfig)
        .Field("_chestAnimator", &ChestViewController::_chestAnimator)
        .Field("_canvasAnimator", &ChestViewController::_canvasAnimator)
        .Field("_appearDuration", &ChestViewController::_appearDuration)
        .Field("_openDuration", &ChestViewController::_openDuration)
        .Field("_overviewDuration", &ChestViewController::_overviewDuration)
        .Field("_showFps", &ChestViewController::_showFps)
        .Field("OnMaterialPurchased", &ChestViewController::OnMaterialPurchased);
    f.Method("Show", &ChestViewController::Show)
        .Method("Hide", &ChestViewController::Hide)
        .Method("OnChestDrop", &ChestViewController::OnChestDrop);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool ChooseOffer();
  void BindOffer(size_t index);
  void SetButtonsEnabled(bool enabled);
  /// Whether the profile still holds a chest to open; without a profile the cloud decides.
  bool ChestLeft() const;
  void GrantBoth();

  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  pb::Handle<pb::Animator> _chestAnimator;
  pb::Handle<ChestCanvasAnimator> _canvasAnimator;
  float _appearDuration = 1;    ///< seconds before the chest takes the tap
  float _openDuration = 3;      ///< seconds from the tap to the overview
  float _overviewDuration = 2;  ///< seconds from the overview to the enabled buttons
  bool _showFps = false;

  pb::Handle<MainMenuController> _mainMenuController;
  GlobalColors* _globalColors = nullptr;
  pb::Handle<ChestViewElements> _elements;
  pb::Handle<ChestViewAnimator> _animator;

  std::array<std::shared_ptr<const InventoryItem>, 2> _materials;
  std::array<int, 2> _quantities{0, 0};
  std::optional<SimpleTimer> _appearTimer;
  std::optional<SimpleTimer> _openTimer;
  std::optional<SimpleTimer> _overviewTimer;
  bool _opened = false;
  bool _shown = false;  ///< on screen, holding the menu's full-screen mode
  bool _adPending = false;
  int _showing = 0;  ///< counts the showings: an ad's answer belongs to the one it was asked in
  float _deltaTime = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace planetbot
