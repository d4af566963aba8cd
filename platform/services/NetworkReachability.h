#pragma once

#include <memory>

namespace pb {

class HttpClient;

/// Whether the device can reach the network.
class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

/// The process-wide reachability query (a `DeviceNetworkReachability` unless replaced).
class NetworkReachability {
 public:
  static INetworkReachability& Get();
  static void Set(std::shared_ptr<INetworkReachability> reachability);
};

/// Reachable unless the device reports no connection. A headless machine always has one;
/// `SetDeviceConnected` plays the device's report. With an HTTP client to watch, a last call
/// that could not connect also counts as no connection.
class DeviceNetworkReachability final : public INetworkReachability {
 public:
  DeviceNetworkReachability() = default;
  explicit DeviceNetworkReachability(std::shared_ptr<const HttpClient> watched)
      : _watched(std::move(watched)) {}

  bool IsReachable() const override;
  void SetDeviceConnected(bool connected) { _deviceConnected = connected; }

 private:
  bool _deviceConnected = true;
  std::shared_ptr<const HttpClient> _watched;
};

/// A reachability switch for tests.
class ScriptedNetworkReachability final : public INetworkReachability {
 public:
  bool IsReachable() const override { return _reachable; }
  void SetReachable(bool reachable) { _reachable = reachable; }

 private:
  bool _reachable = true;
};

}  // namespace pb
