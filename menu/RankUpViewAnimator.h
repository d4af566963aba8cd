#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Tween.h"

namespace planetbot {

class GlobalColors;
class RankUpViewElements;
class VisualElementShaker;

/// The rank-up reveal's sequence: the icon pulses and shrinks, then at the reveal moment the
/// new rarity's colours, rank name, progress and stat gains arrive with a flash and a shake;
/// the icon settles with damped bounces and keeps breathing until the screen is closed.
class RankUpViewAnimator : public pb::Component {
 public:
  static constexpr const char* progressAnimatedClass = "rank-up-progress-bar__progress--animated";

  bool RevealComplete = false;

  void Reveal(int rank);
  /// Back to the state before a reveal; kills the running tweens.
  void Reset();
  void UpdateTitleLabel(bool hidden, bool unlocked);
  void UpdateIcon(bool hidden, int rank);
  void UpdateCloseLabel(bool hidden);
  void UpdateRankLabel(bool hidden, int rank);
  void UpdateProgress(bool hidden, int rank);
  void UpdateStats(bool hidden);
  void UpdateIconScale();
  /// Whether the icon's endless breathing runs.
  bool Breathing() const { return _iconTween.IsActive(); }

  static void Describe(pb::Fields<RankUpViewAnimator>& f);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Step {
    float Scale;
    float Duration;
    pb::Ease Ease;
  };
  /// Runs icon step `index` and then the rest of the sequence after it.
  void RunStep(int index, int rank);
  void RevealMoment(int rank);
  void ScreenFlash();
  pb::Tween Own(pb::Tween tween);

  float _rankLabelStepDuration = 0.25f;
  float _iconScale0 = 0;
  // Steps 1 to 9 of the icon, in order (the reveal moment comes between the second and third).
  std::array<Step, 9> _steps{{{1.2f, 0.3f, pb::Ease::InOutSine},
                              {0.35f, 0.3f, pb::Ease::InOutSine},
                              {1.2f, 0.16f, pb::Ease::InOutSine},
                              {0.8f, 0.16f, pb::Ease::InOutSine},
                              {1.05f, 0.25f, pb::Ease::InOutSine},
                              {0.9f, 0.3f, pb::Ease::InOutSine},
                              {1.02f, 0.33f, pb::Ease::InOutSine},
                              {0.95f, 0.5f, pb::Ease::InOutSine},
                              {1.0f, 0.5f, pb::Ease::InOutSine}}};
  Step _loop{0.95f, 1, pb::Ease::InOutSine};
  float _screenFlashDurationIn = 0.1f;
  float _screenFlashDurationOut = 0.3f;
  float _screenFlashOpacity = 0.5f;

  float _iconScale = 1;
  float _overlayOpacity = 0;
  pb::Tween _iconTween;
  int _generation = 0;  ///< bumped by every reset: callbacks of an older reveal do nothing
  pb::Handle<VisualElementShaker> _shaker;
  pb::Handle<RankUpViewElements> _elements;
  GlobalColors* _globalColors = nullptr;
};

}  // namespace planetbot
