#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

/// The warning look of a fire platform: two sets of objects swapped on and off.
class FirePlatformBlink : public pb::Component {
 public:
  /// Length of one warning: interval x repeat x 2.
  float BlinkAnimationDuration() const {
    return _blinkAnimationInterval * static_cast<float>(_blinkAnimationRepeat) * 2;
  }
  /// Shows the "on" objects and hides the "off" ones when `on`, the reverse otherwise.
  void Blink(bool on);
  /// Starts a warning afresh.
  void Play();
  void StopHideAnimation();

  static void Describe(pb::Fields<FirePlatformBlink>& f) {
    f.Field("_onObjects", &FirePlatformBlink::_onObjects)
        .Field("_offObjects", &FirePlatformBlink::_offObjects)
        .Field("_blinkAnimationInterval", &FirePlatformBlink::_blinkAnimationInterval)
        .Field("_blinkAnimationRepeat", &FirePlatformBlink::_blinkAnimationRepeat);
    f.Method("Play", &FirePlatformBlink::Play)
        .Method("StopHideAnimation", &FirePlatformBlink::StopHideAnimation);
  }

 private:
  pb::StepList Sequence();

  std::vector<pb::Handle<pb::GameObject>> _onObjects;
  std::vector<pb::Handle<pb::GameObject>> _offObjects;
  float _blinkAnimationInterval = 0.05f;  ///< seconds per half blink
  int _blinkAnimationRepeat = 2;          ///< off-on cycles
  pb::CoroutineHandle _hideRoutine;
};

}  // namespace planetbot
