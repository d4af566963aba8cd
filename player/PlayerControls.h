#pragma once

#include "platform/core/Event.h"
#include "player/WorkbenchUpgrade.h"

namespace planetbot {

/// A release-to-fire button as the code that answers its attack sees it. The robot sits below
/// the in-level interface, so the contract is stated here and the interface's buttons
/// implement it.
class IAttackButton {
 public:
  /// The attack happened; `reloadTime` in seconds, -1 for the jetpack (no reload).
  virtual void ConfirmAttack(float reloadTime) = 0;
  /// The attack was refused.
  virtual void CancelAttack() = 0;
  /// Turns the tutorial's repeating ready animation on or off.
  virtual void SetAnimateTutorial(bool animate) = 0;

 protected:
  ~IAttackButton() = default;
};

/// The in-level controls the robot answers; the interface's panels raise these.
struct PlayerControls {
  /// The jetpack button was released: the movement takes off or refuses.
  static inline pb::Event<IAttackButton&> OnJetpackButton;
  /// The missile button was released: the launcher fires and confirms, or refuses.
  static inline pb::Event<IAttackButton&> OnMissileAttack;
  /// The cone-blast button was released: the blast fires and confirms, or refuses.
  static inline pb::Event<IAttackButton&> OnShotgunAttack;
  /// The workbench offer's choice: the robot's crafting grants it. The offer's own events
  /// (`WorkbenchUI::OnUpgradeSelected`, `OnUpgradeAbandoned`) name these two.
  static inline pb::Event<WorkbenchUpgrade> OnUpgradeSelected;
  /// The workbench offer was closed without a choice.
  static inline pb::Event<> OnUpgradeAbandoned;
};

}  // namespace planetbot
