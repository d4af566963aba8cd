/*
 * Turns the move action's value into a unit direction once per frame and holds it at zero while
 * input is off. Show and Hide switch that input flag together with the canvas group, and Start
 * hides, so a stick reads zero until Show is called.
 */
#include "hud/JoystickUI.h"

#include <glm/geometric.hpp>

#include "hud/CanvasGroupFade.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(JoystickUI);

namespace {
JoystickUI*& InstanceRef() {
  static JoystickUI* instance = nullptr;
  return instance;
}
}  // namespace

JoystickUI* JoystickUI::Instance() {
  return InstanceRef();
}

void JoystickUI::Awake() {
  InstanceRef() = this;
  RegisterAsCurrentStick();
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void JoystickUI::OnDestroy() {
  // Another instance may have registered in its own Awake before this one goes; its entry must
  // stay.
  if (InstanceRef() == this) InstanceRef() = nullptr;
  UnregisterAsCurrentStick();
}

void JoystickUI::OnEnable() {
  _moveAction.Enable();
}

void JoystickUI::OnDisable() {
  _moveAction.Disable();
}

void JoystickUI::Start() {
  Hide();
}

void JoystickUI::Show() {
  if (auto* g = _canvasGroup.Get()) {
    g->Alpha = 1;
    g->Interactable = true;
    g->BlocksRaycasts = true;
  }
  _inputEnabled = true;
}

void JoystickUI::Hide() {
  CanvasGroupFade::Hide(_canvasGroup);
  _inputEnabled = false;
  // Readers between now and the next frame already see a hidden stick as still.
  _motion = pb::Vector3(0, 0, 0);
}

void JoystickUI::Update() {
  ReadMotion();
}

void JoystickUI::ReadMotion() {
  if (!_inputEnabled) {
    _motion = pb::Vector3(0, 0, 0);
    return;
  }
  pb::Vector2 v = _moveAction.ReadVector2();
  float length = glm::length(v);
  // Only the direction counts: (0.3, 0.4) has length 0.5 and gives (0.6, 0, 0.8). The threshold
  // keeps a centred stick from dividing by zero.
  _motion = length > 0.00001f ? pb::Vector3(v.x, 0, v.y) / length : pb::Vector3(0, 0, 0);
}

bool JoystickUI::Moving() const {
  return glm::length(_motion) > _minMoveMagnitude;
}

bool JoystickUI::JoystickActive() const {
  auto* j = _joystick.Get();
  return j && j->Active();
}

}  // namespace planetbot
