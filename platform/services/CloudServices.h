#pragma once

#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace pb {

enum class CloudServicesState { Uninitialized, Initializing, Initialized };

/// The start-up of the cloud backend's client services, in a named environment
/// ("production", or "development" in the editor). Asynchronous; it may fail, and may then be
/// started again.
class ICloudServices {
 public:
  virtual ~ICloudServices() = default;
  virtual CloudServicesState State() const = 0;
  /// Completes once the services are started; fails with the reason otherwise.
  virtual Task<void> InitializeAsync(const std::string& environmentName) = 0;
};

/// The process-wide cloud services start-up (a `HeadlessCloudServices` unless replaced).
class CloudServices {
 public:
  static ICloudServices& Get();
  /// Replaces the service; null goes back to a fresh headless one.
  static void Set(std::shared_ptr<ICloudServices> services);
};

}  // namespace pb
