#pragma once

#include "hud/IPauseViewEvents.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"

namespace planetbot {

class PauseViewAnimator;
class PauseViewElements;

/// The pause view: opened by the HUD's pause button (a binding in the scene content) or by
/// the application going to the background during play; game time stands still while it is
/// open. Resume closes it, leave drops the run and returns to the menu.
class PauseViewController : public pb::Component, public IPauseViewEvents {
 public:
  pb::EventList<> OnDialogShow;    ///< listeners assigned in content: the HUD's time-scale handler
  pb::EventList<> OnDialogHide;    ///< listeners assigned in content: the HUD's time-scale handler
  pb::EventList<> OnShowSettings;  ///< listeners assigned in content

  bool Shown() const { return _shown; }
  /// Opens the view, only while the level is playing (after a win or a loss a leave would
  /// throw the finished run away).
  void Show();
  /// The view off at once, without an event.
  void Hide();
  /// Animated: the dismiss steps, then the view off and `OnDialogHide`; otherwise only
  /// `OnDialogHide`, the view left on screen.
  void ResumeGame(bool animated);
  void OnResumeClick() override;
  void OnLeaveClick() override;
  void OnSettingsClick() override;

  static void Describe(pb::Fields<PauseViewController>& f) {
    f.Field("_hideDelay", &PauseViewController::_hideDelay)
        .Field("OnDialogShow", &PauseViewController::OnDialogShow)
        .Field("OnDialogHide", &PauseViewController::OnDialogHide)
        .Field("OnShowSettings", &PauseViewController::OnShowSettings);
    f.Method("Show", &PauseViewController::Show).Method("Hide", &PauseViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  pb::StepList AnimatedHide();
  void StopPendingHide();

  float _hideDelay = 0.25f;  ///< real seconds from a resume to the view going off
  pb::Handle<PauseViewElements> _elements;
  pb::Handle<PauseViewAnimator> _animator;
  pb::CoroutineHandle _hiding;
  bool _shown = false;
};

}  // namespace planetbot
