#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class UnlockTabElements;

/// The reveal's entrance: the icon and title grow in and the background and hint fade in, a
/// frame after the reveal was displayed, through the style sheet's transitions.
class UnlockTabAnimator : public pb::Component {
 public:
  void AnimateReveal();
  /// Icon and title at scale 0, background and hint transparent.
  void Reset();

  static void Describe(pb::Fields<UnlockTabAnimator>&) {}

 protected:
  void Awake() override;

 private:
  pb::StepList Reveal();

  pb::Handle<UnlockTabElements> _elements;
};

}  // namespace planetbot
