#pragma once

#include <optional>

#include "platform/core/Task.h"
#include "platform/services/StoreReview.h"

namespace planetbot {

/// Prepares the store's in-app review flow after a won level at the review level and
/// launches it when the menu next asks. The review information lasts for one launch.
class StoreReviewManager {
 public:
  static StoreReviewManager& Instance();

  bool PendingStoreReview() const { return _pendingStoreReview; }
  /// Marks a review as wanted and asks the store for the review information.
  void PrepareStoreReview();
  /// Launches the flow when the information is at hand (true); otherwise false, the review
  /// still pending.
  bool RequestStoreReview();
  bool HasReviewInfo() const { return _reviewInfo.has_value(); }

 private:
  pb::StepList AwaitInfo(pb::Task<pb::ReviewInfo> request);
  pb::StepList AwaitLaunch(pb::Task<void> launch);

  std::optional<pb::ReviewInfo> _reviewInfo;
  bool _pendingStoreReview = false;
};

}  // namespace planetbot
