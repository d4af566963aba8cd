#pragma once

#include <memory>

#include "menu/ChestCanvasAnimator.h"
#include "menu/RankUpViewElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/InventoryItemDTO.h"

namespace planetbot {

class GlobalColors;
class MainMenuController;
class RankUpViewAnimator;

/// The full-screen celebration after a rank-up or an unlock: over the scrolling canvas it
/// reveals the item's new rarity, then a tap closes it and hands the power change to the
/// menu, which shows the power toast.
class RankUpViewController : public pb::Component, public IRankUpViewEvents {
 public:
  /// Old power, new power, and whether the item was unlocked (new rank 1).
  pb::EventList<int, int, bool> OnRankUpViewClosed;

  /// The listener of both rank-up confirmations.
  void Show(std::shared_ptr<const InventoryItem> item, int oldPower, int newPower);
  void Show();
  void Hide();
  bool Shown() const { return _shown; }
  void SetShowFps(bool show) { _showFps = show; }

  void OnCloseClick() override;

  static void Describe(pb::Fields<RankUpViewController>& f) {
    f.Field("_debugItem", &RankUpViewController::_debugItem)
        .Field("_showFps", &RankUpViewController::_showFps)
        .Field("_canvasAnimator", &RankUpViewController::_canvasAnimator)
        .Field("OnRankUpViewClosed", &RankUpViewController::OnRankUpViewClosed);
    f.Method("Show",
             static_cast<void (RankUpViewController::*)(std::shared_ptr<const InventoryItem>, int, int)>(
                 &RankUpViewController::Show))
        .Method("Hide", &RankUpViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindView(const InventoryItem& localItem, const InventoryItemDTO& remoteItem);

  std::shared_ptr<const InventoryItem> _debugItem;
  bool _showFps = false;
  pb::Handle<ChestCanvasAnimator> _canvasAnimator;
  GlobalColors* _globalColors = nullptr;
  pb::Handle<MainMenuController> _mainMenuController;
  pb::Handle<RankUpViewElements> _elements;
  pb::Handle<RankUpViewAnimator> _animator;
  std::shared_ptr<const InventoryItem> _localItem;
  float _deltaTime = 0;
  int _oldPower = 0;
  int _newPower = 0;
  bool _shown = false;  ///< a reveal is on screen (and holds the menu's full-screen mode)
};

}  // namespace planetbot
