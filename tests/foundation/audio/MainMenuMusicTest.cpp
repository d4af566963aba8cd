/*
 * Checks how the menu music fades between tracks and how it ends. SetUp builds one music object
 * with three looping tracks below it, each named like its clip. Tests write the wanted scene into
 * MusicScene and run frames, in which the music raises one track's volume and lowers another's.
 * The results are read from the audio sources, so the tests bound the fade's length without naming
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/audio/MainMenuMusic.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneReader.h"
#include "platform/presentation/AudioSource.h"

namespace audiotest {

using planetbot::MainMenuMusic;
using planetbot::MainMenuMusicScene;

/// The menu music with its three tracks (volume 0.8) in a menu scene, frames of 0.1 s.
struct MainMenuMusicTest : ::testing::Test {
  std::unique_ptr<pb::Engine> engine;
  MainMenuMusic* music = nullptr;
  std::filesystem::path savedRoot;

  void SetUp() override {
    savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Menu");
    pb::Json tracks = pb::Json::array();
    // The name serves as id for the music's fields, as object name for Track and as the end of the
    // clip path.
    for (const char* name : {"MainMenu", "RankUp", "Chest"})
      tracks.push_back(
          {{"id", name},
           {"name", name},
           {"components",
            {{{"type", "AudioSource"},
              {"fields", {{"Clip", std::string("Audio/Music/") + name}, {"Loop", true}, {"Volume", 0.8}}}},
             {{"type", "MusicSource"}}}}});
    pb::Json object = {
        {"name", "Music"},
        {"components",
         {{{"type", "MainMenuMusic"},
           {"fields", {{"_mainMenu", "MainMenu"}, {"_rankUp", "RankUp"}, {"_chest", "Chest"}}}}}},
        {"children", tracks}};
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", {object}}}, "menu",
                                                *engine->Scenes().GetActiveScene());
    ASSERT_TRUE(problems.empty()) << problems.front();
    music = MainMenuMusic::Instance();
    ASSERT_NE(music, nullptr);
  }
  void TearDown() override {
    engine.reset();
    pb::Assets::ClearCache();
    pb::Content::SetRoot(savedRoot);
  }
  // Looks the track up anew on each call; use it only while the music object exists, as the result
  // of Find is not checked.
  pb::AudioSource* Track(const char* name) { return engine->Find(name)->GetComponent<pb::AudioSource>(); }
  void Run(float seconds) { engine->StepSeconds(seconds, 0.1f); }
};

// The first fade is under way after one frame and complete by 0.7 s. After the switch both tracks
// sound at 0.3 s, and by 0.8 s the old one has stopped.
TEST_F(MainMenuMusicTest, TheMenuTrackFadesInAndAnotherSceneCrossFades) {
  Run(0.1f);
  EXPECT_TRUE(Track("MainMenu")->IsPlaying());
  EXPECT_LT(Track("MainMenu")->Volume, 0.8f);
  Run(0.6f);
  EXPECT_FLOAT_EQ(Track("MainMenu")->Volume, 0.8f);

  music->MusicScene = MainMenuMusicScene::RankUp;
  Run(0.3f);
  EXPECT_TRUE(Track("RankUp")->IsPlaying());
  EXPECT_TRUE(Track("MainMenu")->IsPlaying()) << "the old track fades while the new one rises";
  EXPECT_GT(Track("RankUp")->Volume, 0);
  EXPECT_LT(Track("MainMenu")->Volume, 0.8f);
  Run(0.5f);
  EXPECT_FALSE(Track("MainMenu")->IsPlaying());
  EXPECT_FLOAT_EQ(Track("MainMenu")->Volume, 0.8f) << "a stopped track keeps its own volume";
  EXPECT_FLOAT_EQ(Track("RankUp")->Volume, 0.8f);
  EXPECT_EQ(music->CurrentSource(), engine->Find("RankUp")->GetComponent<planetbot::MusicSource>());
}

// No frame runs between the two writes, so only the second is acted on and no fade towards the
// chest track begins.
TEST_F(MainMenuMusicTest, ASceneSetAndSetBackWithinAFrameLeavesTheMenuTrackPlaying) {
  Run(1);
  music->MusicScene = MainMenuMusicScene::Chest;
  music->MusicScene = MainMenuMusicScene::MainMenu;
  Run(1);
  EXPECT_TRUE(Track("MainMenu")->IsPlaying());
  EXPECT_FLOAT_EQ(Track("MainMenu")->Volume, 0.8f);
  EXPECT_FALSE(Track("Chest")->IsPlaying());
}

TEST_F(MainMenuMusicTest, FadeOutAndDestroyOutlivesTheSceneChangeForTheFadeOnly) {
  pb::Scene* menu = engine->Scenes().GetActiveScene();
  pb::Scene* other = engine->Scenes().CreateScene("Loader");
  // The second of running shows that this early call did not mark the music for removal.
  music->FadeOutAndDestroy();  // nothing plays yet: nothing happens
  Run(1);
  ASSERT_TRUE(Track("MainMenu")->IsPlaying());
  music->FadeOutAndDestroy();
  engine->Scenes().SetActiveScene(other);
  engine->Scenes().UnloadSceneAsync(menu);
  Run(0.2f);
  ASSERT_NE(engine->Find("Music"), nullptr) << "kept across the scene change";
  EXPECT_LT(Track("MainMenu")->Volume, 0.8f);
  // Choosing another scene during the fade-out does not rescue the music: 0.7 s after the call
  // both the object and the static instance are gone.
  music->MusicScene = MainMenuMusicScene::Chest;
  Run(0.5f);
  EXPECT_EQ(engine->Find("Music"), nullptr);
  EXPECT_EQ(MainMenuMusic::Instance(), nullptr);
}

}  // namespace audiotest
