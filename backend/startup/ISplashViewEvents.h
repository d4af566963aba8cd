#pragma once

namespace planetbot {

/// What the splash screen's document reports to the components of its object.
class ISplashViewEvents {
 public:
  virtual ~ISplashViewEvents() = default;
  virtual void OnRetryClick() = 0;
};

}  // namespace planetbot
