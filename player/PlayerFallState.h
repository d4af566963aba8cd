#pragma once

#include "foundation/time/SimpleTimer.h"
#include "player/IPlayerState.h"

namespace planetbot {

/// Off the level: drops through the ground and reports the fall once it has lasted
/// `fallTime` seconds.
class PlayerFallState : public IPlayerState {
 public:
  /// `gravity` in units/s^2 (negative pulls down), scaled by `gravityScale`.
  PlayerFallState(float fallTime, float gravity, float gravityScale)
      : _fallTime(fallTime), _gravity(gravity), _gravityScale(gravityScale) {}

  void Enter(PlayerContext context) override;
  void Update(PlayerContext context) override;
  void Exit(PlayerContext context) override;
  void Transition(PlayerContext context, IPlayerStateManager& stateManager) override;

 private:
  float _fallTime;
  float _gravity;
  float _gravityScale;
  SimpleTimerRef _fallTimer;
};

}  // namespace planetbot
