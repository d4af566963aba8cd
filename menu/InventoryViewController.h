#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Animator.h"
#include "platform/ui/VisualElement.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/catalogue/UniqueEffect.h"

namespace pb {
class GameObject;
}

namespace planetbot {

/// The inventory tab (index 2): the robot's totals from the gear the player holds, whether
/// any item can be upgraded or ranked up now (the inventory tab's badges), the gear's unique
/// effects for a run, and the tab's view with the robot preview.
class InventoryViewController : public pb::Component {
 public:
  static constexpr int _tabIndex = 2;

  /// The listener of the menu frame's `OnTabSelected`.
  void OnTabSelected(int index);
  void Show();
  void Hide();
  bool Visible() const { return _visible; }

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
        .Field("_characterLandingCooldown", &InventoryViewController::_characterLandingCooldown);
    f.Method("OnTabSelected", &InventoryViewController::OnTabSelected)
        .Method("Show", &InventoryViewController::Show)
        .Method("Hide", &InventoryViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  const InventoryConfig& Config() const;
  void SetPreviewActive(bool active);

  std::shared_ptr<const InventoryConfig> _config;  ///< a base catalogue without items when none is given
  pb::Handle<pb::GameObject> _characterCamera;     ///< the camera that renders the preview
  pb::Handle<pb::GameObject> _character;           ///< the preview robot
  pb::Handle<pb::Animator> _characterAnimator;     ///< the preview robot's animator ("Land")
  float _characterLandingCooldown = 60;            ///< seconds before the landing may play again

  std::shared_ptr<pb::VisualElement> _view;  ///< "inventory-view"
  bool _visible = false;
  std::shared_ptr<const SimpleTimer> _characterCooldownTimer;
};

}  // namespace planetbot
