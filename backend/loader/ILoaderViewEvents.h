#pragma once

namespace planetbot {

/// What the loader screen's document reports to the components of its object.
class ILoaderViewEvents {
 public:
  virtual ~ILoaderViewEvents() = default;
  virtual void OnRetryClick() = 0;
};

}  // namespace planetbot
