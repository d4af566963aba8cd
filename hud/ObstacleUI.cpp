/*
 * Runs the jetpack panel: Show and Hide each start a fade of the group and a slide of the button,
 * killing the one still under way, while _hidden makes a repeated call do nothing. Start records
 * the button's shown and hidden positions, which both slides and the left-handed mirroring work
 * from. The trigger is passed on only while the panel is shown.
 */
#include "hud/ObstacleUI.h"

#include "foundation/settings/SettingsManager.h"
#include "hud/CanvasGroupFade.h"
#include "hud/LayoutMirror.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"
#include "player/PlayerFlyState.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ObstacleUI);

void ObstacleUI::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
  // Subscribed once for the component's life; OnEnable and OnDisable switch the action itself
  // instead.
  _rightPerformed = _rightTriggerAction.Performed.Subscribe([this](pb::InputAction&) { OnRightTrigger(); });
}

void ObstacleUI::OnEnable() {
  _rightTriggerAction.Enable();
  _jetpackLand = PlayerFlyState::OnJetpackLand.Subscribe([this] { OnJetpackLand(); });
  _buttonsPositionChanged = SettingsManager::OnButtonsPositionChanged.Subscribe(
      [this](SettingsButtonsPosition position) { ApplyButtonsPosition(position); });
}

void ObstacleUI::OnDisable() {
  _rightTriggerAction.Disable();
  _jetpackLand.Reset();
  _buttonsPositionChanged.Reset();
}

void ObstacleUI::Start() {
  CanvasGroupFade::Hide(_canvasGroup);
  if (auto* rect = _jetpackRect.Get()) {
    _shownX = rect->AnchoredPosition.x;
    // A button 200 wide gets -100 as its hidden x.
    _hiddenX = -0.5f * rect->Size().x;
  }
  // Comes after the two positions are read, because a left-handed setting negates them.
  if (auto* settings = SettingsManager::Instance()) ApplyButtonsPosition(settings->GetButtonsPosition());
}

void ObstacleUI::FadeTo(float alpha) {
  _fade.Kill();
  _fade = CanvasGroupFade::To(_canvasGroup, alpha, _fadeDuration);
}

void ObstacleUI::SlideTo(float x, pb::Ease ease) {
  // Killed without completing: a slide-in cut short must not switch the hint on afterwards.
  _slide.Kill();
  // The tween holds the handle rather than a raw pointer and resolves it at each step, so a rect
  // that has gone is skipped.
  pb::Handle<pb::RectTransform> rect = _jetpackRect;
  _slide = pb::Tweens::To(
               [rect] {
                 auto* r = rect.Get();
                 return r ? r->AnchoredPosition.x : 0.0f;
               },
               [rect](const float& v) {
                 if (auto* r = rect.Get()) r->AnchoredPosition.x = v;
               },
               x, _moveDuration)
               .SetEase(ease);
}

void ObstacleUI::Show() {
  if (!_hidden) return;
  _hidden = false;
  FadeTo(1);
  if (auto* g = _canvasGroup.Get()) {
    g->Interactable = true;
    g->BlocksRaycasts = true;
  }
  if (auto* button = _jetpackButton.Get()) button->AutoCancelAttack = false;
  // Each slide-in starts from the hidden x, even when the slide-out before it was cut short.
  if (auto* rect = _jetpackRect.Get()) rect->AnchoredPosition.x = _hiddenX;
  SlideTo(_shownX, _moveInEase);
  pb::Handle<AttackButton> button = _jetpackButton;
  _slide.OnComplete([button] {
    if (auto* b = button.Get()) b->AnimateTutorial = true;
  });
  _inputEnabled = true;
}

void ObstacleUI::Hide() {
  if (_hidden) return;
  _hidden = true;
  FadeTo(0);
  if (auto* g = _canvasGroup.Get()) {
    g->Interactable = false;
    g->BlocksRaycasts = false;
  }
  if (auto* button = _jetpackButton.Get()) {
    button->AutoCancelAttack = true;
    button->AnimateTutorial = false;
  }
  SlideTo(_hiddenX, _moveOutEase);
  _inputEnabled = false;
}

void ObstacleUI::OnRightTrigger() {
  if (!_inputEnabled || _hidden) return;
  if (auto* button = _jetpackButton.Get()) OnJetpackButton.Raise(*button);
}

void ObstacleUI::OnJetpackLand() {
  if (auto* button = _jetpackButton.Get()) button->ConfirmLanding();
}

void ObstacleUI::ApplyButtonsPosition(SettingsButtonsPosition position) {
  // Mirroring is its own inverse, so applying the same position twice would undo it.
  if (position == _buttonsPosition) return;
  LayoutMirror::MirrorHorizontally(GetGameObject());
  // Mirroring negates anchored x, so the stored targets follow: a shown x of -120 becomes 120.
  _shownX = -_shownX;
  _hiddenX = -_hiddenX;
  _buttonsPosition = position;
}

}  // namespace planetbot
