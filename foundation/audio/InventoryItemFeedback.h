#pragma once

#include <memory>

#include "backend/catalogue/InventoryItem.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/AudioClip.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// The sound of a gear item, taken from the item itself, played once on the nearest audio
/// source at or above this object, with a volume, delay and cooldown (game clock).
class InventoryItemFeedback : public pb::Component {
 public:
  static void Describe(pb::Fields<InventoryItemFeedback>& f) {
    f.Field("_volume", &InventoryItemFeedback::_volume)
        .Field("_delaySeconds", &InventoryItemFeedback::_delaySeconds)
        .Field("_cooldownSeconds", &InventoryItemFeedback::_cooldownSeconds);
  }

  /// Silent for an item without a clip.
  void Play(const InventoryItem& localItem);

 protected:
  void Awake() override;

 private:
  pb::StepList PlayAfterDelay(std::shared_ptr<const pb::AudioClip> clip);
  void PlayNow(const std::shared_ptr<const pb::AudioClip>& clip);

  float _volume = 1;           ///< one-shot volume scale, 0..1
  float _delaySeconds = 0;     ///< game seconds before playing, >= 0
  float _cooldownSeconds = 0;  ///< game seconds further requests are ignored after playing; 0: none
  pb::Handle<pb::AudioSource> _audioSource;
  SimpleTimerRef _cooldownTimer;
};

}  // namespace planetbot
