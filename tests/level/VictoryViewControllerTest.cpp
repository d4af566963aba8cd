/*
 * Shows the victory view for two won levels and checks that a store review becomes pending at the
 * configured level and not one level earlier. The review manager is a shared instance whose state
 * outlives a run, so the level that must not trigger it comes first.
 */
#include "LevelFixture.h"
#include "backend/notifications/StoreReviewManager.h"
#include "level/standin/VictoryViewController.h"
#include "rules/unlocks/LockingConfig.h"

namespace leveltest {
namespace {

class VictoryViewControllerTest : public LevelTest {
 protected:
  VictoryViewControllerTest() : LevelTest(true) {}
};

TEST_F(VictoryViewControllerTest, AWonLevelPreparesTheStoreReviewOnlyAtTheReviewLevel) {
  Build(pb::Json::parse(R"([ { "name": "VictoryView", "components": [ { "type": "VictoryViewController",
      "fields": { "_lockingConfig": "Config/LockingConfig" } } ] } ])"));
  auto* view = scene->FindObject("VictoryView")->GetComponent<planetbot::VictoryViewController>();
  // Read from the same asset the view uses, so the test follows a changed setting.
  const int reviewLevel =
      pb::Assets::Load<planetbot::LockingConfig>("Config/LockingConfig")->StoreReviewRequestLevel;
  auto& reviews = planetbot::StoreReviewManager::Instance();
  // A review already pending would make both checks below meaningless.
  ASSERT_FALSE(reviews.PendingStoreReview());
  StartRun(reviewLevel - 1);
  view->Show();
  EXPECT_FALSE(reviews.PendingStoreReview());
  StartRun(reviewLevel);
  view->Show();
  EXPECT_TRUE(reviews.PendingStoreReview());
  EXPECT_EQ(planetbot::PlayerLoot::Instance().State(), planetbot::PlayerLootState::Victory);
}

}  // namespace
}  // namespace leveltest
