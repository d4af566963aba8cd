/*
 * Provides the process-wide cloud services slot and a start-up that finishes within the call,
 * going straight from `Uninitialized` to `Initialized`.
 */
#include "platform/services/HeadlessCloudServices.h"

namespace pb {

namespace {
std::shared_ptr<ICloudServices>& CurrentHeadlessCloudServices() {
  static std::shared_ptr<ICloudServices> services;
  return services;
}
}  // namespace

ICloudServices& CloudServices::Get() {
  auto& services = CurrentHeadlessCloudServices();
  if (!services) services = std::make_shared<HeadlessCloudServices>();
  return *services;
}

void CloudServices::Set(std::shared_ptr<ICloudServices> services) {
  CurrentHeadlessCloudServices() = std::move(services);
}

Task<void> HeadlessCloudServices::InitializeAsync(const std::string& environmentName) {
  // Refused before any member changes, so a start that succeeded earlier keeps its state and
  // environment name.
  if (environmentName.empty()) return FailedTask<void>("The cloud services need an environment name.");
  _environmentName = environmentName;
  _state = CloudServicesState::Initialized;
  return CompletedTask();
}

}  // namespace pb
