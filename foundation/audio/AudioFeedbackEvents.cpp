/*
 * Routes interface events to the sound leaves set in content. The event list in the header is
 * expanded here into method bodies and content bindings, so a plain event is added there, not
 * here. Rank and chest sounds take arguments and are written by hand.
 */
#include "foundation/audio/AudioFeedbackEvents.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AudioFeedbackEvents);

#define PLANETBOT_AUDIO_DEFINE(Op, Member)                \
  void AudioFeedbackEvents::Op() {                        \
    if (AudioFeedback* leaf = Member.Get()) leaf->Play(); \
  }
PLANETBOT_AUDIO_FEEDBACK_EVENTS(PLANETBOT_AUDIO_DEFINE)
#undef PLANETBOT_AUDIO_DEFINE

void AudioFeedbackEvents::OnRankUpRarity(int rank) {
  if (RarityFeedback* leaf = _rankUpRarity.Get()) leaf->Play(rank);
}

void AudioFeedbackEvents::OnChestItem(const InventoryItem& localItem, int index) {
  // An empty list has no leaf to fall back on: a content gap, not a reason to crash.
  if (_chestItems.empty()) {
    pb::Log::Warning("The sound hub has no chest item sounds.");
    return;
  }
  // Indexes outside the list use its nearest end: with three leaves, 5 plays the last and -1 the
  // first.
  int last = static_cast<int>(_chestItems.size()) - 1;
  if (InventoryItemFeedback* leaf = _chestItems[static_cast<size_t>(std::clamp(index, 0, last))].Get())
    leaf->Play(localItem);
}

void AudioFeedbackEvents::Describe(pb::Fields<AudioFeedbackEvents>& f) {
// The member's own name becomes its content key, so renaming a field in the list also changes the
// key that content must use.
#define PLANETBOT_AUDIO_DESCRIBE(Op, Member) \
  f.Field(#Member, &AudioFeedbackEvents::Member).Method(#Op, &AudioFeedbackEvents::Op);
  PLANETBOT_AUDIO_FEEDBACK_EVENTS(PLANETBOT_AUDIO_DESCRIBE)
#undef PLANETBOT_AUDIO_DESCRIBE
  f.Field("_rankUpRarity", &AudioFeedbackEvents::_rankUpRarity)
      .Field("_chestItems", &AudioFeedbackEvents::_chestItems)
      .Method("OnRankUpRarity", &AudioFeedbackEvents::OnRankUpRarity);
}

}  // namespace planetbot
