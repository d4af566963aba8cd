#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/presentation/AudioClip.h"

namespace pb {

/// Plays sounds from its object, headless: it keeps what plays and for how long (real
/// time, like a sound device; the time scale does not slow sounds). Its loudness is its
/// volume times the main mixer's exposed volume parameter named by `OutputParameter`.
class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> Clip;  ///< content path of the main clip
  float Volume = 1;                       ///< 0..1
  float Pitch = 1;                        ///< playback speed, > 0
  bool Loop = false;
  bool PlayOnAwake = false;
  bool Mute = false;
  std::string OutputParameter;  ///< exposed mixer volume (dB) this source goes through; empty: none

  static void Describe(Fields<AudioSource>& f) {
    f.Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("Pitch", &AudioSource::Pitch)
        .Field("Loop", &AudioSource::Loop)
        .Field("PlayOnAwake", &AudioSource::PlayOnAwake)
        .Field("Mute", &AudioSource::Mute)
        .Field("OutputParameter", &AudioSource::OutputParameter);
    f.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
  }

  /// Plays the main clip from its start (a clip already playing restarts); nothing without a clip.
  void Play();
  void Stop();
  /// Whether the main clip is playing (a looping clip until stopped).
  bool IsPlaying() const { return _playing; }
  /// Seconds into the main clip.
  float Time() const { return _time; }
  /// Plays a clip once on top of whatever plays, at `volumeScale` times the source's volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  /// One-shots still sounding.
  int ActiveOneShots() const { return static_cast<int>(_oneShots.size()); }
  /// Volume as heard: volume times the mixer parameter's gain, 0 while muted.
  float EffectiveVolume() const;

  /// Advances playback by `seconds` of real time (called by the audio system).
  void Advance(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> Clip;
    float Remaining;
  };
  bool _playing = false;
  float _time = 0;
  std::vector<Voice> _oneShots;
};

}  // namespace pb
