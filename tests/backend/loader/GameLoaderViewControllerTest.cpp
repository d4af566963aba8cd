/*
 * Runs the level cover from its content prefab in a real engine and checks how Hide takes it away:
 * input passes through at once, the hidden event follows after a short fade, and the cover then
 * leaves the layout. Time moves only when a test steps the engine, 0.05 s per step, so delays are
 * counted in steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "backend/loader/GameLoaderViewController.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/ui/UITestDriver.h"

namespace planetbot {
namespace {

class GameLoaderViewControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot = pb::Content::Root();
    // The content root is shared by the process and has to point at the source tree before the
    // prefab below is instantiated.
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Test");
    cover =
        engine->Instantiate(pb::Prefab{"Prefabs/UI/LevelCover"})->GetComponent<GameLoaderViewController>();
    ASSERT_NE(cover, nullptr);
    cover->OnSplashHidden.AddListener([this] { ++hidden; });
    engine->Step(Step);
  }
  void TearDown() override {
    engine.reset();
    pb::Content::SetRoot(savedRoot);
  }

  static constexpr float Step = 0.05f;
  std::filesystem::path savedRoot;
  std::unique_ptr<pb::Engine> engine;
  GameLoaderViewController* cover = nullptr;
  int hidden = 0;
};

TEST_F(GameLoaderViewControllerTest, HideFadesTheCoverAndRaisesHiddenOnceAQuarterSecondLater) {
  EXPECT_EQ(cover->View->TargetStyle().Display, pb::DisplayStyle::Flex);
  cover->Hide();
  // TargetStyle already holds the value the fade is heading for, so opacity reads 0 before a frame
  // has passed.
  EXPECT_FLOAT_EQ(cover->View->TargetStyle().Opacity, 0);
  EXPECT_EQ(cover->View->TargetStyle().Picking, pb::PickingMode::Ignore) << "input passes to the HUD";
  engine->Step(Step);
  engine->Step(Step);
  engine->Step(Step);
  engine->Step(Step);
  EXPECT_EQ(hidden, 0) << "0.2 s after Hide";
  // The fifth step lands on 0.25 s, where float rounding could fall either way, so the event is
  // checked only after the sixth, at 0.3 s.
  engine->Step(Step);
  engine->Step(Step);
  EXPECT_EQ(hidden, 1);
  cover->Hide();
  for (int i = 0; i < 20; ++i) engine->Step(Step);
  EXPECT_EQ(hidden, 1) << "play starts once";
}

TEST_F(GameLoaderViewControllerTest, TheCoverLeavesTheLayoutWhenItsFadeEnds) {
  cover->Hide();
  for (int i = 0; i < 10; ++i) engine->Step(Step);
  EXPECT_EQ(cover->View->TargetStyle().Display, pb::DisplayStyle::None);
}

}  // namespace
}  // namespace planetbot
