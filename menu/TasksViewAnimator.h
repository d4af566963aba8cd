#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class BadgeAnimationState;
class TasksViewElements;

/// Jumps the claim buttons' badges with the menu's shared badge clock while the view is shown.
class TasksViewAnimator : public pb::Component {
 public:
  bool AnimateView = true;

  static void Describe(pb::Fields<TasksViewAnimator>& f) {
    f.Field("_badgeOffset", &TasksViewAnimator::_badgeOffset);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _badgeOffset = 16;  ///< pixels up and down
  bool _badgeState = false;
  pb::Handle<BadgeAnimationState> _badgeAnimationState;
  pb::Handle<TasksViewElements> _elements;
};

}  // namespace planetbot
