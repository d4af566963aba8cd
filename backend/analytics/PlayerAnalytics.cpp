/*
 * Turns things that happen in the game into named events with typed parameters and passes them to
 * the platform analytics service. The event methods build their event with the small helpers at
 * the top and hand it to `Record`, the one place that looks at the service's state, so callers
 * need no check of their own. Level results also go through `CountAttempt`, which keeps a counter
 * per level in the preferences and so remembers it between sessions. The first call of `Instance`
 * also connects the settings' announcements to `SettingsChanged`.
 */
#include "backend/analytics/PlayerAnalytics.h"

#include <utility>

#include "foundation/settings/SettingsManager.h"
#include "platform/core/Preferences.h"

namespace planetbot {

namespace {
// Takes both arguments by value and moves them into the event. Without a second argument the event
// goes out with its name alone.
pb::AnalyticsEvent Event(std::string name, std::vector<pb::AnalyticsParameter> parameters = {}) {
  return pb::AnalyticsEvent{std::move(name), std::move(parameters)};
}
// `Int`, `Long`, `Bool` and `Text` fix the C++ type of the value at the call, so a flag is stored
// as a bool and not as a number.
pb::AnalyticsParameter Int(const char* name, int32_t value) {
  return {name, value};
}
pb::AnalyticsParameter Long(const char* name, int64_t value) {
  return {name, value};
}
pb::AnalyticsParameter Bool(const char* name, bool value) {
  return {name, value};
}
pb::AnalyticsParameter Text(const char* name, const std::string& value) {
  return {name, value};
}
}  // namespace

// Both statics are initialised once, on the first call, so later calls do not subscribe again. The
// subscription is created after the instance and therefore destroyed before it, which keeps the
// handler from reaching a destroyed object at exit.
PlayerAnalytics& PlayerAnalytics::Instance() {
  static PlayerAnalytics instance;
  // The settings sit below the backend, so they announce their changes and the game's
  // analytics pick them up here, for the life of the process.
  static const pb::Subscription settings = SettingsManager::OnSettingsSectionChanged.Subscribe(
      [](const std::string& section) { instance.SettingsChanged(section); });
  return instance;
}

// The service is asked on every call, so events begin to flow with the first one after it has
// started, without any switch here.
void PlayerAnalytics::Record(pb::AnalyticsEvent event) {
  pb::IAnalyticsService& service = pb::Analytics::Get();
  if (!service.IsInitialized()) return;
  service.RecordEvent(event);
}

// Wins and losses share one counter. For level 7 with nothing stored, the key is
// "level-7-attempts", the default 0 becomes 1, and 1 is stored and returned; the next call gives
// 2. Every call advances the counter, so call it once per result and pass the number on.
int PlayerAnalytics::CountAttempt(int level) {
  const std::string key = "level-" + std::to_string(level) + "-attempts";
  const int attempt = pb::Preferences::GetInt(key, 0) + 1;
  pb::Preferences::SetInt(key, attempt);
  return attempt;
}

// Takes the count as an argument because asking `CountAttempt` again would advance it a second
// time for the same run.
void PlayerAnalytics::LevelEnded(int level, int attempt) {
  Record(Event("levelEnded", {Int("level", level), Int("attempt", attempt)}));
}

void PlayerAnalytics::WorkbenchUsed(const std::string& upgrade, bool skipAdUsed) {
  Record(Event("workbenchUsed", {Text("upgrade", upgrade), Bool("skipAdUsed", skipAdUsed)}));
}
void PlayerAnalytics::WorkbenchAbandoned() {
  Record(Event("workbenchAbandoned"));
}
void PlayerAnalytics::WorkbenchPassed(int level) {
  Record(Event("workbenchPassed", {Int("level", level)}));
}
// Carries no attempt number: the counter moves when a run is won or lost, not when it begins.
void PlayerAnalytics::LevelStarted(int level) {
  Record(Event("levelStarted", {Int("level", level)}));
}

// The count is read once and used for both events, so they can be matched. A level 3 lost twice
// and then won sends "levelCompleted" and "levelEnded", both with attempt 3.
void PlayerAnalytics::LevelCompleted(int level) {
  const int attempt = CountAttempt(level);
  Record(Event("levelCompleted", {Int("level", level), Int("attempt", attempt)}));
  LevelEnded(level, attempt);
}

void PlayerAnalytics::LevelLost(int level) {
  const int attempt = CountAttempt(level);
  Record(Event("levelLost", {Int("level", level), Int("attempt", attempt)}));
  LevelEnded(level, attempt);
}

void PlayerAnalytics::Respawn(int level) {
  Record(Event("respawn", {Int("level", level)}));
}
void PlayerAnalytics::MissileUsed() {
  Record(Event("missileUsed"));
}
void PlayerAnalytics::ShotgunUsed() {
  Record(Event("shotgunUsed"));
}
void PlayerAnalytics::JetpackUsed() {
  Record(Event("jetpackUsed"));
}
// Called by the subscription made in `Instance`. Calling it by hand for a change that the settings
// already announce would record that change twice.
void PlayerAnalytics::SettingsChanged(const std::string& section) {
  Record(Event("settingsChanged", {Text("section", section)}));
}
void PlayerAnalytics::ReviewRequested() {
  Record(Event("reviewRequested"));
}

void PlayerAnalytics::InventoryUpgrade(const std::string& itemType, int oldLevel, int newLevel,
                                       bool paidWithCoins) {
  Record(Event("inventoryUpgrade", {Text("inventoryItemType", itemType), Int("oldLevel", oldLevel),
                                    Int("newLevel", newLevel), Bool("paidWithCoins", paidWithCoins)}));
}
void PlayerAnalytics::InventoryMaxUpgrade(const std::string& itemType, int oldLevel, int newLevel) {
  Record(Event("inventoryMaxUpgrade",
               {Text("inventoryItemType", itemType), Int("oldLevel", oldLevel), Int("newLevel", newLevel)}));
}
void PlayerAnalytics::InventoryRankUp(const std::string& itemType, int oldRank, int newRank) {
  Record(Event("inventoryRankUp",
               {Text("inventoryItemType", itemType), Int("oldRank", oldRank), Int("newRank", newRank)}));
}

// The count is 64 bits wide, so it goes through `Long`; `Int` would narrow it.
void PlayerAnalytics::ClaimChest(int64_t chests) {
  Record(Event("claimChest", {Long("chests", chests)}));
}
void PlayerAnalytics::OpenChest() {
  Record(Event("openChest"));
}
// The event is named "chestMaterialPicked", not after the method, and the type travels under the
// same "inventoryItemType" key as in the upgrade events.
void PlayerAnalytics::ChestItemPicked(const std::string& type, int quantity) {
  Record(Event("chestMaterialPicked", {Text("inventoryItemType", type), Int("quantity", quantity)}));
}
// The two picks are flattened into numbered keys, so one event holds exactly two type and quantity
// pairs.
void PlayerAnalytics::ChestAllItemsPicked(const std::string& type1, int quantity1, const std::string& type2,
                                          int quantity2) {
  Record(Event("chestAllMaterialsPicked", {Text("item1", type1), Int("quantity1", quantity1),
                                           Text("item2", type2), Int("quantity2", quantity2)}));
}

// Claims that take a cost report it as "costInCoins". The `Rewarded` variants below have no cost
// and use event names of their own, which keeps the two kinds apart.
void PlayerAnalytics::ClaimParts(int quantity, int costInCoins) {
  Record(Event("claimParts", {Int("quantity", quantity), Int("costInCoins", costInCoins)}));
}
void PlayerAnalytics::ClaimMaterials(const std::string& type, int quantity, int costInCoins) {
  Record(Event("claimMaterials",
               {Text("type", type), Int("quantity", quantity), Int("costInCoins", costInCoins)}));
}
void PlayerAnalytics::ClaimCoinsRewarded(int quantity) {
  Record(Event("claimCoinsRewarded", {Int("quantity", quantity)}));
}
void PlayerAnalytics::ClaimPartsRewarded(int quantity) {
  Record(Event("claimPartsRewarded", {Int("quantity", quantity)}));
}
void PlayerAnalytics::ClaimMaterialsRewarded(const std::string& type, int quantity) {
  Record(Event("claimMaterialsRewarded", {Text("type", type), Int("quantity", quantity)}));
}

void PlayerAnalytics::OpenBattlePass() {
  Record(Event("openBattlePass"));
}
void PlayerAnalytics::OpenStarterPack() {
  Record(Event("openStarterPack"));
}
void PlayerAnalytics::OpenFrioPack() {
  Record(Event("openFrioPack"));
}
void PlayerAnalytics::OpenTarenPack() {
  Record(Event("openTarenPack"));
}
void PlayerAnalytics::OpenNoAds() {
  Record(Event("openNoAds"));
}

void PlayerAnalytics::UnlockTier(int newTier) {
  Record(Event("unlockTier", {Int("newTier", newTier)}));
}
void PlayerAnalytics::ClaimTier(int tier, bool premium) {
  Record(Event("claimTier", {Int("tier", tier), Bool("premium", premium)}));
}
void PlayerAnalytics::ClaimBonus(bool premium) {
  Record(Event("claimBonus", {Bool("premium", premium)}));
}
// A task claim has its own name so that it cannot be mistaken for a reward-track tier claim.
void PlayerAnalytics::ClaimTask(const std::string& taskId) {
  Record(Event("claimTask", {Text("taskId", taskId)}));
}

// The source is recorded as the text `ToString` gives, so a change to that text also changes the
// recorded values.
void PlayerAnalytics::RewardedVideoRequested(RewardedVideoRequestSource source) {
  Record(Event("rewardedVideoRequested", {Text("source", ToString(source))}));
}
void PlayerAnalytics::RewardedVideoShown() {
  Record(Event("rewardedVideoShown"));
}
void PlayerAnalytics::RewardedVideoUnavailable() {
  Record(Event("rewardedVideoUnavailable"));
}
// Recorded with either outcome, so the number of these events is not the number of rewards; that
// needs the flag.
void PlayerAnalytics::RewardedVideoEnded(bool rewardGranted) {
  Record(Event("rewardedVideoEnded", {Bool("rewardGranted", rewardGranted)}));
}
void PlayerAnalytics::InterstitialVideoRequested() {
  Record(Event("interstitialVideoRequested"));
}
void PlayerAnalytics::InterstitialVideoShown() {
  Record(Event("interstitialVideoShown"));
}
void PlayerAnalytics::InterstitialVideoUnavailable() {
  Record(Event("interstitialVideoUnavailable"));
}

}  // namespace planetbot
