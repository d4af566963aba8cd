#pragma once

namespace planetbot {

/// A wreck part that can still go off (an explosive droid's bomb): a dissipating wreck leaves
/// it alone while its fuse runs. The enemy kind implements it, so the level needs no enemy type.
class IWreckBomb {
 public:
  virtual ~IWreckBomb() = default;
  virtual bool ExplodeTimerRunning() const = 0;
};

}  // namespace planetbot
