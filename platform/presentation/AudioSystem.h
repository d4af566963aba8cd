#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/presentation/AudioPlay.h"

namespace pb {

class AudioSource;
class Engine;

/// The headless sound device: advances every enabled audio source each frame on real
/// time, pauses and resumes all audio, and records every sound started so tests and tools
/// can read what was heard.
class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The running engine's audio system.
  static AudioSystem& Current();

  /// While paused nothing advances: playing sounds hold their place and resume after.
  void SetPaused(bool paused) { _paused = paused; }
  bool Paused() const { return _paused; }

  const std::vector<AudioPlay>& Played() const { return _played; }
  void ClearPlayed() { _played.clear(); }
  void Record(AudioPlay play) { _played.push_back(std::move(play)); }

  void Add(AudioSource* source);
  void Remove(AudioSource* source);

 private:
  void Update();

  Engine& _engine;
  bool _paused = false;
  std::vector<Handle<AudioSource>> _sources;
  std::vector<Handle<AudioSource>> _pass;  // the copy Update walks, kept to reuse its memory
  std::vector<AudioPlay> _played;
};

}  // namespace pb
