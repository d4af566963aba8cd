/*
 * Checks which music track plays when, how it fades, and how music and ambience outlive a scene
 * change. BuildMusic creates the player with one child object per track, and the tests then step
 * time in frames of 0.1 s and identify the current track by its object's name. The random start
 * index and the time scale are global state, so a test that depends on the start seeds the
 * generator before building, and the one that slows time sets the scale back.
 */
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "foundation/audio/GameAmbience.h"
#include "foundation/audio/MusicSource.h"
#include "level/GameMusic.h"
#include "platform/core/Random.h"
#include "platform/presentation/AudioSource.h"

namespace leveltest {
namespace {

using planetbot::GameMusic;
using planetbot::MusicSource;

constexpr int ArenaMusicStage = 2;

/// The level music with three general tracks and one arena track of 2 s each (volume 0.8),
/// frames of 0.1 s.
class GameMusicTest : public LevelTest {
 protected:
  // The name serves as object name and clip name, which lets Current and Track refer to a track by
  // it. General tracks are added before arena tracks, and their order here is the order in which
  // they play.
  void BuildMusic(const std::vector<std::string>& general, const std::vector<std::string>& arena) {
    pb::Json tracks = pb::Json::array();
    auto add = [&](const std::string& name, bool arenaMusic) {
      tracks.push_back({{"id", name},
                        {"name", name},
                        {"components",
                         {{{"type", "AudioSource"}, {"fields", {{"Clip", "Audio/" + name}, {"Volume", 0.8}}}},
                          {{"type", "MusicSource"}, {"fields", {{"_arenaMusic", arenaMusic}}}}}}});
    };
    for (auto& name : general) add(name, false);
    for (auto& name : arena) add(name, true);
    Build(pb::Json::array(
        {{{"name", "Music"}, {"components", {{{"type", "GameMusic"}}}}, {"children", tracks}}}));
    music = engine->Find("Music")->GetComponent<GameMusic>();
  }
  void BuildThreeAndOne() { BuildMusic({"One", "Two", "Three"}, {"Fight"}); }
  std::string Current() {
    MusicSource* source = music->CurrentSource();
    return source ? source->GetGameObject().GetName() : "";
  }
  pb::AudioSource* Track(const char* name) { return engine->Find(name)->GetComponent<pb::AudioSource>(); }
  void Run(float seconds) { Seconds(seconds, 0.1f); }

