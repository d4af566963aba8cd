/*
 * Checks the loading percentage against a table: the minimum time weighs 60 points, the scene 20
 * and the cloud 20, so 1, 0.9 and 1 give 60 + 18 + 20 = 98.
 */
#include <gtest/gtest.h>

#include "backend/startup/LoadingProgress.h"

namespace planetbot {
namespace {

TEST(LoadingProgressTest, PercentWeighsTheThreePartsAndRoundsHalvesToEven) {
  struct Case {
    float Minimum, Scene, Cloud;
    int Percent;
  };
  // The last two rows are out of range: 2, 2, 2 stops at 100 and -1 at 0.
  for (const Case& c :
       {Case{0, 0, 0, 0}, Case{0.5f, 0, 0, 30}, Case{1, 0, 0, 60}, Case{0, 1, 0, 20}, Case{0, 0, 1, 20},
        Case{1, 0.9f, 1, 98}, Case{1, 1, 1, 100}, Case{0, 0.625f, 0, 12},  // 12.5 goes down to the even 12
        Case{0, 0.875f, 0, 18},                                            // 17.5 goes up to the even 18
        Case{0, 0.3f, 0, 6}, Case{2, 2, 2, 100}, Case{-1, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.Minimum << " " << c.Scene << " " << c.Cloud);
    EXPECT_EQ(LoadingProgress::Percent(c.Minimum, c.Scene, c.Cloud), c.Percent);
  }
}

}  // namespace
}  // namespace planetbot
