#pragma once

#include <string>

namespace planetbot {

/// What the inventory screen's elements deliver to the components of their object.
class IInventoryViewEvents {
 public:
  virtual ~IInventoryViewEvents() = default;
  virtual void OnUpgradeClick(const std::string& itemName) = 0;
  virtual void OnRankUpClick(const std::string& itemName) = 0;
  virtual void OnCharacterDragStart() = 0;
  /// `delta`: the drag since it began, in header widths (positive to the left).
  virtual void OnCharacterDragUpdate(float delta) = 0;
  virtual void OnCharacterDragEnd() = 0;
  /// `normalizedPosition`: 0 at the top of the list, 1 at the bottom.
  virtual void OnScroll(float normalizedPosition) = 0;
};

}  // namespace planetbot
