#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pb {

/// The ease of a style transition, named as in the sheets ("ease-out", "ease-in-out-sine").
enum class TimingFunction {
  Ease,
  Linear,
  EaseIn,
  EaseOut,
  EaseInOut,
  EaseInSine,
  EaseOutSine,
  EaseInOutSine,
  EaseInCubic,
  EaseOutCubic,
  EaseInOutCubic,
  EaseOutBack,
};

std::optional<TimingFunction> TimingFunctionFromName(std::string_view name);
/// Eased progress for a linear progress `t` (clamped to 0..1); 0 gives 0 and 1 gives 1.
float EvaluateTiming(TimingFunction function, float t);

}  // namespace pb
