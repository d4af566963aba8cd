/*
 * Drives the loader screen between a finished run and the next scene. A test syncs a profile,
 * records a run in PlayerLoot, and opens the loader, which turns the run into queued commands that
 * go out as a batch; the scripted cloud then answers or fails. The loader lets the next scene in
 * only after its minimum time, the loading picture, the scene load, the emptied queue and, after
 * some wins, an interstitial. Loot, loadout and queue are shared by the process, so tests with
 * several cases rebuild the fixture for each one.
 */
#include <gtest/gtest.h>

#include "backend/ads/AdPresenter.h"
#include "backend/loader/LoaderViewController.h"
#include "backend/startup/LoadingProgress.h"
#include "foundation/time/SceneName.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediation.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/unlocks/LockingConfig.h"
#include "tests/backend/loader/LoaderFixture.h"

namespace planetbot {
namespace {

using test::LoaderTest;

// Reduces a queue to its command types, so one assertion covers both kind and order; ids and
// amounts are then checked by index.
std::vector<BatchCommandType> Types(const std::vector<BatchCommandDTO>& commands) {
  std::vector<BatchCommandType> types;
  for (const BatchCommandDTO& c : commands) types.push_back(c.Type);
  return types;
}

/// The player level of the first stage that `pick` accepts; -1 when none does.
int FindStage(const std::function<bool(const StageConfig&)>& pick) {
  auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
  // Player levels start at 1 and the maximum is included. A result of -1 fails the callers' check
  // for a level above 0.
  for (int level = 1; level <= story->GetMaxPlayerLevel(); ++level) {
    std::shared_ptr<const LevelConfig> config;
    std::shared_ptr<const StageConfig> stage;
    if (story->FindCurrentLevel(level, config, stage) && pick(*stage)) return level;
  }
  return -1;
}

// Records a won run with fixed amounts that the tests compare against: 120 coins, 45 parts, 3
// power cores, 2 kills, one missile and one shotgun use. Here skipAds is the number of tokens the
// run spends, not the number the profile holds. The first flag given to StartLevel comes back as
// the Flag of the VICTORY command.
void WinRun(int level, std::vector<PlayerCollectedMaterial> materials, int skipAds) {
  PlayerLoot& loot = PlayerLoot::Instance();
  loot.StartLevel(level, true, false);
  for (const auto& m : materials) loot.CollectMaterial(m.Type, m.Quantity);
  for (int i = 0; i < skipAds; ++i) loot.UseSkipAd();
  loot.CollectCoin(120);
  loot.CollectPart(45);
  loot.CollectPowerCore(3);
  loot.KillEnemy();
  loot.KillEnemy();
  loot.UseMissile();
  loot.UseShotgun();
  loot.UseWorkbench();
  loot.Victory();
}

TEST_F(LoaderTest, AWonLevelQueuesItsPickUpsTokensAndVictoryInOrderAndSendsThemInOneBatch) {
  SyncedWith(3);
  WinRun(5, {{"ARMOR", 4}, {"BOOTS", 2}}, 1);
  OpenLoader();
  // The batch has already gone out at this point, yet the queue still holds all four commands,
  // because they leave it only when the cloud confirms them.
  const std::vector<BatchCommandDTO> queued = Queued();
  ASSERT_EQ(Types(queued), (std::vector<BatchCommandType>{
                               BatchCommandType::COLLECT_MATERIAL, BatchCommandType::COLLECT_MATERIAL,
                               BatchCommandType::SKIP_AD, BatchCommandType::VICTORY}));
  EXPECT_EQ(queued[0].Id, "ARMOR");
  EXPECT_EQ(queued[0].Param1, 4);
  EXPECT_EQ(queued[1].Id, "BOOTS");
  const BatchCommandDTO& victory = queued[3];
  EXPECT_EQ(victory.Id, "5");
  EXPECT_EQ(victory.Param1, 120);
  EXPECT_EQ(victory.Param2, 45);
  EXPECT_EQ(victory.Param3, 3);
  EXPECT_TRUE(victory.Flag) << "the run's material chest";
  ASSERT_TRUE(victory.Progress.has_value());
  EXPECT_EQ(victory.Progress->Kill, 2);
  EXPECT_EQ(victory.Progress->Missile, 1);
  EXPECT_EQ(victory.Progress->Shotgun, 1);
  EXPECT_TRUE(victory.Progress->Workbench);

  ASSERT_EQ(cloud->Calls().size(), 2u) << "the sign-in sync, then one batch with the whole run";
  EXPECT_EQ(cloud->Calls().back().Arguments.at("commands").size(), 4u);
  // The profile came with 3 tokens and the run spent 1, so the cache shows 2 before the cloud has
  // answered.
  EXPECT_EQ(CachedSkipAds(), 2) << "the spent token is applied to the cache at once";
}

TEST_F(LoaderTest, TheStageFlagsOfTheProgressComeFromTheCampaign) {
  struct Case {
    const char* Name;
    int Level;
    bool Hard;
    bool Boss;
  };
  // Each search rules out the other flag, so a mix-up of Hard and Boss cannot pass unnoticed.
  const int hard = FindStage([](const StageConfig& s) { return s.HardStage && !s.BossFight; });
  const int boss = FindStage([](const StageConfig& s) { return s.BossFight && !s.HardStage; });
  const int plain = FindStage([](const StageConfig& s) { return !s.BossFight && !s.HardStage; });
  ASSERT_GT(hard, 0);
  ASSERT_GT(boss, 0);
  ASSERT_GT(plain, 0);
  // Level 100000 has no stage in the campaign; its progress must come out with both flags false
  // and the victory still queued.
  for (const Case& c : {Case{"plain", plain, false, false}, Case{"hard", hard, true, false},
                        Case{"boss", boss, false, true}, Case{"beyond the campaign", 100000, false, false}}) {
    SCOPED_TRACE(c.Name);
    // The test framework has already run SetUp once and will run TearDown once more at the end, so
    // closing first and then reopening keeps the pairs balanced and gives each case a fresh state.
    TearDown();
    SetUp();
    SyncedWith(0);
    WinRun(c.Level, {}, 0);
    OpenLoader();
    const std::vector<BatchCommandDTO> queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Progress->Hard, c.Hard);
    EXPECT_EQ(queued[0].Progress->Boss, c.Boss);
  }
}

TEST_F(LoaderTest, ALostLevelWithoutItsLootSendsDefeatWithNothingButStillItsTokens) {
  SyncedWith(3);
  PlayerLoot& loot = PlayerLoot::Instance();
  loot.StartLevel(5, false, false);
  loot.CollectMaterial("ARMOR", 4);
  loot.CollectCoin(50);
  loot.UseSkipAd();
  loot.UseSkipAd();
  loot.KillEnemy();
  // With false the run's loot is given up: the 4 ARMOR produce no command and the 50 coins arrive
  // as 0. The kill count and the two spent tokens are kept.
  loot.Defeat(false);
  OpenLoader();
  const std::vector<BatchCommandDTO> queued = Queued();
  ASSERT_EQ(Types(queued),
            (std::vector<BatchCommandType>{BatchCommandType::SKIP_AD, BatchCommandType::SKIP_AD,
                                           BatchCommandType::DEFEAT}));
  // Index 2 is the DEFEAT, since each spent token is a command of its own and both come before the
  // result.
  EXPECT_EQ(queued[2].Id, "5");
  EXPECT_EQ(queued[2].Param1, 0);
  EXPECT_EQ(queued[2].Param2, 0);
  EXPECT_EQ(queued[2].Param3, 0);
  EXPECT_FALSE(queued[2].Flag);
  EXPECT_EQ(queued[2].Progress->Kill, 1);
}

TEST_F(LoaderTest, ARunLeftFromThePauseViewSendsOnlyTheTokensItSpent) {
  SyncedWith(3);
  PlayerLoot& loot = PlayerLoot::Instance();
  loot.StartLevel(5, false, false);
  loot.CollectMaterial("ARMOR", 4);
  loot.CollectCoin(50);
  loot.UseSkipAd();
  loot.UseSkipAd();
  // Abandon clears coins and materials but not the count of spent tokens, which is why two SKIP_AD
  // commands follow with no VICTORY or DEFEAT after them.
  loot.Abandon();
  EXPECT_EQ(loot.State(), PlayerLootState::Abandoned);
  EXPECT_EQ(loot.CollectedCoins(), 0);
  EXPECT_TRUE(loot.CollectedMaterials().empty());
  OpenLoader();
  EXPECT_EQ(Types(Queued()),
            (std::vector<BatchCommandType>{BatchCommandType::SKIP_AD, BatchCommandType::SKIP_AD}));
  // The run counts as saved even without a result command, so another pass through the loader
  // would not send its tokens again.
  EXPECT_TRUE(loot.ResultSaved());
}

TEST_F(LoaderTest, ATokenTheCacheLacksIsStillSentAndDoesNotCostTheRunItsVictory) {
  SyncedWith(0);  // the cache holds no token, so the local update refuses the spent one
  WinRun(5, {{"ARMOR", 4}}, 1);
  OpenLoader();
  // The cloud, not the cache, decides whether the run's token is debited.
  EXPECT_EQ(Types(Queued()),
            (std::vector<BatchCommandType>{BatchCommandType::COLLECT_MATERIAL, BatchCommandType::SKIP_AD,
                                           BatchCommandType::VICTORY}));
  EXPECT_TRUE(
      log.Contains(pb::LogLevel::Error, "A spent skip-ad token could not be saved: No skips available"));
}

TEST_F(LoaderTest, ASecondPassThroughTheLoaderDoesNotSaveTheRunAgain) {
  SyncedWith(3);
  WinRun(5, {{"ARMOR", 4}}, 1);
  OpenLoader();
  ASSERT_EQ(Queued().size(), 3u);
  // The answer empties the queue first, so whatever is found after the second OpenLoader must have
  // been queued by that second pass.
  cloud->Respond(SyncTest::Profile(1));
  Tick();
  ASSERT_TRUE(stack.Empty());
  loader->GetGameObject().Destroy();
  Tick();
  OpenLoader();
  EXPECT_TRUE(stack.Empty()) << "the same finished run came through twice";
  EXPECT_EQ(PlayerLoot::Instance().State(), PlayerLootState::Victory) << "the run keeps its final state";
  // Starting a level opens a new run, which may be saved again although the run before it was
  // already marked as saved.
  PlayerLoot::Instance().StartLevel(6, false, false);
  PlayerLoot::Instance().Victory();
  loader->GetGameObject().Destroy();
  Tick();
  OpenLoader();
  EXPECT_EQ(Types(Queued()), std::vector<BatchCommandType>{BatchCommandType::VICTORY})
      << "a new run is saved";
}

TEST_F(LoaderTest, NothingIsSavedOnTheWayInOrForARunLeftFromThePauseView) {
  struct Case {
    const char* Name;
    bool Playing;
    const std::string& Next;
  };
  for (const Case& c :
       {Case{"into a level", true, SceneName::Game}, Case{"left from pause", false, SceneName::MainMenu}}) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    SyncedWith(3);
    // In the other case no run is started at all: the loot stays as SetUp cleared it, and the
    // loader heads for the menu.
    if (c.Playing) PlayerLoot::Instance().StartLevel(5, false, false);
    OpenLoader();
    EXPECT_TRUE(stack.Empty());
    EXPECT_EQ(loader->NextScene(), c.Next);
    EXPECT_FALSE(loader->ShowAd());
    if (c.Playing) continue;  // the level scene is not built here
    ASSERT_TRUE(TickUntilActivationAllowed());
    Tick();
    EXPECT_EQ(pb::SceneManager::Get().GetActiveScene()->GetPath(), c.Next);
  }
}

