/*
 * Checks which events PlayerAnalytics records, with which parameter names, order and types. The
 * fixture installs a recording service as the default, the tests call the analytics methods, and
 * Describe turns each recorded event into one line of text for comparison. Attempt numbers are
 * kept in Preferences, which is shared by the whole process, so the fixture clears it around each
 * test. The last test goes through the shared instance instead, which listens to SettingsManager.
 */
#include <gtest/gtest.h>

#include "backend/analytics/PlayerAnalytics.h"
#include "foundation/settings/SettingsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"

namespace planetbot {
namespace {

// Renders an event as its name followed by name=value pairs in recorded order. The value's type
// shows in the text: strings are quoted and 64-bit integers end in L, so 5 and 5L differ and a
// parameter sent with the wrong integer width fails the comparison.
std::string Describe(const pb::AnalyticsEvent& e) {
  std::string out = e.Name;
  for (const auto& p : e.Parameters) {
    out += " " + p.Name + "=";
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The branches are chosen at compile time because std::to_string does not accept a
          // string. Bool needs a branch of its own, since std::to_string would print it as 1 or 0.
          if constexpr (std::is_same_v<T, std::string>)
            out += "'" + v + "'";
          else if constexpr (std::is_same_v<T, bool>)
            out += v ? "true" : "false";
          else if constexpr (std::is_same_v<T, int64_t>)
            out += std::to_string(v) + "L";
          else
            out += std::to_string(v);
        },
        p.Value);
  }
  return out;
}

class PlayerAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Attempt counters left by an earlier test would make the first attempt here come out higher
    // than 1.
    pb::Preferences::DeleteAll();
    // Events are dropped while the service is not initialised, so without this line nothing would
    // be recorded.
    _service->SetInitialized(true);
    pb::Analytics::Set(_service);
  }
  void TearDown() override {
    pb::Analytics::Set(nullptr);
    pb::Preferences::DeleteAll();
  }
  std::vector<std::string> Recorded() const {
    std::vector<std::string> out;
    for (const auto& e : _service->Events()) out.push_back(Describe(e));
    return out;
  }

  std::shared_ptr<pb::RecordingAnalyticsService> _service = std::make_shared<pb::RecordingAnalyticsService>();
  PlayerAnalytics _analytics;
};

// The whole list is compared at once, so a renamed, reordered or retyped parameter fails, as does
// an extra event. A new analytics method needs its call and its expected line at the same position
// in both sequences.
TEST_F(PlayerAnalyticsTest, EveryEventWithItsParameters) {
  PlayerAnalytics& a = _analytics;
  a.WorkbenchUsed("PrimaryRicochet", true);
  a.WorkbenchAbandoned();
  a.WorkbenchPassed(3);
  a.LevelStarted(4);
  a.Respawn(4);
  a.MissileUsed();
  a.ShotgunUsed();
  a.JetpackUsed();
  a.SettingsChanged("Haptics Enabled");
  a.ReviewRequested();
  a.InventoryUpgrade("BLASTER", 4, 5, true);
  a.InventoryMaxUpgrade("ARMOR", 1, 3);
  a.InventoryRankUp("HELMET", 1, 2);
  // Five billion does not fit in 32 bits, whose signed maximum is 2147483647, so this value shows
  // that the chest count travels as a 64-bit integer.
  a.ClaimChest(5000000000LL);
  a.OpenChest();
  a.ChestItemPicked("BOOTS", 3);
  a.ChestAllItemsPicked("BOOTS", 3, "GLOVES", 2);
  a.ClaimParts(1000, 70);
  a.ClaimMaterials("JETPACK", 6, 80);
  a.ClaimCoinsRewarded(50);
  a.ClaimPartsRewarded(200);
  a.ClaimMaterialsRewarded("GLOVES", 5);
  a.OpenBattlePass();
  a.OpenStarterPack();
  a.OpenFrioPack();
  a.OpenTarenPack();
  a.OpenNoAds();
  a.UnlockTier(6);
  a.ClaimTier(5, true);
  a.ClaimBonus(false);
  a.ClaimTask("kill");
  a.RewardedVideoRequested(RewardedVideoRequestSource::DailyShop);
  a.RewardedVideoShown();
  a.RewardedVideoUnavailable();
  a.RewardedVideoEnded(true);
  a.InterstitialVideoRequested();
  a.InterstitialVideoShown();
  a.InterstitialVideoUnavailable();
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{
                "workbenchUsed upgrade='PrimaryRicochet' skipAdUsed=true",
                "workbenchAbandoned",
                "workbenchPassed level=3",
                "levelStarted level=4",
                "respawn level=4",
                "missileUsed",
                "shotgunUsed",
                "jetpackUsed",
                "settingsChanged section='Haptics Enabled'",
                "reviewRequested",
                "inventoryUpgrade inventoryItemType='BLASTER' oldLevel=4 newLevel=5 paidWithCoins=true",
                "inventoryMaxUpgrade inventoryItemType='ARMOR' oldLevel=1 newLevel=3",
                "inventoryRankUp inventoryItemType='HELMET' oldRank=1 newRank=2",
                "claimChest chests=5000000000L",
                "openChest",
                "chestMaterialPicked inventoryItemType='BOOTS' quantity=3",
                "chestAllMaterialsPicked item1='BOOTS' quantity1=3 item2='GLOVES' quantity2=2",
                "claimParts quantity=1000 costInCoins=70",
                "claimMaterials type='JETPACK' quantity=6 costInCoins=80",
                "claimCoinsRewarded quantity=50",
                "claimPartsRewarded quantity=200",
                "claimMaterialsRewarded type='GLOVES' quantity=5",
                "openBattlePass",
                "openStarterPack",
                "openFrioPack",
                "openTarenPack",
                "openNoAds",
                "unlockTier newTier=6",
                "claimTier tier=5 premium=true",
                "claimBonus premium=false",
                "claimTask taskId='kill'",
                "rewardedVideoRequested source='DailyShop'",
                "rewardedVideoShown",
                "rewardedVideoUnavailable",
                "rewardedVideoEnded rewardGranted=true",
                "interstitialVideoRequested",
                "interstitialVideoShown",
                "interstitialVideoUnavailable",
            }));
}

