#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace pb {

/// A call made when a state's clip passes `Time`: the bindable method `Function` (see
/// `Fields::Method`) of every component of the animator's object that has one, with the
/// constant arguments `Args`. Written {"Time": 0.4, "Function": "OnHit", "Args": [2]}.
struct AnimationEvent {
  // Out of line, where the JSON type is complete (`Args` holds JSON values).
  AnimationEvent();
  ~AnimationEvent();
  AnimationEvent(const AnimationEvent&);
  AnimationEvent(AnimationEvent&&) noexcept;
  AnimationEvent& operator=(const AnimationEvent&);
  AnimationEvent& operator=(AnimationEvent&&) noexcept;

  float Time = 0;  ///< seconds into the clip, 0..clip length
  std::string Function;
  std::vector<Json> Args;
};

template <>
struct Codec<AnimationEvent> {
  static void Read(const Json& j, AnimationEvent& v, ReadContext& ctx);
  static void Write(const AnimationEvent& v, Json& out, WriteContext& ctx);
};

}  // namespace pb