TEST_F(LoaderTest, TheLevelSceneWaitsUntilEveryCommandQueuedInTheMenuIsConfirmed) {
  SyncedWith(3);
  Queue(1);
  Frame();  // the batch goes out
  PlayerLoot::Instance().StartLevel(5, false, false);
  OpenLoader();
  // 40 frames of 1/8 s are 5 s, so the unconfirmed command is the one thing still holding the
  // loader.
  Tick(40);  // well past the minimum time and the scene load
  EXPECT_FALSE(loader->Finished());
  EXPECT_FALSE(loader->SceneLoadingOperation()->AllowSceneActivation);
  EXPECT_EQ(loader->Percent(), 78) << "the minimum time and the held scene load (0.9), no cloud part";
  EXPECT_EQ(loader->NextScene(), SceneName::Game);
  cloud->Respond(SyncTest::Profile(1));
  Tick(2);  // the answer is installed after the screens' updates of its frame
  EXPECT_TRUE(loader->Finished()) << "the queue is empty: the fade-out starts";
}

TEST_F(LoaderTest, AFailedBatchShowsTheRetryPanelAndKeepsTheRunQueued) {
  SyncedWith(3);
  WinRun(5, {}, 0);
  OpenLoader();
  cloud->Fail("The server is down.");
  // A failed batch leaves its commands queued. That is what lets the retry button send the same
  // run again without rebuilding it from the loot.
  Tick(2);
  EXPECT_TRUE(loader->RetryVisible());
  EXPECT_EQ(driver->Find("retry-container")->TargetStyle().Display, pb::DisplayStyle::Flex);
  EXPECT_EQ(driver->Find("progress-container")->TargetStyle().Display, pb::DisplayStyle::None);
  EXPECT_EQ(Types(Queued()), std::vector<BatchCommandType>{BatchCommandType::VICTORY});
  // The retry panel has only just been switched on, so the layout is brought up to date before the
  // click looks for the button.
  driver->Layout();
  ASSERT_TRUE(driver->Click("retry-button"));
  Tick();
  EXPECT_FALSE(loader->RetryVisible());
  EXPECT_EQ(cloud->Calls().back().Arguments.at("commands").size(), 1u) << "the run is sent again whole";
  cloud->Respond(SyncTest::Profile(1));
  EXPECT_TRUE(TickUntilActivationAllowed());
}

