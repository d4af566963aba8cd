#pragma once

#include "backend/ads/AdServiceStatus.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"

namespace planetbot {

/// Settles tracking authorisation in the start-up scene and reports it through
/// `OnStatusUpdated` (bound in content to the consent prompt's `OnAttUpdated`).
class AppTrackingTransparencyPrompt : public pb::Component {
 public:
  pb::EventList<AdServiceStatus> OnStatusUpdated;

  void InvokeStatusUpdate(bool authorized);

  static void Describe(pb::Fields<AppTrackingTransparencyPrompt>& f) {
    f.Field("OnStatusUpdated", &AppTrackingTransparencyPrompt::OnStatusUpdated);
    f.Method("InvokeStatusUpdate", &AppTrackingTransparencyPrompt::InvokeStatusUpdate);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  pb::StepList Ask();
};

}  // namespace planetbot
