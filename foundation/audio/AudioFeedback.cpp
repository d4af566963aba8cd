/*
 * Plays one clip on request, behind checks for a missing clip, a running cooldown and a previous
 * playing. Play makes those checks, then reaches PlayNow directly or through a delay coroutine.
 */
#include "foundation/audio/AudioFeedback.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AudioFeedback);

void AudioFeedback::Awake() {
  _audioSource = GetGameObject().GetComponentInParent<pb::AudioSource>(true);
}

void AudioFeedback::Play() {
  if (!_audioClip) return;
  if (SimpleTimer::Running(_cooldownTimer)) return;
  if (_skipIfAlreadyPlaing && SimpleTimer::Running(_playTimer)) return;
  // The checks are made at the request; a delayed play goes ahead whatever happens meanwhile.
  if (_delaySeconds == 0) {
    PlayNow();
  } else {
    StartCoroutine(PlayAfterDelay());
  }
}

pb::StepList AudioFeedback::PlayAfterDelay() {
  co_await pb::WaitForSeconds(_delaySeconds);
  PlayNow();
}

void AudioFeedback::PlayNow() {
  pb::AudioSource* source = _audioSource.Get();
  // Returns before the timers are set, so a request that made no sound blocks no later one.
  if (!source) {
    pb::Log::Warning("The interface sound \"" + GetName() + "\" has no audio source to play on.");
    return;
  }
  source->PlayOneShot(_audioClip, _volume);
  // Both timers start with the sound, not the request: a 0.5 s delay and a 2 s cooldown end 2.5 s
  // after the request.
  if (_cooldownSeconds != 0) _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldownSeconds);
  _playTimer = SimpleTimer::CreateFromSeconds(_audioClip->Length);
}

}  // namespace planetbot