TEST_F(LoaderTest, AnInterstitialFollowsOnlyAWonLevelOfAPlayerWithAdsFromTheUnlockLevelOn) {
  // Read from the config so that the cases follow a changed setting. The limit is inclusive: a win
  // at the unlock level gets an ad, a win one level below does not.
  const int unlock = pb::Assets::Load<LockingConfig>("Config/LockingConfig")->InterstitialAdsUnlockLevel;
  struct Case {
    const char* Name;
    bool Won;
    bool AdFree;
    int Level;
    bool Ad;
  };
  for (const Case& c :
       {Case{"won", true, false, unlock, true}, Case{"won later", true, false, unlock + 3, true},
        Case{"ad-free", true, true, unlock, false},
        Case{"below the unlock level", true, false, unlock - 1, false},
        Case{"lost", false, false, unlock, false}}) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    SyncedWith(0);
    // Replaces the level 5 loadout from SetUp and has to come before OpenLoader, since the loader
    // decides about the ad from these values.
    PlayerLoadout::Instance().SetLoadout(c.Level, 0, 0, 0, 400, 20, {}, c.AdFree, false, false, false, 0);
    PlayerLoot& loot = PlayerLoot::Instance();
    loot.StartLevel(c.Level, false, false);
    if (c.Won)
      loot.Victory();
    else
      loot.Defeat(true);
    OpenLoader();
    EXPECT_EQ(loader->ShowAd(), c.Ad);
    // The run's result command must be confirmed before the loader can finish, whether or not an
    // ad follows.
    cloud->Respond(SyncTest::Profile(1));
    EXPECT_TRUE(TickUntilActivationAllowed())
        << "no ad is ready here, so the callback lets the menu in at once";
  }
}