  GameMusic* music = nullptr;
};

// The start index is uniform over the pool: the seed that draws 2 for the first pool.
uint32_t SeedStartingAt(int index, int poolSize) {
  // The index must be one that Range can draw, otherwise the loop does not end. The search leaves
  // the generator past the matching draw, so the caller has to call InitState again with the
  // returned seed before the music draws its start.
  for (uint32_t seed = 1;; ++seed) {
    pb::Random::InitState(seed);
    if (pb::Random::Range(0, poolSize) == index) return seed;
  }
}

TEST_F(GameMusicTest, TracksPlayOneAfterAnotherFromTheRandomStartWrappingRound) {
  pb::Random::InitState(SeedStartingAt(2, 3));
  BuildThreeAndOne();
  std::vector<std::string> played;
  for (int i = 0; i < 100 && played.size() < 4; ++i) {
    Frame(0.1f);
    // Adds a name when it differs from the last one and skips moments without a current track, so
    // the many frames of one track leave a single entry.
    if (played.empty() || played.back() != Current())
      if (!Current().empty()) played.push_back(Current());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Three", "One", "Two", "Three"}));
  EXPECT_FLOAT_EQ(Track("One")->Volume, 0.8f) << "a track the level starts plays at full volume";
}

TEST_F(GameMusicTest, TheStagesArenaFlagDecidesThePoolOnlyAtATrackChange) {
  BuildThreeAndOne();
  Run(0.2f);
  std::string general = Current();
  ASSERT_NE(general, "");
  ASSERT_NE(general, "Fight") << "no level loaded: the general pool";

  BuildLevel(ArenaMusicStage);
  ASSERT_TRUE(Assemble());
  ASSERT_TRUE(planetbot::LevelLoader::Instance()->NeedsArenaMusic());
  EXPECT_EQ(Current(), general) << "the playing track goes on";
  // The general track lasts 2 s and has played about 0.2 s, so 2.5 s more takes it past its end
  // and into the arena track without reaching that one's end.
  Run(2.5f);
  EXPECT_EQ(Current(), "Fight");
  EXPECT_FALSE(Track(general.c_str())->IsPlaying());
}

TEST_F(GameMusicTest, WithoutFocusNoNewTrackStartsAndThePlayingOneGoesOn) {
  BuildThreeAndOne();
  Run(0.2f);
  std::string first = Current();
  engine->SetApplicationFocus(false);
  Run(1);
  EXPECT_TRUE(Track(first.c_str())->IsPlaying()) << "losing focus does not pause the track";
  // This brings the total to about 3.2 s, well past the end of the 2 s track, so the silence shows
  // that the next track is being held back.
  Run(2);
  EXPECT_FALSE(Track(first.c_str())->IsPlaying());
  for (const char* name : {"One", "Two", "Three", "Fight"}) EXPECT_FALSE(Track(name)->IsPlaying()) << name;
  engine->SetApplicationFocus(true);
  Run(0.3f);
  EXPECT_NE(Current(), first);
  EXPECT_TRUE(music->CurrentSource()->IsPlaying());
}

TEST_F(GameMusicTest, PlayWithAFadeWaitsThenRisesAndAtTimeScaleHalfTakesTwiceTheRealTime) {
  BuildThreeAndOne();
  Run(0.2f);
  music->Play(true, true);
  EXPECT_EQ(Current(), "Fight");
  EXPECT_TRUE(Track("Fight")->IsPlaying());
  EXPECT_FLOAT_EQ(Track("Fight")->Volume, 0);
  pb::Time::SetTimeScale(0.5f);
  Run(1.0f);  // 0.5 s of game time: the delay
  EXPECT_FLOAT_EQ(Track("Fight")->Volume, 0);
  // At half speed this is 0.25 s of game time and brings the volume to 0.4 of 0.8, so the whole
  // fade takes 0.5 s of game time, or 1 s of real time.
  Run(0.5f);  // half the fade
  EXPECT_NEAR(Track("Fight")->Volume, 0.4f, 1e-4f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(Track("Fight")->Volume, 0.8f);
  pb::Time::SetTimeScale(1);
}

TEST_F(GameMusicTest, FadeOutAndDestroyOutlivesTheSceneChangeForTheFadeOnly) {
  BuildThreeAndOne();
  music->FadeOutAndDestroy();  // nothing plays yet: nothing happens
  Run(0.2f);
  ASSERT_NE(music->CurrentSource(), nullptr);
  std::string playing = Current();
  // The call has to come before the scene is unloaded, as it is what keeps the music object alive.
  // About 0.6 s later the fade is over and the object is gone.
  music->FadeOutAndDestroy();
  pb::Scene* other = engine->Scenes().CreateScene("Loader");
  engine->Scenes().SetActiveScene(other);
  engine->Scenes().UnloadSceneAsync(scene);
  Run(0.2f);
  ASSERT_NE(engine->Find("Music"), nullptr) << "kept across the scene change";
  EXPECT_LT(Track(playing.c_str())->Volume, 0.8f);
  EXPECT_EQ(Current(), playing) << "no next track while leaving";
  Run(0.4f);
  EXPECT_EQ(engine->Find("Music"), nullptr);
}

TEST_F(GameMusicTest, AnEmptyPoolIsReportedByName) {
  struct Case {
    std::vector<std::string> General, Arena;
    const char* Error;
  };
  const Case cases[] = {
      {{}, {"Fight"}, "No general music sources found"},
      {{}, {}, "No general music sources found"},
      {{"One"}, {}, "No arena music sources found"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The capture starts after the fixture is set up again, so it holds this case's messages
    // alone. Several frames run, yet one error is expected: the report is not repeated, and with
    // both pools empty the general one is named.
    pb::LogCapture log;
    BuildMusic(c.General, c.Arena);
    Run(0.3f);
    std::vector<std::string> errors;
    for (const pb::LogEntry& e : log.Entries())
      if (e.Level == pb::LogLevel::Error) errors.push_back(e.Message);
    ASSERT_EQ(errors.size(), 1u) << c.Error;
    EXPECT_NE(errors[0].find(c.Error), std::string::npos) << errors[0];
    EXPECT_EQ(music->CurrentSource(), nullptr) << "nothing plays";
  }
}

TEST_F(GameMusicTest, TheAmbienceFadesOutAcrossTheSceneChangeAndGoes) {
  Build(pb::Json::parse(R"([ { "name": "Ambience", "components": [
      { "type": "AudioSource", "fields": { "Clip": "Audio/One", "Loop": true, "PlayOnAwake": true, "Volume": 0.5 } },
      { "type": "MusicSource" }, { "type": "GameAmbience" } ] } ])"));
  Run(0.2f);
  auto* source = engine->Find("Ambience")->GetComponent<pb::AudioSource>();
  ASSERT_TRUE(source->IsPlaying());
  engine->Find("Ambience")->GetComponent<planetbot::GameAmbience>()->FadeOutAndDestroy();
  engine->Scenes().SetActiveScene(engine->Scenes().CreateScene("Loader"));
  engine->Scenes().UnloadSceneAsync(scene);
  Run(0.2f);
  ASSERT_NE(engine->Find("Ambience"), nullptr);
  // The pointer is still good here because the object was just found again; after the fade it is
  // not used any more.
  EXPECT_LT(source->Volume, 0.5f);
  Run(0.4f);
  EXPECT_EQ(engine->Find("Ambience"), nullptr);
}

}  // namespace
}  // namespace leveltest
