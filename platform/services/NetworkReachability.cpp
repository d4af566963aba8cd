#include "platform/services/NetworkReachability.h"

#include "platform/services/HttpClient.h"

namespace pb {

namespace {
std::shared_ptr<INetworkReachability>& Current() {
  static std::shared_ptr<INetworkReachability> reachability;
  return reachability;
}
}  // namespace

INetworkReachability& NetworkReachability::Get() {
  auto& reachability = Current();
  if (!reachability) reachability = std::make_shared<DeviceNetworkReachability>();
  return *reachability;
}

void NetworkReachability::Set(std::shared_ptr<INetworkReachability> reachability) {
  Current() = std::move(reachability);
}

bool DeviceNetworkReachability::IsReachable() const {
  if (!_deviceConnected) return false;
  return !_watched || _watched->LastCallConnected();
}

}  // namespace pb
