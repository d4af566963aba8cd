/*
 * Sorts the music sources below the object into two pools and keeps one track after another going
 * by polling in Update. Start draws a starting index for each pool, and Next goes round the pool
 * from there. Update holds back until Start has finished its checks.
 */
#include "level/GameMusic.h"

#include "level/LevelLoader.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace planetbot {

PB_REGISTER_COMPONENT(GameMusic);

void GameMusic::Awake() {
  for (MusicSource* source : GetGameObject().GetComponentsInChildren<MusicSource>(true))
    (source->IsArenaMusic() ? _arenaSources : _generalSources).emplace_back(source);
}

void GameMusic::Start() {
  if (_generalSources.empty()) throw pb::InvalidOperationError("No general music sources found");
  if (_arenaSources.empty()) throw pb::InvalidOperationError("No arena music sources found");
  _generalSourceIndex = static_cast<size_t>(pb::Random::Range(0, static_cast<int>(_generalSources.size())));
  _arenaSourceIndex = static_cast<size_t>(pb::Random::Range(0, static_cast<int>(_arenaSources.size())));
  _ready = true;
}

MusicSource* GameMusic::Next(bool arenaMusic) {
  auto& pool = arenaMusic ? _arenaSources : _generalSources;
  auto& index = arenaMusic ? _arenaSourceIndex : _generalSourceIndex;
  if (pool.empty()) return nullptr;
  MusicSource* source = pool[index % pool.size()].Get();
  // With three tracks and a starting index of 2, successive calls give tracks 2, 0 and 1.
  index = (index + 1) % pool.size();
  return source;
}

void GameMusic::Play(bool arenaMusic, bool fadeIn) {
  MusicSource* source = Next(arenaMusic);
  if (!source) return;
  if (fadeIn)
    source->FadeIn(_crossFadeDuration, _crossFadeDuration);
  else
    source->Play();
  _currentSource = source;
}

void GameMusic::Update() {
  if (!_ready || !Following()) return;
  MusicSource* current = _currentSource.Get();
  if (!current) {
    // The pool is chosen only here, between tracks, so a new arena flag is heard once the current
    // track has ended. Without a loader the general pool is used.
    auto* loader = LevelLoader::Instance();
    Play(loader && loader->NeedsArenaMusic(), false);
  } else if (!current->IsPlaying()) {
    // It ended; the next frame starts the next one.
    current->Stop();
    _currentSource = nullptr;
  }
}

}  // namespace planetbot
