#include "platform/presentation/SequenceCore.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace pb::detail {

void SequenceCore::Add(float at, std::shared_ptr<TweenCore> tween) {
  _lastStart = at;
  Extend(at + tween->TotalDuration());
  _entries.push_back({at, std::move(tween), nullptr});
}

void SequenceCore::AddCallback(float at, std::function<void()> callback) {
  Extend(at);
  _entries.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::MakeFrom() {
  throw InvalidOperationError("A sequence cannot be turned into a from-tween.");
}

void SequenceCore::FireCallbacks(float from, float to) {
  // Forwards a callback fires when the timeline passes its time; backwards (a yoyo pass)
  // when the timeline passes it going back.
  for (auto& e : _entries) {
    if (!e.Callback) continue;
    bool forward = from < to && e.At > from && e.At <= to;
    bool backward = from > to && e.At < from && e.At >= to;
    if (forward || backward) e.Callback();
  }
}

void SequenceCore::Place(float time) {
  for (auto& e : _entries) {
    if (!e.Tween) continue;
    TweenCore& t = *e.Tween;
    float local = time - e.At;
    if (local < 0 && !t.Started) continue;
    float total = t.TotalDuration();
    t.GotoElapsed(std::clamp(local, 0.0f, total));
    if (local >= total && !t.Completed && t.Started) {
      t.Completed = true;
      if (t.CompleteCallback) t.CompleteCallback();
    } else if (local < total) {
      t.Completed = false;
    }
  }
}

void SequenceCore::ApplyAt(float eased, float linear, int loopIndex) {
  float time = eased * Duration;
  if (loopIndex != _loop) {
    if (_loop < 0) {
      // The first pass: callbacks at time 0 fire as soon as the sequence starts.
      FireCallbacks(-1, time);
    } else {
      // A new pass: finish the old one, then start the new one from its own beginning.
      bool oldBackward = Loop == LoopType::Yoyo && _loop % 2 == 1;
      FireCallbacks(_time, oldBackward ? 0.0f : Duration);
      if (!oldBackward) Place(Duration);
      float begin = Loop == LoopType::Yoyo && loopIndex % 2 == 1 ? Duration : -1.0f;
      if (Loop != LoopType::Yoyo) Place(0);
      FireCallbacks(begin, time);
    }
    _loop = loopIndex;
  } else {
    FireCallbacks(_time, time);
  }
  _time = time;
  (void)linear;
  Place(time);
}

void SequenceCore::Kill(bool complete) {
  TweenCore::Kill(complete);
  for (auto& e : _entries)
    if (e.Tween) e.Tween->Killed = true;
}

}  // namespace pb::detail
