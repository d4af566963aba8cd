#pragma once

#include "hud/BadgeClockAnimator.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

class TasksViewElements;

/// Jumps the claim buttons' badges with the menu's shared badge clock while the view is shown.
class TasksViewAnimator : public BadgeClockAnimator {
 public:
  TasksViewAnimator() : BadgeClockAnimator(16, true) {}

  static void Describe(pb::Fields<TasksViewAnimator>& f) {
    f.Field<float>("_badgeOffset", &TasksViewAnimator::_badgeOffset);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  pb::Handle<TasksViewElements> _elements;
};

}  // namespace planetbot
