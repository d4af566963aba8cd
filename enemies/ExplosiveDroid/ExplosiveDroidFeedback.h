#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// The aim sound of the dashing kinds (explosive droid, charge and chemist minions): the
/// audio source of its own object at a random loudness.
class ExplosiveDroidFeedback : public pb::Component {
 public:
  void Play();
  void Stop();
  bool Playing() const;

  static void Describe(pb::Fields<ExplosiveDroidFeedback>& f) {
    f.Field("_minVolume", &ExplosiveDroidFeedback::_minVolume)
        .Field("_maxVolume", &ExplosiveDroidFeedback::_maxVolume);
  }

 protected:
  void Awake() override;

 private:
  float _minVolume = 0.7f;
  float _maxVolume = 0.9f;
  pb::Handle<pb::AudioSource> _audioSource;
};

}  // namespace planetbot
