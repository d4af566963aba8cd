// The game as shipped: the built planetbot on a fresh data directory with the embedded cloud
// module, run for a bounded stretch of simulated time (--fast), then read from the outside.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cloud/ProfileStore.h"
#include "platform/core/PurchaseReceipt.h"

namespace planetbot {
namespace {

namespace fs = std::filesystem;

struct GameRun {
  int ExitCode = -1;
  std::string Log;
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

const fs::path ShippedContent = fs::path(PLANETBOT_SOURCE_DIR) / "content";

/// Runs the game for `seconds` of simulated time and returns its log (stdout and stderr).
GameRun Play(const fs::path& dataDir, double seconds, const std::string& extra = "",
             const fs::path& content = ShippedContent) {
  const std::string command = Quote(PLANETBOT_BINARY) + " --fast --seconds " + std::to_string(seconds) +
                              " --content " + Quote(content.string()) + " --data-dir " +
                              Quote(dataDir.string()) + " " + extra + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.Log.append(buffer, n);
  const int status = pclose(pipe);
  run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string PlayerIdIn(const std::string& log) {
  std::smatch match;
  return std::regex_search(log, match, std::regex("Player ID: ([0-9a-f]+)")) ? match[1].str() : std::string();
}

/// The splash percentages in the order they were shown.
std::vector<int> SplashPercentages(const std::string& log) {
  std::vector<int> shown;
  const std::regex line("Splash ([0-9]+)%");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
    shown.push_back(std::stoi((*it)[1].str()));
  return shown;
}

/// Whether `lines` appear in the log in this order.
::testing::AssertionResult InOrder(const std::string& log, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    const size_t found = log.find(line, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << "missing in order: " << line << "\n" << log;
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

/// Whether the log has no error. Without an ad network a rewarded ad the player asks for is
/// granted anyway and the presenter reports the missing ad as an error: with
/// `missingAdAllowed` that is the only error allowed.
::testing::AssertionResult NoErrorIn(const std::string& log, bool missingAdAllowed = false) {
  std::string rest = log;
  const std::string noAd = "[error] Rewarded video is not available.";
  if (missingAdAllowed)
    for (size_t at; (at = rest.find(noAd)) != std::string::npos;) rest.erase(at, noAd.size());
  if (rest.find("[error]") != std::string::npos) return ::testing::AssertionFailure() << log;
  return ::testing::AssertionSuccess();
}

/// A copy of the shipped content with input scripts of a test's own (name: "Input/...").
fs::path ContentWithScripts(const fs::path& at, const std::map<std::string, nlohmann::json>& scripts) {
  fs::copy(ShippedContent, at, fs::copy_options::recursive);
  for (const auto& [name, script] : scripts) std::ofstream(at / (name + ".json")) << script.dump(1);
  return at;
}

/// The profile the cloud keeps for the player in a data directory, or null.
std::shared_ptr<const PlayerDataDTO> StoredProfile(const fs::path& dataDir, const std::string& playerId) {
  cloud::ProfileStore store(dataDir / "cloud.db");
  auto record = store.Load(playerId);
  return record ? record->Profile : nullptr;
}

/// The analytics file's events in order, one parsed line each (a line that is not JSON reads
/// as discarded); none when there is no file.
std::vector<nlohmann::json> AnalyticsEvents(const fs::path& dataDir) {
  std::vector<nlohmann::json> events;
  std::ifstream analytics(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(analytics, line);)
    events.push_back(nlohmann::json::parse(line, nullptr, false));
  return events;
}

/// How many times each event was recorded.
std::map<std::string, int> EventCounts(const std::vector<nlohmann::json>& events) {
  std::map<std::string, int> counts;
  for (const auto& event : events)
    if (event.is_object()) ++counts[event.value("event", "")];
  return counts;
}

/// The parameters of the latest `name` event; an empty object when there is none.
nlohmann::json ParametersOf(const std::vector<nlohmann::json>& events, const std::string& name) {
  for (auto it = events.rbegin(); it != events.rend(); ++it)
    if (it->is_object() && it->value("event", "") == name) {
      const auto parameters = it->find("parameters");
      if (parameters != it->end() && parameters->is_object()) return *parameters;
      break;
    }
  return nlohmann::json::object();
}

/// Every test plays on a data directory of its own that the game makes; the later-menu tests
/// first win the tutorial on it with a new player, change the stored profile as an operator
/// would on the cloud's database, and start the game again on it.
class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "planetbot-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = fs::path(pattern) / "data";  // not there yet: the game makes it
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir.parent_path(), ignored);
  }

  /// The first run: a new player wins the tutorial through `script`; sets `playerId`.
  void WinTheTutorial(const std::string& script = "Input/TutorialWalk", double seconds = 120) {
    const GameRun run = Play(dir, seconds, "--input-script " + script);
    ASSERT_EQ(run.ExitCode, 0) << run.Log;
    ASSERT_NE(run.Log.find("Level 0 won."), std::string::npos) << run.Log;
    playerId = PlayerIdIn(run.Log);
    ASSERT_FALSE(playerId.empty()) << run.Log;
  }
  /// Changes the player's stored profile between two runs.
  void ChangeProfile(const std::function<void(PlayerDataDTO&)>& change) {
    cloud::ProfileStore store(dir / "cloud.db");
    ASSERT_TRUE(
        store.Update(playerId, [&](cloud::PlayerRecord& record) { change(*record.Profile); }).has_value());
  }
  /// The sandbox store's receipt key, in the data directory and readable by its owner only.
  void WriteReceiptKey(const std::string& hex) {
    fs::create_directories(dir);
    std::ofstream(dir / "receipt_key") << hex << "\n";
    fs::permissions(dir / "receipt_key", fs::perms::owner_read | fs::perms::owner_write);
  }
  std::shared_ptr<const PlayerDataDTO> Stored() const { return StoredProfile(dir, playerId); }
  /// A copy of the shipped content with a test's own scripts, beside the data directory.
  fs::path ContentWith(const std::map<std::string, nlohmann::json>& scripts) const {
    return ContentWithScripts(dir.parent_path() / "content", scripts);
  }

  fs::path dir;
  std::string playerId;
};

TEST_F(EndToEndTest, ANewPlayerSignsInDownloadsTheProfileAndReachesTheTutorialLevel) {
  const GameRun run = Play(dir, 8);
  ASSERT_EQ(run.ExitCode, 0) << run.Log;

  for (const char* line :
       {"Loaded scene Game/Scenes/Splash", "Signing In Anonymously...", "Processing 0 commands...",
        "Batch process completed. Remaining commands: 0", "Loaded scene Game/Scenes/Game",
        "Settings applied: 60 fps, music volume 1.00, sound volume 1.00, haptics on, buttons right-handed."})
    EXPECT_NE(run.Log.find(line), std::string::npos) << line << "\n" << run.Log;
  EXPECT_EQ(run.Log.find("Loaded scene Game/Scenes/MainMenu"), std::string::npos)
      << "a new player skips the menu";
  // The ad mediation's application key is a deployment setting that this checkout leaves
  // empty, so ads stay off with a warning; any error is a fault.
  EXPECT_TRUE(NoErrorIn(run.Log));

  const std::vector<int> shown = SplashPercentages(run.Log);
  ASSERT_GE(shown.size(), 10u) << "the percentage moves frame by frame";
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << "it only grows";
  EXPECT_EQ(shown.back(), 100);

  playerId = PlayerIdIn(run.Log);
  ASSERT_FALSE(playerId.empty()) << run.Log;

  // The level recorded its start, for the tutorial level.
  const auto events = AnalyticsEvents(dir);
  ASSERT_FALSE(events.empty()) << "no analytics file";
  bool levelStarted = false;
  for (const auto& event : events) {
    ASSERT_FALSE(event.is_discarded()) << "a line that is not JSON";
    if (event.value("event", "") == "levelStarted") {
      levelStarted = true;
      EXPECT_EQ(event.at("parameters").at("level"), 0);
    }
  }
  EXPECT_TRUE(levelStarted);

  // The cloud module kept the new player's profile.
  const auto profile = Stored();
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Level, 0);
  EXPECT_EQ(profile->Inventory.size(), 8u);

