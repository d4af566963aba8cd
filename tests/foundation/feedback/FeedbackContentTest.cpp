/*
 * Instantiates the two sound hub templates from the game's content and calls their operations in
 * turn, expecting a sound from each. The operation lists come from the same macros the hubs use,
 * so a new event without a sound in its template fails here. Nothing clears the list of played
 * sounds, so its length is checked as a running total.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "foundation/audio/AudioFeedbackEvents.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/presentation/AudioSystem.h"

namespace feedbackcontenttest {

/// The game's own hub templates, read from the game's content.
struct FeedbackContentTest : ::testing::Test {
  std::unique_ptr<pb::Engine> engine;
  std::filesystem::path savedRoot;
  void SetUp() override {
    savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    // Templates have a cache of their own beside the assets; both are emptied here and in
    // TearDown, so nothing read under one content root serves a test using another.
    pb::SceneReader::ClearTemplateCache();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Level");
  }
  void TearDown() override {
    engine.reset();
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    pb::Content::SetRoot(savedRoot);
  }
  size_t Played() const { return pb::AudioSystem::Current().Played().size(); }
};

TEST_F(FeedbackContentTest, TheGameplayHubTemplateGivesEveryEventASound) {
  pb::LogCapture log;
  engine->Instantiate(pb::Prefab{"Prefabs/Feedback/FeedbackEvents"});
  EXPECT_FALSE(log.Contains(pb::LogLevel::Warning, "")) << log.All();
  auto* hub = planetbot::FeedbackEvents::Instance();
  ASSERT_NE(hub, nullptr);
  std::vector<std::function<void()>> ops = {
#define PLANETBOT_FEEDBACK_CALL(Op, Member) [hub] { hub->Play_##Op(); },
      PLANETBOT_FEEDBACK_EVENTS(PLANETBOT_FEEDBACK_CALL)
#undef PLANETBOT_FEEDBACK_CALL
          [hub]{hub->Play_Player_Falling();
}
, [hub] { hub->Play_Loot_Collected(4); }, [hub] { hub->Play_Loot_Collected(5); },
    [hub] { hub->Play_Loot_Collected(6); }, [hub] { hub->Play_Loot_Collected(7); },
};  // namespace feedbackcontenttest
for (size_t i = 0; i < ops.size(); ++i) {
  ops[i]();
  // No frame runs between calls, so each sound has to be recorded within the call itself. Stopping
  // at the first silent operation keeps later totals from failing for the same reason.
  ASSERT_EQ(Played(), i + 1) << "operation " << i;
}
}

TEST_F(FeedbackContentTest, TheMenuHubTemplateGivesEveryInterfaceEventASound) {
  pb::LogCapture log;
  engine->Instantiate(pb::Prefab{"Prefabs/Feedback/AudioFeedbackEvents"});
  EXPECT_FALSE(log.Contains(pb::LogLevel::Warning, "")) << log.All();
  auto* hub = planetbot::AudioFeedbackEvents::Instance();
  ASSERT_NE(hub, nullptr);
  engine->Step(0.1f);
  std::vector<std::function<void()>> ops = {
#define PLANETBOT_AUDIO_CALL(Op, Member) [hub] { hub->Op(); },
      PLANETBOT_AUDIO_FEEDBACK_EVENTS(PLANETBOT_AUDIO_CALL)
#undef PLANETBOT_AUDIO_CALL
  };
  for (size_t i = 0; i < ops.size(); ++i) {
    ops[i]();
    ASSERT_EQ(Played(), i + 1) << "operation " << i;
  }
  // Rank and item are taken from the catalogue, so the test follows changes to the content.
  auto catalogue = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig");
  hub->OnRankUpRarity(catalogue->Rarities.back().Rank);
  ASSERT_FALSE(catalogue->Items.empty());
  hub->OnChestItem(*catalogue->Items.front(), 0);
  engine->StepSeconds(0.5f, 0.1f);  // the rank sound waits 0.2 s
  // The two extra sounds are the rank's and the chest item's.
  EXPECT_EQ(Played(), ops.size() + 2);
  EXPECT_FALSE(log.Contains(pb::LogLevel::Warning, "")) << log.All();
}

}  // namespace feedbackcontenttest
