#pragma once

#include <vector>

#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerEnterHandler.h"
#include "platform/canvas/IPointerExitHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/Sequence.h"

namespace planetbot {

/// The HUD's pause button animates its icon only: it shrinks while pressed, bounces on a
/// release over the button and shrinks back when the finger slid off. Its click opens the
/// pause view through a binding in the scene content.
class PauseButton : public pb::Component,
                    public pb::IPointerDownHandler,
                    public pb::IPointerUpHandler,
                    public pb::IPointerEnterHandler,
                    public pb::IPointerExitHandler {
 public:
  void OnPointerDown(const pb::PointerEventData& eventData) override;
  void OnPointerUp(const pb::PointerEventData& eventData) override;
  void OnPointerEnter(const pb::PointerEventData& eventData) override;
  void OnPointerExit(const pb::PointerEventData& eventData) override;

  static void Describe(pb::Fields<PauseButton>& f) {
    f.Field("_pressScale", &PauseButton::_pressScale)
        .Field("_pressDuration", &PauseButton::_pressDuration)
        .Field("_releaseScaleSteps", &PauseButton::_releaseScaleSteps)
        .Field("_releaseStepDuration", &PauseButton::_releaseStepDuration)
        .Field("_iconTransform", &PauseButton::_iconTransform);
  }

 private:
  pb::StepList Release();
  void Cancel();

  float _pressScale = 0.8f;                                 ///< icon scale while pressed
  float _pressDuration = 0.1f;                              ///< seconds of the press and of the cancel
  std::vector<float> _releaseScaleSteps{1.2f, 0.9f, 1.0f};  ///< icon scales of the release bounce
  float _releaseStepDuration = 0.1f;                        ///< seconds of each release step
  pb::Handle<pb::RectTransform> _iconTransform;
  pb::Sequence _pressSequence;
  bool _pointerIn = false;
};

}  // namespace planetbot
