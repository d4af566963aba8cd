/*
 * Checks the two steps of a store review: request the flow, then launch it with the info received.
 * Both answers arrive as the engine is stepped.
 */
#include "StandInServicesFixture.h"
#include "platform/services/StoreReview.h"

namespace servicetest {
namespace {

using namespace pb;

TEST_F(StandInTest, TheReviewFlowIsGivenAfterTheStoreAnswers) {
  StoreReview review;
  review.AnswerSeconds = 0.5f;
  auto info = review.RequestReviewFlow();
  engine->StepSeconds(0.4f);
  EXPECT_FALSE(info.IsDone());
  // The steps add up to 0.6 seconds, past the 0.5 set as the answer time; at 0.4 the task was
  // still open.
  engine->StepSeconds(0.2f);
  ASSERT_TRUE(info.IsDone());
  auto launch = review.LaunchReviewFlow(info.Result());
  engine->StepSeconds(0.6f);
  ASSERT_TRUE(launch.IsDone());
  EXPECT_FALSE(launch.IsFaulted());
  EXPECT_EQ(review.Launches(), 1);
}

TEST_F(StandInTest, ReviewFailuresNameTheirErrorCode) {
  StoreReview review;
  review.FailRequest = ReviewErrorCode::PlayStoreNotFound;
  auto info = review.RequestReviewFlow();
  Frame();
  ASSERT_TRUE(info.IsFaulted());
  EXPECT_EQ(info.ErrorMessage(), "PlayStoreNotFound");
  review.FailLaunch = ReviewErrorCode::InternalError;
  // The info is made by hand because the request above failed and gave none.
  auto launch = review.LaunchReviewFlow(ReviewInfo{1});
  Frame();
  EXPECT_EQ(launch.ErrorMessage(), "InternalError");
  // A failed launch is not counted.
  EXPECT_EQ(review.Launches(), 0);
}

}  // namespace
}  // namespace servicetest
