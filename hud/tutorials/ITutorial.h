#pragma once

namespace planetbot {

/// A lesson of the first levels: it completes once the player has done what its hint asks.
class ITutorial {
 public:
  virtual ~ITutorial() = default;
  virtual bool IsComplete() const = 0;
};

}  // namespace planetbot
