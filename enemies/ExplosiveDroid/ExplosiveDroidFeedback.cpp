/*
 * Plays and stops the audio source found on its own object, and stays silent if there is none.
 */
#include "enemies/ExplosiveDroid/ExplosiveDroidFeedback.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ExplosiveDroidFeedback);

void ExplosiveDroidFeedback::Awake() {
  _audioSource = GetGameObject().GetComponent<pb::AudioSource>();
}

void ExplosiveDroidFeedback::Play() {
  auto* source = _audioSource.Get();
  if (!source) return;
  // Drawn anew at each play, by default between 0.7 and 0.9, so repeated aims differ in loudness.
  source->Volume = pb::Random::Range(_minVolume, _maxVolume);
  source->Play();
}

void ExplosiveDroidFeedback::Stop() {
  if (auto* source = _audioSource.Get()) source->Stop();
}

bool ExplosiveDroidFeedback::Playing() const {
  auto* source = _audioSource.Get();
  return source && source->IsPlaying();
}

}  // namespace planetbot
