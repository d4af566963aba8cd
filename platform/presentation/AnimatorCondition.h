#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace pb {

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

/// One test of a transition: a bool or trigger is set (`If`) or clear (`IfNot`); a number
/// compares with `Threshold`.
struct AnimatorCondition {
  std::string Parameter;
  AnimatorConditionMode Mode = AnimatorConditionMode::If;
  float Threshold = 0;

  static void Describe(Fields<AnimatorCondition>& f) {
    f.Field("Parameter", &AnimatorCondition::Parameter)
        .Field("Mode", &AnimatorCondition::Mode)
        .Field("Threshold", &AnimatorCondition::Threshold);
  }
};

/// Content writes a condition mode by name ("If", "IfNot", "Greater", "Less", "Equals", "NotEqual").
template <>
struct Codec<AnimatorConditionMode> {
  static void Read(const Json& j, AnimatorConditionMode& v, ReadContext& ctx);
  static void Write(AnimatorConditionMode v, Json& out, WriteContext& ctx);
};

}  // namespace pb
