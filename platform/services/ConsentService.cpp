/*
 * Answers consent requests from scripted settings instead of a real consent provider. An info
 * update that succeeds is what lets `IsConsentRequired` become true, so it has to complete before
 * a form can be shown. Results go through posted work, except when no form is needed.
 */
#include "platform/services/ConsentService.h"

#include "platform/services/ServiceScheduler.h"

namespace pb {

namespace {
std::shared_ptr<ConsentService>& CurrentConsentService() {
  static std::shared_ptr<ConsentService> slot;
  return slot;
}
}  // namespace

ConsentRequest ConsentRequest::ForThisBuild(std::vector<std::string> testDeviceIds) {
  ConsentRequest r;
#ifndef NDEBUG
  r.TestDeviceIds = std::move(testDeviceIds);
#else
  (void)testDeviceIds;
#endif
  return r;
}

ConsentService& ConsentService::Default() {
  if (!CurrentConsentService()) CurrentConsentService() = std::make_shared<ConsentService>();
  return *CurrentConsentService();
}

void ConsentService::SetDefault(std::shared_ptr<ConsentService> service) {
  CurrentConsentService() = std::move(service);
}

Task<void> ConsentService::RequestInfoUpdate(const ConsentRequest& request) {
  _lastRequest = request;
  TaskSource<void> source;
  // Copied now, so changing the script before the posted work runs affects later requests only.
  auto failure = FailInfoUpdate;
  _work.Post([this, source, failure]() mutable {
    if (failure) {
      source.SetError(failure->second, failure->first);
    } else {
      _infoUpdated = true;
      source.SetResult();
    }
  });
  return source.GetTask();
}

Task<void> ConsentService::LoadAndShowFormIfRequired() {
  TaskSource<void> source;
  // Without a successful info update this branch is taken too, even if `ConsentRequired` is set.
  if (!IsConsentRequired()) {
    source.SetResult();
    return source.GetTask();
  }
  ++_formsShown;
  auto failure = FailForm;
  _work.Post([source, failure]() mutable {
    if (failure)
      source.SetError(failure->second, failure->first);
    else
      source.SetResult();
  });
  return source.GetTask();
}

}  // namespace pb
