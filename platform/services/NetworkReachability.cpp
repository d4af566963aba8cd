#include "platform/services/NetworkReachability.h"

#include "platform/services/HttpClient.h"

namespace pb {

namespace {
std::shared_ptr<INetworkReachability>& CurrentNetworkReachability() {
  static std::shared_ptr<INetworkReachability> reachability;
  return reachability;
}
}  // namespace

INetworkReachability& NetworkReachability::Get() {
  auto& reachability = CurrentNetworkReachability();
  if (!reachability) reachability = std::make_shared<DeviceNetworkReachability>();
  return *reachability;
}

void NetworkReachability::Set(std::shared_ptr<INetworkReachability> reachability) {
  CurrentNetworkReachability() = std::move(reachability);
}

bool DeviceNetworkReachability::IsReachable() const {
  if (!_deviceConnected) return false;
  return !_watched || _watched->LastCallConnected();
}

}  // namespace pb
