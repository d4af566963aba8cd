#pragma once

#include "hud/BadgeClockAnimator.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class InventoryViewElements;

/// Blinks the cards' badges with the menu's shared badge clock while the screen is shown.
class InventoryViewAnimator : public BadgeClockAnimator {
 public:
  InventoryViewAnimator() : BadgeClockAnimator(12, false) {}

  static void Describe(pb::Fields<InventoryViewAnimator>& f) {
    f.Field<float>("_badgeOffset", &InventoryViewAnimator::_badgeOffset);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  pb::Handle<InventoryViewElements> _elements;
};

}  // namespace planetbot
