#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class BadgeAnimationState;
class InventoryViewElements;

/// Blinks the cards' badges with the menu's shared badge clock while the screen is shown.
class InventoryViewAnimator : public pb::Component {
 public:
  bool AnimateView = false;

  static void Describe(pb::Fields<InventoryViewAnimator>& f) {
    f.Field("_badgeOffset", &InventoryViewAnimator::_badgeOffset);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _badgeOffset = 12;  ///< pixels up and down
  bool _badgeState = false;
  pb::Handle<BadgeAnimationState> _badgeAnimationState;
  pb::Handle<InventoryViewElements> _elements;
};

}  // namespace planetbot