TEST_F(LoaderTest, AnInterstitialThatNeverCallsBackHoldsTheLoaderOnlyUntilItsTimeout) {
  // An ad that stays on screen far longer than the loader waits: its service never answers.
  auto mediation = std::make_shared<pb::AdMediation>();
  mediation->PlaySeconds = 1e6f;
  // The replacement service must be the default before Init, so that the presenter loads its
  // interstitial from it.
  pb::AdMediation::SetDefault(mediation);
  AdPresenter::Instance().ApplicationKey = "5b81e0d2a";
  AdPresenter::Instance().Init();
  Tick(2);  // started, first interstitial loaded
  ASSERT_TRUE(AdPresenter::Instance().InterstitialAdAvailable());

  SyncedWith(0);
  const int unlock = pb::Assets::Load<LockingConfig>("Config/LockingConfig")->InterstitialAdsUnlockLevel;
  PlayerLoadout::Instance().SetLoadout(unlock, 0, 0, 0, 400, 20, {}, false, false, false, false, 0);
  PlayerLoot::Instance().StartLevel(unlock, false, false);
  PlayerLoot::Instance().Victory();
  OpenLoader();
  ASSERT_TRUE(loader->ShowAd());
  cloud->Respond(SyncTest::Profile(1));
  for (int i = 0; i < 60 && !loader->Finished(); ++i) Tick();
  ASSERT_TRUE(loader->Finished());
  // The test keeps its own shared pointer to the scene load, so the later checks do not depend on
  // the loader object.
  operation = loader->SceneLoadingOperation();
  Tick(3);  // faded out, the ad shown
  EXPECT_FALSE(AdPresenter::Instance().InterstitialAdAvailable()) << "the ad is on screen";
  EXPECT_FALSE(operation->AllowSceneActivation);

  constexpr float timeout = 30;  // the loader prefab's setting
  // 30 s are 240 frames. With the 3 frames above, these 236 make 239 since the loader finished, or
  // 29.875 s, just under the timeout. The next 4 make 243, which leaves room for the fade-out
  // before the wait began.
  Tick(static_cast<int>(timeout / Step) - 4);
  EXPECT_FALSE(operation->AllowSceneActivation) << "an ad still on screen is waited for";
  Tick(4);
  EXPECT_TRUE(operation->AllowSceneActivation);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "The interstitial ad did not call back within 30 s"));

  // Later loaders in this process find no ad ready and go on at once.
  mediation->InterstitialAvailable = false;
  pb::AdMediation::SetDefault(nullptr);
}

