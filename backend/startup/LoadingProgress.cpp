/*
 * Turns loading state into a percentage and writes it to the screen's elements. MinimumTime yields
 * the time part and its done flag, Percent blends it with the scene and cloud parts, and Show
 * presents the result. The functions keep no state, and the display helpers skip null elements.
 */
#include "backend/startup/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

float LoadingProgress::MinimumTime(const SimpleTimerRef& timer, float minLoadingTime, bool& done) {
  done = false;
  if (!timer) return 0;
  if (SimpleTimer::Expired(timer)) {
    done = true;
    return 1;
  }
  // Avoids dividing by zero. The part is full, but done stays false until the timer itself
  // expires.
  if (minLoadingTime <= 0) return 1;
  // With a minimum of 1.75 s and 0.35 s remaining, this is 1.4 / 1.75 = 0.8.
  return std::clamp((minLoadingTime - timer->RemainingTime()) / minLoadingTime, 0.0f, 1.0f);
}

int LoadingProgress::Percent(float minimumTime, float scene, float cloud) {
  // In double so that sums meant to be an exact half stay one before the even rounding.
  double sum = static_cast<double>(minimumTime) * MinimumTimeWeight +
               static_cast<double>(scene) * SceneWeight + static_cast<double>(cloud) * CloudWeight;
  sum = std::clamp(sum, 0.0, 1.0) * 100.0;
  // Weights are floats: snap sums within rounding noise of a half onto it.
  const double whole = std::floor(sum);
  const double fraction = sum - whole;
  // A time part of 0.475 alone gives about 28.5, which goes to the even 28, while 29.5 would go to
  // 30. The tolerance is needed because the float weight 0.6 is not exact.
  if (std::fabs(fraction - 0.5) < 1e-4) {
    const bool even = std::fmod(whole, 2.0) == 0.0;
    return static_cast<int>(even ? whole : whole + 1);
  }
  return static_cast<int>(fraction < 0.5 ? whole : whole + 1);
}

void LoadingProgress::Show(int percent, pb::Label* label, pb::VisualElement* bar, const std::string& screen) {
  const std::string text = std::to_string(percent) + "%";
  if (label) label->SetText(text);
  if (bar) bar->SetWidth(pb::StyleLength::Percent(static_cast<float>(percent)));
  pb::Log::Info(screen + " " + text);
}

void LoadingProgress::SetRetryVisible(bool visible, pb::VisualElement* retryContainer,
                                      pb::VisualElement* progressContainer) {
  if (retryContainer) retryContainer->SetDisplay(visible ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  if (progressContainer)
    progressContainer->SetDisplay(visible ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
}

void LoadingProgress::ApplySafeArea(pb::VisualElement& root, pb::VisualElement* safeAreaBottom) {
  pb::UIPanel* panel = root.Panel();
  // A root that is not on a panel has no inset to read, so the spacer keeps its height.
  if (!panel || !safeAreaBottom) return;
  safeAreaBottom->SetHeight(pb::StyleLength::Px(panel->SafeAreaBottomInset()));
}

}  // namespace planetbot
