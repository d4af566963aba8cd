/*
 * Imitates a review flow in two steps, request and launch, each returning a task that posted work
 * completes after AnswerSeconds. Each call copies its scripted failure at once, so changing the
 * setting later does not affect an answer under way.
 */
#include "platform/services/StoreReview.h"

namespace pb {

namespace {
std::shared_ptr<StoreReview>& CurrentStoreReview() {
  static std::shared_ptr<StoreReview> slot;
  return slot;
}
}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
    case ReviewErrorCode::InternalError:
      return "InternalError";
  }
  // Reached only by a value outside the named codes, such as one cast from an int.
  return "Unknown";
}

StoreReview& StoreReview::Default() {
  if (!CurrentStoreReview()) CurrentStoreReview() = std::make_shared<StoreReview>();
  return *CurrentStoreReview();
}

void StoreReview::SetDefault(std::shared_ptr<StoreReview> review) {
  CurrentStoreReview() = std::move(review);
}

Task<ReviewInfo> StoreReview::RequestReviewFlow() {
  TaskSource<ReviewInfo> source;
  auto failure = FailRequest;
  // Taken even when the request is going to fail, so the numbers 1, 2, 3 count requests, not
  // successes.
  int token = _nextToken++;
  _work.Post(
      [source, failure, token]() mutable {
        if (failure)
          source.SetError(ReviewErrorCodeName(*failure), static_cast<int>(*failure));
        else
          source.SetResult(ReviewInfo{token});
      },
      AnswerSeconds);
  return source.GetTask();
}

Task<void> StoreReview::LaunchReviewFlow(const ReviewInfo& /*info*/) {
  TaskSource<void> source;
  auto failure = FailLaunch;
  // Capturing this relies on _work, which skips the answer if this object is gone by then.
  _work.Post(
      [this, source, failure]() mutable {
        if (failure) {
          source.SetError(ReviewErrorCodeName(*failure), static_cast<int>(*failure));
        } else {
          // Counted when the answer arrives and only on success, so Launches lags behind the call.
          ++_launches;
          source.SetResult();
        }
      },
      AnswerSeconds);
  return source.GetTask();
}

}  // namespace pb
