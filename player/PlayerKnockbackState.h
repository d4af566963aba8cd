#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Math.h"
#include "player/IPlayerState.h"
#include "player/PlayerStats.h"

namespace planetbot {

/// Pushed by a hazard: slides along the push direction for a moment, then stands still
/// for the cooldown, without gravity throughout.
class PlayerKnockbackState : public IPlayerState {
 public:
  /// `direction` is unit length or zero.
  PlayerKnockbackState(std::shared_ptr<const PlayerStats> stats, const pb::Vector3& direction)
      : _stats(std::move(stats)), _direction(direction) {}

  void Enter(PlayerContext context) override;
  void Update(PlayerContext context) override;
  void Exit(PlayerContext context) override;
  void Transition(PlayerContext context, IPlayerStateManager& stateManager) override;

 private:
  std::shared_ptr<const PlayerStats> _stats;
  pb::Vector3 _direction;
  SimpleTimerRef _pushTimer;
  SimpleTimerRef _cooldownTimer;
};

}  // namespace planetbot
