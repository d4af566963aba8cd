#pragma once

#include <string>

#include "platform/services/CloudServices.h"

namespace pb {

/// This machine has no client SDK to start: the services are ready as soon as they are asked
/// for, in any named environment. An empty environment name is refused.
class HeadlessCloudServices final : public ICloudServices {
 public:
  CloudServicesState State() const override { return _state; }
  Task<void> InitializeAsync(const std::string& environmentName) override;
  const std::string& EnvironmentName() const { return _environmentName; }

 private:
  CloudServicesState _state = CloudServicesState::Uninitialized;
  std::string _environmentName;
};

}  // namespace pb
