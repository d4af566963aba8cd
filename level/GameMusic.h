#pragma once

#include <vector>

#include "foundation/audio/MusicPlayer.h"
#include "foundation/audio/MusicSource.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The level's music: the `MusicSource` tracks below it, in two pools (general and arena),
/// played one after another. Each time a track ends the next one comes from the pool the
/// current stage asks for, so a stage's arena flag decides the pool of every track it plays.
/// The fade time is also the delay of a fade-in.
class GameMusic : public MusicPlayer {
 public:
  /// Starts the next track of the arena or the general pool and makes it current, faded in
  /// (after a delay of the fade's length) or at full volume at once. The track that was
  /// current goes on playing.
  void Play(bool arenaMusic, bool fadeIn);
  static void Describe(pb::Fields<GameMusic>& f) {
    DescribePlayer(f);
    f.Method("Play", &GameMusic::Play);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// The pool's track at its index, the index moved on to the next (wrapping); null for an
  /// empty pool.
  MusicSource* Next(bool arenaMusic);

  std::vector<pb::Handle<MusicSource>> _generalSources;
  std::vector<pb::Handle<MusicSource>> _arenaSources;
  bool _ready = false;  // the pools were checked and the start indices drawn
  size_t _generalSourceIndex = 0;
  size_t _arenaSourceIndex = 0;
};

}  // namespace planetbot
