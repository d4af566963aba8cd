#pragma once

#include "hud/Joystick.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The part of the screen where a finger picks up the stick: a (transparent) raycast target
/// that passes its pointer events on to the stick, which lives on the knob and moves about.
class JoystickTouchArea : public pb::Component,
                          public pb::IPointerDownHandler,
                          public pb::IDragHandler,
                          public pb::IPointerUpHandler {
 public:
  void OnPointerDown(const pb::PointerEventData& eventData) override;
  void OnDrag(const pb::PointerEventData& eventData) override;
  void OnPointerUp(const pb::PointerEventData& eventData) override;

  static void Describe(pb::Fields<JoystickTouchArea>& f) {
    f.Field("_joystick", &JoystickTouchArea::_joystick);
  }

 private:
  pb::Handle<Joystick> _joystick;
};

}  // namespace planetbot
