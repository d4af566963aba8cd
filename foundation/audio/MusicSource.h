#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// One music or ambience track: the audio source on its object with linear fades on the
/// game clock, so a fade stands still while the time scale is 0.
class MusicSource : public pb::Component {
 public:
  static void Describe(pb::Fields<MusicSource>& f) { f.Field("_arenaMusic", &MusicSource::_arenaMusic); }

  bool IsArenaMusic() const { return _arenaMusic; }
  bool IsPlaying() const;
  /// Plays at full volume at once; stops a fade in progress.
  void Play();
  /// Stops at once; stops a fade in progress.
  void Stop();
  /// Starts playing silent, waits `delay` seconds, then rises to full volume over `duration`.
  void FadeIn(float duration, float delay);
  /// Falls to silence over `duration`, then stops and puts the volume back.
  void FadeOut(float duration);
  /// The volume the track had when it first ran: where a fade-in ends.
  float OriginalVolume() const { return _originalVolume; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  pb::StepList FadeInSteps(float duration, float delay);
  pb::StepList FadeOutSteps(float duration);
  void ReadOriginalVolume();
  void StopFade();
  void StartSource();
  void SetVolume(float volume);

  bool _arenaMusic = false;  ///< a track of the arena pool
  pb::Handle<pb::AudioSource> _audioSource;
  float _originalVolume = 1;
  bool _originalVolumeRead = false;
  pb::CoroutineHandle _currentFade;
};

}  // namespace planetbot
