/*
 * Runs two steps side by side, the consent information update begun in Start and the tracking
 * status delivered to OnAttUpdated, and joins them in Continue. Each step sets its flag and then
 * calls Continue, so they may finish in either order. The path ends in OnConsentUpdated, which
 * initialises the presenter, or stops at a logged error.
 */
#include "backend/ads/ConsentManagementPrompt.h"

#include "backend/ads/AdPresenter.h"
#include "backend/ads/AdSettings.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/services/ConsentService.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ConsentManagementPrompt);

void ConsentManagementPrompt::Start() {
  StartCoroutine(UpdateConsentInformation());
}

pb::StepList ConsentManagementPrompt::UpdateConsentInformation() {
  auto request = pb::ConsentRequest::ForThisBuild(AdSettings::Load().TestDeviceIds);
  pb::Task<void> update = pb::ConsentService::Default().RequestInfoUpdate(request);
  // Named, not a temporary: g++ 12 destroys temporaries of a co_await twice.
  pb::WaitUntil done([update] { return update.IsDone(); });
  co_await done;
  if (update.IsFaulted()) {
    int code = 0;
    try {
      // Called for its exception, which carries the numeric kind of the failure; an exception of
      // another type leaves the code at 0.
      update.Result();
    } catch (const pb::TaskError& e) {
      code = e.Kind();
    } catch (...) {
    }
    pb::Log::Error("Failed to update consent information. Error code: " + std::to_string(code) +
                   " Message: " + update.ErrorMessage());
    // _consentInfoUpdated stays false, so a tracking status that arrives later cannot get past the
    // first check in Continue.
    co_return;
  }
  _consentInfoUpdated = true;
  Continue();
}

void ConsentManagementPrompt::OnAttUpdated(AdServiceStatus status) {
  _attUpdated = true;
  _attAuthorized = status.AuthorizationTrackingAuthorized;
  Continue();
}

void ConsentManagementPrompt::Continue() {
  // The first step to finish returns here and the second passes. _continued then stops repeats, so
  // another status report cannot open the form again.
  if (!_consentInfoUpdated || !_attUpdated || _continued) return;
  _continued = true;
  if (!_attAuthorized) {
    pb::Log::Info("Skipping GDPR consent prompt because ATT is not authorized.");
    OnConsentUpdated();
  } else if (pb::ConsentService::Default().IsConsentRequired()) {
    StartCoroutine(ShowConsentForm());
  } else {
    OnConsentUpdated();
  }
}

pb::StepList ConsentManagementPrompt::ShowConsentForm() {
  pb::Task<void> form = pb::ConsentService::Default().LoadAndShowFormIfRequired();
  // Named, not a temporary: g++ 12 destroys temporaries of a co_await twice.
  pb::WaitUntil done([form] { return form.IsDone(); });
  co_await done;
  if (form.IsFaulted()) {
    int code = 0;
    try {
      form.Result();
    } catch (const pb::TaskError& e) {
      code = e.Kind();
    } catch (...) {
    }
    pb::Log::Error("Failed to load and show consent form. Error code: " + std::to_string(code) +
                   " Message: " + form.ErrorMessage());
    // Ends without OnConsentUpdated, so this path does not initialise the presenter.
    co_return;
  }
  OnConsentUpdated();
}

void ConsentManagementPrompt::OnConsentUpdated() {
  (_presenter ? *_presenter : AdPresenter::Instance()).Init();
}

}  // namespace planetbot
