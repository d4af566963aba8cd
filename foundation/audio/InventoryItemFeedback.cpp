#include "foundation/audio/InventoryItemFeedback.h"

#include "foundation/audio/ClipByPath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InventoryItemFeedback);

void InventoryItemFeedback::Awake() {
  _audioSource = GetGameObject().GetComponentInParent<pb::AudioSource>(true);
}

void InventoryItemFeedback::Play(const InventoryItem& localItem) {
  auto clip = ClipByPath(localItem.AudioClip);
  if (!clip) return;
  if (SimpleTimer::Running(_cooldownTimer)) return;
  if (_delaySeconds == 0) {
    PlayNow(clip);
  } else {
    StartCoroutine(PlayAfterDelay(clip));
  }
}

pb::StepList InventoryItemFeedback::PlayAfterDelay(std::shared_ptr<const pb::AudioClip> clip) {
  co_await pb::WaitForSeconds(_delaySeconds);
  PlayNow(clip);
}

void InventoryItemFeedback::PlayNow(const std::shared_ptr<const pb::AudioClip>& clip) {
  pb::AudioSource* source = _audioSource.Get();
  if (!source) {
    pb::Log::Warning("The item sound \"" + GetName() + "\" has no audio source to play on.");
    return;
  }
  source->PlayOneShot(clip, _volume);
  if (_cooldownSeconds != 0) _cooldownTimer = SimpleTimer::CreateFromSeconds(_cooldownSeconds);
}

}  // namespace planetbot
