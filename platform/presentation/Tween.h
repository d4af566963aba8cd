#pragma once

#include <functional>
#include <memory>

#include "platform/core/StepList.h"
#include "platform/presentation/TweenCore.h"

namespace pb {

/// A handle to a running tween (or sequence), made by `Tweens`. Options are set right after
/// creation, before the tween's first frame:
///
///   Tweens::LocalMoveY(door, 2.0f, 0.5f).SetEase(Ease::InOutSine).SetDelay(0.2f).OnComplete([this] {
///   Opened(); }); co_await Tweens::Scale(icon, 1.3f, 0.1f).WaitForCompletion();   // inside a step list
///
/// A tween starts advancing in the tween phase of the frame it was made in (one made inside
/// that phase, in the next frame), captures its start value when its delay is over, and is
/// dropped once it completes or is killed. The handle stays valid: it then reads as inactive.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

  Tween& SetEase(Ease ease);
  /// Seconds before the tween starts, >= 0.
  Tween& SetDelay(float seconds);
  /// Number of loops (-1: forever) and how each goes round.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// The end value is an offset from the value at start.
  Tween& SetRelative(bool relative = true);
  /// The duration given at creation is a speed in units per second.
  Tween& SetSpeedBased(bool speedBased = true);
  /// True: advances on real time, so a time scale of 0 does not hold it.
  Tween& SetUpdate(bool unscaledTime);
  /// Runs from the given value to the value the target has now; the target jumps to the
  /// given value at once. Call after `SetRelative`.
  Tween& From();
  /// What `Tweens::Kill(target)` matches; with `owner`, the tween dies silently once the
  /// owner is destroyed.
  Tween& SetTarget(const void* target, Object* owner = nullptr);
  /// Called after every change of the value.
  Tween& OnUpdate(std::function<void()> callback);
  /// Called once, when the tween reaches its end (not when it is killed without completing).
  Tween& OnComplete(std::function<void()> callback);

  /// Stops the tween; with `complete`, it first jumps to its end and completes.
  void Kill(bool complete = false);
  /// Jumps to the end values and completes.
  void Complete();
  /// Holds the tween where it is (in its delay too) until `Play`; a tween made and paused in
  /// the same call never moves its target. Nothing happens to a finished tween.
  void Pause();
  void Play();
  bool IsPlaying() const { return IsActive() && !_core->Paused; }

  bool IsActive() const { return _core && _core->Active() && !_core->OwnerGone(); }
  bool IsComplete() const { return _core && _core->Completed; }
  /// Seconds of one loop (known for a speed-based tween once it has started).
  float Duration() const;
  float Elapsed() const { return _core ? _core->Elapsed : 0; }

  /// For step lists: waits until the tween has completed or been killed.
  WaitUntil WaitForCompletion() const;

  const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

 protected:
  detail::TweenCore& Checked(bool mustNotHaveStarted) const;

  std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace pb
