/*
 * Runs the store's review flow in two asynchronous halves: `PrepareStoreReview` fetches the review
 * information and `RequestStoreReview` later spends it on a launch. `_reviewInfo` links the two:
 * `AwaitInfo` fills it when the store has answered, and a launch empties it. The class is no
 * component, so its coroutines are started on the engine.
 */
#include "backend/notifications/StoreReviewManager.h"

#include "backend/analytics/PlayerAnalytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace planetbot {

namespace {
// `Result` is called for the error it throws on a faulted task, whose kind is read as a review
// error code. Any other exception, or none, yields the internal error's name.
std::string CodeName(const pb::Task<void>& t) {
  try {
    t.Result();
  } catch (const pb::TaskError& e) {
    return pb::ReviewErrorCodeName(static_cast<pb::ReviewErrorCode>(e.Kind()));
  } catch (...) {
  }
  return pb::ReviewErrorCodeName(pb::ReviewErrorCode::InternalError);
}
std::string CodeName(const pb::Task<pb::ReviewInfo>& t) {
  try {
    t.Result();
  } catch (const pb::TaskError& e) {
    return pb::ReviewErrorCodeName(static_cast<pb::ReviewErrorCode>(e.Kind()));
  } catch (...) {
  }
  return pb::ReviewErrorCodeName(pb::ReviewErrorCode::InternalError);
}
}  // namespace

StoreReviewManager& StoreReviewManager::Instance() {
  static StoreReviewManager instance;
  return instance;
}

void StoreReviewManager::PrepareStoreReview() {
  // Set before the store has answered, so a review can be pending while `HasReviewInfo` is still
  // false.
  _pendingStoreReview = true;
  pb::Log::Info("Store review flow requested.");
  pb::Engine::Current().StartCoroutine(AwaitInfo(pb::StoreReview::Default().RequestReviewFlow()));
}

pb::StepList StoreReviewManager::AwaitInfo(pb::Task<pb::ReviewInfo> request) {
  // Named, not a temporary: g++ 12 destroys temporaries of a co_await twice.
  pb::WaitUntil done([request] { return request.IsDone(); });
  co_await done;
  if (request.IsFaulted()) {
    pb::Log::Error("Failed to request review flow: " + CodeName(request));
    co_return;
  }
  _reviewInfo = request.Result();
  pb::Log::Info("Review flow information received.");
}

bool StoreReviewManager::RequestStoreReview() {
  if (!_reviewInfo) {
    pb::Log::Warning("The store review information is not ready.");
    return false;
  }
  // The flow takes the information: a second request before it ends cannot launch it twice.
  pb::ReviewInfo info = *_reviewInfo;
  _reviewInfo.reset();
  _pendingStoreReview = false;
  pb::Engine::Current().StartCoroutine(AwaitLaunch(pb::StoreReview::Default().LaunchReviewFlow(info)));
  return true;
}

pb::StepList StoreReviewManager::AwaitLaunch(pb::Task<void> launch) {
  // Named, not a temporary: g++ 12 destroys temporaries of a co_await twice.
  pb::WaitUntil done([launch] { return launch.IsDone(); });
  co_await done;
  if (launch.IsFaulted()) {
    pb::Log::Error("Failed to launch review flow: " + CodeName(launch));
    co_return;
  }
  pb::Log::Info("Successfully launched review flow.");
  // Reported only after a launch that ended without a fault. The task carries no value, so this
  // does not tell whether the player wrote a review.
  PlayerAnalytics::Instance().ReviewRequested();
}

}  // namespace planetbot
