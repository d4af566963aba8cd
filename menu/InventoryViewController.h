#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "menu/IInventoryViewEvents.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/catalogue/UniqueEffect.h"

namespace pb {
class GameObject;
}

namespace planetbot {

class InventoryViewAnimator;
class InventoryViewElements;

/// The inventory tab (index 2): the robot's totals from the gear the player holds, whether
/// any item can be upgraded or ranked up now (the inventory tab's badges), the gear's unique
/// effects for a run, and the tab's view: the totals over a robot preview that turns under a
/// finger, and a card per catalogue item the player holds.
class InventoryViewController : public pb::Component, public IInventoryViewEvents {
 public:
  static constexpr int _tabIndex = 2;

  pb::EventList<std::shared_ptr<const InventoryItem>> OnUpgradeSelected;
  /// An owned item (rank 1 or more) whose rank-up was tapped.
  pb::EventList<std::shared_ptr<const InventoryItem>> OnRankUpSelected;
  /// An item unlocked from this screen, with the robot's power before and after.
  pb::EventList<std::shared_ptr<const InventoryItem>, int, int> OnRankUpConfirmed;

  /// The listener of the menu frame's `OnTabSelected`.
  void OnTabSelected(int index);
  void Show();
  void Hide();
  bool Visible() const { return _visible; }
  /// The popup overlay's listeners: the 3D preview never shows through a popup.
  void OnOverlayShown();
  void OnOverlayHidden();
  void BindView();

  void OnUpgradeClick(const std::string& itemName) override;
  void OnRankUpClick(const std::string& itemName) override;
  void OnCharacterDragStart() override;
  void OnCharacterDragUpdate(float delta) override;
  void OnCharacterDragEnd() override;
  void OnScroll(float normalizedPosition) override;

  /// Hit points, attack and power of the robot: the catalogue's base plus every item the
  /// profile holds a record of. The base alone without a profile.
  void CalculatePlayerStats(int& hp, int& atk, int& pwr) const;
  /// Whether some held item can be upgraded (tech parts cover it, below its rank's highest
  /// level) and whether some can rank up (materials cover it, rank 6 or below). Items not yet
  /// owned (rank 0) count: enough materials unlock them.
  void GetNotifications(bool& upgrade, bool& rankUp) const;
  /// The effects the held gear's ranks unlock, in catalogue order, repeats kept.
  std::vector<UniqueEffect> ListActiveUniqueEffects() const;

  static void Describe(pb::Fields<InventoryViewController>& f) {
    f.Field("_config", &InventoryViewController::_config)
        .Field("_characterCamera", &InventoryViewController::_characterCamera)
        .Field("_character", &InventoryViewController::_character)
        .Field("_characterAnimator", &InventoryViewController::_characterAnimator)
        .Field("_characterLandingCooldown", &InventoryViewController::_characterLandingCooldown)
        .Field("_characterRotationSpeed", &InventoryViewController::_characterRotationSpeed)
        .Field("_characterBackRelativeSpeed", &InventoryViewController::_characterBackRelativeSpeed)
        .Field("_darkBackgroundColor", &InventoryViewController::_darkBackgroundColor)
        .Field("_lightBackgroundColor", &InventoryViewController::_lightBackgroundColor)
        .Field("OnUpgradeSelected", &InventoryViewController::OnUpgradeSelected)
        .Field("OnRankUpSelected", &InventoryViewController::OnRankUpSelected)
        .Field("OnRankUpConfirmed", &InventoryViewController::OnRankUpConfirmed);
    f.Method("OnTabSelected", &InventoryViewController::OnTabSelected)
        .Method("Show", &InventoryViewController::Show)
        .Method("Hide", &InventoryViewController::Hide)
        .Method("OnOverlayShown", &InventoryViewController::OnOverlayShown)
        .Method("OnOverlayHidden", &InventoryViewController::OnOverlayHidden);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  const InventoryConfig& Config() const;
  std::shared_ptr<const InventoryItem> FindItem(const std::string& type) const;
  void SetPreviewActive(bool active);
  void ApplyRotation(float degrees);

  std::shared_ptr<const InventoryConfig> _config;  ///< a base catalogue without items when none is given
  pb::Handle<pb::GameObject> _characterCamera;     ///< the camera that renders the preview
  pb::Handle<pb::GameObject> _character;           ///< the preview robot
  pb::Handle<pb::Animator> _characterAnimator;     ///< the preview robot's animator ("Land")
  float _characterLandingCooldown = 60;            ///< seconds before the landing may play again
  float _characterRotationSpeed = 360;             ///< degrees for a drag across the header
  float _characterBackRelativeSpeed = 1;           ///< swings back per second
  pb::Color _darkBackgroundColor{0, 0, 0, 1};      ///< above half way down the list
  pb::Color _lightBackgroundColor{1, 1, 1, 1};     ///< from half way down

  pb::Handle<InventoryViewElements> _elements;
  pb::Handle<InventoryViewAnimator> _animator;
  pb::Subscription _dataUpdated;
  bool _visible = false;
  float _previousRotation = 0;
  float _currentRotation = 0;
  float _backFromRotation = 0;
  bool _rotateBack = false;
  float _rotateBackTime = 0;
  std::shared_ptr<const SimpleTimer> _characterCooldownTimer;
};

}  // namespace planetbot