  // The session is kept for the next start, readable by its owner only, and never logged.
  struct stat info {};
  ASSERT_EQ(stat((dir / "session_token").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::ifstream tokenFile(dir / "session_token");
  std::string token;
  std::getline(tokenFile, token);
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(run.Log.find(token), std::string::npos) << "the session token must never be logged";
}

TEST_F(EndToEndTest, EveryFileOfTheDataDirectoryIsTheOwnersAloneWhateverTheUmask) {
  const mode_t previous = umask(0);
  const GameRun run = Play(dir, 8);
  umask(previous);
  ASSERT_EQ(run.ExitCode, 0) << run.Log;
  struct stat info {};
  ASSERT_EQ(stat(dir.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::set<std::string> seen;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    ASSERT_EQ(lstat(entry.path().c_str(), &info), 0);
    seen.insert(entry.path().filename().string());
    EXPECT_EQ(info.st_mode & 0777, S_ISDIR(info.st_mode) ? 0700u : 0600u) << entry.path();
  }
  for (const char* file : {"cloud.db", "analytics.jsonl", "session_token"})
    EXPECT_TRUE(seen.count(file)) << file;
}

TEST_F(EndToEndTest, ASecondStartSignsTheSamePlayerIn) {
  const GameRun first = Play(dir, 3);
  ASSERT_EQ(first.ExitCode, 0) << first.Log;
  const GameRun second = Play(dir, 3);
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  playerId = PlayerIdIn(first.Log);
  ASSERT_FALSE(playerId.empty());
  EXPECT_EQ(PlayerIdIn(second.Log), playerId);
  EXPECT_EQ(second.Log.find("Signed up player"), std::string::npos) << "no new player on the second start";
}

// The tutorial through its scripted walk: each hint is shown and then learnt (the pausing ones
// stop time until their control is used), the level is won, and the cloud raises the player.
TEST_F(EndToEndTest, ScriptedInputWinsTheTutorialObeyingEveryHintAndTheCloudRaisesThePlayerLevel) {
  const GameRun run = Play(dir, 180, "--input-script Input/TutorialWalk");
  ASSERT_EQ(run.ExitCode, 0) << run.Log;
  EXPECT_TRUE(NoErrorIn(run.Log));
  // In order: the robot stops in the arena, picks its first target and fells it with the
  // blaster, the cone blast the script releases at the blast lesson fells the two droids that
  // came at it and a missile the one left further on; the arena's lift then brings its wave,
  // which the blaster fells; the robot stands at the chest the cleared arena dropped and in its
  // loot, the level is won, its victory view is clicked through, the loader sends the victory,
  // the menu opens for a player who is no longer new.
  EXPECT_TRUE(InOrder(
      run.Log, {"Loaded scene Game/Scenes/Game", "Level 0 ready.", "Primary target TrainingDroid",
                "Enemy TrainingDroid destroyed by Primary.", "Enemy TrainingDroid destroyed by Shotgun.",
                "Enemy TrainingDroid destroyed by Shotgun.", "Cone blast: 2 targets", "Missile volley: 1",
                "Enemy TrainingDroid destroyed by Missile.", "Wave 1/1 released in TutorialArena",
                "Enemy TrainingDroid destroyed by Primary.", "Enemy TrainingDroid destroyed by Primary.",
                "Chest opened: ", "Level 0 won.", "Run loot: ",
                // The view counts what the droids dropped and waits for its button.
                "Victory view: ", "Victory view: open chest", "Loaded scene Game/Scenes/Loader",
                "Processing 2 commands...", "Batch process completed. Remaining commands: 0",
                "Loaded scene Game/Scenes/MainMenu"}));
  // The screen HUD followed the level's phases.
  EXPECT_TRUE(InOrder(run.Log, {"HUD: ready", "HUD: obstacle", "HUD: arena", "HUD: over", "HUD: win"}));
  EXPECT_TRUE(InOrder(run.Log, {"Music: Level0",
                                "Tutorial hint: Use your THUMB / to move",
                                "Level 0 ready.",
                                "Tutorial complete: MoveTutorial",
                                "Tutorial hint: Activate JETPACK / and fly across the gap",
                                "Tutorial complete: JetpackTutorial",
                                "Tutorial hint: RELEASE and stand still / to fire at enemies",
                                "Tutorial complete: PrimaryTutorial",
                                "Tutorial hint: Hit enemies / with ELECTRIC BLAST",
                                "Time scale 0",
                                "Cone blast: ",
                                "Tutorial complete: ShotgunTutorial",
                                "Time scale 1",
                                "Tutorial hint: Launch a MISSILE / to destroy the enemy",
                                "Time scale 0",
                                "Missile volley: 1",
                                "Tutorial complete: MissileTutorial",
                                "Time scale 1",
                                "Level 0 won.",
                                "Loaded scene Game/Scenes/MainMenu",
                                "Music: MainMenu"}));
  // Each control was used; the obstacle section's gap was flown over, never fallen into.
  auto events = EventCounts(AnalyticsEvents(dir));
  for (const char* used : {"jetpackUsed", "shotgunUsed", "missileUsed"}) EXPECT_GT(events[used], 0) << used;
  EXPECT_EQ(events["respawn"], 0);

  playerId = PlayerIdIn(run.Log);
  ASSERT_FALSE(playerId.empty());
  const auto profile = Stored();
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Level, 1);
  // What the run picked up, the chest's share too, reached the cloud.
  std::smatch loot;
  ASSERT_TRUE(std::regex_search(
      run.Log, loot,
      std::regex("Run loot: ([0-9]+) coins, ([0-9]+) tech parts, ([0-9]+) power cores, ([0-9]+) materials")));
  const int64_t parts = std::stoll(loot[2].str()), materials = std::stoll(loot[4].str());
  EXPECT_GT(parts, 0);
  EXPECT_GT(materials, 0) << "the chest's material";
  EXPECT_EQ(profile->Balance->Parts, parts);
  const MaterialsDTO& held = *profile->Materials;
  EXPECT_EQ(held.ArmorMaterials + held.BlasterMaterials + held.BootsMaterials + held.GlovesMaterials +
                held.HelmetMaterials + held.JetpackMaterials + held.KneePadsMaterials +
                held.ShoulderPadsMaterials,
            materials);
}

// The rewards of the menu after the tutorial: the reward track's first free reward is claimed,
// the next tier bought with coins (the alert names the price) and the track closed; the daily
// task the operator made complete is claimed; the chest the operator gave is opened and both
// its offers taken (no ad to show: granted); the starter pack's popup shows its countdown and
// buys the pack for money through the sandbox store, announcing its material once the cloud
// granted it. The cloud keeps each of them.
TEST_F(EndToEndTest, TheRewardTrackTheDailyTaskAChestAndTheStarterPackAreClaimedAndTheCloudKeepsThem) {
  WriteReceiptKey(std::string(64, 'c'));
  ASSERT_NO_FATAL_FAILURE(WinTheTutorial());
  // The drawn task that comes first in the view's order is made complete, so the view lists it
  // first.
  std::vector<std::string> order;
  {
    std::ifstream file(ShippedContent / "Config/TasksConfig.json");
    const auto quests = nlohmann::json::parse(file).at("Quests");
    for (const auto& quest : quests) order.push_back(quest.at("Id").get<std::string>());
  }
  std::string taskId;
  // What the cloud should hold at the end beside the coins: the chest's armor and helmet, the
  // pack's parts and blaster materials, and whatever else the drawn task rewards.
  int64_t taskCoins = 0, parts = 0;
  MaterialsDTO materials;
  bool starterOffered = false;
  ChangeProfile([&](PlayerDataDTO& profile) {
    profile.Level = 7;
    profile.Balance->Coins = 1000;
    profile.Balance->PowerCores = 65;
    profile.Chests = 1;
    profile.Opened = 0;
    profile.Balance->SkipAds = 0;
    profile.SkipAllAds = false;
    materials = *profile.Materials;
    materials.ArmorMaterials += 3;
    materials.HelmetMaterials += 3;
    materials.BlasterMaterials += 8;
    parts = profile.Balance->Parts + 1500;
    starterOffered = profile.StarterPack->Available;
    TaskDTO* complete = nullptr;
    size_t rank = order.size();
    for (auto& task : profile.Tasks->Items) {
      const size_t at = std::find(order.begin(), order.end(), task->Id) - order.begin();
      if (at < rank) rank = at, complete = task.get();
    }
    ASSERT_NE(complete, nullptr) << "the cloud drew tasks of the view";
    complete->Count = complete->Goal;
    taskId = complete->Id;
    taskCoins = complete->RewardCoins;
    parts += complete->RewardParts;
    if (complete->RewardMaterials > 0) {
      int64_t* held = materials.CountOf(complete->MaterialType);
      ASSERT_NE(held, nullptr) << complete->MaterialType;
      *held += complete->RewardMaterials;
    }
  });
  ASSERT_FALSE(taskId.empty());
  ASSERT_TRUE(starterOffered);

  const GameRun second = Play(dir, 150, "--input-script Input/RewardsWalk");
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  EXPECT_TRUE(NoErrorIn(second.Log, true));
  EXPECT_TRUE(InOrder(
      second.Log,
      {"Input script: tapped \"battle-pass-button\"", "Input script: tapped \"row-0/free-item\"",
       "Input script: reached \"coins-label\", text \"1,100\".",
       "Input script: reached \"alert-unlock-tier/unlock-cost-label\", text \"63\".",
       "Input script: tapped \"alert-unlock-tier/unlock-button\"",
       "Input script: reached \"coins-label\", text \"1,037\".",
       "Input script: tapped \"battle-pass-view/close-button\"",
       "Input script: tapped \"tasks-view/claim-button\"",
       "Input script: reached \"btn-chest/chest-count-label\", text \"1X\".",
       "Input script: tapped \"btn-chest\"", "Input script: tapped \"chest-view/chest-view-container\"",
       "Input script: tapped \"chest-view/claim-button\"",
       "Input script: reached \"materials-container/title\", text \"3X Armor MATERIAL\".",
       "Input script: reached \"btn-chest/chest-count-label\", text \"0X\".",
       "Input script: tapped \"starter-pack-button\"",
       "Input script: reached \"starter-pack-popup/expires-label\", text \"EXPIRES ",
       "The cloud granted the purchase of starter_pack.",
       "Input script: reached \"materials-container/title\", text \"8X Blaster MATERIAL\".",
       "Input script: quit."}));
  // The tap is logged once its frame is over, after the grant it started.
  EXPECT_NE(second.Log.find("Input script: tapped \"starter-pack-popup/purchase-button\""),
            std::string::npos);
  EXPECT_TRUE(std::regex_search(second.Log, std::regex("text \"EXPIRES [0-9]{2}H [0-9]{2}M [0-9]{2}S\"")))
      << "the pack has most of its three days left";
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir / "pending_purchases.json")), nlohmann::json::array())
      << "the cloud answered the receipt: nothing is sent again at the next start";

