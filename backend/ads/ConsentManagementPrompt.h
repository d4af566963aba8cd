#pragma once

#include "backend/ads/AdServiceStatus.h"
#include "platform/core/Component.h"

namespace planetbot {

class AdPresenter;

/// Settles ad consent in the start-up scene and then starts the ads: once both the consent
/// information and the tracking status are known, it starts them at once when tracking is
/// not authorised, shows the consent form first when consent is required, and otherwise
/// starts them. A failed consent step leaves the run without ads.
class ConsentManagementPrompt : public pb::Component {
 public:
  void OnAttUpdated(AdServiceStatus status);
  /// Starts the ads.
  void OnConsentUpdated();
  /// The presenter the ads start on (the process's one unless set; for tests).
  void SetPresenter(AdPresenter& presenter) { _presenter = &presenter; }

  static void Describe(pb::Fields<ConsentManagementPrompt>& f) {
    f.Method("OnAttUpdated", &ConsentManagementPrompt::OnAttUpdated);
    f.Method("OnConsentUpdated", &ConsentManagementPrompt::OnConsentUpdated);
  }

 protected:
  void Start() override;

 private:
  pb::StepList UpdateConsentInformation();
  pb::StepList ShowConsentForm();
  void Continue();

  bool _consentInfoUpdated = false;
  bool _attUpdated = false;
  bool _attAuthorized = false;
  bool _continued = false;
  AdPresenter* _presenter = nullptr;
};

}  // namespace planetbot
