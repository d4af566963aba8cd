/*
 * Forwards the calls on a handle to the core it shares with its copies. The option setters go
 * through Checked, which throws on an empty handle and, where an option must be settled
 * beforehand, on a started tween. Kill, Complete, Pause and Play ignore an empty handle instead,
 * and refuse a nested tween because its sequence drives it.
 */
#include "platform/presentation/Tween.h"

#include "platform/core/Errors.h"

namespace pb {

detail::TweenCore& Tween::Checked(bool mustNotHaveStarted) const {
  if (!_core) throw InvalidOperationError("The tween handle does not refer to a tween.");
  if (mustNotHaveStarted && _core->Started)
    throw InvalidOperationError("The tween has already started; set its options right after creating it.");
  return *_core;
}

Tween& Tween::SetEase(Ease ease) {
  // Allowed after the start because each step reads the ease afresh; a change midway can make the
  // value jump.
  Checked(false).EaseType = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds >= 0)) throw ArgumentError("The delay of a tween must be 0 or more seconds.");
  Checked(true).Delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (loops == 0 || loops < -1)
    throw ArgumentError("The loop count of a tween must be -1 (forever) or at least 1.");
  auto& c = Checked(true);
  // A nested tween can still take options until it starts, so the rule checked when it joined the
  // sequence must be checked here again.
  if (c.Nested && loops < 0) throw ArgumentError("A tween inside a sequence cannot loop forever.");
  c.Loops = loops;
  c.Loop = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  Checked(true).Relative = relative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  auto& c = Checked(true);
  if (c.Nested && speedBased) throw ArgumentError("A tween inside a sequence cannot be speed-based.");
  c.SpeedBased = speedBased;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  Checked(false).Unscaled = unscaledTime;
  return *this;
}

Tween& Tween::From() {
  // The kind of core decides what happens: a sequence's core throws.
  Checked(true).MakeFrom();
  return *this;
}

Tween& Tween::SetTarget(const void* target, Object* owner) {
  auto& c = Checked(false);
  c.Target = target;
  c.Owner = owner;
  c.HasOwner = owner != nullptr;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  Checked(false).UpdateCallback = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Checked(false).CompleteCallback = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!_core) return;
  if (_core->Nested)
    throw InvalidOperationError("A tween inside a sequence is stopped through its sequence.");
  _core->Kill(complete);
}

void Tween::Complete() {
  if (!_core) return;
  if (_core->Nested)
    throw InvalidOperationError("A tween inside a sequence is completed through its sequence.");
  _core->Complete();
}

void Tween::Pause() {
  if (!_core) return;
  if (_core->Nested) throw InvalidOperationError("A tween inside a sequence is paused through its sequence.");
  // Elapsed keeps its value, so Play goes on from the same point.
  _core->Paused = true;
}

void Tween::Play() {
  if (!_core) return;
  if (_core->Nested) throw InvalidOperationError("A tween inside a sequence is played through its sequence.");
  _core->Paused = false;
}

float Tween::Duration() const {
  return _core ? _core->Duration : 0;
}

WaitUntil Tween::WaitForCompletion() const {
  // The condition holds the core itself, so the wait does not depend on this handle staying alive.
  // An empty handle or a lost owner also ends it, so a step list does not hang.
  auto core = _core;
  return WaitUntil([core] { return !core || !core->Active() || core->OwnerGone(); });
}

}  // namespace pb
