#pragma once

#include <string>

#include "foundation/time/SimpleTimer.h"

namespace pb {
class Label;
class VisualElement;
}  // namespace pb

namespace planetbot {

/// What the splash and loader screens share: the weighted percentage of their three parts
/// (minimum display time, scene load, cloud), the bar and label that show it, the retry panel
/// and the bottom safe-area spacer.
class LoadingProgress {
 public:
  static constexpr float MinimumTimeWeight = 0.6f;
  static constexpr float SceneWeight = 0.2f;
  static constexpr float CloudWeight = 0.2f;
  /// A background load held back from activation stops here.
  static constexpr float SceneLoadedProgress = 0.9f;

  /// The minimum-time part, 0 .. 1: done once `timer` has expired; 0 without a timer.
  static float MinimumTime(const SimpleTimerRef& timer, float minLoadingTime, bool& done);
  /// The weighted sum of the parts, clamped to 0 .. 1, in whole per cent (half to even).
  static int Percent(float minimumTime, float scene, float cloud);

  /// Shows `percent` as "{0}%" on the label and as the bar's width in per cent of its
  /// container, and logs it under `screen`.
  static void Show(int percent, pb::Label* label, pb::VisualElement* bar, const std::string& screen);
  /// The retry container replaces the progress container, or the reverse.
  static void SetRetryVisible(bool visible, pb::VisualElement* retryContainer,
                              pb::VisualElement* progressContainer);
  /// Sizes the bottom spacer to the band below the device's safe area, in the panel's units.
  static void ApplySafeArea(pb::VisualElement& root, pb::VisualElement* safeAreaBottom);
};

}  // namespace planetbot
