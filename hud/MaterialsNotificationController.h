#pragma once

#include <string>

#include "foundation/time/SimpleTimer.h"
#include "hud/IMaterialsNotificationEvents.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

class MaterialsNotificationElements;

/// The material toast: each material picked up in the level shows for `_displayDuration`
/// (game clock) with its thumbnail and "{count}X {TITLE} MATERIAL" over two lines. The
/// pop-in and the fade are the style sheet's transitions of the view's scale and opacity; a
/// jetpack take-off dismisses the toast at the next frame.
class MaterialsNotificationController : public pb::Component, public IMaterialsNotificationEvents {
 public:
  bool Hidden() const { return _hidden; }
  /// The text in two lines of near-equal length (spaces not counted), joined by "<br>" after
  /// the word where the halves balance best (the earliest on a tie); after the last word
  /// when that is where they balance.
  static std::string BalancedWrap(const std::string& text);

  void OnMaterialCollected(const InventoryItem& item, int count);
  void OnViewTransitionEnd() override;

  static void Describe(pb::Fields<MaterialsNotificationController>& f) {
    f.Field("_displayDuration", &MaterialsNotificationController::_displayDuration);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ResetView();
  void Show();
  void Hide();
  void OnJetpackTakeOff();

  float _displayDuration = 3;  ///< seconds of game time a toast stays, > 0
  bool _hidden = true;
  pb::Handle<MaterialsNotificationElements> _elements;
  SimpleTimerRef _displayTimer;
  bool _needsReset = false;
  pb::Subscription _materialListener, _takeOffListener;
};

}  // namespace planetbot
