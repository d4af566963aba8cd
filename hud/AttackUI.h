#pragma once

#include "foundation/settings/SettingsButtonsPosition.h"
#include "hud/AttackButton.h"
#include "hud/AttackButtonStyle.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputAction.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The attack panel: the missile button (left action) and the cone-blast button (right
/// action). A performed action raises the matching static event with its button, and the
/// weapon that hears it answers on that button. The tutorials change how each button shows
/// through the two styles. One per Game scene, reached through `Instance()`.
class AttackUI : public pb::Component {
 public:
  static inline pb::Event<AttackButton&> OnMissileAttack;
  static inline pb::Event<AttackButton&> OnShotgunAttack;
  // The weapons hear the same presses through `PlayerControls::OnMissileAttack` and
  // `OnShotgunAttack`, raised right after these; they answer on the button.

  /// The registered instance, or null while none is loaded.
  static AttackUI* Instance();

  /// Fades the panel in after `delay` seconds (game clock); it takes input at once.
  void Show(float delay);
  void Hide();

  AttackButtonStyle MissileButtonStyle() const { return _missileButtonStyle; }
  AttackButtonStyle ShotgunButtonStyle() const { return _shotgunButtonStyle; }
  void SetMissileButtonStyle(AttackButtonStyle style);
  void SetShotgunButtonStyle(AttackButtonStyle style);
  bool MissileButtonReloading() const;
  bool ShotgunButtonReloading() const;

  static void Describe(pb::Fields<AttackUI>& f) {
    f.Field("_shotgunButtonStyle", &AttackUI::_shotgunButtonStyle)
        .Field("_missileButtonStyle", &AttackUI::_missileButtonStyle)
        .Field("_leftTriggerAction", &AttackUI::_leftTriggerAction)
        .Field("_rightTriggerAction", &AttackUI::_rightTriggerAction)
        .Field("_missileButton", &AttackUI::_missileButton)
        .Field("_shotgunButton", &AttackUI::_shotgunButton)
        .Field("_fadeDuration", &AttackUI::_fadeDuration);
    f.Method("Show", &AttackUI::Show).Method("Hide", &AttackUI::Hide);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyStyles();
  void OnLeftTrigger();
  void OnRightTrigger();
  void ApplyButtonsPosition(SettingsButtonsPosition position);

  AttackButtonStyle _shotgunButtonStyle = AttackButtonStyle::Default;
  AttackButtonStyle _missileButtonStyle = AttackButtonStyle::Default;
  pb::InputAction _leftTriggerAction;   // performed when the missile button's control goes to 1
  pb::InputAction _rightTriggerAction;  // performed when the cone-blast button's control goes to 1
  pb::Handle<AttackButton> _missileButton;
  pb::Handle<AttackButton> _shotgunButton;
  float _fadeDuration = 0.25f;  ///< seconds of the panel fade, >= 0
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  SettingsButtonsPosition _buttonsPosition =
      SettingsButtonsPosition::RightHanded;  // content is laid out right-handed
  bool _inputEnabled = false;
  pb::Tween _fade;
  pb::Subscription _leftPerformed, _rightPerformed, _buttonsPositionChanged;
};

}  // namespace planetbot
