#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/CloudServices.h"

namespace pb {

/// A cloud services start-up for tests: succeeds at once unless told to fail or to hold the
/// start-up open until the test completes it.
class ScriptedCloudServices final : public ICloudServices {
 public:
  CloudServicesState State() const override { return _state; }
  Task<void> InitializeAsync(const std::string& environmentName) override;

  /// The next start-up fails with `message`.
  void FailNext(std::string message) { _failNext = std::move(message); }
  /// The next start-up stays pending until `CompletePending`.
  void HoldNext() { _holdNext = true; }
  /// Ends a held start-up: started, or failed with `error` when it is not empty.
  void CompletePending(const std::string& error = {});

  const std::vector<std::string>& Environments() const { return _environments; }

 private:
  CloudServicesState _state = CloudServicesState::Uninitialized;
  std::optional<std::string> _failNext;
  bool _holdNext = false;
  std::optional<TaskSource<void>> _pending;
  std::vector<std::string> _environments;
};

}  // namespace pb
