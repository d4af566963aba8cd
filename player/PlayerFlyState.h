#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "player/IPlayerState.h"
#include "player/PlayerStats.h"

namespace planetbot {

/// The jetpack: a short delay, an upward kick, a few seconds of steered flight at a fixed
/// speed, then a cut-off after which the robot glides down and lands.
///
/// Without a push of the stick during the take-off window the flight never starts: the
/// robot hovers and then drops, and neither `OnJetpackStart` nor `OnJetpackStop` is raised.
class PlayerFlyState : public IPlayerState {
 public:
  static inline pb::Event<> OnJetpackTakeOff;
  /// Sustained flight began; the payload is its length in seconds.
  static inline pb::Event<float> OnJetpackStart;
  static inline pb::Event<> OnJetpackStop;
  /// The state was left; always the last of the four.
  static inline pb::Event<> OnJetpackLand;

  /// `gravity` in units/s^2 (negative pulls down), scaled by `gravityScale`.
  PlayerFlyState(std::shared_ptr<const PlayerStats> stats, float gravity, float gravityScale)
      : _stats(std::move(stats)), _gravity(gravity), _gravityScale(gravityScale) {}

  void Enter(PlayerContext context) override;
  void Update(PlayerContext context) override;
  void Exit(PlayerContext context) override;
  void Transition(PlayerContext context, IPlayerStateManager& stateManager) override;

  /// The take-off phase runs (before sustained flight).
  bool TakingOff() const { return _takeOff; }
  /// The jets are on.
  bool Jetpack() const { return _jetpack; }

 private:
  void CutOff(PlayerContext& context, bool stopJets);
  static void PlayLandingParticles(PlayerContext& context);

  std::shared_ptr<const PlayerStats> _stats;
  float _gravity;
  float _gravityScale;
  bool _takeOff = false;
  bool _jetpack = false;
  pb::Vector3 _jetpackMotion{0, 0, 0};
  SimpleTimerRef _flightTimer;
  SimpleTimerRef _takeOffTimer;
  SimpleTimerRef _takeOffDelayTimer;
};

}  // namespace planetbot
