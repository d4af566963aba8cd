/*
 * Shows the missile and shotgun buttons as one fading group and turns two trigger actions into
 * attack events. Each event carries its button, so whoever handles the attack can answer with
 * ConfirmAttack or CancelAttack. Styles are stored and applied to both buttons together, and a
 * change of the position setting mirrors the layout. Input is off from Start until Show, and again
 * after Hide.
 */
#include "hud/AttackUI.h"

#include "foundation/settings/SettingsManager.h"
#include "hud/CanvasGroupFade.h"
#include "hud/LayoutMirror.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"
#include "player/PlayerControls.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AttackUI);

namespace {

AttackUI*& InstanceRef() {
  static AttackUI* instance = nullptr;
  return instance;
}

void ApplyStyle(AttackButton* button, AttackButtonStyle style) {
  if (!button) return;
  // Hidden deactivates the whole object, while Disabled switches off just the button component and
  // leaves the pictures visible. All three values are written for every style, so nothing of the
  // previous style remains.
  button->GetGameObject().SetActive(style != AttackButtonStyle::Hidden);
  button->AnimateTutorial = style == AttackButtonStyle::Tutorial;
  button->SetEnabled(style != AttackButtonStyle::Disabled);
}

}  // namespace

AttackUI* AttackUI::Instance() {
  return InstanceRef();
}

void AttackUI::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
  // Subscribed once here; OnEnable and OnDisable switch the actions themselves, not these
  // subscriptions.
  _leftPerformed = _leftTriggerAction.Performed.Subscribe([this](pb::InputAction&) { OnLeftTrigger(); });
  _rightPerformed = _rightTriggerAction.Performed.Subscribe([this](pb::InputAction&) { OnRightTrigger(); });
  InstanceRef() = this;
}

void AttackUI::OnDestroy() {
  // If a newer panel has already registered itself, destroying this one must not clear it.
  if (InstanceRef() == this) InstanceRef() = nullptr;
}

void AttackUI::OnEnable() {
  _leftTriggerAction.Enable();
  _rightTriggerAction.Enable();
  _buttonsPositionChanged = SettingsManager::OnButtonsPositionChanged.Subscribe(
      [this](SettingsButtonsPosition position) { ApplyButtonsPosition(position); });
}

void AttackUI::OnDisable() {
  _leftTriggerAction.Disable();
  _rightTriggerAction.Disable();
  _buttonsPositionChanged.Reset();
}

void AttackUI::Start() {
  CanvasGroupFade::Hide(_canvasGroup);
  _inputEnabled = false;
  ApplyStyles();
  // The subscription reports only later changes, so the current setting is read once here.
  if (auto* settings = SettingsManager::Instance()) ApplyButtonsPosition(settings->GetButtonsPosition());
}

void AttackUI::SetMissileButtonStyle(AttackButtonStyle style) {
  _missileButtonStyle = style;
  ApplyStyles();
}

void AttackUI::SetShotgunButtonStyle(AttackButtonStyle style) {
  _shotgunButtonStyle = style;
  ApplyStyles();
}

void AttackUI::ApplyStyles() {
  ApplyStyle(_shotgunButton.Get(), _shotgunButtonStyle);
  ApplyStyle(_missileButton.Get(), _missileButtonStyle);
}

bool AttackUI::MissileButtonReloading() const {
  auto* b = _missileButton.Get();
  return b && b->Reloading();
}

bool AttackUI::ShotgunButtonReloading() const {
  auto* b = _shotgunButton.Get();
  return b && b->Reloading();
}

void AttackUI::Show(float delay) {
  // A fade still running from an earlier show or hide would fight this one.
  _fade.Kill();
  _fade = CanvasGroupFade::To(_canvasGroup, 1, _fadeDuration).SetDelay(delay);
  if (auto* g = _canvasGroup.Get()) {
    g->Interactable = true;
    g->BlocksRaycasts = true;
  }
  // Input counts from this call on, not from the end of the delay and fade.
  _inputEnabled = true;
}

void AttackUI::Hide() {
  _fade.Kill();
  _fade = CanvasGroupFade::To(_canvasGroup, 0, _fadeDuration);
  if (auto* g = _canvasGroup.Get()) {
    g->Interactable = false;
    g->BlocksRaycasts = false;
  }
  _inputEnabled = false;
}

void AttackUI::OnLeftTrigger() {
  auto* missile = _missileButton.Get();
  // Turning off hit testing during a reload stops touches, not the action itself, so the reload is
  // checked here as well.
  if (!_inputEnabled || !missile || _missileButtonStyle == AttackButtonStyle::Hidden || missile->Reloading())
    return;
  OnMissileAttack.Raise(*missile);
  PlayerControls::OnMissileAttack.Raise(*missile);
}

void AttackUI::OnRightTrigger() {
  auto* shotgun = _shotgunButton.Get();
  if (!_inputEnabled || !shotgun || _shotgunButtonStyle == AttackButtonStyle::Hidden || shotgun->Reloading())
    return;
  // While the missile button is in its tutorial style, the shotgun answers with the fail animation
  // and neither event is raised.
  if (_missileButtonStyle == AttackButtonStyle::Tutorial) {
    shotgun->CancelAttack();
    return;
  }
  OnShotgunAttack.Raise(*shotgun);
  PlayerControls::OnShotgunAttack.Raise(*shotgun);
}

void AttackUI::ApplyButtonsPosition(SettingsButtonsPosition position) {
  // Mirroring flips whatever layout is there, so repeating it for the same position would undo it.
  // The stored position records which way the layout currently faces.
  if (position == _buttonsPosition) return;
  LayoutMirror::MirrorHorizontally(GetGameObject());
  _buttonsPosition = position;
}

}  // namespace planetbot