TEST_F(LoaderTest, AStoppedOrSlowedGameClockDoesNotHoldTheLoaderBack) {
  for (float scale : {0.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    TearDown();
    SetUp();
    SyncedWith(0);
    engine->SetTimeScale(scale);
    OpenLoader();
    // The loader itself puts the clock back to full speed. At scale 0 a wait on game time would
    // never end, and at 0.5 the 15 frames below would count as less than 1 s.
    EXPECT_FLOAT_EQ(pb::Time::TimeScale(), 1);
    // The minimum time is 1.75 s, which is 14 frames of 1/8 s; one more frame lets the loader act
    // on it.
    Tick(14 + 1);  // the minimum time at full speed
    EXPECT_TRUE(loader->Finished());
  }
}

TEST_F(LoaderTest, TheSceneLoadWaitsForTheLoadingPictureAndThenShowsIt) {
  SyncedWith(0);
  pictures->LoadSeconds = 1;
  PlanetConfig planet;
  planet.LoaderImageName1 = "Sprites/Loader/FrioIce";
  // The level has no location and so no variant to read; the planet's first picture is used, as
  // the last check shows.
  LoadImageManager::Instance().SetLoaderImageName(planet, LevelConfig{});
  OpenLoader();
  // With the frame inside OpenLoader this makes 5 frames, 0.625 s, still short of the 1 s the
  // picture takes. Six more bring it to 1.375 s, when the picture is there and the scene load has
  // begun.
  Tick(4);
  EXPECT_EQ(loader->SceneLoadingOperation(), nullptr);
  EXPECT_EQ(loader->Percent(), LoadingProgress::Percent(0.5f / 1.75f, 0, 1)) << "the scene part stays at 0";
  Tick(6);
  ASSERT_NE(loader->SceneLoadingOperation(), nullptr);
  EXPECT_EQ(driver->Style("loader-image").BackgroundImage, "Sprites/Loader/FrioIce");
}

}  // namespace
}  // namespace planetbot

namespace planetbot {
namespace {

// Goes through the real scene instead of the bare prefab, so the fixture's loader handle stays
// empty and progress is read from the queue and the active scene.
TEST_F(LoaderTest, TheLoaderSceneFromContentSavesAWonRunAndOpensTheMenu) {
  SyncedWith(3);
  PlayerLoadout::Instance().SkipAllAds = true;  // no interstitial asked of a network that has none here
  WinRun(5, {{"ARMOR", 4}}, 0);
  ASSERT_TRUE(engine->Scenes().LoadScene(SceneName::Loader));
  Tick(2);
  EXPECT_EQ(Types(Queued()),
            (std::vector<BatchCommandType>{BatchCommandType::COLLECT_MATERIAL, BatchCommandType::VICTORY}));
  cloud->Respond(SyncTest::Profile(1));
  // Stops as soon as the menu is active. The limit of 100 frames, 12.5 s, turns a loader that
  // hangs into a failed check instead of an endless loop.
  for (int i = 0; i < 100 && pb::SceneManager::Get().GetActiveScene()->GetPath() != SceneName::MainMenu; ++i)
    Tick();
  EXPECT_EQ(pb::SceneManager::Get().GetActiveScene()->GetPath(), SceneName::MainMenu);
  EXPECT_TRUE(stack.Empty());
  EXPECT_FALSE(log.Contains(pb::LogLevel::Error, "")) << log.All();
}

}  // namespace
}  // namespace planetbot
