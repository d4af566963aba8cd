#pragma once

#include "platform/core/Reflection.h"

namespace pb {

/// The shape of a tween's progress over its duration.
enum class Ease {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  OutQuad = 4,
  OutBack = 5,
  OutBounce = 6,
};

/// The ease a tween gets when none is given: a gentle slow-down towards the end.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress for a linear progress `t` in 0..1 (0 gives 0, 1 gives 1; out-back
/// overshoots in between).
float EaseValue(Ease ease, float t);

/// Content writes an ease by name ("InOutSine") or by its number.
template <>
struct Codec<Ease> {
  static void Read(const Json& j, Ease& v, ReadContext& ctx);
  static void Write(Ease v, Json& out, WriteContext& ctx);
};

}  // namespace pb
