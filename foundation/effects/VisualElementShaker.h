#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// Shakes a document-UI element by trauma: a noisy offset (in percent of the element's size)
/// that dies down as the trauma decays, then eases back to rest. Game clock.
class VisualElementShaker : public pb::Component {
 public:
  std::shared_ptr<pb::VisualElement> Element;  ///< set by its owner

  static void Describe(pb::Fields<VisualElementShaker>& f) {
    f.Field("_shakeTrauma", &VisualElementShaker::_shakeTrauma)
        .Field("_shakeTraumaMultiplier", &VisualElementShaker::_shakeTraumaMultiplier)
        .Field("_shakeTraumaMagnitue", &VisualElementShaker::_shakeTraumaMagnitue)
        .Field("_traumaDecay", &VisualElementShaker::_traumaDecay)
        .Field("_resetSpeed", &VisualElementShaker::_resetSpeed);
    f.Method("Shake", &VisualElementShaker::Shake);
  }

  /// Starts a shake at full trauma, cancelling an ease-back.
  void Shake();

  bool Shaking() const { return _shakeActive; }
  bool EasingBack() const { return _resetActive; }
  pb::Vector3 ShakePosition() const { return _shakePosition; }

 protected:
  void Update() override;

 private:
  float _shakeTrauma = 1;            ///< trauma a shake starts with, > 0
  float _shakeTraumaMultiplier = 5;  ///< noise speed per unit of trauma
  float _shakeTraumaMagnitue = 1;    ///< offset at full noise, percent of the element's size
  float _traumaDecay = 1;            ///< trauma lost per second, > 0
  float _resetSpeed = 1;             ///< percent per second while easing back, > 0
  bool _shakeActive = false;
  bool _resetActive = false;
  float _timeCounter = 0;
  float _trauma = 0;
  pb::Vector3 _shakePosition{0, 0, 0};
};

}  // namespace planetbot
