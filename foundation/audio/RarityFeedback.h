#pragma once

#include <memory>

#include "backend/catalogue/InventoryConfig.h"
#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/AudioClip.h"
#include "platform/presentation/AudioSource.h"

namespace planetbot {

/// The sound of a gear rank, taken from the gear catalogue, played once on the nearest
/// audio source at or above this object, with a volume, delay and cooldown (game clock).
class RarityFeedback : public pb::Component {
 public:
  static void Describe(pb::Fields<RarityFeedback>& f) {
    f.Field("_inventoryConfig", &RarityFeedback::_inventoryConfig)
        .Field("_volume", &RarityFeedback::_volume)
        .Field("_delaySeconds", &RarityFeedback::_delaySeconds)
        .Field("_cooldownSeconds", &RarityFeedback::_cooldownSeconds);
    f.Method("Play", &RarityFeedback::Play);
  }

  /// Silent for a rank the catalogue lacks or whose rarity has no clip.
  void Play(int rank);

 protected:
  void Awake() override;

 private:
  pb::StepList PlayAfterDelay(std::shared_ptr<const pb::AudioClip> clip);
  void PlayNow(const std::shared_ptr<const pb::AudioClip>& clip);

  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  float _volume = 1;           ///< one-shot volume scale, 0..1
  float _delaySeconds = 0;     ///< game seconds before playing, >= 0
  float _cooldownSeconds = 0;  ///< game seconds further requests are ignored after playing; 0: none
  pb::Handle<pb::AudioSource> _audioSource;
  SimpleTimerRef _cooldownTimer;
};

}  // namespace planetbot
