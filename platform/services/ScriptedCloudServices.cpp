/*
 * Plays a cloud start-up whose outcome is scripted beforehand: InitializeAsync uses up a set
 * failure or hold, or else succeeds at once, and a held start-up ends in CompletePending.
 */
#include "platform/services/ScriptedCloudServices.h"

#include "platform/core/Errors.h"

namespace pb {

Task<void> ScriptedCloudServices::InitializeAsync(const std::string& environmentName) {
  _environments.push_back(environmentName);
  // Failure is looked at before hold, so with both scripted the first call fails and the next one
  // is held.
  if (_failNext) {
    std::string message = std::move(*_failNext);
    _failNext.reset();
    _state = CloudServicesState::Uninitialized;
    return FailedTask<void>(message);
  }
  if (_holdNext) {
    _holdNext = false;
    _state = CloudServicesState::Initializing;
    _pending.emplace();
    return _pending->GetTask();
  }
  _state = CloudServicesState::Initialized;
  return CompletedTask();
}

void ScriptedCloudServices::CompletePending(const std::string& error) {
  if (!_pending) throw InvalidOperationError("No cloud services start-up is pending.");
  TaskSource<void> source = *_pending;
  // Emptied before the source completes, so code run by the completion finds nothing pending.
  _pending.reset();
  if (error.empty()) {
    _state = CloudServicesState::Initialized;
    source.SetResult();
  } else {
    _state = CloudServicesState::Uninitialized;
    source.SetError(error);
  }
}

}  // namespace pb
