#pragma once

#include <memory>

#include "hud/EndOfLevelViewElements.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"

namespace planetbot {

/// The named elements of the defeat view ("defeat-view" in the end-of-level document);
/// claim and resume clicks go to every `IDefeatViewEvents` of its object while it is enabled.
class DefeatViewElements : public EndOfLevelViewElements {
 public:
  DefeatViewElements() : EndOfLevelViewElements("defeat view") {}

  std::shared_ptr<pb::Label> CurrencyCoinsDescriptionLabel;  ///< "description" in the coins
  std::shared_ptr<pb::Label> CurrencyPartsDescriptionLabel;  ///< "description" in the parts
  std::shared_ptr<pb::Button> ClaimButton;                   ///< "claim-coins-button"
  std::shared_ptr<pb::Button> ResumeButton;                  ///< "resume-button"

  /// Gives `Materials` back its sheet's display, then adds the tile.
  MaterialTile AddMaterial() override;
  /// Empties `Materials` and hides it.
  void ClearMaterials() override;

  static void Describe(pb::Fields<DefeatViewElements>&) {}

 protected:
  void Awake() override;
  void ListenToButtons() override;
};

}  // namespace planetbot
