#pragma once

#include "player/PlayerContext.h"

namespace planetbot {

class IPlayerStateManager;

/// One state of the robot's movement machine. `Transition` runs after `Update` in the same
/// frame with the same record and is where a state asks to be left.
class IPlayerState {
 public:
  virtual ~IPlayerState() = default;
  virtual void Enter(PlayerContext context) = 0;
  virtual void Update(PlayerContext context) = 0;
  virtual void Exit(PlayerContext context) = 0;
  virtual void Transition(PlayerContext context, IPlayerStateManager& stateManager) = 0;
};

}  // namespace planetbot
