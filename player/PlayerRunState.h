#pragma once

#include <memory>

#include "player/IPlayerState.h"
#include "player/PlayerStats.h"

namespace planetbot {

/// On foot: runs along the stick, falls with gravity off the ground, and faces the primary
/// target while standing.
class PlayerRunState : public IPlayerState {
 public:
  /// `gravity` in units/s^2 (negative pulls down), scaled by `gravityScale`.
  PlayerRunState(std::shared_ptr<const PlayerStats> stats, float gravity, float gravityScale)
      : _stats(std::move(stats)), _gravity(gravity), _gravityScale(gravityScale) {}

  void Enter(PlayerContext context) override;
  void Update(PlayerContext context) override;
  void Exit(PlayerContext context) override;
  void Transition(PlayerContext context, IPlayerStateManager& stateManager) override;

 private:
  std::shared_ptr<const PlayerStats> _stats;
  float _gravity;
  float _gravityScale;
};

}  // namespace planetbot
