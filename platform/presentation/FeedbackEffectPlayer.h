#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/presentation/FeedbackEffect.h"

namespace pb {

/// Plays a feedback effect made in content: sounds, particles and vibrations, in order. A
/// step whose parts are missing is skipped; vibrations obey the haptics switch.
class FeedbackEffectPlayer : public Component {
 public:
  std::vector<FeedbackEffect> Effects;

  static void Describe(Fields<FeedbackEffectPlayer>& f) {
    f.Field("Effects", &FeedbackEffectPlayer::Effects);
    f.Method("PlayFeedbacks", &FeedbackEffectPlayer::PlayFeedbacks);
  }

  void PlayFeedbacks();
  int PlayCount() const { return _plays; }

 private:
  int _plays = 0;
};

}  // namespace pb
