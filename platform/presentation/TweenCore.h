#pragma once

#include <functional>
#include <limits>

#include "platform/core/Object.h"
#include "platform/presentation/Ease.h"

namespace pb {

/// How a tween with several loops goes round again.
enum class LoopType {
  Restart = 0,      ///< each loop runs from the start value to the end value
  Yoyo = 1,         ///< every second loop runs backwards
  Incremental = 2,  ///< each loop continues from where the previous one ended
};

namespace detail {

/// The state of one tween or sequence. Reached through `pb::Tween` handles; the tween
/// manager advances the top-level ones, a sequence advances the tweens inside it.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // ---- options, fixed once the tween has started ----
  float Duration = 0;  ///< seconds per loop (for a speed-based tween: units per second until it starts)
  float Delay = 0;     ///< seconds before the first loop
  Ease EaseType = DefaultEase;
  int Loops = 1;  ///< -1: forever
  LoopType Loop = LoopType::Restart;
  bool Unscaled = false;  ///< advances on real time, ignoring the time scale
  bool Relative = false;  ///< the end value is an offset from the start value
  bool SpeedBased = false;
  std::function<void()> UpdateCallback;
  std::function<void()> CompleteCallback;
  const void* Target = nullptr;  ///< what `Tweens::Kill(target)` matches
  Handle<Object> Owner;          ///< when set and destroyed, the tween dies without completing
  bool HasOwner = false;

  // ---- state ----
  bool Started = false;    ///< past the delay; start values captured
  bool Completed = false;  ///< reached its end (or was completed)
  bool Killed = false;
  bool Nested = false;  ///< inside a sequence, which advances it
  bool Paused = false;  ///< held where it is (its delay too) until played again
  float Elapsed = 0;    ///< seconds since creation, the delay included

  bool Active() const { return !Completed && !Killed; }
  bool Infinite() const { return Loops < 0; }
  /// Delay plus every loop; infinite for endless loops.
  float TotalDuration() const {
    return Infinite() ? std::numeric_limits<float>::infinity() : Delay + Duration * static_cast<float>(Loops);
  }
  bool OwnerGone() const { return HasOwner && !Owner; }

  /// Advances a top-level tween by `dt` seconds of its clock; completes it at its end.
  void Advance(float dt);
  /// Places the tween at `elapsed` seconds from its creation (the delay included).
  void GotoElapsed(float elapsed);
  /// Jumps to the end values and completes (firing the complete callback) when active.
  void Complete();
  virtual void Kill(bool complete);
  /// Makes the tween run from its end value to the value the target has now; the target
  /// takes the end value at once.
  virtual void MakeFrom() = 0;

  /// Captures the start values when the delay is over.
  virtual void Startup() {}
  /// Sets the property for an eased progress (0..1) of loop `loopIndex`.
  virtual void ApplyAt(float eased, float linear, int loopIndex) = 0;

 private:
  void StartIfDue();
  void SetPosition(float position);
};

}  // namespace detail
}  // namespace pb
