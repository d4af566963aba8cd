#pragma once

#include "foundation/settings/SettingsButtonsPosition.h"
#include "hud/AttackButton.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputAction.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The jetpack panel shown inside obstacle sections: the jetpack button slides in from the
/// screen edge, and its right action raises `OnJetpackButton` with the button, which the
/// movement answers. A landing confirms the button (its ready animation).
class ObstacleUI : public pb::Component {
 public:
  /// The robot's own event, under the panel's name.
  static inline pb::Event<IAttackButton&>& OnJetpackButton = PlayerControls::OnJetpackButton;

  void Show();
  void Hide();

  static void Describe(pb::Fields<ObstacleUI>& f) {
    f.Field("_fadeDuration", &ObstacleUI::_fadeDuration)
        .Field("_moveDuration", &ObstacleUI::_moveDuration)
        .Field("_moveInEase", &ObstacleUI::_moveInEase)
        .Field("_moveOutEase", &ObstacleUI::_moveOutEase)
        .Field("_jetpackRect", &ObstacleUI::_jetpackRect)
        .Field("_rightTriggerAction", &ObstacleUI::_rightTriggerAction)
        .Field("_jetpackButton", &ObstacleUI::_jetpackButton);
    f.Method("Show", &ObstacleUI::Show).Method("Hide", &ObstacleUI::Hide);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnRightTrigger();
  void OnJetpackLand();
  void ApplyButtonsPosition(SettingsButtonsPosition position);
  void FadeTo(float alpha);
  void SlideTo(float x, pb::Ease ease);

  float _fadeDuration = 0.25f;  ///< seconds of the panel fade, >= 0
  float _moveDuration = 0.35f;  ///< seconds of the jetpack button's slide, >= 0
  pb::Ease _moveInEase = pb::Ease::OutBack;
  pb::Ease _moveOutEase = pb::Ease::InSine;
  pb::Handle<pb::RectTransform> _jetpackRect;
  pb::InputAction _rightTriggerAction;  // performed when the jetpack button's control goes to 1
  pb::Handle<AttackButton> _jetpackButton;
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  SettingsButtonsPosition _buttonsPosition =
      SettingsButtonsPosition::RightHanded;  // content is laid out right-handed
  float _shownX = 0;                         // anchored x of the button when shown, taken at start
  float _hiddenX = 0;                        // anchored x of the button when hidden, taken at start
  bool _inputEnabled = false;
  bool _hidden = true;
  pb::Tween _fade, _slide;
  pb::Subscription _rightPerformed, _jetpackLand, _buttonsPositionChanged;
};

}  // namespace planetbot
