#pragma once

#include <memory>

#include "player/IPlayerState.h"
#include "player/PlayerStats.h"

namespace planetbot {

/// On foot: runs along the stick, falls with gravity off the ground, and faces the primary
/// target while standing.
class PlayerRunState : public IPlayerState {
 public:
  explicit PlayerRunState(std::shared_ptr<const PlayerStats> stats) : _stats(std::move(stats)) {}

  void Enter(PlayerContext context) override;
  void Update(PlayerContext context) override;
  void Exit(PlayerContext context) override;
  void Transition(PlayerContext context, IPlayerStateManager& stateManager) override;

 private:
  std::shared_ptr<const PlayerStats> _stats;
};

}  // namespace planetbot
