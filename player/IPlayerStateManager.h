#pragma once

namespace planetbot {

/// The changes a movement state may ask of the machine that runs it.
class IPlayerStateManager {
 public:
  virtual ~IPlayerStateManager() = default;
  /// Leaves the running state; the next frame picks run or fall again.
  virtual void ResetState() = 0;
  /// The fall off the level has lasted long enough to count: reported once.
  virtual void Fall() = 0;
  /// Takes off with the jetpack.
  virtual void Fly() = 0;
};

}  // namespace planetbot