  const auto stored = Stored();
  ASSERT_TRUE(stored);
  const PlayerDataDTO& profile = *stored;
  EXPECT_EQ(profile.Balance->PowerCores, 90);
  EXPECT_EQ(profile.BattlePass->FreeClaimed, std::vector<int32_t>{0});
  EXPECT_TRUE(profile.BattlePass->PremiumClaimed.empty());
  EXPECT_EQ(profile.Balance->Coins, 1000 + 100 - 63 + taskCoins);
  bool claimed = false;
  for (const auto& task : profile.Tasks->Items)
    if (task->Id == taskId) claimed = task->Claimed;
  EXPECT_TRUE(claimed) << taskId;
  EXPECT_EQ(profile.Chests, 0);
  EXPECT_EQ(profile.Opened, 1);
  EXPECT_FALSE(profile.StarterPack->Available);
  EXPECT_EQ(profile.Balance->Parts, parts);
  const MaterialsDTO& held = *profile.Materials;
  EXPECT_EQ(held.ArmorMaterials, materials.ArmorMaterials);
  EXPECT_EQ(held.HelmetMaterials, materials.HelmetMaterials);
  EXPECT_EQ(held.BlasterMaterials, materials.BlasterMaterials);
  EXPECT_EQ(held.BootsMaterials, materials.BootsMaterials);
  EXPECT_EQ(held.GlovesMaterials, materials.GlovesMaterials);
  EXPECT_EQ(held.JetpackMaterials, materials.JetpackMaterials);
  EXPECT_EQ(held.KneePadsMaterials, materials.KneePadsMaterials);
  EXPECT_EQ(held.ShoulderPadsMaterials, materials.ShoulderPadsMaterials);
  EXPECT_EQ(profile.Balance->SkipAds, 5);

