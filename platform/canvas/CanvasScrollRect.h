#pragma once

#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A horizontal scroll view: a pointer dragged anywhere over it (its own graphic or a child
/// without a drag handler of its own) moves `Content` inside `Viewport`. The content rect is
/// expected to be a child of the viewport rect.
///
/// The normalized position runs from 0 (the content's left edge on the viewport's left edge)
/// to 1 (right edges together). A drag may pull past either end, with growing resistance;
/// once released the content springs back over about `Elasticity` seconds of real time. With
/// `Inertia` a released drag keeps its speed and slows down by `DecelerationRate` per second.
class CanvasScrollRect : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  Handle<RectTransform> Content;
  Handle<RectTransform> Viewport;  ///< none: the scroll view's own rect
  float Elasticity = 0.1f;         ///< seconds of the return from past an end, > 0
  bool Inertia = false;
  float DecelerationRate = 0.135f;  ///< fraction of the speed left after one second, 0..1

  float HorizontalNormalizedPosition() const;
  /// Moves the content at once (no spring); values past 0..1 place it past an end.
  void SetHorizontalNormalizedPosition(float value);
  bool Dragging() const { return _dragging; }
  /// Canvas units per second of the content, while it glides with inertia.
  float Velocity() const { return _velocity; }
  void StopMovement() { _velocity = 0; }

  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

  static void Describe(Fields<CanvasScrollRect>& f) {
    f.Field("Content", &CanvasScrollRect::Content)
        .Field("Viewport", &CanvasScrollRect::Viewport)
        .Field("Elasticity", &CanvasScrollRect::Elasticity)
        .Field("Inertia", &CanvasScrollRect::Inertia)
        .Field("DecelerationRate", &CanvasScrollRect::DecelerationRate);
  }

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* ViewRect() const;
  /// The content's left edge in viewport units, and the lowest and highest it may take.
  bool Bounds(float& left, float& minLeft, float& maxLeft) const;
  void SetContentLeft(float left);
  bool PointerInView(const PointerEventData& eventData, float& x) const;

  bool _dragging = false;
  float _pointerStart = 0;
  float _contentStart = 0;
  float _velocity = 0;
  float _prevLeft = 0;
  float _springVelocity = 0;
};

}  // namespace pb
