/*
 * Moves a tween along its time. Advance adds the frame's seconds, GotoElapsed deals with the delay
 * and the first start, and SetPosition turns the remaining time into a loop index and eased
 * progress for ApplyAt.
 */
#include "platform/presentation/TweenCore.h"

#include <cmath>

namespace pb::detail {

void TweenCore::StartIfDue() {
  if (Started) return;
  Started = true;
  Startup();
}

void TweenCore::SetPosition(float position) {
  int loop = 0;
  float t = 1;
  if (Duration > 0) {
    if (!Infinite() && position >= Duration * static_cast<float>(Loops)) {
      // The end belongs to the last loop at t = 1. With a duration of 2 and 3 loops, position 5
      // gives loop 2 at 0.5, and position 6 stays in loop 2 instead of opening loop 3.
      loop = Loops - 1;
    } else {
      loop = static_cast<int>(std::floor(position / Duration));
      t = (position - Duration * static_cast<float>(loop)) / Duration;
    }
  } else {
    loop = Infinite() ? 0 : Loops - 1;
  }
  float linear = (Loop == LoopType::Yoyo && loop % 2 == 1) ? 1 - t : t;
  ApplyAt(EaseValue(EaseType, linear), linear, loop);
  if (UpdateCallback) UpdateCallback();
}

void TweenCore::GotoElapsed(float elapsed) {
  Elapsed = elapsed;
  if (elapsed < Delay) {
    // A sequence can move a started tween back into its delay, which returns it to its beginning.
    if (Started) SetPosition(0);
    return;
  }
  StartIfDue();
  SetPosition(elapsed - Delay);
}

void TweenCore::Advance(float dt) {
  if (!Active()) return;
  if (OwnerGone()) {
    Killed = true;
    return;
  }
  float elapsed = Elapsed + dt;
  GotoElapsed(elapsed);
  // A speed-based tween learns its duration at start, so the end is tested afterwards.
  if (Active() && !Infinite() && Started && elapsed >= TotalDuration()) {
    // Set before the callback, so code run from it already sees a completed tween.
    Completed = true;
    if (CompleteCallback) CompleteCallback();
  }
}

void TweenCore::Complete() {
  if (!Active()) return;
  if (OwnerGone()) {
    Killed = true;
    return;
  }
  // Starting comes first because a speed-based tween learns its duration there, and the end
  // computed next depends on it.
  StartIfDue();
  float end = Infinite() ? Delay + Duration : TotalDuration();
  GotoElapsed(end);
  Completed = true;
  if (CompleteCallback) CompleteCallback();
}

void TweenCore::Kill(bool complete) {
  if (complete) Complete();
  Killed = true;
}

}  // namespace pb::detail