  const auto events = AnalyticsEvents(dir);
  auto counts = EventCounts(events);
  for (const char* name : {"claimTier", "unlockTier", "claimTask", "claimChest", "openChest",
                           "chestAllMaterialsPicked", "openStarterPack"})
    EXPECT_EQ(counts[name], 1) << name;
  EXPECT_EQ(counts["chestMaterialPicked"], 0) << "both offers taken, not one picked";
  EXPECT_EQ(ParametersOf(events, "claimTier").value("tier", -1), 0);
  EXPECT_EQ(ParametersOf(events, "unlockTier").value("newTier", -1), 3);
  EXPECT_EQ(ParametersOf(events, "claimTask").value("taskId", ""), taskId);
}

// The game stopped after the sandbox store had answered for the starter pack and before the
// cloud's answer: the receipt waits in the data directory, and the next start completes it.
TEST_F(EndToEndTest, APurchaseTheCloudNeverAnsweredIsGrantedAtTheNextStart) {
  const std::string keyHex(64, '7');
  WriteReceiptKey(keyHex);
  const GameRun first = Play(dir, 3);
  ASSERT_EQ(first.ExitCode, 0) << first.Log;
  playerId = PlayerIdIn(first.Log);
  ASSERT_FALSE(playerId.empty());
  const auto before = Stored();
  ASSERT_TRUE(before && before->StarterPack->Available);

  pb::PurchaseReceipt receipt{
      playerId, "starter_pack", pb::PurchaseReceipt::NewTransactionId(), 1'700'000'000, {}};
  receipt.Sign(*pb::ReceiptKey::FromHex(keyHex));
  std::ofstream(dir / "pending_purchases.json") << nlohmann::json::array({receipt.ToJson()}).dump();

  const GameRun second = Play(dir, 3);
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  EXPECT_NE(second.Log.find("Sending the pending purchase of starter_pack to the cloud again."),
            std::string::npos)
      << second.Log;
  EXPECT_NE(second.Log.find("The cloud granted the purchase of starter_pack."), std::string::npos)
      << second.Log;
  EXPECT_EQ(second.Log.find(receipt.Signature), std::string::npos) << "the signature is never logged";
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir / "pending_purchases.json")), nlohmann::json::array());

  const GameRun third = Play(dir, 3);  // nothing is sent again
  ASSERT_EQ(third.ExitCode, 0) << third.Log;
  EXPECT_EQ(third.Log.find("Sending the pending purchase"), std::string::npos);
  const auto after = Stored();
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->StarterPack->Available);
  EXPECT_EQ(after->Balance->Coins, before->Balance->Coins);
  EXPECT_EQ(after->Balance->Parts, 1500);
  EXPECT_EQ(after->Materials->BlasterMaterials, 8);
  EXPECT_EQ(after->Balance->SkipAds, 5);
}

TEST_F(EndToEndTest, AGameScopeScriptWinsTheTutorialAndTapsThroughTheMenusLockedTabs) {
  const GameRun run = Play(dir, 90, "--input-script Input/MenuWalk");
  ASSERT_EQ(run.ExitCode, 0) << run.Log;
  EXPECT_TRUE(NoErrorIn(run.Log));
  EXPECT_TRUE(InOrder(
      run.Log,
      {"Input script: reached scene \"Game/Scenes/Game\".", "Level 0 won.",
       "Loaded scene Game/Scenes/MainMenu", "Input script: reached scene \"Game/Scenes/MainMenu\".",
       "Input script: tapped \"shop-tab\" at (", "reached \"shop-tab\".",
       "Input script: reached \"alert-locked/info-text-label\", text \"Unlocks during stage 7.\".",
       "Input script: tapped \"alert-locked/close-button\"", "reached \"close-button\".",
       "Input script: tapped \"inventory-tab\"",
       "Input script: reached \"alert-locked/info-text-label\", text \"Unlocks upon clearing stage 5.\".",
       "Input script: reached \"coins-label\"", "Input script: quit.", "planetbot stopping"}));
}

