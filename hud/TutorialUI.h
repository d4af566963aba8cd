#pragma once

#include <string>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Sequence.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

/// The two-line hint banner of the in-level tutorials. A hint may ask for a pause: game time
/// then eases down to a standstill in small real-time steps until the tutorial completes the
/// banner (time runs again at once, the lines change colour and the banner fades out) or
/// the game resumes otherwise. A hint can also be hidden without completion.
/// One per Game scene, reached through `Instance()`.
class TutorialUI : public pb::Component {
 public:
  ~TutorialUI() override;

  /// The registered instance, or null while none is loaded.
  static TutorialUI* Instance();

  pb::EventList<> OnShow;      ///< listeners assigned in content
  pb::EventList<> OnHide;      ///< raised once a hide asked to show the HUD's indicators again
  pb::EventList<> OnComplete;  ///< raised once a completed hint has faded out
  pb::EventList<> OnPause;
  pb::EventList<> OnResume;

  /// Shows the two lines unless a hint is open; with `pause`, eases the time scale to 0.
  void Show(const std::string& line1, const std::string& line2, bool pause);
  /// Time runs again, the lines change colour, the banner fades out; nothing while closed.
  void Complete();
  /// Fades the banner out without ending a pause; nothing while closed.
  void Hide(bool showIndicatorUI);
  void Pause();
  void Resume();

  /// A hint is open.
  bool Visible() const { return _visible; }
  /// A pause is in force.
  bool Paused() const { return _paused; }

  static void Describe(pb::Fields<TutorialUI>& f) {
    f.Field("_hintLine1", &TutorialUI::_hintLine1)
        .Field("_hintLine2", &TutorialUI::_hintLine2)
        .Field("_backgroundLine1", &TutorialUI::_backgroundLine1)
        .Field("_backgroundLine2", &TutorialUI::_backgroundLine2)
        .Field("_hintMargin", &TutorialUI::_hintMargin)
        .Field("_fadeDuration", &TutorialUI::_fadeDuration)
        .Field("_hintMoveDuration", &TutorialUI::_hintMoveDuration)
        .Field("_hintColorDuration", &TutorialUI::_hintColorDuration)
        .Field("_hintMoveDelta", &TutorialUI::_hintMoveDelta)
        .Field("_hintMoveEase", &TutorialUI::_hintMoveEase)
        .Field("_hintColorFrom", &TutorialUI::_hintColorFrom)
        .Field("_hintColorTo", &TutorialUI::_hintColorTo)
        .Field("OnShow", &TutorialUI::OnShow)
        .Field("OnHide", &TutorialUI::OnHide)
        .Field("OnComplete", &TutorialUI::OnComplete)
        .Field("OnPause", &TutorialUI::OnPause)
        .Field("OnResume", &TutorialUI::OnResume);
    f.Method("Complete", &TutorialUI::Complete)
        .Method("Hide", &TutorialUI::Hide)
        .Method("Pause", &TutorialUI::Pause)
        .Method("Resume", &TutorialUI::Resume);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  pb::StepList TimeStop(int run);
  /// Stops whatever fade or closing sequence runs, so a new one alone drives the banner.
  void KillFade();
  pb::Tween FadeTo(float alpha, float duration);
  pb::Tween ColorTo(pb::Handle<pb::CanvasText> line, pb::Color color, float duration);
  pb::Sequence Shake(pb::Handle<pb::RectTransform> plate);
  void SetLineColors(pb::Color color);

  pb::Handle<pb::CanvasText> _hintLine1;
  pb::Handle<pb::CanvasText> _hintLine2;
  pb::Handle<pb::RectTransform> _backgroundLine1;
  pb::Handle<pb::RectTransform> _backgroundLine2;
  float _hintMargin = 54;           ///< canvas units added to a line's text width for its plate
  float _fadeDuration = 0.15f;      ///< seconds of the fade in and out, >= 0
  float _hintMoveDuration = 0.15f;  ///< seconds of each leg of the shake, >= 0
  float _hintColorDuration = 0.5f;  ///< seconds of the colour change on completion, >= 0
  float _hintMoveDelta = 50;        ///< canvas units of the shake
  pb::Ease _hintMoveEase = pb::Ease::OutBounce;
  pb::Color _hintColorFrom{1, 235 / 255.0f, 4 / 255.0f, 1};  ///< text and glow while open
  pb::Color _hintColorTo{0, 0, 1, 1};                        ///< text and glow on completion
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  bool _visible = false;
  bool _paused = false;
  int _pauseRun = 0;
  pb::Tween _fade;  // the fade-in, or the whole closing sequence
  pb::Sequence _shake1, _shake2;
};

}  // namespace planetbot
