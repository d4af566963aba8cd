/*
 * Combines two inputs: pointer events keep the latest mouse position, while Update polls the
 * button and turns the distance from the press point into movement. The subscription lasts only
 * while the component is enabled.
 */
#include "foundation/effects/CameraDrag.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/presentation/Camera.h"

namespace planetbot {

PB_REGISTER_COMPONENT(CameraDrag);

namespace {
constexpr int kMouse = 0;  // the mouse is pointer 0
}

void CameraDrag::OnEnable() {
  _pointer = pb::InputSystem::Current().OnPointer.Subscribe([this](const pb::PointerInput& p) {
    if (p.PointerId == kMouse) _mouse = p.Position;
  });
}

void CameraDrag::OnDisable() {
  _pointer.Reset();
  // Cleared so that a button still held when the component is enabled again counts as a new press
  // and sets a new origin.
  _wasDown = false;
}

void CameraDrag::Update() {
  bool down = pb::InputSystem::Current().IsPointerDown(kMouse);
  if (down && !_wasDown) _dragOrigin = pb::Vector3(_mouse.x, _mouse.y, 0);
  _wasDown = down;
  if (!down) return;
  pb::Camera* camera = pb::Camera::Main();
  if (!camera) return;
  // Both points are in screen pixels; the difference becomes a fraction of the viewport, so a
  // quarter of its width to the right gives x 0.25.
  pb::Vector3 offset = camera->ScreenToViewportPoint(pb::Vector3(_mouse.x, _mouse.y, 0) - _dragOrigin);
  pb::Transform& t = GetTransform();
  t.Translate(t.TransformDirection(pb::Vector3(offset.x * DragSpeed, 0, offset.y * DragSpeed)));
}

}  // namespace planetbot
