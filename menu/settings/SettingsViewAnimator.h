#pragma once

#include "menu/settings/SettingsViewElements.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// Slides the settings popup's rows in and out (their easing comes from the document's
/// transitions). Its waits run on the real-time clock, so it moves while the game is paused.
class SettingsViewAnimator : public pb::Component {
 public:
  static constexpr float _hiddenPercent = 110;

  void Reset();
  void Present();
  void Dismiss();
  /// Shown: opaque, in place; hidden: transparent, 110 % of its width to the side.
  void UpdateElement(pb::VisualElement& element, bool visible) const;

  static void Describe(pb::Fields<SettingsViewAnimator>& f) {
    f.Field("_overlayDelay", &SettingsViewAnimator::_overlayDelay)
        .Field("_elementsDelay", &SettingsViewAnimator::_elementsDelay)
        .Field("_arriveFromRight", &SettingsViewAnimator::_arriveFromRight);
  }

 protected:
  void Awake() override;

 private:
  pb::StepList PresentAnimated();
  pb::StepList DismissAnimated();
  void SetRows(bool visible) const;

  float _overlayDelay = 0.25f;   ///< seconds of real time before the rows slide in
  float _elementsDelay = 0.25f;  ///< seconds of real time before the view fades out
  bool _arriveFromRight = false;
  pb::Handle<SettingsViewElements> _elements;
};

}  // namespace planetbot
