#pragma once

#include <vector>

#include "foundation/audio/MusicSource.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The level's music: the `MusicSource` tracks below it, in two pools (general and arena),
/// played one after another. Each time a track ends the next one comes from the pool the
/// current stage asks for, so a stage's arena flag decides the pool of every track it plays.
class GameMusic : public pb::Component {
 public:
  /// Starts the next track of the arena or the general pool and makes it current, faded in
  /// (after a delay of the fade's length) or at full volume at once. The track that was
  /// current goes on playing.
  void Play(bool arenaMusic, bool fadeIn);
  /// With a track playing: keeps this object across the coming scene change, fades the track
  /// out and removes the object once the fade is over. Otherwise nothing.
  void FadeOutAndDestroy();
  /// The track playing now, or null.
  MusicSource* CurrentSource() const { return _currentSource.Get(); }

  static void Describe(pb::Fields<GameMusic>& f) {
    f.Field("_crossFadeDuration", &GameMusic::_crossFadeDuration);
    f.Method("Play", &GameMusic::Play).Method("FadeOutAndDestroy", &GameMusic::FadeOutAndDestroy);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override { _focus = focused; }

 private:
  /// The pool's track at its index, the index moved on to the next (wrapping); null for an
  /// empty pool.
  MusicSource* Next(bool arenaMusic);

  float _crossFadeDuration = 0.5f;  ///< seconds, >= 0; fade time and fade-in delay
  std::vector<pb::Handle<MusicSource>> _generalSources;
  std::vector<pb::Handle<MusicSource>> _arenaSources;
  pb::Handle<MusicSource> _currentSource;
  bool _focus = true;
  bool _destroy = false;
  bool _ready = false;  // the pools were checked and the start indices drawn
  size_t _generalSourceIndex = 0;
  size_t _arenaSourceIndex = 0;
};

}  // namespace planetbot
