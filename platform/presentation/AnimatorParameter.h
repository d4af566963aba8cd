#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace pb {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

/// A named input of an animator controller, set by code and read by transitions.
struct AnimatorParameter {
  std::string Name;
  AnimatorParameterType Type = AnimatorParameterType::Bool;
  float DefaultFloat = 0;
  int DefaultInt = 0;
  bool DefaultBool = false;

  static void Describe(Fields<AnimatorParameter>& f) {
    f.Field("Name", &AnimatorParameter::Name)
        .Field("Type", &AnimatorParameter::Type)
        .Field("DefaultFloat", &AnimatorParameter::DefaultFloat)
        .Field("DefaultInt", &AnimatorParameter::DefaultInt)
        .Field("DefaultBool", &AnimatorParameter::DefaultBool);
  }
};

/// Content writes a parameter type by name: "Float", "Int", "Bool" or "Trigger".
template <>
struct Codec<AnimatorParameterType> {
  static void Read(const Json& j, AnimatorParameterType& v, ReadContext& ctx);
  static void Write(AnimatorParameterType v, Json& out, WriteContext& ctx);
};

}  // namespace pb
