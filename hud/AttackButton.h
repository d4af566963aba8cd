#pragma once

#include <optional>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "hud/Joystick.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/input/OnScreenControl.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Sequence.h"
#include "player/PlayerControls.h"

namespace planetbot {

/// A release-to-fire touch button (missile, cone blast, jetpack). It writes 0 to its control
/// when pressed and 1 when released, so the panel's button action fires on release; the code
/// that answers the attack tells it the outcome with `ConfirmAttack` (with a reload time, the
/// button shows a fill and a countdown until it is ready) or `CancelAttack`. A press that turns
/// into a drag is handed to the stick, so a thumb that lands on a button can still steer.
///
/// Press, fail and ready animations run on the real-time clock (they play while the game is
/// paused); the release, cancel and reload animations and the reload itself follow game time.
class AttackButton : public pb::OnScreenControl,
                     public pb::IPointerDownHandler,
                     public pb::IDragHandler,
                     public pb::IPointerUpHandler,
                     public IAttackButton {
 public:
  bool AutoCancelAttack = false;  ///< a release plays the fail animation instead of writing 1
  bool AnimateTutorial = false;   ///< the ready animation repeats every `_readyTutorialInterval`
  pb::EventList<> OnReloaded;     ///< at the end of a reload and on `ConfirmLanding`; listeners in content

  /// The attack happened: with `reloadTime` > 0 (seconds) a reload starts, otherwise (the
  /// jetpack passes -1) the button is touchable again once the release animation is over.
  /// Does nothing while reloading.
  void ConfirmAttack(float reloadTime) override;
  /// The attack was refused: the fail animation.
  void CancelAttack() override;
  void SetAnimateTutorial(bool animate) override { AnimateTutorial = animate; }
  void AnimateFail();
  /// The jetpack has landed: the ready animation and `OnReloaded`.
  void ConfirmLanding();
  bool Reloading() const;

  void OnPointerDown(const pb::PointerEventData& eventData) override;
  void OnDrag(const pb::PointerEventData& eventData) override;
  void OnPointerUp(const pb::PointerEventData& eventData) override;

  static void Describe(pb::Fields<AttackButton>& f);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void PlayPress();
  void PlayCancel();
  void PlayFail();
  void PlayReady();
  void PlayReload();
  static pb::StepList FailSteps(pb::Handle<AttackButton> self);
  void StartFailSequence();
  pb::StepList ReleaseSteps(bool withReload);
  pb::StepList NoReloadSteps();
  bool PressRunning() const { return _pressSequence.IsActive(); }
  void SetHitTesting(bool on);

  pb::Handle<Joystick> _joystick;
  pb::Handle<pb::RectTransform> _canvasRectTransform;
  pb::Handle<pb::CanvasImage> _image;  // the hit-testable image on this object
  pb::Handle<pb::CanvasImage> _inner, _outer, _overlay, _loader, _highlight;
  std::vector<pb::Handle<pb::CanvasImage>> _circles;
  pb::Handle<pb::CanvasText> _seconds;

  float _defaultInnerOpacity = 0.2f;   ///< inner disc opacity at rest, 0..1
  float _pressScale = 0.8f;            ///< button scale while pressed, > 0
  float _pressInnerOpacity = 0.5f;     ///< inner disc opacity while pressed, 0..1
  float _pressDuration = 0.1f;         ///< seconds of the press, cancel and fail fade, >= 0
  float _releaseScale = 1.3f;          ///< scale reached on release, > 0
  float _releaseDuration = 0.1f;       ///< seconds of the release pop, >= 0
  float _outerScaleTo = 1.5f;          ///< final scale of the outer ring, > 0
  float _outerScaleDelay = 0;          ///< seconds before the ring grows, >= 0
  float _outerScaleDuration = 0.8f;    ///< seconds of the ring growth, >= 0
  float _outerOpacityDelay = 0;        ///< seconds before the ring fades, >= 0
  float _outerOpacityDuration = 0.8f;  ///< seconds of the ring fade, >= 0
  float _reloadOverlayOpacity = 0.9f;  ///< overlay opacity while reloading, 0..1
  float _reloadDuration = 0.1f;        ///< seconds of the fades into reload and of the scale back to 1, >= 0
  float _readyHighlightInDuration = 0.1f;   ///< seconds of the highlight fade-in and overlay fade-out, >= 0
  float _readyHighlightOutDuration = 0.6f;  ///< seconds of the highlight fade-out, >= 0
  float _readyCircleInterval = 0.16f;       ///< seconds between successive ripple rings, >= 0
  float _readyTutorialInterval = 2;         ///< real seconds between tutorial ripples, > 0
  float _readyCircleScale = 4;              ///< final scale of each ripple ring, > 0
  float _readyCircleDuration = 0.5f;        ///< seconds of each ring's growth and fade, >= 0
  pb::Ease _readyCircleEase = pb::Ease::InSine;
  std::vector<float> _failScaleSteps{1.2f, 0.9f, 1.0f};  ///< scales of the fail shake, in order
  float _failStepDuration = 0.1f;                        ///< seconds of each fail step, >= 0

  bool _buttonActive = false;
  bool _dragging = false;
  std::optional<int> _pressPointerId;  // the finger of the press in progress
  pb::Vector2 _originLocalPosition{0, 0};
  float _reloadTime = 1;
  SimpleTimerRef _reloadTimer;
  SimpleTimerRef _readyTutorialTimer;
  pb::Sequence _pressSequence;
  pb::Sequence _failSequence;
};

}  // namespace planetbot
