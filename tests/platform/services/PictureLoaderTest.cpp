/*
 * Checks that pictures load over engine time, that a newer request in a slot displaces the pending
 * one, and that unsuitable names are refused. Finished pictures count as held until they are
 * released.
 */
#include "StandInServicesFixture.h"
#include "platform/services/PictureLoader.h"

namespace servicetest {
namespace {

using namespace pb;

// Gives 0 for a task that has a result and the error's kind for one that failed.
int KindOf(const Task<Picture>& t) {
  try {
    t.Result();
  } catch (const TaskError& e) {
    return e.Kind();
  }
  return 0;
}

TEST_F(StandInTest, PicturesLoadInTheBackgroundAndTheNewestRequestWins) {
  PictureLoader loader;
  loader.LoadSeconds = 0.5f;
  auto first = loader.Load("Loader/Frio-1", "loader");
  // Half of the 0.5 seconds has passed, so the first load is still pending when the same slot is
  // asked again. It faults at once, without another frame.
  engine->StepSeconds(0.25f);
  auto second = loader.Load("Loader/Taren-2", "loader");
  auto elsewhere = loader.Load("Loader/Frio-1", "thumbnail");
  EXPECT_TRUE(first.IsFaulted());
  EXPECT_EQ(KindOf(first), PictureLoader::Superseded);
  EXPECT_FALSE(second.IsDone());
  engine->StepSeconds(0.6f);
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(second.Result().Name, "Loader/Taren-2");
  EXPECT_TRUE(elsewhere.IsDone());  // another slot is not superseded
  EXPECT_FALSE(elsewhere.IsFaulted());
  // The two held are Taren-2 and the thumbnail's Frio-1; the superseded load adds none.
  EXPECT_EQ(loader.HeldCount(), 2);
  loader.Release("Loader/Taren-2");
  loader.Release("Loader/Taren-2");  // one too many: nothing
  EXPECT_EQ(loader.HeldCount(), 1);
}

TEST_F(StandInTest, PictureNamesCannotLeaveTheContentFolder) {
  PictureLoader loader;
  loader.MissingNames.insert("Loader/Gone");
  for (const char* bad : {"../secrets", "/etc/passwd", "a\\b", "", "Loader/x y"}) {
    auto t = loader.Load(bad);
    // A bad name faults before any frame, while the well-formed missing one below is given a frame
    // first.
    EXPECT_TRUE(t.IsFaulted()) << bad;
    EXPECT_EQ(KindOf(t), PictureLoader::NotFound) << bad;
  }
  auto gone = loader.Load("Loader/Gone");
  Frame();
  EXPECT_EQ(KindOf(gone), PictureLoader::NotFound);
  EXPECT_EQ(loader.HeldCount(), 0);
}

}  // namespace
}  // namespace servicetest
