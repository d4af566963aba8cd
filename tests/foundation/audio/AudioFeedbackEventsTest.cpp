/*
 * Drives the menu sound hub in scenes built from JSON and checks what reaches the audio system's
 * list of played sounds. Build puts the leaves and the hub's fields naming them into one
 * hierarchy, then fetches the hub through its static instance. A test calls hub operations, moves
 * time on with Run and counts entries with Played. Delays, cooldowns, skipping and silence show in
 * that count, while the chosen leaf or clip shows in an entry's volume or name. Content root and
 * asset cache outlive a test, so the fixture sets both up and puts them back.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/audio/AudioFeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/presentation/AudioSystem.h"

namespace audiotest {

using planetbot::AudioFeedbackEvents;

/// A menu scene: an audio source with the hub and its leaves below it.
struct AudioHubTest : ::testing::Test {
  // Owns the scene; hub points into it and is valid only from Build until TearDown.
  std::unique_ptr<pb::Engine> engine;
  AudioFeedbackEvents* hub = nullptr;
  std::filesystem::path savedRoot;

  void SetUp() override {
    savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/foundation/audio/content");
    // Assets are cached across tests, so one loaded under the earlier root could otherwise answer
    // for the same path here.
    pb::Assets::ClearCache();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Menu");
  }
  void TearDown() override {
    // The engine goes first, so its objects are gone before the cache is emptied and the root
    // changes under them.
    engine.reset();
    pb::Assets::ClearCache();
    pb::Content::SetRoot(savedRoot);
  }

  /// `leaves`: child objects of the hub; `hubFields`: the hub's fields naming them. A vector, as
  /// a braced list of one JSON value is a copy of it for clang and an array for gcc.
  void Build(std::vector<pb::Json> leaves, pb::Json hubFields) {
    // The only audio source sits beside the hub, and the leaves below have none of their own, so
    // their sounds have to come from the object named Sounds.
    pb::Json hubObject = {
        {"id", "hub"},
        {"name", "Sounds"},
        {"components", {{{"type", "AudioSource"}}, {{"type", "AudioFeedbackEvents"}, {"fields", hubFields}}}},
        {"children", leaves}};
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", {hubObject}}}, "menu",
                                                *engine->Scenes().GetActiveScene());
    ASSERT_TRUE(problems.empty()) << problems.front();
    hub = AudioFeedbackEvents::Instance();
    ASSERT_NE(hub, nullptr);
    engine->Step(0.1f);
  }
  // The id is what the hub's fields refer to; type picks the leaf component, such as
  // RarityFeedback.
  static pb::Json Leaf(const std::string& id, pb::Json fields, const char* type = "AudioFeedback") {
    return {{"id", id}, {"name", id}, {"components", {{{"type", type}, {"fields", fields}}}}};
  }
  /// A hub whose button tap is the one leaf.
  void BuildTap(pb::Json fields) {
    // fields is a copy, so the caller's JSON stays as it was. An empty argument arrives as JSON
    // null, which the subscript turns into an object.
    fields["_audioClip"] = "Audio/Tap";
    Build({Leaf("tap", fields)}, {{"_generalButtonTap", "tap"}});
  }
  // Counts sounds started since the last ClearPlayed; a sound that has ended still counts.
  size_t Played() const { return pb::AudioSystem::Current().Played().size(); }
  void Run(float seconds) { engine->StepSeconds(seconds, 0.1f); }
};

TEST_F(AudioHubTest, PlaysTheLeafOnceAtItsVolumeOnTheSourceAbove) {
  BuildTap({{"_volume", 0.25f}});
  hub->OnGeneralButtonTap();
  ASSERT_EQ(Played(), 1u);
  auto& play = pb::AudioSystem::Current().Played()[0];
  EXPECT_EQ(play.Source, "Sounds");
  EXPECT_EQ(play.Clip, "tap");
  EXPECT_FLOAT_EQ(play.Volume, 0.25f);
  EXPECT_TRUE(play.OneShot);
}

// Played at 0 s, refused at 0.5 s, played again at 1.1 s. The refused request must not restart the
// cooldown, or it would last until 1.5 s.
TEST_F(AudioHubTest, ACooldownIgnoresRequestsUntilItRunsOut) {
  BuildTap({{"_cooldownSeconds", 1.0f}});
  hub->OnGeneralButtonTap();
  Run(0.5f);
  hub->OnGeneralButtonTap();
  EXPECT_EQ(Played(), 1u);
  Run(0.6f);
  hub->OnGeneralButtonTap();
  EXPECT_EQ(Played(), 2u);
}

// No cooldown is set, so only the clip's length holds requests back: it is still sounding at 0.5 s
// and over by 1.1 s.
TEST_F(AudioHubTest, SkipWhilePlayingIgnoresRequestsForTheClipsLength) {
  BuildTap({{"_skipIfAlreadyPlaing", true}});
  hub->OnGeneralButtonTap();
  Run(0.5f);
  hub->OnGeneralButtonTap();
  EXPECT_EQ(Played(), 1u);
  Run(0.6f);
  hub->OnGeneralButtonTap();
  EXPECT_EQ(Played(), 2u);
}

TEST_F(AudioHubTest, WithoutSkipTwoPlaysOverlap) {
  BuildTap({});
  hub->OnGeneralButtonTap();
  Run(0.5f);
  hub->OnGeneralButtonTap();
  EXPECT_EQ(Played(), 2u);
  EXPECT_EQ(engine->Find("Sounds")->GetComponent<pb::AudioSource>()->ActiveOneShots(), 2);
}

// Requests at 0 s and 0.2 s fall due at 0.5 s and 0.7 s, so the count is 0, then 1, then 2 as each
// delay runs on its own.
TEST_F(AudioHubTest, DelayedRequestsAreNotMerged) {
  BuildTap({{"_delaySeconds", 0.5f}});
  hub->OnGeneralButtonTap();
  Run(0.2f);
  hub->OnGeneralButtonTap();
  EXPECT_EQ(Played(), 0u);
  Run(0.35f);
  EXPECT_EQ(Played(), 1u);
  Run(0.2f);
  EXPECT_EQ(Played(), 2u);
}

// The second request, at 0.6 s, would sound at 1.1 s. Running to 1.2 s shows that it was refused
// and is not merely late.
TEST_F(AudioHubTest, ADelayedPlayStillStartsItsCooldown) {
  BuildTap({{"_delaySeconds", 0.5f}, {"_cooldownSeconds", 2.0f}});
  hub->OnGeneralButtonTap();
  Run(0.6f);
  hub->OnGeneralButtonTap();
  Run(0.6f);
  EXPECT_EQ(Played(), 1u);
}

// Three seconds pass at scale zero before the delay and again during the cooldown, and neither
// counts. The last run is longer than the 0.5 s delay, so a request wrongly accepted while frozen
// would have sounded by then.
TEST_F(AudioHubTest, AtTimeScaleZeroDelaysAndCooldownsDoNotRunOut) {
  BuildTap({{"_delaySeconds", 0.5f}, {"_cooldownSeconds", 1.0f}});
  engine->SetTimeScale(0);
  hub->OnGeneralButtonTap();
  Run(3);
  EXPECT_EQ(Played(), 0u);
  engine->SetTimeScale(1);
  Run(0.6f);
  EXPECT_EQ(Played(), 1u);
  engine->SetTimeScale(0);
  Run(3);
  hub->OnGeneralButtonTap();
  engine->SetTimeScale(1);
  Run(1);
  EXPECT_EQ(Played(), 1u);
}

TEST_F(AudioHubTest, EveryOperationPlaysItsOwnLeaf) {
  struct Op {
    const char* Name;
    const char* Member;
    std::function<void(AudioFeedbackEvents&)> Fn;
  };
  // The macro lists pairs of operation and hub field, so an operation added to it is covered here
  // without touching the test.
  std::vector<Op> ops = {
#define PLANETBOT_AUDIO_ROW(O, M) {#O, #M, [](AudioFeedbackEvents& h) { h.O(); }},
      PLANETBOT_AUDIO_FEEDBACK_EVENTS(PLANETBOT_AUDIO_ROW)
#undef PLANETBOT_AUDIO_ROW
  };
  // Each leaf takes the field's own name as its id, so one string serves as both key and value.
  // All share one clip; the check is on the count.
  std::vector<pb::Json> leaves;
  pb::Json fields = pb::Json::object();
  for (auto& op : ops) {
    leaves.push_back(Leaf(op.Member, {{"_audioClip", "Audio/Tap"}}));
    fields[op.Member] = op.Member;
  }
  Build(leaves, fields);
  for (auto& op : ops) {
    pb::AudioSystem::Current().ClearPlayed();
    op.Fn(*hub);
    EXPECT_EQ(Played(), 1u) << op.Name;
    // Each leaf has its own (unset) cooldown, so a second operation is never held back.
  }
  // Operations can also be found by name through the registry.
  EXPECT_NE(pb::ComponentRegistry::FindMethod(*hub, "OnGeneralButtonTap"), nullptr);
}

// The silent ranks are asked for first on purpose: had 7 or 2 started the one-second cooldown,
// rank 1 would be held back and the count would stay 0.
TEST_F(AudioHubTest, RankSoundsComeFromTheCatalogue) {
  Build({Leaf("rank", {{"_inventoryConfig", "Config/InventoryConfig"}, {"_cooldownSeconds", 1.0f}},
              "RarityFeedback")},
        {{"_rankUpRarity", "rank"}});
  hub->OnRankUpRarity(7);  // not in the catalogue
  hub->OnRankUpRarity(2);  // no clip
  EXPECT_EQ(Played(), 0u);
  hub->OnRankUpRarity(1);
  hub->OnRankUpRarity(1);  // cooling down
  ASSERT_EQ(Played(), 1u);
  EXPECT_EQ(pb::AudioSystem::Current().Played()[0].Clip, "rank1");
}

// An index handed to the hub and the id of the leaf expected to answer it.
struct ChestCase {
  int Index;
  const char* Leaf;
};

class ChestItemTest : public AudioHubTest, public ::testing::WithParamInterface<ChestCase> {};

// The three leaves play the item's clip, so the volume is what tells them apart: index -1 gives
// 0.1 from the first leaf, 9 gives 0.3 from the last.
TEST_P(ChestItemTest, ClampsTheIndexToTheLeaves) {
  Build({Leaf("first", {{"_volume", 0.1f}}, "InventoryItemFeedback"),
         Leaf("second", {{"_volume", 0.2f}}, "InventoryItemFeedback"),
         Leaf("last", {{"_volume", 0.3f}}, "InventoryItemFeedback")},
        {{"_chestItems", {"first", "second", "last"}}});
  planetbot::InventoryItem item;
  item.AudioClip = "Audio/Blaster";
  hub->OnChestItem(item, GetParam().Index);
  ASSERT_EQ(Played(), 1u);
  float expected = std::string(GetParam().Leaf) == "first"    ? 0.1f
                   : std::string(GetParam().Leaf) == "second" ? 0.2f
                                                              : 0.3f;
  EXPECT_FLOAT_EQ(pb::AudioSystem::Current().Played()[0].Volume, expected);
  EXPECT_EQ(pb::AudioSystem::Current().Played()[0].Clip, "blaster");
}

INSTANTIATE_TEST_SUITE_P(Indices, ChestItemTest,
                         ::testing::Values(ChestCase{-1, "first"}, ChestCase{0, "first"},
                                           ChestCase{1, "second"}, ChestCase{2, "last"},
                                           ChestCase{9, "last"}));

// The item does have a clip, so the warning and the silence come from the hub having no chest
// leaves.
TEST_F(AudioHubTest, AChestItemWithoutAClipOrWithoutLeavesIsSilent) {
  pb::LogCapture log;
  Build({}, pb::Json::object());
  planetbot::InventoryItem item;
  item.AudioClip = "Audio/Blaster";
  hub->OnChestItem(item, 0);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "no chest item sounds"));
  EXPECT_EQ(Played(), 0u);
}

TEST_F(AudioHubTest, ALeafWithoutAClipOrSourcePlaysNothing) {
  pb::LogCapture log;
  // Placed in the scene directly, because Build would put the leaf below an audio source.
  pb::Json lonely = {
      {"id", "lonely"},
      {"name", "Lonely"},
      {"components", {{{"type", "AudioFeedback"}, {"fields", {{"_audioClip", "Audio/Tap"}}}}}}};
  pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", {lonely}}}, "menu",
                              *engine->Scenes().GetActiveScene());
  engine->Find("Lonely")->GetComponent<planetbot::AudioFeedback>()->Play();
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "no audio source"));
  Build({Leaf("silent", pb::Json::object())}, {{"_popupOpen", "silent"}});
  hub->OnPopupOpen();
  EXPECT_EQ(Played(), 0u);
}

}  // namespace audiotest
