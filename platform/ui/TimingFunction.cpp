/*
 * Looks up easing curves by their sheet name and computes the eased progress of a transition.
 * EvaluateTiming clamps the time, settles both ends exactly and then uses either a closed formula
 * or Bezier, which searches for the curve parameter numerically. Nothing is stored between calls.
 */
#include "platform/ui/TimingFunction.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pb {

namespace {

// The CSS ease curves are cubic Béziers from (0, 0) to (1, 1); solve x(s) = t for s and
// return y(s).
float Bezier(float x1, float y1, float x2, float y2, float t) {
  // The end points 0 and 1 are built in: the first term vanishes and the last has the factor 1.
  auto coord = [](float p1, float p2, float s) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  float lo = 0, hi = 1, s = t;
  // Halving finds `s` because x never falls as s grows when x1 and x2 lie in 0..1, as they do for
  // the curves below. Forty rounds are more than a float can resolve.
  for (int i = 0; i < 40; ++i) {
    s = (lo + hi) / 2;
    if (coord(x1, x2, s) < t)
      lo = s;
    else
      hi = s;
  }
  return coord(y1, y2, s);
}

constexpr std::pair<std::string_view, TimingFunction> TimingFunctionNames[] = {
    {"ease", TimingFunction::Ease},
    {"linear", TimingFunction::Linear},
    {"ease-in", TimingFunction::EaseIn},
    {"ease-out", TimingFunction::EaseOut},
    {"ease-in-out", TimingFunction::EaseInOut},
    {"ease-in-sine", TimingFunction::EaseInSine},
    {"ease-out-sine", TimingFunction::EaseOutSine},
    {"ease-in-out-sine", TimingFunction::EaseInOutSine},
    {"ease-in-cubic", TimingFunction::EaseInCubic},
    {"ease-out-cubic", TimingFunction::EaseOutCubic},
    {"ease-in-out-cubic", TimingFunction::EaseInOutCubic},
    {"ease-out-back", TimingFunction::EaseOutBack},
};

}  // namespace

std::optional<TimingFunction> TimingFunctionFromName(std::string_view name) {
  for (auto& [n, f] : TimingFunctionNames)
    if (n == name) return f;
  return std::nullopt;
}

float EvaluateTiming(TimingFunction function, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Returning the ends directly keeps rounding from leaving a finished transition slightly off its
  // target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float Pi = 3.14159265358979f;
  switch (function) {
    case TimingFunction::Linear:
      return t;
    case TimingFunction::Ease:
      return Bezier(0.25f, 0.1f, 0.25f, 1.0f, t);
    case TimingFunction::EaseIn:
      return Bezier(0.42f, 0, 1, 1, t);
    case TimingFunction::EaseOut:
      return Bezier(0, 0, 0.58f, 1, t);
    case TimingFunction::EaseInOut:
      return Bezier(0.42f, 0, 0.58f, 1, t);
    case TimingFunction::EaseInSine:
      return 1 - std::cos(t * Pi / 2);
    case TimingFunction::EaseOutSine:
      return std::sin(t * Pi / 2);
    case TimingFunction::EaseInOutSine:
      return -(std::cos(Pi * t) - 1) / 2;
    case TimingFunction::EaseInCubic:
      return t * t * t;
    case TimingFunction::EaseOutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case TimingFunction::EaseInOutCubic:
      // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case TimingFunction::EaseOutBack: {
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      // Overshoots before settling: t = 0.5 gives about 1.088, so callers must cope with progress
      // above 1.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  return t;
}

}  // namespace pb
