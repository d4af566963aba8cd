#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/AudioClip.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// A sound played once on the nearest audio source at or above this object, with a volume,
/// a delay and a cooldown (game clock). Kinds of sound differ only in where the clip comes from.
class ClipFeedback : public pb::Component {
 protected:
  /// The fields every kind of clip sound has, for a derived type's `Describe`.
  template <class T>
  static void DescribeClip(pb::Fields<T>& f) {
    f.Field("_volume", static_cast<float T::*>(&ClipFeedback::_volume))
        .Field("_delaySeconds", static_cast<float T::*>(&ClipFeedback::_delaySeconds))
        .Field("_cooldownSeconds", static_cast<float T::*>(&ClipFeedback::_cooldownSeconds));
  }

  void Awake() override;
  /// Plays `clip` now or after the delay, unless the cooldown runs.
  void PlayClip(const std::shared_ptr<const pb::AudioClip>& clip);
  /// Names the sound in warnings ("rank sound", "item sound").
  virtual const char* SoundKind() const = 0;

  float _volume = 1;           ///< one-shot volume scale, 0..1
  float _delaySeconds = 0;     ///< game seconds before playing, >= 0
  float _cooldownSeconds = 0;  ///< game seconds further requests are ignored after playing; 0: none

 private:
  pb::StepList PlayAfterDelay(std::shared_ptr<const pb::AudioClip> clip);
  void PlayNow(const std::shared_ptr<const pb::AudioClip>& clip);

  pb::Handle<pb::AudioSource> _audioSource;
  SimpleTimerRef _cooldownTimer;
};

}  // namespace planetbot
