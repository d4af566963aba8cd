#pragma once

namespace planetbot {

/// What the material toast's document reports to the components of its object.
class IMaterialsNotificationEvents {
 public:
  virtual ~IMaterialsNotificationEvents() = default;
  virtual void OnViewTransitionEnd() = 0;
};

}  // namespace planetbot
