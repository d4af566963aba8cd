/*
 * Builds the timeline behind a sequence handle. Each editing call fetches the core through
 * Timeline, which refuses a sequence that has started, and then places an entry or extends the
 * length. Tweens also pass through Adoptable, which marks them as nested so that one tween cannot
 * end up in two sequences.
 */
#include "platform/presentation/Sequence.h"

#include "platform/core/Errors.h"
#include "platform/presentation/SequenceCore.h"

namespace pb {

namespace {

detail::SequenceCore& Timeline(const std::shared_ptr<detail::TweenCore>& core) {
  auto* s = dynamic_cast<detail::SequenceCore*>(core.get());
  if (!s) throw InvalidOperationError("The sequence handle does not refer to a sequence.");
  if (s->Started) throw InvalidOperationError("A sequence cannot change once it has started.");
  return *s;
}

std::shared_ptr<detail::TweenCore> Adoptable(const Tween& tween, const detail::SequenceCore& into) {
  const auto& core = tween.Core();
  if (!core) throw ArgumentError("Only an existing tween can be put in a sequence.");
  if (core.get() == &into) throw ArgumentError("A sequence cannot contain itself.");
  if (core->Nested) throw ArgumentError("The tween is already inside a sequence.");
  if (core->Started || !core->Active())
    throw ArgumentError("A tween that has started cannot be put in a sequence.");
  if (core->Infinite()) throw ArgumentError("A tween that loops forever cannot be put in a sequence.");
  // Add fixes the timeline's length from the tween's total duration at this moment, but a
  // speed-based tween learns its duration only when it starts.
  if (core->SpeedBased) throw ArgumentError("A speed-based tween cannot be put in a sequence.");
  // Set after all the checks, so a refused tween is left unmarked.
  core->Nested = true;
  return core;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  auto& s = Timeline(_core);
  // The current end is the start of the new tween: on a 0.5 s timeline, a 0.25 s tween starts at
  // 0.5 and extends the length to 0.75.
  float at = s.Duration;
  s.Add(at, Adoptable(tween, s));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  auto& s = Timeline(_core);
  // Any added tween sets the last start, so a Join after an Insert at 2 s also starts at 2 s.
  // Intervals and callbacks leave it alone.
  s.Add(s.LastStart(), Adoptable(tween, s));
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  // The negated comparison refuses NaN as well as negative times.
  if (!(atSeconds >= 0)) throw ArgumentError("A tween is inserted at 0 or more seconds.");
  auto& s = Timeline(_core);
  s.Add(atSeconds, Adoptable(tween, s));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!(seconds >= 0)) throw ArgumentError("An interval lasts 0 or more seconds.");
  auto& s = Timeline(_core);
  s.Extend(s.Duration + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  auto& s = Timeline(_core);
  // A callback takes no time, so a tween appended next starts at the same moment.
  s.AddCallback(s.Duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (!(atSeconds >= 0)) throw ArgumentError("A callback is inserted at 0 or more seconds.");
  Timeline(_core).AddCallback(atSeconds, std::move(callback));
  return *this;
}

float Sequence::Length() const {
  return _core ? _core->Duration : 0;
}

}  // namespace pb
