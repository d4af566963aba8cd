/*
 * Steps the registered sources once in each Update phase, unless paused. Sources are held as
 * handles, so one that no longer exists reads as null and is dropped.
 */
#include "platform/presentation/AudioSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/presentation/AudioSource.h"

namespace pb {

AudioSystem::AudioSystem(Engine& engine) : _engine(engine) {
  _engine.AddHook(FramePhase::Update, 20, [this] { Update(); });
}

AudioSystem& AudioSystem::Current() {
  return Engine::Current().GetSystem<AudioSystem>();
}

void AudioSystem::Add(AudioSource* source) {
  // A source listed twice would advance at double speed, so a repeated add does nothing.
  for (auto& h : _sources)
    if (h.Is(source)) return;
  _sources.emplace_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
  std::erase_if(_sources, [source](const Handle<AudioSource>& h) { return h.Is(source) || !h; });
}

void AudioSystem::Update() {
  if (_paused) return;
  float dt = _engine.UnscaledDeltaTime();
  // The loop walks a copy, so adding or removing a source meanwhile cannot invalidate its
  // iterators.
  _pass.assign(_sources.begin(), _sources.end());
  for (auto& h : _pass)
    if (AudioSource* s = h.Get()) s->Advance(dt);
  std::erase_if(_sources, [](const Handle<AudioSource>& h) { return !h; });
}

}  // namespace pb
