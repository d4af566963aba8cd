/*
 * Declares the component that runs the rank-up sheet. An item comes in through OnItemSelected,
 * taps and the end of the container's slide come in through the IRankUpPopupEvents overrides, and
 * a confirmed rank-up goes out through OnRankUpConfirmed. Whether the sheet is hidden is answered
 * by the PopupSheet member, while the item, the two powers and the interaction flag are kept here.
 * Describe publishes by name the references and handlers that can be bound from outside the class.
 */
#pragma once

#include <memory>

#include "menu/Alerts.h"
#include "menu/InventoryViewController.h"
#include "menu/PopupSheet.h"
#include "menu/RankUpPopupElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

class GlobalColors;
class OverlayController;
class RankUpPopupAnimator;

/// The sheet that ranks an owned gear item up with its materials, through the command
/// receiver; a confirmed rank-up hands over to the reveal and the sheet vanishes at once.
class RankUpPopupController : public pb::Component, public IRankUpPopupEvents {
 public:
  static constexpr const char* yellowClass = "popup-button--yellow";
  static constexpr const char* grayClass = "popup-button--gray-2";
  static constexpr const char* costRedClass = "popup-stats__cost-label--red";

  /// The item, and the robot's power before and after the rank-up.
  pb::EventList<std::shared_ptr<const InventoryItem>, int, int> OnRankUpConfirmed;

  /// The inventory screen's `OnRankUpSelected` listener.
  void OnItemSelected(std::shared_ptr<const InventoryItem> localItem);
  void Show();
  void Hide(bool animated);
  bool Hidden() const { return _sheet.Hidden(); }
  bool InteractionsEnabled() const { return _interactionsEnabled; }

  // RankUpPopupElements calls these four overrides through a message to its own game object, so
  // this component has to sit on that same object to receive them.
  void OnCloseClick() override;
  void OnRankUpClick() override;
  void OnCostInfoClick() override;
  void OnContainerTransitionEnd() override;
  void OnOverlayClicked();
  // Leaving for the shop takes the animated way out, unlike the immediate vanishing after a
  // confirmed rank-up.
  void OnAlertMaterialsOpenShop() { Hide(true); }
  void EnableInteractions(bool enable);

  // Bindings go by these strings, so a string has to stay the same even when its C++ member is
  // renamed. The overlay controller, elements and animator handles are not published here.
  static void Describe(pb::Fields<RankUpPopupController>& f) {
    f.Field("_alertMaterialsInfoController", &RankUpPopupController::_alertMaterialsInfoController)
        .Field("_alertMaterialsController", &RankUpPopupController::_alertMaterialsController)
        .Field("_inventoryViewController", &RankUpPopupController::_inventoryViewController)
        .Field("OnRankUpConfirmed", &RankUpPopupController::OnRankUpConfirmed);
    f.Method("OnItemSelected", &RankUpPopupController::OnItemSelected)
        .Method("Show", &RankUpPopupController::Show)
        .Method("Hide", &RankUpPopupController::Hide)
        .Method("OnOverlayClicked", &RankUpPopupController::OnOverlayClicked)
        .Method("OnAlertMaterialsOpenShop", &RankUpPopupController::OnAlertMaterialsOpenShop);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void BindView();
  void ProcessRankUp();
  int MeasurePower() const;

  pb::Handle<AlertMaterialsInfoController> _alertMaterialsInfoController;
  pb::Handle<AlertMaterialsController> _alertMaterialsController;
  pb::Handle<InventoryViewController> _inventoryViewController;
  pb::Handle<OverlayController> _overlayController;
  GlobalColors* _globalColors = nullptr;
  pb::Handle<RankUpPopupElements> _elements;
  pb::Handle<RankUpPopupAnimator> _animator;

  // Shared and const: the popup keeps the item alive while it holds it but cannot change it.
  std::shared_ptr<const InventoryItem> _localItem;
  bool _finished = false;
  bool _confirmed = false;
  PopupSheet _sheet;
  bool _interactionsEnabled = true;
  int _oldPower = 0;
  int _newPower = 0;
};

}  // namespace planetbot
