#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/services/ServiceScheduler.h"

namespace pb {

/// What the game sends when it asks for the consent information.
struct ConsentRequest {
  /// Devices that get the consent form's test behaviour; only debug builds send them.
  std::vector<std::string> TestDeviceIds;

  /// A request carrying the test devices in a debug build and none in a release build.
  static ConsentRequest ForThisBuild(std::vector<std::string> testDeviceIds);
};

/// The ad-consent service. Its failures come as `TaskError`s whose kind is the service's
/// error code. On this machine a stand-in answers "consent not required"; tests may script
/// a requirement or a failure.
class ConsentService {
 public:
  static ConsentService& Default();
  static void SetDefault(std::shared_ptr<ConsentService> service);

  // ---- stand-in settings ----
  bool ConsentRequired = false;
  std::optional<std::pair<int, std::string>> FailInfoUpdate;  ///< error code and message
  std::optional<std::pair<int, std::string>> FailForm;        ///< error code and message

  /// Asks for the consent information; completes in a later frame.
  Task<void> RequestInfoUpdate(const ConsentRequest& request);
  /// Whether consent must be asked for (known once an info update has succeeded).
  bool IsConsentRequired() const { return _infoUpdated && ConsentRequired; }
  /// Loads and shows the consent form when it is required; completes when it is dismissed.
  Task<void> LoadAndShowFormIfRequired();

  /// What the last info update sent (for tests).
  const std::optional<ConsentRequest>& LastRequest() const { return _lastRequest; }
  int FormsShown() const { return _formsShown; }

 private:
  bool _infoUpdated = false;
  int _formsShown = 0;
  std::optional<ConsentRequest> _lastRequest;
  PostedWork _work;
};

}  // namespace pb
