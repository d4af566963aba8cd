/*
 * Drives the volume of one audio source with coroutines, at most one fade at a time. Play, Stop,
 * FadeIn and FadeOut each cancel the running fade first, so two fades never write the volume
 * together. The volume found before the first play or fade is kept as full volume, and the fades
 * are fractions of it.
 */
#include "foundation/audio/MusicSource.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MusicSource);

void MusicSource::Awake() {
  _audioSource = GetComponent<pb::AudioSource>();
}

void MusicSource::Start() {
  ReadOriginalVolume();
}

// Also on the first play or fade, which may come before the first frame.
void MusicSource::ReadOriginalVolume() {
  // Read once only: a later read could catch the volume in the middle of a fade and make that the
  // new full volume.
  if (_originalVolumeRead) return;
  if (auto* source = _audioSource.Get()) _originalVolume = source->Volume;
  _originalVolumeRead = true;
}

bool MusicSource::IsPlaying() const {
  auto* source = _audioSource.Get();
  return source && source->IsPlaying();
}

void MusicSource::StartSource() {
  auto* source = _audioSource.Get();
  if (!source) return;
  source->Play();
  if (source->Clip) pb::Log::Info("Music: " + source->Clip->Name);
}

void MusicSource::SetVolume(float volume) {
  if (auto* source = _audioSource.Get()) source->Volume = volume;
}

void MusicSource::StopFade() {
  if (_currentFade) StopCoroutine(_currentFade);
  _currentFade = {};
}

void MusicSource::Play() {
  ReadOriginalVolume();
  StopFade();
  SetVolume(_originalVolume);
  StartSource();
}

void MusicSource::Stop() {
  StopFade();
  if (auto* source = _audioSource.Get()) source->Stop();
}

void MusicSource::FadeIn(float duration, float delay) {
  ReadOriginalVolume();
  StopFade();
  // Set before the source starts, so that no loud moment is heard; the track then runs silently
  // through the delay.
  SetVolume(0);
  StartSource();
  _currentFade = StartCoroutine(FadeInSteps(duration, delay));
}

void MusicSource::FadeOut(float duration) {
  ReadOriginalVolume();
  StopFade();
  _currentFade = StartCoroutine(FadeOutSteps(duration));
}

pb::StepList MusicSource::FadeInSteps(float duration, float delay) {
  if (delay > 0) {
    pb::WaitForSeconds wait(delay);
    co_await wait;
  }
  // With a duration of 1 and frames of 0.25 s the volume goes through 0.25, 0.5, 0.75 and 1 times
  // the original. A duration of 0 skips the loop, so there is no division by zero.
  for (float t = 0; t < duration;) {
    pb::NextFrame frame;
    co_await frame;
    t += pb::Time::DeltaTime();
    SetVolume(_originalVolume * std::clamp(t / duration, 0.0f, 1.0f));
  }
  SetVolume(_originalVolume);
}

pb::StepList MusicSource::FadeOutSteps(float duration) {
  for (float t = 0; t < duration;) {
    pb::NextFrame frame;
    co_await frame;
    t += pb::Time::DeltaTime();
    SetVolume(_originalVolume * (1 - std::clamp(t / duration, 0.0f, 1.0f)));
  }
  // Stops before the volume is put back, or the track would be heard again at full volume.
  if (auto* source = _audioSource.Get()) source->Stop();
  SetVolume(_originalVolume);
}

}  // namespace planetbot
