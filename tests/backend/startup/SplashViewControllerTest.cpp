/*
 * Drives the splash screen frame by frame and checks what it shows and which scene it goes to. The
 * tests start the synchroniser with one cloud call pending, then the screen, and move both on with
 * engine steps; the scripted answer or failure leads to the menu, the tutorial run or the retry
 * panel. The loot, the loadout, the device model, the content root and the profile cache outlive a
 * test. The fixture resets all of them except the cache, so tests that depend on the level fill it
 * before the screen starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "backend/startup/SplashViewController.h"
#include "foundation/time/SceneName.h"
#include "platform/core/Content.h"
#include "platform/core/Preferences.h"
#include "platform/ui/UITestDriver.h"
#include "platform/ui/VisualElement.h"
#include "rules/catalogue/InventoryConfig.h"
#include "tests/backend/sync/SyncFixture.h"

namespace planetbot {
namespace {

/// The splash screen from content over the scripted synchroniser. Frames of 1/8 s keep the
/// game clock exact, so the percentages can be compared as whole numbers.
class SplashTest : public test::SyncTest {
 protected:
  static constexpr float Step = 0.125f;

  void SetUp() override {
    SyncTest::SetUp();
    savedRoot = pb::Content::Root();
    pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
    pb::Device::Reset();
    PlayerLoot::Instance().Clear();
    // The tutorial run sets 0, so starting from -1 shows that the splash really wrote the level.
    PlayerLoadout::Instance().Level = -1;
  }
  void TearDown() override {
    PlayerLoot::Instance().Clear();
    PlayerLoadout::Instance().Level = -1;
    // The engine is destroyed here, while the content root it ran with is still in place.
    SyncTest::TearDown();
    pb::Device::Reset();
    pb::Content::SetRoot(savedRoot);
  }

  /// The synchroniser with its first call out, then the splash screen after its first frame.
  void StartSplash() {
    Start();
    splash = engine->Instantiate(pb::Prefab{"Prefabs/UI/SplashView"})->GetComponent<SplashViewController>();
    ASSERT_NE(splash, nullptr);
    driver = std::make_unique<pb::UITestDriver>(*engine);
    // This first frame does not count towards the minimum time: the tests measure from its end.
    Tick();
  }
  void Tick(int frames = 1, float step = Step) {
    for (int i = 0; i < frames; ++i) engine->Step(step);
  }
  /// Frames until the fade-out starts; false when it does not within a few seconds.
  bool TickUntilFading(float step = Step) {
    // The limit counts frames, not time, so a smaller step also shortens the game time allowed.
    for (int i = 0; i < 600 && !splash->FadingOut(); ++i) Tick(1, step);
    return splash->FadingOut();
  }
  static nlohmann::json ProfileAt(int64_t level) {
    PlayerDataDTO profile;
    profile.Level = level;
    return ProfileJson::EncodeProfile(profile);
  }
  void Respond(int64_t level) { cloud->Respond(ProfileAt(level)); }
  /// The cache is the process's: a test that depends on the level puts its own profile there
  /// before the splash looks, whatever an earlier test left.
  static void CacheProfile(int64_t level) {
    PlayerStateManager::Instance().UpdateData(ProfileJson::DecodeProfile(ProfileAt(level)));
  }
  const pb::ResolvedStyle& Target(const char* name) {
    // Static, so that the reference returned after a failed lookup stays valid. The failure is
    // recorded and the test runs on.
    static const pb::ResolvedStyle none;
    auto element = driver->Find(name);
    if (!element) ADD_FAILURE() << "no element " << name;
    return element ? element->TargetStyle() : none;
  }
  bool Shown(const char* name) { return Target(name).Display == pb::DisplayStyle::Flex; }
  float Opacity(const char* name) { return Target(name).Opacity; }

  std::filesystem::path savedRoot;
  SplashViewController* splash = nullptr;
  std::unique_ptr<pb::UITestDriver> driver;
};

TEST_F(SplashTest, HalfTheMinimumTimeWithoutProfileOrSceneLoadShows30) {
  // The fixture does not empty the cache, and a cached profile would let the screen choose a
  // scene, whose progress would add to the 30.
  if (PlayerStateManager::Instance().Initialized())
    GTEST_SKIP() << "needs a process in which no profile was cached yet (ctest runs each test alone)";
  StartSplash();
  Tick(7);  // 0.875 s of 1.75 s
  // Half of the 60 points for time, with nothing from scene or cloud. If the frame in StartSplash
  // counted, 1 / 1.75 * 60 would show 34.
  EXPECT_EQ(splash->Percent(), 30);
  EXPECT_EQ(driver->Text("progress-label"), "30%");
  EXPECT_EQ(driver->Find("progress")->TargetStyle().Width, pb::StyleLength::Percent(30));
  EXPECT_EQ(splash->SceneLoadingOperation(), nullptr) << "no scene is chosen before a profile is cached";
  EXPECT_TRUE(log.Contains("Splash 30%"));
}

TEST_F(SplashTest, WithProfileAndSceneReadyTheBarStopsAt98UntilTheMinimumTimeIsOver) {
  StartSplash();
  Respond(3);
  int highest = 0;
  // Frames of 1/128 s: the last one before the minimum time is over has it at 223/224.
  for (int i = 0; i < 1000 && !splash->FadingOut(); ++i) {
    // The small step makes 98 visible: 223/224 of 60 is 59.7, and with 18 for a scene held at 0.9
    // and 20 for the cloud the sum rounds to 98. Steps of 1/8 s would stop at 13/14 of the time,
    // which gives 94.
    Tick(1, 1.0f / 128);
    if (!splash->FadingOut()) highest = std::max(highest, splash->Percent());
  }
  ASSERT_TRUE(splash->FadingOut());
  EXPECT_EQ(highest, 98);
  // The fade starts at 100 although the scene operation itself still reads 0.9.
  EXPECT_EQ(splash->Percent(), 100);
  EXPECT_EQ(driver->Text("progress-label"), "100%");
  EXPECT_FLOAT_EQ(splash->SceneLoadingOperation()->Progress(), 0.9f) << "held back until the fade is over";
}

TEST_F(SplashTest, AfterTheFadeTheMenuReplacesTheSplashForAReturningPlayer) {
  // Cached before the start, so that the choice of scene cannot rest on a new player's level left
  // by an earlier test.
  CacheProfile(4);
  StartSplash();
  Respond(4);
  ASSERT_TRUE(TickUntilFading());
  EXPECT_FALSE(splash->LoadingGameScene());
  EXPECT_FLOAT_EQ(Opacity("progress-container"), 0) << "the menu takes over the picture";
  EXPECT_FLOAT_EQ(Opacity("splash-image"), 1);
  EXPECT_EQ(PlayerLoot::Instance().State(), PlayerLootState::Empty);
  EXPECT_FALSE(splash->SceneLoadingOperation()->AllowSceneActivation);
  // 2 * 1/8 s = 0.25 s. The splash pointer is not read after this, because the menu scene has
  // replaced the splash.
  Tick(2);  // the fade-out time
  EXPECT_EQ(pb::SceneManager::Get().GetActiveScene()->GetPath(), SceneName::MainMenu);
  EXPECT_TRUE(log.Contains("Loaded scene Game/Scenes/MainMenu"));
  EXPECT_NE(PlayerCommandBatch::Instance(), nullptr) << "the synchroniser survives the change of scene";
}

TEST_F(SplashTest, ANewPlayerGetsTheTutorialRunAndTheLevelScene) {
  auto inventory = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
  // Both levels count as a new player, and both must give a run at level 0: the -1 is not passed
  // on.
  for (int64_t level : {0, -1}) {
    SCOPED_TRACE(level);
    // Each level gets a new engine and cleared loot. SetUp comes last, so the framework's own
    // TearDown after the test finds a complete fixture.
    TearDown();
    SetUp();
    CacheProfile(level);
    StartSplash();
    Respond(level);
    Tick(2);
    EXPECT_TRUE(splash->LoadingGameScene());
    ASSERT_NE(splash->SceneLoadingOperation(), nullptr);
    EXPECT_FALSE(splash->SceneLoadingOperation()->AllowSceneActivation);
    const PlayerLoot& loot = PlayerLoot::Instance();
    EXPECT_EQ(loot.State(), PlayerLootState::Playing);
    EXPECT_EQ(loot.Level(), 0);
    const PlayerLoadout& loadout = PlayerLoadout::Instance();
    EXPECT_EQ(loadout.Level, 0);
    EXPECT_TRUE(loadout.ShopLocked);
    EXPECT_TRUE(loadout.InventoryLocked);
    EXPECT_EQ(loadout.PlayerHp, inventory->BaseHp);
    EXPECT_EQ(loadout.PlayerAtk, inventory->BaseAtk);
    ASSERT_TRUE(TickUntilFading());
    // The reverse of the way to the menu, where the picture stays and the progress bar goes.
    EXPECT_FLOAT_EQ(Opacity("splash-image"), 0) << "the level scene fades the picture itself";
    EXPECT_FLOAT_EQ(Opacity("progress-container"), 1);
  }
}

TEST_F(SplashTest, AFailedFirstSyncShowsTheRetryPanelUntilTheRetryIsUnderWay) {
  StartSplash();
  Tick(3);
  cloud->Fail("The server is down.");
  Tick(2);  // the synchroniser takes the failure after the screens' updates of its frame
  // Read once the panel is up, since the percentage may still move in the frame before the splash
  // sees the failure.
  const int before = splash->Percent();
  EXPECT_TRUE(splash->RetryVisible());
  EXPECT_TRUE(Shown("retry-container"));
  EXPECT_FALSE(Shown("progress-container"));
  Tick(4);
  EXPECT_EQ(splash->Percent(), before) << "the percentage stands still behind the panel";

  // The panel has only just been shown, so its button is laid out before the click.
  driver->Layout();
  ASSERT_TRUE(driver->Click("retry-button"));
  EXPECT_TRUE(splash->RetryVisible())
      << "hidden only in a frame in which the synchroniser is no longer failed";
  Tick();
  EXPECT_FALSE(splash->RetryVisible());
  EXPECT_FALSE(Shown("retry-container"));
  EXPECT_TRUE(Shown("progress-container"));
  // Start leaves out the automatic retry here, so the second call comes from the click.
  EXPECT_EQ(cloud->Calls().size(), 2u) << "the retry sent the batch again";
}

TEST_F(SplashTest, OnlyAnIPadModelShowsTheTabletPicture) {
  struct Case {
    const char* Model;
    bool Tablet;
  };
  // The model must begin with "iPad" in exactly this case: "ipad13,4" differs in the p, and "My
  // iPad" has the word in the wrong place.
  for (const Case& c : {Case{"iPad13,4", true}, Case{"iPad", true}, Case{"ipad13,4", false},
                        Case{"IPAD13,4", false}, Case{"Pixel 7", false}, Case{"My iPad", false}}) {
    SCOPED_TRACE(c.Model);
    TearDown();
    SetUp();
    // Has to stand between SetUp, which resets the device, and the start of the screen, which
    // picks the picture.
    pb::Device::SetModel(c.Model);
    StartSplash();
    const std::string picture = driver->Style("splash-image").BackgroundImage;
    if (c.Tablet)
      EXPECT_EQ(picture, "Sprites/Splash/SplashTablet");
    else
      EXPECT_EQ(picture, "Sprites/Splash/SplashPhone");
  }
}

TEST_F(SplashTest, TheBottomSpacerFollowsTheSafeArea) {
  StartSplash();
  driver->SetScreen(540, 960);             // half the reference size: two panel units per pixel
  driver->SetSafeArea({0, 40, 540, 880});  // 40 pixels below the safe area
  Tick();
  EXPECT_EQ(driver->Find("safe-area-bottom")->TargetStyle().Height, pb::StyleLength::Px(80));
}

}  // namespace
}  // namespace planetbot
