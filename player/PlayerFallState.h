#pragma once

#include "foundation/time/SimpleTimer.h"
#include "player/IPlayerState.h"

namespace planetbot {

/// Off the level: drops through the ground and reports the fall once it has lasted
/// `fallTime` seconds.
class PlayerFallState : public IPlayerState {
 public:
  explicit PlayerFallState(float fallTime) : _fallTime(fallTime) {}

  void Enter(PlayerContext context) override;
  void Update(PlayerContext context) override;
  void Exit(PlayerContext context) override;
  void Transition(PlayerContext context, IPlayerStateManager& stateManager) override;

 private:
  float _fallTime;
  SimpleTimerRef _fallTimer;
};

}  // namespace planetbot
