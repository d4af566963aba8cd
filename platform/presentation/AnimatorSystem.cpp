/*
 * Advances the registered animators once per frame from an engine hook; an exception from one is
 * logged and the others still run.
 */
#include "platform/presentation/AnimatorSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/presentation/Animator.h"

namespace pb {

AnimatorSystem::AnimatorSystem(Engine& engine) : _engine(engine) {
  _engine.AddHook(FramePhase::Update, 10, [this] { Update(); });
}

void AnimatorSystem::Add(Animator* animator) {
  for (auto& h : _animators)
    if (h.Is(animator)) return;
  _animators.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
  std::erase_if(_animators, [animator](const Handle<Animator>& h) { return h.Is(animator) || !h; });
}

void AnimatorSystem::Update() {
  float dt = _engine.DeltaTime();
  // Callbacks inside Advance may enable or disable animators and so alter _animators. Walking a
  // copy keeps the iteration valid; an animator added meanwhile starts next frame.
  _pass.assign(_animators.begin(), _animators.end());
  for (auto& h : _pass) {
    Animator* a = h.Get();
    if (!a || !a->IsActiveAndEnabled()) continue;
    try {
      a->Advance(dt);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "animator");
    }
  }
  std::erase_if(_animators, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace pb
