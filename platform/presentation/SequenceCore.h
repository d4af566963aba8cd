/*
 * Plays a list of tweens and callbacks as one tween. ApplyAt turns eased progress into a time on
 * the timeline, fires the callbacks passed since the previous time and then places the nested
 * tweens there.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/presentation/TweenCore.h"

namespace pb::detail {

/// The timeline behind a `pb::Sequence`.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { EaseType = Ease::Linear; }

  void Add(float at, std::shared_ptr<TweenCore> tween);
  void AddCallback(float at, std::function<void()> callback);
  // Only grows, so an entry inserted early cannot shorten the timeline.
  void Extend(float end) { Duration = std::max(Duration, end); }
  float LastStart() const { return _lastStart; }

  void MakeFrom() override;
  void ApplyAt(float eased, float linear, int loopIndex) override;
  void Kill(bool complete) override;

 private:
  // Holds a tween or a callback: Place skips entries without a tween, FireCallbacks those without
  // a callback.
  struct Entry {
    float At;
    std::shared_ptr<TweenCore> Tween;
    std::function<void()> Callback;
  };
  void Place(float time);
  void FireCallbacks(float from, float to);

  std::vector<Entry> _entries;
  float _lastStart = 0;
  float _time = 0;
  int _loop = -1;  // no pass placed yet
};

}  // namespace pb::detail
