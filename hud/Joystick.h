#pragma once

#include <optional>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"
#include "platform/input/OnScreenControl.h"

namespace planetbot {

/// The floating stick: wherever the first finger lands on the touch area the base is placed
/// under it, and the knob (this object) follows the finger within `_movementRange`. It writes
/// the deflection, -1..1 per axis, to its control. One finger owns the stick at a time; the
/// others are ignored until it lifts. Pointer events reach it through `JoystickTouchArea`,
/// and drags that began on an attack button through `ReceiveDragFromTriggerButton`.
class Joystick : public pb::OnScreenControl,
                 public pb::IPointerDownHandler,
                 public pb::IDragHandler,
                 public pb::IPointerUpHandler {
 public:
  /// The knob image is shown: a finger holds the stick and has moved it.
  bool Active() const;

  void OnPointerDown(const pb::PointerEventData& eventData) override;
  void OnDrag(const pb::PointerEventData& eventData) override;
  void OnPointerUp(const pb::PointerEventData& eventData) override;

  /// A drag handed over by an attack button, in local points of the canvas rect.
  void ReceiveDragFromTriggerButton(pb::Vector2 origin, pb::Vector2 dragPosition, int pointerId);
  void EndDragFromTriggerButton(int pointerId);

  static void Describe(pb::Fields<Joystick>& f) {
    f.Field("_backgroundRectTransform", &Joystick::_backgroundRectTransform)
        .Field("_canvasRectTransform", &Joystick::_canvasRectTransform)
        .Field("_movementRange", &Joystick::_movementRange)
        .Field("_controlPath", static_cast<std::string Joystick::*>(&Joystick::_controlPath));
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool ToLocal(pb::Vector2 screenPoint, pb::Vector2& local) const;
  void BeginInteraction(pb::Vector2 origin, int pointerId);
  void HandleDrag(pb::Vector2 origin, pb::Vector2 point, int pointerId);
  void EndInteraction(int pointerId);

  pb::Handle<pb::RectTransform> _backgroundRectTransform;  // the base, placed at the touch origin
  pb::Handle<pb::RectTransform> _canvasRectTransform;      // where pointer positions become local points
  float _movementRange = 182;  ///< canvas units of the largest knob distance from the origin, > 0
  pb::Handle<pb::RectTransform> _rectTransform;  // the knob
  pb::Handle<pb::CanvasImage> _image;            // the knob's image, enabled while deflected
  pb::Vector2 _originPosition{0, 0};
  std::optional<int> _ownedPointerId;
};

}  // namespace planetbot
