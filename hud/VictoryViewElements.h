#pragma once

#include <memory>

#include "hud/EndOfLevelViewElements.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"

namespace planetbot {

/// The named elements of the victory view ("victory-view" in the end-of-level document);
/// open-chest clicks go to every `IVictoryViewEvents` of its object while it is enabled.
class VictoryViewElements : public EndOfLevelViewElements {
 public:
  VictoryViewElements() : EndOfLevelViewElements("victory view") {}

  std::shared_ptr<pb::Button> OpenChestButton;  ///< "open-chest-button"

  static void Describe(pb::Fields<VictoryViewElements>&) {}

 protected:
  void Awake() override;
  void ListenToButtons() override;
};

}  // namespace planetbot
