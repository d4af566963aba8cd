#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/AudioClip.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// One interface sound: a fixed clip played once, overlapping, on the nearest audio source
/// at or above this object, with a volume, an optional delay and cooldown (game clock) and
/// an optional refusal while its previous playing has not run its length.
class AudioFeedback : public pb::Component {
 public:
  static void Describe(pb::Fields<AudioFeedback>& f) {
    f.Field("_audioClip", &AudioFeedback::_audioClip)
        .Field("_volume", &AudioFeedback::_volume)
        .Field("_delaySeconds", &AudioFeedback::_delaySeconds)
        .Field("_cooldownSeconds", &AudioFeedback::_cooldownSeconds)
        .Field("_skipIfAlreadyPlaing", &AudioFeedback::_skipIfAlreadyPlaing);
    f.Method("Play", &AudioFeedback::Play);
  }

  void Play();

 protected:
  void Awake() override;

 private:
  pb::StepList PlayAfterDelay();
  void PlayNow();

  std::shared_ptr<const pb::AudioClip> _audioClip;
  float _volume = 1;                  ///< one-shot volume scale, 0..1
  float _delaySeconds = 0;            ///< game seconds before playing, >= 0
  float _cooldownSeconds = 0;         ///< game seconds further requests are ignored after playing; 0: none
  bool _skipIfAlreadyPlaing = false;  ///< ignore requests while the previous playing runs
  pb::Handle<pb::AudioSource> _audioSource;
  SimpleTimerRef _cooldownTimer;
  SimpleTimerRef _playTimer;
};

}  // namespace planetbot