// A completed or lost level takes the next attempt number of that level and records two events
// that carry it. Level 7 is completed as attempt 1 and lost as attempt 2, while level 8 starts its
// own count at 1.
TEST_F(PlayerAnalyticsTest, LevelEndsCountAttemptsPerLevel) {
  _analytics.LevelCompleted(7);
  _analytics.LevelLost(7);
  _analytics.LevelLost(8);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{
                            "levelCompleted level=7 attempt=1",
                            "levelEnded level=7 attempt=1",
                            "levelLost level=7 attempt=2",
                            "levelEnded level=7 attempt=2",
                            "levelLost level=8 attempt=1",
                            "levelEnded level=8 attempt=1",
                        }));
  // The stored value is the number of the last attempt made, not of the next one.
  EXPECT_EQ(pb::Preferences::GetInt("level-7-attempts"), 2);
  EXPECT_EQ(pb::Preferences::GetInt("level-8-attempts"), 1);
}

TEST_F(PlayerAnalyticsTest, EventsBeforeTheServicesStartAreDroppedButAttemptsStillCount) {
  _service->SetInitialized(false);
  // The event is lost, not held back for later, but the counter for level 2 still moves to 1. That
  // is why the loss recorded below is attempt 2.
  _analytics.LevelCompleted(2);
  _analytics.MissileUsed();
  _service->SetInitialized(true);
  _analytics.LevelLost(2);
  EXPECT_EQ(Recorded(),
            (std::vector<std::string>{"levelLost level=2 attempt=2", "levelEnded level=2 attempt=2"}));
}

// Sources are sent as readable names and not as enum numbers. DailyShop is covered by the long
// event list above.
TEST_F(PlayerAnalyticsTest, RewardedSourcesTravelByName) {
  for (auto source : {RewardedVideoRequestSource::DefeatScreen, RewardedVideoRequestSource::WorkbenchUpgrade,
                      RewardedVideoRequestSource::ChestScreen, RewardedVideoRequestSource::RewardedChest})
    _analytics.RewardedVideoRequested(source);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"rewardedVideoRequested source='DefeatScreen'",
                                                  "rewardedVideoRequested source='WorkbenchUpgrade'",
                                                  "rewardedVideoRequested source='ChestScreen'",
                                                  "rewardedVideoRequested source='RewardedChest'"}));
}

TEST_F(PlayerAnalyticsTest, TheGameInstanceRecordsEachSettingsChangeOnce) {
  // The shared instance has to exist before the settings change, because it is the one that
  // records them. The fixture's own _analytics is alive at the same time, so if it listened too,
  // each change would appear twice.
  PlayerAnalytics::Instance();
  pb::Engine engine;
  auto* settings = engine.CreateGameObject("Settings")->AddComponent<SettingsManager>();
  engine.StepFrames(1);
  settings->SetButtonsPosition(SettingsButtonsPosition::LeftHanded);
  settings->SetMusicVolume(0.5f);  // not a recorded section
  settings->CopyPlayerId("player-42");
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"settingsChanged section='Controls'",
                                                  "settingsChanged section='Player ID'"}));
}

}  // namespace
}  // namespace planetbot
