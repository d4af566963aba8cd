#pragma once

namespace planetbot {

/// What the menu's tab bar tells the components of its object.
class IMainMenuEvents {
 public:
  virtual ~IMainMenuEvents() = default;
  virtual void OnTabClick(int index) = 0;
};

}  // namespace planetbot
