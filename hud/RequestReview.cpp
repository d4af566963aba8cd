/*
 * Passes a single call on to the review manager, and only while that manager reports a pending
 * review.
 */
#include "hud/RequestReview.h"

#include "backend/notifications/StoreReviewManager.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RequestReview);

void RequestReview::Request() {
  StoreReviewManager& reviews = StoreReviewManager::Instance();
  if (reviews.PendingStoreReview()) reviews.RequestStoreReview();
}

}  // namespace planetbot