// Later menu runs start from a profile an operator changed between two runs on one data
// directory: here a player far into the campaign with a fortune finds the shop open.
TEST_F(EndToEndTest, AProfileChangedBetweenRunsOpensTheMenuOnIt) {
  ASSERT_NO_FATAL_FAILURE(WinTheTutorial("Input/MenuWalk", 90));
  ChangeProfile([](PlayerDataDTO& profile) {
    profile.Level = 8;
    profile.Balance->Coins = 12345;
    profile.Balance->Parts = 678;
  });
  const fs::path content = ContentWith({{"Input/RichMenu", nlohmann::json::parse(R"({
    "steps": [
      { "At": 0, "Action": "WaitScene", "Scene": "Game/Scenes/MainMenu" },
      { "At": 0, "Action": "WaitText", "Element": "coins-label", "Text": "12,345" },
      { "At": 0, "Action": "WaitText", "Element": "tech-parts-label", "Text": "678" },
      { "At": 0, "Action": "Tap", "Element": "shop-tab" },
      { "At": 0, "Action": "WaitElement", "Element": "shop-view" },
      { "At": 0, "Action": "Quit" } ] })")}});
  const GameRun second = Play(dir, 30, "--input-script Input/RichMenu", content);
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  EXPECT_TRUE(NoErrorIn(second.Log));
  EXPECT_TRUE(InOrder(second.Log, {"Input script: reached \"coins-label\", text \"12,345\".",
                                   "Input script: tapped \"shop-tab\"",
                                   "Input script: reached \"shop-view\".", "Input script: quit."}));
}

// The shop after the tutorial, for a player an operator moved to level 7 with 1,000 coins (and
// no tech parts): a tech-parts pack through the confirmation popup, the coins ad item (no ad to
// show: granted), the free daily deal and a re-roll, each through the cloud, whose answer a
// third start shows.
TEST_F(EndToEndTest, TheShopSellsAPackGrantsTheAdCoinsClaimsTheFreeDealAndReRolls) {
  ASSERT_NO_FATAL_FAILURE(WinTheTutorial());
  // The tutorial's tech parts go too, so that the pack's 500 read as they are.
  ChangeProfile([](PlayerDataDTO& profile) {
    profile.Level = 7;
    profile.Balance->Coins = 1000;
    profile.Balance->Parts = 0;
  });

  const GameRun second = Play(dir, 90, "--input-script Input/ShopWalk");
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  // Without an ad network the coins ad item is granted anyway.
  EXPECT_TRUE(NoErrorIn(second.Log, true));
  EXPECT_TRUE(InOrder(
      second.Log,
      {"Input script: reached \"coins-label\", text \"1,000\".", "Input script: tapped \"shop-tab\"",
       "Input script: tapped \"btn-parts-0\"",
       "Input script: tapped \"virtual-purchase-popup/purchase-button\"",
       "Input script: reached \"coins-label\", text \"950\".",
       "Input script: reached \"tech-parts-label\", text \"500\".",
       "Input script: tapped \"virtual-purchase-popup/close-button\"",
       "Input script: tapped \"btn-ad-coins\"", "Input script: reached \"coins-label\", text \"1,100\".",
       "Input script: tapped \"btn-materials-0\"",
       "Input script: reached \"btn-materials-0/amount\", text \"CLAIMED\".",
       "Input script: tapped \"btn-daily-shop-refresh\"",
       "Input script: reached \"coins-label\", text \"1,050\".",
       "Input script: reached \"refresh-cost\", text \"75\".", "Input script: quit."}));

  const fs::path content = ContentWith({{"Input/ShopAgain", nlohmann::json::parse(R"({
    "steps": [
      { "At": 0, "Action": "WaitScene", "Scene": "Game/Scenes/MainMenu" },
      { "At": 0, "Action": "WaitText", "Element": "coins-label", "Text": "1,050" },
      { "At": 0, "Action": "Quit" } ] })")}});
  const GameRun third = Play(dir, 30, "--input-script Input/ShopAgain", content);
  ASSERT_EQ(third.ExitCode, 0) << third.Log;
  EXPECT_TRUE(
      InOrder(third.Log, {"Input script: reached \"coins-label\", text \"1,050\".", "Input script: quit."}));

  const auto stored = Stored();
  ASSERT_TRUE(stored);
  const PlayerDataDTO& profile = *stored;
  EXPECT_EQ(profile.Balance->Coins, 1050);
  EXPECT_EQ(profile.Balance->Parts, 500);
  EXPECT_EQ(profile.DailyShop->Rotation, 1);
  EXPECT_TRUE(profile.DailyShop->Coins->Claimed);

  const auto events = AnalyticsEvents(dir);
  auto counts = EventCounts(events);
  for (const char* name : {"claimParts", "claimCoinsRewarded", "claimMaterials", "rewardedVideoRequested"})
    EXPECT_GT(counts[name], 0) << name;
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const nlohmann::json& event) {
    return event.is_object() && event.value("event", "") == "rewardedVideoRequested" &&
           event.at("parameters").value("source", "") == "DailyShop";
  })) << "requested with the daily shop's source (3)";
}

// The play tab after the tutorial: the map pages one level on, a tap on play only scrolls back,
// the settings popup stores its four changes, and the next tap starts level 1 through the
// loader. A second start finds the stored settings in the popup.
TEST_F(EndToEndTest, ThePlayTabPagesTheMapChangesTheSettingsAndStartsTheNextLevel) {
  const GameRun run = Play(dir, 120, "--input-script Input/PlayWalk");
  ASSERT_EQ(run.ExitCode, 0) << run.Log;
  EXPECT_TRUE(NoErrorIn(run.Log));
  EXPECT_TRUE(InOrder(
      run.Log,
      {"Level 0 won.", "Input script: reached \"play-button/title\", text \"PLAY\".",
       "Input script: reached \"play-button/title\", text \"CLEAR LEVEL 01\".",
       "Input script: tapped \"play-button\"", "Input script: reached \"play-button/title\", text \"PLAY\".",
       "Input script: reached \"fps-value\", text \"30\".",
       "Input script: reached \"controls-value\", text \"LEFT HANDED\".",
       "Input script: reached \"player-id-copy\", text \"COPIED\".",
       "Input script: reached scene \"Game/Scenes/Loader\".",
       "Input script: reached scene \"Game/Scenes/Game\".", "Level 1 play started."}));
  // One run only: the tap that scrolled back started nothing.
  EXPECT_EQ(run.Log.find("Level 1 play started."), run.Log.rfind("Level 1 play started."));

  std::vector<std::string> sections;
  bool levelOneStarted = false;
  for (const auto& event : AnalyticsEvents(dir)) {
    ASSERT_FALSE(event.is_discarded()) << "a line that is not JSON";
    if (event["event"] == "settingsChanged") sections.push_back(event["parameters"]["section"]);
    if (event["event"] == "levelStarted" && event["parameters"]["level"] == 1) levelOneStarted = true;
  }
  EXPECT_TRUE(levelOneStarted);
  EXPECT_EQ(sections, (std::vector<std::string>{"FPS", "Haptics Enabled", "Controls", "Player ID"}));
  const auto preferences = nlohmann::json::parse(std::ifstream(dir / "preferences.json"));
  EXPECT_EQ(preferences["int"]["SettingsFps"], 30);
  EXPECT_EQ(preferences["int"]["SettingsHapticsEnabled"], 0);
  EXPECT_EQ(preferences["int"]["SettingsButtonsPositionNew"], 0);

  const fs::path content = ContentWith({{"Input/SettingsAgain", nlohmann::json::parse(R"({
    "steps": [
      { "At": 0, "Action": "WaitScene", "Scene": "Game/Scenes/MainMenu" },
      { "At": 0, "Action": "WaitText", "Element": "play-button/title", "Text": "PLAY" },
      { "At": 0.5, "Action": "Tap", "Element": "settings-button" },
      { "At": 0.5, "Action": "WaitText", "Element": "fps-value", "Text": "30" },
      { "At": 0, "Action": "WaitText", "Element": "controls-value", "Text": "LEFT HANDED" },
      { "At": 0, "Action": "Quit" } ] })")}});
  const GameRun second = Play(dir, 60, "--input-script Input/SettingsAgain", content);
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  EXPECT_TRUE(NoErrorIn(second.Log));
  EXPECT_TRUE(InOrder(second.Log, {"Input script: reached \"fps-value\", text \"30\".",
                                   "Input script: reached \"controls-value\", text \"LEFT HANDED\".",
                                   "Input script: quit."}));
}

// Gear progression seen from outside: a player given tech parts and materials between two runs
// upgrades the blaster a level, then as far as the parts go, ranks it up and unlocks the armor,
// each through the command receiver; a third start shows the cloud's figures.
TEST_F(EndToEndTest, GearIsUpgradedRankedUpAndUnlockedAndTheCloudKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(WinTheTutorial("Input/MenuWalk", 90));
  ChangeProfile([](PlayerDataDTO& profile) {
    profile.Level = 5;
    profile.Balance->Parts = 1000;
    profile.Materials->ArmorMaterials = 3;
    profile.Materials->BlasterMaterials = 8;
  });
  const auto step = [](const char* action, const char* element, const char* text = nullptr) {
    nlohmann::json s = {{"At", 0}, {"Action", action}, {"Element", element}};
    if (text) s["Text"] = text;
    return s;
  };
  nlohmann::json gear = {
      {"steps",
       nlohmann::json::array({{{"At", 0}, {"Action", "WaitScene"}, {"Scene", "Game/Scenes/MainMenu"}},
                              step("WaitText", "tech-parts-label", "1,000"),
                              step("Tap", "inventory-tab"),
                              step("WaitText", "BLASTER/level-value", "1/5"),
                              step("Tap", "BLASTER/upgrade-button"),
                              step("WaitElement", "upgrade-popup/upgrade-button"),
                              step("Tap", "upgrade-popup/upgrade-button"),
                              step("WaitText", "upgrade-popup/progress-label", "2/5"),
                              step("WaitText", "tech-parts-label", "800"),
                              step("WaitElement", "upgrade-popup/max-upgrade-button"),
                              step("Tap", "upgrade-popup/max-upgrade-button"),
                              step("WaitText", "upgrade-popup/progress-label", "5/5"),
                              step("Tap", "upgrade-popup/close-button"),
                              step("WaitText", "BLASTER/rank-up-cost-label", "8/8"),
                              {{"At", 0.5},
                               {"Action", "Tap"},
                               {"Element", "BLASTER/rank-up-button"}},  // once the overlay faded
                              step("WaitElement", "rank-up-popup/rank-up-button"),
                              step("Tap", "rank-up-popup/rank-up-button"),
                              step("WaitText", "rank-up-confirm-view/title-label", "RANK UP SUCCESSFUL"),
                              step("WaitElement", "rank-up-confirm-view/close-label"),
                              step("Tap", "rank-up-confirm-view/rank-up-container"),
                              step("WaitElement", "ARMOR/rank-up-button"),
                              {{"At", 0.5}, {"Action", "Tap"}, {"Element", "ARMOR/rank-up-button"}},
                              step("WaitText", "rank-up-confirm-view/title-label", "GEAR UNLOCKED"),
                              step("WaitElement", "rank-up-confirm-view/close-label"),
                              step("Tap", "rank-up-confirm-view/rank-up-container"),
                              step("WaitElement", "ARMOR/rank-up-button"),
                              {{"At", 0}, {"Action", "Quit"}}})}};
  nlohmann::json again = {
      {"steps",
       nlohmann::json::array({{{"At", 0}, {"Action", "WaitScene"}, {"Scene", "Game/Scenes/MainMenu"}},
                              step("WaitText", "tech-parts-label", "50"),
                              step("Tap", "inventory-tab"),
                              step("WaitText", "BLASTER/level-value", "5/12"),
                              step("WaitText", "ARMOR/level-value", "1/5"),
                              step("WaitText", "BLASTER/rank-up-cost-label", "0/15"),
                              {{"At", 3}, {"Action", "Quit"}}})}};
  // Every tap waits for its target to be laid out and settled first.
  for (nlohmann::json* script : {&gear, &again}) {
    nlohmann::json steps = nlohmann::json::array();
    for (auto& s : script->at("steps")) {
      if (s.at("Action") == "Tap") {
        nlohmann::json wait = step("WaitElement", s.at("Element").get<std::string>().c_str());
        wait["At"] = s.at("At");  // a pause asked before a tap comes before its wait
        s["At"] = 0;
        steps.push_back(wait);
      }
      steps.push_back(s);
    }
    (*script)["steps"] = steps;
  }
  const fs::path content = ContentWith({{"Input/Gear", gear}, {"Input/GearAgain", again}});
  const GameRun second = Play(dir, 60, "--input-script Input/Gear", content);
  ASSERT_EQ(second.ExitCode, 0) << second.Log;
  EXPECT_TRUE(NoErrorIn(second.Log));
  EXPECT_TRUE(InOrder(
      second.Log,
      {"Input script: tapped \"BLASTER/upgrade-button\"",
       "reached \"upgrade-popup/progress-label\", text \"2/5\"", "reached \"tech-parts-label\", text \"800\"",
       "reached \"upgrade-popup/progress-label\", text \"5/5\"",
       "reached \"rank-up-confirm-view/title-label\", text \"RANK UP SUCCESSFUL\"",
       "reached \"rank-up-confirm-view/title-label\", text \"GEAR UNLOCKED\"", "Input script: quit."}));

  const GameRun third = Play(dir, 30, "--input-script Input/GearAgain", content);
  ASSERT_EQ(third.ExitCode, 0) << third.Log;
  EXPECT_TRUE(NoErrorIn(third.Log));
  EXPECT_TRUE(InOrder(third.Log, {"reached \"BLASTER/level-value\", text \"5/12\"", "Input script: quit."}));

  const auto profile = Stored();
  ASSERT_TRUE(profile);
  std::map<std::string, std::pair<int, int>> gearHeld;
  for (auto& item : profile->Inventory)
    if (item) gearHeld[item->Type] = {item->Level, item->Rank};
  EXPECT_EQ(gearHeld["BLASTER"], std::make_pair(5, 2));
  EXPECT_EQ(gearHeld["ARMOR"].second, 1);
  EXPECT_EQ(profile->Balance->Parts, 50);
  EXPECT_EQ(profile->Materials->BlasterMaterials, 0);
  EXPECT_EQ(profile->Materials->ArmorMaterials, 0);

  auto events = EventCounts(AnalyticsEvents(dir));
  EXPECT_EQ(events["inventoryUpgrade"], 1);
  EXPECT_EQ(events["inventoryMaxUpgrade"], 1);
  EXPECT_EQ(events["inventoryRankUp"], 2);
}

TEST_F(EndToEndTest, AnInputScriptOutsideTheContentIsRefused) {
  const GameRun run = Play(dir, 1, "--input-script Input/NoSuchScript");
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_NE(run.Log.find("is not in the content folder"), std::string::npos) << run.Log;
}

// Enemy kinds fought through the real game: `arena-content` writes the new player's first stage
// with the kinds in one arena, and the robot's own weapons, driven by the harness's side-step
// script, fight them to the end of the stage.
TEST_F(EndToEndTest, EnemyKindsFoughtInTheArenaWakeHurtTheRobotAndFallToItsWeapons) {
  struct Fight {
    const char* name;
    std::vector<std::string> enemies;  // kind and count, as arena-content takes them
    double seconds;
    std::vector<std::string> sources;  // each shows in a "Robot hit:" line
    bool byBlaster;                    // every kind dies to the blaster, none by its own blast
    int standSeconds = 0;              // the scripts' stand, when not arena-content's own
  };
  const std::vector<Fight> fights = {
      {"dashers and kamikazes",
       {"ExplosiveDroid:1", "ChargeMinion:2", "ChemistMinion:1", "TeslaCoilMinion:1", "SplashDroid:1",
        "SeaUrchinDroid:1"},
       120,
       // At attack 60 the blaster fells the striking kinds with a shot or two, mostly before
       // they reach the robot; the harness fights show each one's own hit at a low attack.
       {"Smoke"},
       false},
      // Those that fire from a distance or stand their ground: every one falls to the blaster,
      // and the flame droid burns the robot before it does.
      {"shooters, flames, turret and rocket droid",
       {"RangedMinion:2", "RangedDroidFan:1", "SniperDroid:1", "FlameDroid:1", "HomingTurret:1",
        "RocketDroid:1"},
       120,
       {"Default", "Flame"},
       true},
      // Its bolts hurt with Default, its storms with Lightning. The blaster needs about a
      // minute of side-stepping fire for its 3000 hit points: longer than the scripts' usual
      // 45 s stand, after which the robot would walk on to the arena's closed exit and fire
      // no more.
      {"tesla coil boss", {"TeslaCoilBoss:1"}, 180, {"Default", "Lightning"}, true, 120},
      // Its blades, whirlwinds and strikes all hurt with Default; the whirlwinds push the robot
      // back behind the covers, which the scripts' side steps on the walk on get past.
      {"slasher boss", {"SlasherBoss:1"}, 150, {"Default"}, true},
  };
  for (const Fight& fight : fights) {
    SCOPED_TRACE(fight.name);
    const fs::path content =
        dir.parent_path() / (std::string("arena-") + std::to_string(&fight - &fights[0]));
    std::string command = Quote(PLANETBOT_ARENA_CONTENT);
    for (const std::string& e : fight.enemies) command += " --enemy " + Quote(e);
    if (fight.standSeconds > 0) command += " --stand " + std::to_string(fight.standSeconds);
    command += " --hp 4000 --atk 60 " + Quote(content.string()) + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const fs::path data = dir.parent_path() / (content.filename().string() + "-data");
    const GameRun run = Play(data, fight.seconds, "--input-script Input/Arena/Strafe", content);
    ASSERT_EQ(run.ExitCode, 0) << run.Log;
    EXPECT_TRUE(NoErrorIn(run.Log));
    EXPECT_NE(run.Log.find("Level 0 won."), std::string::npos) << run.Log;
    for (const std::string& e : fight.enemies) {
      const std::string kind = e.substr(0, e.find(':'));
      const int count = std::stoi(e.substr(e.find(':') + 1));
      auto occurrences = [&](const std::string& line) {
        int n = 0;
        for (size_t at = run.Log.find(line); at != std::string::npos; at = run.Log.find(line, at + 1)) ++n;
        return n;
      };
      EXPECT_EQ(occurrences("Enemy " + kind + " activated."), count) << kind << "\n" << run.Log;
      EXPECT_EQ(occurrences("Enemy " + kind + " destroyed by "), count) << kind << "\n" << run.Log;
      if (fight.byBlaster) {
        EXPECT_EQ(occurrences("Enemy " + kind + " destroyed by Primary."), count) << kind;
      }
    }
    for (const std::string& source : fight.sources)
      EXPECT_TRUE(std::regex_search(run.Log, std::regex("Robot hit: [0-9.]+ \\(" + source + "\\)")))
          << source << "\n"
          << run.Log;
  }
}

// Test tooling: the autoplayer plays the new player's tutorial through the controls alone,
// stands at the chest for its loot, taps through the victory view, waits for the cloud's answer
// in the menu and ends the game with its result; the same seed plays the same game.
TEST_F(EndToEndTest, TheAutoplayerWinsTheTutorialOpensItsChestAndReportsTheSameRunForTheSameSeed) {
  std::vector<nlohmann::json> results;
  for (const char* name : {"first", "second"}) {
    const fs::path data = dir.parent_path() / name;
    const fs::path report = dir.parent_path() / (std::string(name) + ".json");
    const GameRun run = Play(data, 300, "--autoplay 7 --autoplay-report " + Quote(report.string()));
    ASSERT_EQ(run.ExitCode, 0) << run.Log;
    EXPECT_TRUE(NoErrorIn(run.Log));
    EXPECT_TRUE(
        InOrder(run.Log, {"Autoplayer: seed 7.", "Autoplayer: in the level.", "Primary target TrainingDroid",
                          "Chest opened: ", "Level 0 won.", "Autoplayer: tapped \"open-chest-button\".",
                          "Loaded scene Game/Scenes/MainMenu", "Autoplayer result: "}));
    // It ended the game itself, long before the 300 seconds.
    std::smatch frames;
    ASSERT_TRUE(std::regex_search(run.Log, frames, std::regex("planetbot stopping after ([0-9]+) frames")));
    EXPECT_LT(std::stoi(frames[1].str()), 200 * 60);
    std::ifstream in(report);
    ASSERT_TRUE(in) << "no result file";
    results.push_back(nlohmann::json::parse(in));
    const nlohmann::json& r = results.back();
    EXPECT_EQ(r["Level"], 0);
    EXPECT_TRUE(r["Won"].get<bool>());
    EXPECT_EQ(r["Deaths"], 0);
    EXPECT_GE(r["Kills"].value("TrainingDroid", 0), 4);
    EXPECT_GE(r["Loot"]["Materials"].get<int>(), 1) << "the chest's material";
    EXPECT_GT(r["Seconds"].get<double>(), 10);

    const auto profile = StoredProfile(data, PlayerIdIn(run.Log));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Level, 1) << "the cloud had the run before the game ended";
  }
  EXPECT_EQ(results[0], results[1]);
}

// Test tooling: the playthrough moves a copy of the new player to each stage asked for with gear
// worth the stage's expected power, plays it with the autoplayer and reports the profile before
// and after; at half power the bare robot is as weak as a profile gets.
TEST_F(EndToEndTest, ThePlaythroughPlaysEachStageOnAProfileAtItsExpectedPower) {
  struct Case {
    const char* scale;
    int targetPower;  ///< of stage 1
  };
  for (const Case& c : {Case{"1", 600}, Case{"0.5", 300}}) {
    SCOPED_TRACE(c.scale);
    const fs::path out = dir.parent_path() / (std::string("playthrough-") + c.scale);
    const std::string command = Quote(PLANETBOT_PLAYTHROUGH) + " --stages 0-1 --jobs 2 --power-scale " +
                                c.scale + " --binary " + Quote(PLANETBOT_BINARY) + " --content " +
                                Quote(ShippedContent.string()) + " " + Quote(out.string()) +
                                " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    std::ifstream in(out / "report.json");
    ASSERT_TRUE(in) << "no report";
    const nlohmann::json report = nlohmann::json::parse(in);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0]["Kind"], "tutorial");
    EXPECT_TRUE(report[0]["Result"]["Won"].get<bool>()) << report[0];
    const nlohmann::json& stage = report[1];
    EXPECT_EQ(stage["Stage"], 1);
    EXPECT_EQ(stage["TargetPower"], c.targetPower);
    EXPECT_EQ(stage["ProfileBefore"]["Level"], 1);
    const int power = stage["ProfileBefore"]["Power"].get<int>();
    EXPECT_EQ(stage["Power"], power);
    // Gear is added a level at a time until the target is reached; the bare robot has 500.
    EXPECT_GE(power, std::max(c.targetPower, 500));
    EXPECT_LT(power, std::max(c.targetPower, 500) + 40);
    EXPECT_EQ(stage["Result"]["Level"], 1);
    EXPECT_EQ(stage["Result"]["PlayerHp"].get<int>() + 5 * stage["Result"]["PlayerAtk"].get<int>(), power)
        << "the run's loadout is the profile's gear";
    const bool won = stage["Result"]["Won"].get<bool>();
    EXPECT_EQ(stage["ProfileAfter"]["Level"], won ? 2 : 1);
    EXPECT_EQ(WEXITSTATUS(status), won ? 0 : 1) << "the status says whether every stage was won";
    std::ifstream table(out / "report.md");
    int rows = 0;
    for (std::string line; std::getline(table, line);) rows += line.starts_with("| ") ? 1 : 0;
    EXPECT_EQ(rows, 3) << "a header and a row per stage";
  }
}

}  // namespace
}  // namespace planetbot
