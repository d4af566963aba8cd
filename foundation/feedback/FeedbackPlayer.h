#pragma once

#include "foundation/feedback/HapticSource.h"
#include "foundation/feedback/HitFlashOverlay.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/FeedbackEffectPlayer.h"

namespace planetbot {

/// Plays one feedback: its haptic pattern (when haptics are on and the device has a pattern
/// engine), its feedback effect and, when set, the screen's hit flash. Parts that are
/// missing are skipped silently.
class FeedbackPlayer : public pb::Component {
 public:
  static void Describe(pb::Fields<FeedbackPlayer>& f) {
    f.Field("_hitOverlayUI", &FeedbackPlayer::_hitOverlayUI);
    f.Method("Play", &FeedbackPlayer::Play);
  }

  void Play();
  int PlayCount() const { return _plays; }

 protected:
  void Awake() override;

 private:
  pb::Handle<HitFlashOverlay> _hitOverlayUI;
  pb::Handle<HapticSource> _hapticSource;
  pb::Handle<pb::FeedbackEffectPlayer> _effectPlayer;
  int _plays = 0;
};

}  // namespace planetbot
