#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/presentation/TweenCore.h"

namespace pb::detail {

inline float TweenDistance(float a, float b) {
  return std::fabs(b - a);
}
template <int N>
float TweenDistance(const glm::vec<N, float, glm::defaultp>& a, const glm::vec<N, float, glm::defaultp>& b) {
  return glm::length(b - a);
}

/// A tween of one value reached through a getter and a setter (a float, a vector, a colour,
/// a transform or canvas property).
template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  /// Turns the captured start and end into the pair actually tweened (rotations take the
  /// short way round).
  using Adjust = std::function<void(T& start, T& end)>;

  ValueTween(Getter getter, Setter setter, T endValue, float duration)
      : _getter(std::move(getter)), _setter(std::move(setter)), _endValue(endValue) {
    Duration = duration;
  }
  void SetAdjust(Adjust adjust) { _adjust = std::move(adjust); }

  void MakeFrom() override {
    if (Started) throw InvalidOperationError("A tween that has started cannot be turned into a from-tween.");
    if (OwnerGone()) return;
    T now = _getter();
    _end = now;
    _start = Relative ? now + _endValue : _endValue;
    _isFrom = true;
    _setter(_start);
  }

  void Startup() override {
    if (OwnerGone()) return;
    if (!_isFrom) {
      _start = _getter();
      _end = Relative ? _start + _endValue : _endValue;
    }
    if (_adjust) _adjust(_start, _end);
    if (SpeedBased) {
      float speed = Duration;
      Duration = speed > 0 ? TweenDistance(_start, _end) / speed : 0;
    }
  }

  void ApplyAt(float eased, float, int loopIndex) override {
    if (OwnerGone()) return;
    T change = _end - _start;
    T value = _start + change * eased;
    if (Loop == LoopType::Incremental) value = value + change * static_cast<float>(loopIndex);
    _setter(value);
  }

 private:
  Getter _getter;
  Setter _setter;
  Adjust _adjust;
  T _endValue;
  T _start{};
  T _end{};
  bool _isFrom = false;
};

}  // namespace pb::detail
