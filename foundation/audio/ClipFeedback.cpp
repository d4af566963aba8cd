/*
 * Plays a clip at once or through a coroutine; both ways end in PlayNow, which alone starts the
 * cooldown. The audio source is looked up once in Awake and kept as a handle, which is checked
 * again at each play.
 */
#include "foundation/audio/ClipFeedback.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

void ClipFeedback::Awake() {
  _audioSource = GetGameObject().GetComponentInParent<pb::AudioSource>(true);
}

void ClipFeedback::PlayClip(const std::shared_ptr<const pb::AudioClip>& clip) {
  if (!clip) return;
  if (SimpleTimer::Running(_cooldownTimer)) return;
  if (_delaySeconds == 0) {
    PlayNow(clip);
  } else {
    StartCoroutine(PlayAfterDelay(clip));
  }
}

// Takes the pointer by value, so that the coroutine itself keeps the clip alive through the wait.
pb::StepList ClipFeedback::PlayAfterDelay(std::shared_ptr<const pb::AudioClip> clip) {
  co_await pb::WaitForSeconds(_delaySeconds);
  PlayNow(clip);
}

void ClipFeedback::PlayNow(const std::shared_ptr<const pb::AudioClip>& clip) {
  pb::AudioSource* source = _audioSource.Get();
  if (!source) {
    pb::Log::Warning(std::string("The ") + SoundKind() + " \"" + GetName() +
                     "\" has no audio source to play on.");
    return;
  }
  source->PlayOneShot(clip, _volume);
  if (_cooldownSeconds != 0) _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldownSeconds);
}

}  // namespace planetbot
