/*
 * Tracks what a source is playing by counting time. Play and PlayOneShot each put an entry in the
 * audio system's record and start a timer, and Advance then moves the main clip's position and
 * runs down the one-shots. OnEnable and OnDisable add the source to and take it from the list the
 * system advances.
 */
#include "platform/presentation/AudioSource.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/AudioMixer.h"
#include "platform/presentation/AudioSystem.h"

namespace pb {

PB_REGISTER_COMPONENT(AudioSource);

void AudioSource::Awake() {
  if (PlayOnAwake) Play();
}

void AudioSource::OnEnable() {
  AudioSystem::Current().Add(this);
}

void AudioSource::OnDisable() {
  // A disabled source falls silent, as on a device.
  _playing = false;
  _oneShots.clear();
  // FindSystem may return null, so a source disabled when there is no audio system skips this.
  if (auto* s = Engine::Current().FindSystem<AudioSystem>()) s->Remove(this);
}

float AudioSource::EffectiveVolume() const {
  if (Mute) return 0;
  float gain = 1;
  float db = 0;
  // Decibels become a linear gain: -20 dB gives 0.1, so a Volume of 0.5 is heard as 0.05. A
  // parameter never set leaves the gain at 1.
  if (!OutputParameter.empty() && AudioMixer::Main().GetFloat(OutputParameter, db))
    gain = std::pow(10.0f, db / 20.0f);
  return Volume * gain;
}

void AudioSource::Play() {
  if (!Clip || !GetGameObject().ActiveInHierarchy() || !GetEnabled()) return;
  _playing = true;
  _time = 0;
  AudioSystem::Current().Record(
      {GetName(), Clip->Name, EffectiveVolume(), false, Engine::Current().GameTime()});
}

void AudioSource::Stop() {
  _playing = false;
  _time = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (!IsActiveAndEnabled()) return;
  _oneShots.push_back({clip, clip->Length});
  AudioSystem::Current().Record(
      {GetName(), clip->Name, EffectiveVolume() * volumeScale, true, Engine::Current().GameTime()});
}

void AudioSource::Advance(float seconds) {
  // A negative pitch counts as 0, so playback holds its place instead of running backwards.
  float step = seconds * std::max(Pitch, 0.0f);
  if (_playing && Clip) {
    _time += step;
    // Handled apart because fmod by a zero length has no usable result; such a clip ends on its
    // first advance unless it loops.
    if (Clip->Length <= 0) {
      _playing = Loop;
      _time = 0;
    } else if (_time >= Clip->Length) {
      if (Loop) {
        // Keeps the overshoot so loops do not drift: 2.3 s into a 2 s clip goes on from 0.3 s.
        _time = std::fmod(_time, Clip->Length);
      } else {
        _playing = false;
        _time = 0;
      }
    }
  }
  for (auto& v : _oneShots) v.Remaining -= step;
  std::erase_if(_oneShots, [](const Voice& v) { return v.Remaining <= 0; });
}

}  // namespace pb
