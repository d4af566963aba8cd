#include "foundation/feedback/FeedbackPlayer.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FeedbackPlayer);

void FeedbackPlayer::Awake() {
  _hapticSource = GetComponent<HapticSource>();
  _effectPlayer = GetComponent<pb::FeedbackEffectPlayer>();
}

void FeedbackPlayer::Play() {
  ++_plays;
  // Each part plays on its own: a missing or silent one does not hold back the others.
  if (HapticSource* haptics = _hapticSource.Get()) haptics->Play();
  if (pb::FeedbackEffectPlayer* effect = _effectPlayer.Get()) effect->PlayFeedbacks();
  if (HitFlashOverlay* flash = _hitOverlayUI.Get()) flash->Play();
}

}  // namespace planetbot
