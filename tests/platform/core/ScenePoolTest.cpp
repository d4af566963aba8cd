#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/ScenePool.h"

namespace {

using coretest::CoreTest;

// A pool of plain objects that records what its callbacks were handed.
struct ScenePoolTest : CoreTest {
  int created = 0;
  std::vector<pb::GameObject*> destroyed;
  std::unique_ptr<pb::ScenePool<pb::GameObject>> pool;

  void SetUp() override {
    CoreTest::SetUp();
    pool = std::make_unique<pb::ScenePool<pb::GameObject>>(
        [this] { return engine->CreateGameObject("Item" + std::to_string(++created)); },
        [](pb::GameObject& o) { o.SetActive(true); }, [](pb::GameObject& o) { o.SetActive(false); },
        [this](pb::GameObject& o) {
          destroyed.push_back(&o);
          o.Destroy();
        },
        2, 2);
  }
  void TearDown() override {
    pool.reset();
    CoreTest::TearDown();
  }
};

TEST_F(ScenePoolTest, ReusesReleasedItemsDestroysBeyondItsMaximumAndRefusesADoubleRelease) {
  pool->Prewarm(2);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(pool->CountInactive(), 2);
  pb::GameObject* a = pool->Get();
  pb::GameObject* b = pool->Get();
  pb::GameObject* c = pool->Get();
  EXPECT_EQ(created, 3);
  EXPECT_TRUE(a->ActiveSelf());
  pool->Release(a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_THROW(pool->Release(a), pb::InvalidOperationError);
  pool->Release(b);
  pool->Release(c);  // two idle already: destroyed
  EXPECT_EQ(destroyed, (std::vector<pb::GameObject*>{c}));
  EXPECT_EQ(pool->Get(), b);
}

TEST_F(ScenePoolTest, ItemsTheSceneDestroyedAreLeftAloneByGetReleaseClearAndTheDestructor) {
  pool->Prewarm(2);
  // Whoever holds an item across frames holds it by handle, so a destroyed one reads as null.
  pb::Handle<pb::GameObject> out = pool->Get();
  // The level goes with one item out and one idle: every object of the scene is destroyed.
  engine->Scenes().UnloadSceneAsync(engine->Scenes().GetSceneByName("Test"));
  Frame();
  pool->Release(out.Get());  // gone: nothing to take back
  EXPECT_EQ(pool->CountInactive(), 0);
  pool->Clear();
  EXPECT_TRUE(destroyed.empty());
  // A pool that outlives the scene makes new items when asked again.
  engine->Scenes().SetActiveScene(engine->Scenes().CreateScene("Next"));
  pb::GameObject* fresh = pool->Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(created, 3);
  pool->Release(fresh);
  engine->Scenes().UnloadSceneAsync(engine->Scenes().GetSceneByName("Next"));
  Frame();
  pool.reset();  // its destructor clears: the idle item is gone already
  EXPECT_TRUE(destroyed.empty());
}

}  // namespace
