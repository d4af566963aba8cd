/*
 * Plays the robot's audio source from the jetpack's static events, listening only while the
 * component is enabled.
 */
#include "player/PlayerFlightFeedback.h"

#include "platform/core/ComponentRegistry.h"
#include "player/PlayerFlyState.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerFlightFeedback);

void PlayerFlightFeedback::Awake() {
  _audioSource = GetComponent<pb::AudioSource>();
}

void PlayerFlightFeedback::OnEnable() {
  _takeOff = PlayerFlyState::OnJetpackTakeOff.Subscribe([this] {
    if (auto* source = _audioSource.Get()) source->Play();
  });
  _stop = PlayerFlyState::OnJetpackStop.Subscribe([this] { Stop(); });
  // Landing must silence the loop too: a take-off that runs out without a push of the stick raises
  // no OnJetpackStop.
  _land = PlayerFlyState::OnJetpackLand.Subscribe([this] { Stop(); });
}

void PlayerFlightFeedback::OnDisable() {
  _takeOff.Reset();
  _stop.Reset();
  _land.Reset();
}

void PlayerFlightFeedback::Stop() {
  if (auto* source = _audioSource.Get()) source->Stop();
}

}  // namespace planetbot
