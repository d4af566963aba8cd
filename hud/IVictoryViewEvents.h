#pragma once

namespace planetbot {

/// What the victory view's document reports to the components of its object.
class IVictoryViewEvents {
 public:
  virtual ~IVictoryViewEvents() = default;
  virtual void OnOpenChestClick() = 0;
};

}  // namespace planetbot
