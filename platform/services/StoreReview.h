#pragma once

#include <memory>
#include <optional>

#include "platform/core/Task.h"
#include "platform/services/ServiceScheduler.h"

namespace pb {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound = 1, InvalidRequest = 2, InternalError = 3 };
const char* ReviewErrorCodeName(ReviewErrorCode code);

/// What the store gives to launch one review flow.
struct ReviewInfo {
  int Token = 0;
};

/// The store's in-app review flow. Failures are `TaskError`s whose kind is the
/// `ReviewErrorCode`. On this machine a stand-in answers after `AnswerSeconds` of real time.
class StoreReview {
 public:
  static StoreReview& Default();
  static void SetDefault(std::shared_ptr<StoreReview> review);

  // ---- stand-in settings ----
  float AnswerSeconds = 0;  ///< real seconds until the store answers, >= 0
  std::optional<ReviewErrorCode> FailRequest;
  std::optional<ReviewErrorCode> FailLaunch;

  Task<ReviewInfo> RequestReviewFlow();
  Task<void> LaunchReviewFlow(const ReviewInfo& info);
  int Launches() const { return _launches; }

 private:
  int _nextToken = 1;
  int _launches = 0;
  PostedWork _work;
};

}  // namespace pb
