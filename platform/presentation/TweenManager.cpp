/*
 * Holds the tweens in one list and advances them from a hook on the engine's Update phase. Each
 * pass runs the tweens in the order they were added, then drops those that have ended or have
 * become part of a sequence. The kill and query methods read the same list and skip nested tweens,
 * because the sequence around them answers for those.
 */
#include "platform/presentation/TweenManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace pb {

TweenManager::TweenManager(Engine& engine) : _engine(engine) {
  _engine.AddHook(FramePhase::Update, 0, [this] { Update(); });
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  _tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
  float scaled = _engine.DeltaTime();
  float real = _engine.UnscaledDeltaTime();
  // Tweens made by callbacks during this pass wait for the next frame.
  size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // The copied pointer keeps the tween usable if a callback adds another one and the vector
    // reallocates.
    auto tween = _tweens[i];
    if (tween->Nested || !tween->Active() || tween->Paused) continue;
    try {
      tween->Advance(tween->Unscaled ? real : scaled);
    } catch (...) {
      // A throwing callback ends only its own tween; the rest of the pass goes on.
      tween->Killed = true;
      detail::LogListenerException(std::current_exception(), "tween callback");
    }
  }
  std::erase_if(_tweens,
                [](const std::shared_ptr<detail::TweenCore>& t) { return t->Nested || !t->Active(); });
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // Completing a tween can run a callback that adds tweens, so the loop walks a copy. The list
  // itself shrinks in the next Update.
  auto snapshot = _tweens;
  for (auto& t : snapshot)
    if (!t->Nested && t->Active() && t->Target == target) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::KillAll(bool complete) {
  int n = 0;
  auto snapshot = _tweens;
  for (auto& t : snapshot)
    if (!t->Nested && t->Active()) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  return target && std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& t) {
           return !t->Nested && t->Active() && !t->OwnerGone() && t->Target == target;
         });
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
    return !t->Nested && t->Active() && !t->OwnerGone();
  }));
}

}  // namespace pb
