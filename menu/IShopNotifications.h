#pragma once

namespace planetbot {

/// What the shop screen tells the menu frame for the shop tab's badges. The shop screen sits
/// in the store layer above the menu, so the frame knows it only through this.
class IShopNotifications {
 public:
  virtual ~IShopNotifications() = default;
  /// `free`: something in the shop costs nothing now; `general`: something new to look at.
  virtual void GetNotifications(bool& free, bool& general) const = 0;
};

}  // namespace planetbot
