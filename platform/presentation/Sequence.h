#pragma once

#include <functional>

#include "platform/presentation/Tween.h"

namespace pb {

/// A timeline of tweens and callbacks played as one tween, made by `Tweens::NewSequence()`.
/// Build it right after creating it, before its first frame:
///
///   auto s = Tweens::NewSequence();
///   s.Append(Tweens::ScaleTo(button, 1.2f, 0.1f)).Append(Tweens::ScaleTo(button, 0.9f, 0.1f))
///    .Join(Tweens::FadeTo(...)).AppendCallback([this] { Done(); });
///
/// Appended tweens (their delays included) follow each other; a joined tween starts with the
/// one appended last; an inserted tween starts at a given time. A tween put in a sequence is
/// advanced by it alone and cannot loop forever or be speed-based. The sequence's own ease
/// (linear unless set) shapes its whole timeline; its loops replay the timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  /// Seconds of one pass through the timeline.
  float Length() const;
};

}  // namespace pb
