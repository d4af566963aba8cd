/*
 * Initialises the social service if needed, then obtains the tracking answer and publishes it to
 * the OnStatusUpdated listeners.
 */
#include "backend/ads/AppTrackingTransparencyPrompt.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Task.h"
#include "platform/services/SocialService.h"
#include "platform/services/TrackingPrompt.h"

namespace planetbot {

PB_REGISTER_COMPONENT(AppTrackingTransparencyPrompt);

void AppTrackingTransparencyPrompt::Awake() {
  pb::SocialService& social = pb::SocialService::Default();
  if (!social.IsInitialized()) social.Initialize();
}

void AppTrackingTransparencyPrompt::Start() {
  // Without a prompt there is nobody to ask, so true is reported at once; listeners that wait for
  // a status still get one.
  if (pb::TrackingPrompt::Default().HasPrompt())
    StartCoroutine(Ask());
  else
    InvokeStatusUpdate(true);
}

pb::StepList AppTrackingTransparencyPrompt::Ask() {
  // Named, not a temporary: g++ 12 destroys temporaries of a co_await twice.
  pb::Task<bool> answer = pb::TrackingPrompt::Default().RequestAuthorization();
  // Suspends the coroutine until the answer arrives, so listeners are not called before it is
  // known.
  bool authorized = co_await answer;
  InvokeStatusUpdate(authorized);
}

void AppTrackingTransparencyPrompt::InvokeStatusUpdate(bool authorized) {
  OnStatusUpdated.Invoke(AdServiceStatus{authorized});
}

}  // namespace planetbot
