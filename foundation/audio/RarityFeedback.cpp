#include "foundation/audio/RarityFeedback.h"

#include "foundation/audio/ClipByPath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RarityFeedback);

void RarityFeedback::Awake() {
  _audioSource = GetGameObject().GetComponentInParent<pb::AudioSource>(true);
}

void RarityFeedback::Play(int rank) {
  if (!_inventoryConfig) return;
  RarityItem rarity;
  if (!_inventoryConfig->FindRarity(rank, rarity)) return;
  auto clip = ClipByPath(rarity.AudioClip);
  if (!clip) return;
  if (SimpleTimer::Running(_cooldownTimer)) return;
  if (_delaySeconds == 0) {
    PlayNow(clip);
  } else {
    StartCoroutine(PlayAfterDelay(clip));
  }
}

pb::StepList RarityFeedback::PlayAfterDelay(std::shared_ptr<const pb::AudioClip> clip) {
  co_await pb::WaitForSeconds(_delaySeconds);
  PlayNow(clip);
}

void RarityFeedback::PlayNow(const std::shared_ptr<const pb::AudioClip>& clip) {
  pb::AudioSource* source = _audioSource.Get();
  if (!source) {
    pb::Log::Warning("The rank sound \"" + GetName() + "\" has no audio source to play on.");
    return;
  }
  source->PlayOneShot(clip, _volume);
  if (_cooldownSeconds != 0) _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldownSeconds);
}

}  // namespace planetbot
