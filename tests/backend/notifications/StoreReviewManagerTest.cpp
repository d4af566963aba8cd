/*
 * Drives the review manager through its two steps, preparing the review information and then
 * launching the review, against a store double that answers after a delay. Stepping the engine
 * lets the delayed answers arrive, so each test chooses whether it acts before or after one.
 * Results are read from the manager's flags, the log, the store's launch count and the recorded
 * analytics events.
 */
#include <gtest/gtest.h>

#include "backend/notifications/StoreReviewManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace planetbot {
namespace {

class StoreReviewManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    review = std::make_shared<pb::StoreReview>();
    // Half a second leaves room to act before the answer, and each StepSeconds(0.6f) below passes
    // it.
    review->AnswerSeconds = 0.5f;
    pb::StoreReview::SetDefault(review);
    analytics = std::make_shared<pb::RecordingAnalyticsService>();
    analytics->SetInitialized(true);
    pb::Analytics::Set(analytics);
    engine = std::make_unique<pb::Engine>();
  }
  void TearDown() override {
    // The engine is released while the services its pending work may use are still installed.
    engine.reset();
    pb::StoreReview::SetDefault(nullptr);
    pb::Analytics::Set(nullptr);
  }
  std::shared_ptr<pb::StoreReview> review;
  std::shared_ptr<pb::RecordingAnalyticsService> analytics;
  std::unique_ptr<pb::Engine> engine;
  // An instance of its own and not the shared one, so no pending review carries over between
  // tests.
  StoreReviewManager manager;
};

TEST_F(StoreReviewManagerTest, AReviewAskedForBeforeTheStoreAnswersWaits) {
  manager.PrepareStoreReview();
  EXPECT_TRUE(manager.PendingStoreReview());
  pb::LogCapture log;
  // Asking too early returns false but keeps the review pending, so a later request can still
  // succeed.
  EXPECT_FALSE(manager.RequestStoreReview());
  EXPECT_TRUE(manager.PendingStoreReview());
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "not ready"));
  engine->StepSeconds(0.6f);
  ASSERT_TRUE(manager.HasReviewInfo());
  EXPECT_TRUE(manager.RequestStoreReview());
  EXPECT_FALSE(manager.PendingStoreReview());
  EXPECT_FALSE(manager.RequestStoreReview());  // the information lasts one launch
  engine->StepSeconds(0.6f);
  EXPECT_TRUE(log.Contains("Successfully launched review flow."));
  EXPECT_EQ(review->Launches(), 1);
  ASSERT_EQ(analytics->Events().size(), 1u);
  EXPECT_EQ(analytics->Events()[0].Name, "reviewRequested");
}

TEST_F(StoreReviewManagerTest, StoreErrorsAreLoggedByName) {
  pb::LogCapture log;
  review->FailRequest = pb::ReviewErrorCode::PlayStoreNotFound;
  manager.PrepareStoreReview();
  engine->StepSeconds(0.6f);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Failed to request review flow: PlayStoreNotFound"));
  EXPECT_FALSE(manager.HasReviewInfo());
  // A failed request leaves the review pending without any information, and preparing it again is
  // what retries it.
  EXPECT_TRUE(manager.PendingStoreReview());
  review->FailRequest.reset();
  review->FailLaunch = pb::ReviewErrorCode::InternalError;
  manager.PrepareStoreReview();
  engine->StepSeconds(0.6f);
  // Returns true although the launch will fail: the result says only that the launch was started.
  // The error arrives with the store's answer, and no analytics event is recorded for it.
  EXPECT_TRUE(manager.RequestStoreReview());
  engine->StepSeconds(0.6f);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Failed to launch review flow: InternalError"));
  EXPECT_TRUE(analytics->Events().empty());
}

}  // namespace
}  // namespace planetbot
