#pragma once

#include "hud/Joystick.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputAction.h"
#include "player/MoveStick.h"

namespace planetbot {

/// Reads the stick back through the move action and publishes the direction the game steers
/// by: `Motion`, a unit vector in the ground plane (x, 0, z) or zero, and `Moving`. The HUD
/// shows it when play begins and hides it at game over and during a respawn; hidden, it reads
/// zero whatever the stick still holds. One per Game scene, reached through `Instance()`; the
/// robot and the level read it as their `MoveStickSource`.
class JoystickUI : public MoveStickSource {
 public:
  /// The registered instance, or null while none is loaded.
  static JoystickUI* Instance();

  void Show();
  void Hide();

  /// The stick direction (x, 0, y of the stick) of length 1, or zero while centred or hidden.
  pb::Vector3 Motion() const override { return _motion; }
  bool Moving() const override;
  /// A finger holds the stick (its knob shows), even when it is centred.
  bool JoystickActive() const override;

  static void Describe(pb::Fields<JoystickUI>& f) {
    f.Field("_joystick", &JoystickUI::_joystick)
        .Field("_minMoveMagnitude", &JoystickUI::_minMoveMagnitude)
        .Field("_moveAction", &JoystickUI::_moveAction);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ReadMotion();

  pb::Handle<Joystick> _joystick;
  float _minMoveMagnitude = 0.001f;  ///< length of `Motion` above which the robot is moving, >= 0
  pb::InputAction _moveAction;       // 2D value action bound to the stick's control
  pb::Vector3 _motion{0, 0, 0};
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  bool _inputEnabled = false;
};

}  // namespace planetbot
