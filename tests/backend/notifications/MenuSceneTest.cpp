// The menu scene from content applies the stored settings, plays its music and launches a
// prepared store review when it opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/notifications/MobileNotificationsManager.h"
#include "backend/notifications/StoreReviewManager.h"
#include "foundation/audio/MainMenuMusic.h"
#include "foundation/settings/SettingsManager.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneReader.h"
#include "platform/presentation/AudioMixer.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/Haptics.h"
#include "platform/services/Analytics.h"
#include "platform/services/StoreReview.h"
#include "tests/backend/sync/SyncFixture.h"

namespace planetbot {
namespace {

/// The menu scene from content over a synchroniser that has synced once.
class MenuSceneTest : public test::SyncTest {
 protected:
  // The base fixture builds the engine and synchroniser first. Both caches are cleared after the
  // content root changes, because an asset or scene template cached by an earlier test would
  // otherwise be served in place of the one under the new root.
  void SetUp() override {
    SyncTest::SetUp();
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
    pb::Preferences::DeleteAll();
    review = std::make_shared<pb::StoreReview>();
    pb::StoreReview::SetDefault(review);
  }
  void TearDown() override {
    // The base goes first, so whatever it still runs while closing down finds this test's review
    // service, preferences and content root in place.
    SyncTest::TearDown();
    pb::StoreReview::SetDefault(nullptr);
    pb::Preferences::DeleteAll();
    // Haptics is process-wide and this test's stored setting turns it off, so it is switched back
    // on for the tests that follow.
    pb::Haptics::SetEnabled(true);
    pb::Content::SetRoot(_savedRoot);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

  std::shared_ptr<pb::StoreReview> review;

 private:
  // The content root in force before the test, restored at the end because the root is shared by
  // the whole process.
  std::filesystem::path _savedRoot;
};

TEST_F(MenuSceneTest, TheMenuAppliesTheStoredSettingsPlaysItsMusicAndLaunchesAPreparedReview) {
  // The settings have to be stored before the scene loads, since the checks below expect them to
  // be applied by its opening alone.
  pb::Preferences::SetInt("SettingsFps", 30);
  pb::Preferences::SetFloat("SettingsMusicVolume", 0.5f);
  pb::Preferences::SetFloat("SettingsSfxVolume", 0);
  pb::Preferences::SetInt("SettingsHapticsEnabled", 0);
  pb::Preferences::SetInt("SettingsButtonsPositionNew", 0);
  Synced();
  // A won level at the review level prepared the review before the menu opens.
  StoreReviewManager::Instance().PrepareStoreReview();
  // The store answers a prepared review some frames later. Without the review information in hand
  // here, the menu would have nothing to launch.
  Frames(2);
  ASSERT_TRUE(StoreReviewManager::Instance().HasReviewInfo());

  ASSERT_TRUE(engine->Scenes().LoadScene("Game/Scenes/MainMenu"));
  Frames(10);
  ASSERT_NE(SettingsManager::Instance(), nullptr) << log.All();
  EXPECT_EQ(engine->TargetFrameRate(), 30);
  float music = 0, sfx = 0;
  ASSERT_TRUE(pb::AudioMixer::Main().GetFloat("MusicVolume", music));
  ASSERT_TRUE(pb::AudioMixer::Main().GetFloat("SfxVolume", sfx));
  // The mixer works in decibels: 20 x log10(0.5) is about -6.02. Zero has no logarithm, so a muted
  // volume is expected at the floor of -80.
  EXPECT_NEAR(music, -6.02f, 0.01f);
  EXPECT_FLOAT_EQ(sfx, -80);
  EXPECT_FALSE(pb::Haptics::Enabled());
  EXPECT_TRUE(log.Contains(
      "Settings applied: 30 fps, music volume 0.50, sound volume 0.00, haptics off, buttons left-handed."))
      << log.All();

  EXPECT_NE(engine->FindObjectOfType<MobileNotificationsManager>(), nullptr);
  ASSERT_NE(MainMenuMusic::Instance(), nullptr);
  MusicSource* track = MainMenuMusic::Instance()->CurrentSource();
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->GetGameObject().GetName(), "MainMenuTrack");
  EXPECT_TRUE(track->IsPlaying());

  // The three tracks the menu's screens ask for, each cross-faded in from the one before.
  struct Track {
    MainMenuMusicScene Scene;
    const char* Object;
    const char* Clip;
  };
  // Holds the track of the previous round, so that each step can check the outgoing source as well
  // as the incoming one.
  MusicSource* before = track;
  // The last entry returns to the menu track that faded out in the first round, which shows that a
  // stopped track can be started again.
  for (const Track& t : {Track{MainMenuMusicScene::RankUp, "RankUpTrack", "RankUp"},
                         Track{MainMenuMusicScene::Chest, "ChestTrack", "Chest"},
                         Track{MainMenuMusicScene::MainMenu, "MainMenuTrack", "MainMenu"}}) {
    SCOPED_TRACE(t.Object);
    MainMenuMusic::Instance()->MusicScene = t.Scene;
    Frames(2);  // 0.2 s of the 0.5 s fade
    MusicSource* now = MainMenuMusic::Instance()->CurrentSource();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetGameObject().GetName(), t.Object);
    ASSERT_NE(now->GetComponent<pb::AudioSource>()->Clip, nullptr);
    EXPECT_EQ(now->GetComponent<pb::AudioSource>()->Clip->Name, t.Clip);
    EXPECT_TRUE(before->IsPlaying()) << "the track before fades out meanwhile";
    // Six more frames bring the total to 0.8 s, past the 0.5 s fade, so the old track must have
    // stopped by now.
    Frames(6);
    EXPECT_FALSE(before->IsPlaying());
    EXPECT_TRUE(now->IsPlaying());
    before = now;
  }

  // Opening the menu used up the pending review, and the store saw exactly one launch.
  EXPECT_FALSE(StoreReviewManager::Instance().PendingStoreReview());
  EXPECT_EQ(review->Launches(), 1);
  EXPECT_EQ(pb::SceneManager::Get().GetActiveScene()->GetPath(), "Game/Scenes/MainMenu");
  EXPECT_FALSE(log.Contains(pb::LogLevel::Error, "")) << log.All();
}

}  // namespace
}  // namespace planetbot
