#pragma once

namespace planetbot {

/// A burning floor as the robot sees it: the component on a collider tagged "FirePlatform"
/// that tells whether its flames are on now.
class IFirePlatform {
 public:
  virtual ~IFirePlatform() = default;
  virtual bool FireActive() const = 0;
};

}  // namespace planetbot
