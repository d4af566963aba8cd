#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class PauseViewElements;

/// The pause view's style steps; the style sheet's transitions ease them. Its waits run on
/// the real-time clock, as the game stands still while the view is open.
class PauseViewAnimator : public pb::Component {
 public:
  static constexpr float _hiddenPercent = 110;  ///< buttons wait off screen by this share of their width

  void Reset();
  void Present();
  /// Starts the dismiss steps; a `Present` or `Reset` meanwhile stops them.
  void Dismiss();
  bool Dismissing() const { return _dismiss.Running(); }

  static void Describe(pb::Fields<PauseViewAnimator>& f) {
    f.Field("_elementsDelay", &PauseViewAnimator::_elementsDelay);
  }

 protected:
  void Awake() override;

 private:
  pb::StepList DismissSteps();
  void StopDismiss();

  float _elementsDelay = 0.5f;  ///< real seconds from the title and buttons going to the view fading
  pb::Handle<PauseViewElements> _elements;
  pb::CoroutineHandle _dismiss;
};

}  // namespace planetbot
