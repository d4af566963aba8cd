/*
 * Exercises the cached player profile through its three kinds of call: UpdateData stores a decoded
 * profile, the Find queries read it, and the Local calls change it in place. A query reports
 * through its return value whether it found data and writes its outputs even on a miss, so a
 * caller never keeps an old value. Remaining times are worked out from the clock reading of the
 * last sync, which is why the tests install a profile first and move the manual clock afterwards.
 * Profiles come from JSON fixtures, and tests that need a special state edit a freshly decoded one
 * before handing it over.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot {
namespace {

using namespace std::chrono_literals;

class PlayerStateManagerTest : public ::testing::Test {
 protected:
  // The manual clock goes in before the cache is built, so the cache and its time stamps run on
  // test time from the start. OnDataUpdated is static, so the subscription is made on the class
  // and not on this cache object.
  void SetUp() override {
    pb::WallClock::Set(_clock);
    _cache = std::make_unique<PlayerStateManager>();
    _updates = PlayerStateManager::OnDataUpdated.Subscribe([this] { ++_events; });
  }
  // The clock is global to the process. Without this reset the next test would go on reading the
  // manual clock of this one.
  void TearDown() override { pb::WallClock::Set(nullptr); }

  void Install(const char* fixture = "profile_full.json") {
    _cache->UpdateData(ProfileJson::DecodeProfile(test::LoadFixture(fixture)));
  }

  std::shared_ptr<pb::ManualWallClock> _clock = std::make_shared<pb::ManualWallClock>();
  std::unique_ptr<PlayerStateManager> _cache;
  pb::Subscription _updates;
  int _events = 0;
};

TEST_F(PlayerStateManagerTest, EveryQueryGivesFalseAndZeroedOutputsBeforeTheFirstSync) {
  PlayerStateManager& c = *_cache;
  EXPECT_FALSE(c.Initialized());
  EXPECT_EQ(c.PlayerData(), nullptr);

  // Outputs start at 9, not 0, so the zeros checked below can only come from the query writing
  // them. The same reason lies behind each reset to 9, true or a fresh object further down.
  int64_t coins = 9, parts = 9, skipAds = 9, cores = 9, n = 9;
  EXPECT_FALSE(c.FindPlayerBalance(coins, parts, skipAds, cores));
  EXPECT_EQ(coins + parts + skipAds + cores, 0);
  EXPECT_FALSE(c.FindPlayerLevel(n));
  EXPECT_EQ(n, 0);
  n = 9;
  EXPECT_FALSE(c.FindPlayerChests(n));
  EXPECT_EQ(n, 0);
  n = 9;
  EXPECT_FALSE(c.FindOpenedChests(n));
  EXPECT_EQ(n, 0);
  n = 9;
  EXPECT_FALSE(c.FindMaterials("ARMOR", n));
  EXPECT_EQ(n, 0);
  n = 9;
  EXPECT_FALSE(c.FindPartsCostInCoins(100, n));
  EXPECT_EQ(n, 0);

  bool a = true, b = true;
  EXPECT_FALSE(c.FindPlayerSkipAllAds(a));
  EXPECT_FALSE(a);
  a = true;
  EXPECT_FALSE(c.FindChapterPacks(a, b));
  EXPECT_FALSE(a || b);

  std::shared_ptr<const InventoryItemDTO> item = std::make_shared<InventoryItemDTO>();
  EXPECT_FALSE(c.FindInventoryItem("BLASTER", item));
  EXPECT_EQ(item, nullptr);
  std::shared_ptr<const BattlePassDTO> pass = std::make_shared<BattlePassDTO>();
  EXPECT_FALSE(c.FindBattlePass(pass));
  EXPECT_EQ(pass, nullptr);
  std::shared_ptr<const DailyMaterialItemDTO> offer = std::make_shared<DailyMaterialItemDTO>();
  EXPECT_FALSE(c.FindDailyShopItem(0, offer));
  EXPECT_EQ(offer, nullptr);
  // The index is checked before the presence of data: even with no profile a negative position
  // throws, while position 0 just gives false.
  EXPECT_THROW(c.FindDailyShopItem(-1, offer), pb::ArgumentError);
  int rotation = 9;
  EXPECT_FALSE(c.FindDailyShopRotation(rotation));
  // Rotation falls back to -1 and not 0, unlike the other numbers here.
  EXPECT_EQ(rotation, -1);
  pb::Seconds left(9);
  EXPECT_FALSE(c.FindDailyShopRotationDate(left));
  EXPECT_EQ(left.count(), 0);
  std::shared_ptr<const AdCurrencyItemDTO> ad = std::make_shared<AdCurrencyItemDTO>();
  EXPECT_FALSE(c.FindAdShopCoins(ad));
  EXPECT_EQ(ad, nullptr);
  ad = std::make_shared<AdCurrencyItemDTO>();
  EXPECT_FALSE(c.FindAdShopParts(ad));
  EXPECT_EQ(ad, nullptr);
  std::shared_ptr<const AdMaterialItemDTO> adMaterials = std::make_shared<AdMaterialItemDTO>();
  EXPECT_FALSE(c.FindAdShopMaterials(adMaterials));
  EXPECT_EQ(adMaterials, nullptr);
  a = true;
  left = pb::Seconds(9);
  EXPECT_FALSE(c.FindStarterPack(a, left));
  EXPECT_FALSE(a);
  EXPECT_EQ(left.count(), 0);
  a = true;
  left = pb::Seconds(9);
  EXPECT_FALSE(c.FindTasks(a, left));
  EXPECT_FALSE(a);
  EXPECT_EQ(left.count(), 0);
  // The optional starts out holding an empty list, so the later has_value check tells "no list"
  // apart from "a list without tasks".
  std::optional<std::vector<std::shared_ptr<const TaskDTO>>> tasks =
      std::vector<std::shared_ptr<const TaskDTO>>{};
  a = true;
  EXPECT_FALSE(c.FindTaskItems(a, tasks));
  EXPECT_FALSE(a);
  EXPECT_FALSE(tasks.has_value());
  std::shared_ptr<const TaskDTO> task = std::make_shared<TaskDTO>();
  EXPECT_FALSE(c.FindTaskItem("upgrade", task));
  EXPECT_EQ(task, nullptr);
}

TEST_F(PlayerStateManagerTest, QueriesReadTheCachedProfile) {
  Install();
  PlayerStateManager& c = *_cache;
  EXPECT_TRUE(c.Initialized());

  int64_t coins, parts, skipAds, cores, n;
  EXPECT_TRUE(c.FindPlayerBalance(coins, parts, skipAds, cores));
  // The fixture uses amounts that do not survive a narrower type: 4294967296 is 2^32 and would
  // become 0 in 32 bits, and 4294967297 below would become 1. Any int on the way from JSON to the
  // output shows up here.
  EXPECT_EQ(coins, INT64_MAX);
  EXPECT_EQ(parts, 4294967296LL);
  EXPECT_EQ(skipAds, 3);
  EXPECT_EQ(cores, INT64_MIN);
  EXPECT_TRUE(c.FindPlayerLevel(n));
  EXPECT_EQ(n, 9000000000LL);
  EXPECT_TRUE(c.FindPlayerChests(n));
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(c.FindOpenedChests(n));
  EXPECT_EQ(n, 4294967297LL);
  EXPECT_TRUE(c.FindPartsCostInCoins(101, n));
  EXPECT_EQ(n, 8);

  bool a, b;
  EXPECT_TRUE(c.FindPlayerSkipAllAds(a));
  EXPECT_TRUE(a);
  EXPECT_TRUE(c.FindChapterPacks(a, b));
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);

  std::shared_ptr<const BattlePassDTO> pass;
  EXPECT_TRUE(c.FindBattlePass(pass));
  EXPECT_EQ(pass->FreeClaimed, (std::vector<int32_t>{0, 1, 2}));
  int rotation;
  EXPECT_TRUE(c.FindDailyShopRotation(rotation));
  EXPECT_EQ(rotation, INT32_MAX);
  std::shared_ptr<const AdCurrencyItemDTO> ad;
  EXPECT_TRUE(c.FindAdShopCoins(ad));
  EXPECT_EQ(ad->Quantity, 150);
  EXPECT_TRUE(c.FindAdShopParts(ad));
  EXPECT_TRUE(ad->Claimed);
  std::shared_ptr<const AdMaterialItemDTO> adMaterials;
  EXPECT_TRUE(c.FindAdShopMaterials(adMaterials));
  EXPECT_EQ(adMaterials->Type, "GLOVES");
}

TEST_F(PlayerStateManagerTest, MaterialsAreFoundOnlyForTheEightKeys) {
  Install();
  struct Case {
    const char* Key;
    bool Found;
    int64_t Amount;
  };
  // Keys match exactly, including case: "ARMOR" gives 1 while "armor" is a miss. SHOULDER_PADS
  // holds more than 32 bits can carry.
  for (const Case& c : {Case{"ARMOR", true, 1}, Case{"BLASTER", true, 2}, Case{"BOOTS", true, 3},
                        Case{"GLOVES", true, 4}, Case{"HELMET", true, 5}, Case{"JETPACK", true, 6},
                        Case{"KNEE_PADS", true, 7}, Case{"SHOULDER_PADS", true, 8000000000LL},
                        Case{"armor", false, 0}, Case{"SHIELD", false, 0}, Case{"", false, 0}}) {
    // Starting at -1 separates a miss that writes 0 from one that leaves the output alone.
    int64_t amount = -1;
    EXPECT_EQ(_cache->FindMaterials(c.Key, amount), c.Found) << c.Key;
    EXPECT_EQ(amount, c.Amount) << c.Key;
  }
}

TEST_F(PlayerStateManagerTest, LookUpsByKeyReturnTheFirstMatchAndFalseWhenNoneMatches) {
  Install();
  std::shared_ptr<const InventoryItemDTO> item;
  EXPECT_TRUE(_cache->FindInventoryItem("BLASTER", item));
  EXPECT_EQ(item->Level, 12);
  // The pointer still holds the record found above, so the null check proves that a miss clears
  // it.
  EXPECT_FALSE(_cache->FindInventoryItem("blaster", item));
  EXPECT_EQ(item, nullptr);
  EXPECT_FALSE(_cache->FindInventoryItem("HELMET", item));

  std::shared_ptr<const TaskDTO> task;
  EXPECT_TRUE(_cache->FindTaskItem("upgrade", task));
  EXPECT_EQ(task->Goal, 5);
  EXPECT_TRUE(_cache->FindTaskItem("Upgrade", task));
  EXPECT_TRUE(task->Claimed);
  EXPECT_FALSE(_cache->FindTaskItem("kill", task));
  EXPECT_EQ(task, nullptr);
}

TEST_F(PlayerStateManagerTest, DailyShopItemsAreFoundByPosition) {
  Install();
  std::shared_ptr<const DailyMaterialItemDTO> offer;
  // Positions count from 0, and 2 is the last one filled in this fixture. One step past the end is
  // an ordinary miss with a null output, whereas a negative position is a caller error and throws.
  EXPECT_TRUE(_cache->FindDailyShopItem(2, offer));
  EXPECT_EQ(offer->Cost, 45);
  EXPECT_FALSE(_cache->FindDailyShopItem(3, offer));
  EXPECT_EQ(offer, nullptr);
  try {
    // A try block is used because EXPECT_THROW does not look at the text. FAIL ends the test at
    // once if nothing is thrown.
    _cache->FindDailyShopItem(-1, offer);
    FAIL();
  } catch (const pb::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Invalid index argument");
  }
}

TEST_F(PlayerStateManagerTest, LockedTasksHideTheirItems) {
  Install();
  // Decoding again yields a separate profile that can be edited; handing it to UpdateData replaces
  // the one installed above.
  auto locked = ProfileJson::DecodeProfile(test::LoadFixture("profile_full.json"));
  locked->Tasks->Unlocked = false;
  _cache->UpdateData(locked);
  bool unlocked = true;
  std::optional<std::vector<std::shared_ptr<const TaskDTO>>> items;
  // True means that task data is present, not that the tasks are open. The lock is reported
  // through the first output, and the list is withheld entirely instead of being returned empty.
  EXPECT_TRUE(_cache->FindTaskItems(unlocked, items));
  EXPECT_FALSE(unlocked);
  EXPECT_FALSE(items.has_value());
  std::shared_ptr<const TaskDTO> task;
  // A lookup by key has no output for the lock, so a locked task looks the same as an unknown one,
  // although "upgrade" exists in the fixture.
  EXPECT_FALSE(_cache->FindTaskItem("upgrade", task));
  pb::Seconds left(5);
  EXPECT_TRUE(_cache->FindTasks(unlocked, left));
  EXPECT_FALSE(unlocked);
  // The fixture gives the tasks 60 s and the clock has not moved, so this zero comes from the lock
  // and not from elapsed time.
  EXPECT_EQ(left.count(), 0);
}

TEST_F(PlayerStateManagerTest, TaskItemsAreTheCachedRecordsInOrder) {
  Install();
  bool unlocked = false;
  std::optional<std::vector<std::shared_ptr<const TaskDTO>>> items;
  EXPECT_TRUE(_cache->FindTaskItems(unlocked, items));
  EXPECT_TRUE(unlocked);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 3u);
  // Comparing addresses shows that the list shares the cached records. Copies with equal values
  // would fail, and holders would then miss local updates.
  EXPECT_EQ((*items)[0].get(), _cache->PlayerData()->Tasks->Items[0].get());
  EXPECT_EQ((*items)[2]->Goal, 9);
}

TEST_F(PlayerStateManagerTest, RemainingTimesCountDownFromTheSync) {
  Install();  // daily shop 3600 s, starter pack 86400 s, tasks 60 s
  // Ninety seconds is taken from each server value: 3600 - 90 = 3510, 86400 - 90 = 86310 and 60 -
  // 90 = -30.
  _clock->Advance(90s);
  pb::Seconds shop, pack, tasks;
  bool available = false, unlocked = false;
  EXPECT_TRUE(_cache->FindDailyShopRotationDate(shop));
  EXPECT_DOUBLE_EQ(shop.count(), 3510);
  EXPECT_TRUE(_cache->FindStarterPack(available, pack));
  EXPECT_TRUE(available);
  EXPECT_DOUBLE_EQ(pack.count(), 86310);
  EXPECT_TRUE(_cache->FindTasks(unlocked, tasks));
  EXPECT_TRUE(unlocked);
  EXPECT_DOUBLE_EQ(tasks.count(), -30);  // not clamped: the tasks screen reads it as expired
}

TEST_F(PlayerStateManagerTest, ShopAndStarterPackTimesStopAtZero) {
  auto p = ProfileJson::DecodeProfile(test::LoadFixture("profile_full.json"));
  // Both times are shorter than the 90 s step, so plain subtraction would give -30. These two
  // queries stop at 0, in contrast to the tasks time in the test above.
  p->DailyShop->SecondsToRotate = 60;
  p->StarterPack->SecondsToExpire = 60;
  _cache->UpdateData(p);
  _clock->Advance(90s);
  pb::Seconds shop(1), pack(1);
  bool available = true;
  EXPECT_TRUE(_cache->FindDailyShopRotationDate(shop));
  EXPECT_EQ(shop.count(), 0);
  EXPECT_TRUE(_cache->FindStarterPack(available, pack));
  // Availability depends on the time as well as on the server flag: an expired pack is reported as
  // unavailable, yet the query still returns true because the data exists.
  EXPECT_FALSE(available);
  EXPECT_EQ(pack.count(), 0);
}

TEST_F(PlayerStateManagerTest, ClosedStarterPackIsNotAvailableWhateverItsTime) {
  auto p = ProfileJson::DecodeProfile(test::LoadFixture("profile_full.json"));
  // Only the flag changes and the fixture's 86400 s remain, so the zero time below follows from
  // the flag alone.
  p->StarterPack->Available = false;
  _cache->UpdateData(p);
  bool available = true;
  pb::Seconds left(1);
  EXPECT_TRUE(_cache->FindStarterPack(available, left));
  EXPECT_FALSE(available);
  EXPECT_EQ(left.count(), 0);
}

TEST_F(PlayerStateManagerTest, ClockSetBackLeavesTheServerValuesAndWarns) {
  Install();
  pb::LogCapture log;
  // The elapsed time is now -3600 s, and subtracting it would stretch 60 s to 3660 s. The query
  // keeps the server's 60 instead and logs a warning, so turning the clock back gains no time.
  _clock->Advance(-1h);
  bool unlocked = false;
  pb::Seconds tasks;
  EXPECT_TRUE(_cache->FindTasks(unlocked, tasks));
  EXPECT_DOUBLE_EQ(tasks.count(), 60);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "The system time has likely been adjusted by the user."));
}

TEST_F(PlayerStateManagerTest, EachSyncRestartsTheTimesAndRaisesOneEvent) {
  Install();
  EXPECT_EQ(_events, 1);
  _clock->Advance(50s);
  Install();
  EXPECT_EQ(_events, 2);
  _clock->Advance(10s);
  bool unlocked;
  pb::Seconds tasks;
  _cache->FindTasks(unlocked, tasks);
  // Only the 10 s since the second sync count: 60 - 10 = 50. Measured from the first sync the
  // result would be 0.
  EXPECT_DOUBLE_EQ(tasks.count(), 50);
}

// Each case has a single defect: no profile, no Tasks section, a null entry in a list. A refused
// profile must leave the cache as it was, so the checks come before storing and before the event,
// and the last two expectations hold that order in place.
TEST_F(PlayerStateManagerTest, RefusesAnIncompleteProfile) {
  EXPECT_THROW(_cache->UpdateData(nullptr), pb::ArgumentError);
  auto p = std::make_shared<PlayerDataDTO>();
  p->Tasks = nullptr;
  EXPECT_THROW(_cache->UpdateData(p), pb::ArgumentError);
  // A new object is needed here, since the null Tasks of the case above would cause the refusal by
  // itself and hide the inventory check.
  p = std::make_shared<PlayerDataDTO>();
  p->Inventory.push_back(nullptr);
  EXPECT_THROW(_cache->UpdateData(p), pb::ArgumentError);
  EXPECT_FALSE(_cache->Initialized());
  EXPECT_EQ(_events, 0);
}

TEST_F(PlayerStateManagerTest, HeldRecordsSeeLocalUpdatesAndOutliveTheProfileTheyCameFrom) {
  Install("profile_local.json");
  std::shared_ptr<const InventoryItemDTO> held;
  std::shared_ptr<const AdCurrencyItemDTO> heldOffer;
  ASSERT_TRUE(_cache->FindInventoryItem("ARMOR", held));
  ASSERT_TRUE(_cache->FindAdShopCoins(heldOffer));
  int oldRank, newRank, quantity;
  // Local updates have to change the shared record itself. Replacing it with a new one would leave
  // a screen that holds the pointer with the old rank.
  _cache->LocalRankUp("ARMOR", oldRank, newRank);
  _cache->LocalClaimAdCoins(quantity);
  EXPECT_EQ(held->Rank, 1);
  EXPECT_TRUE(heldOffer->Claimed);

  Install("profile_empty.json");  // the old profile goes; the screen still holds its records
  EXPECT_EQ(held->Type, "ARMOR");
  EXPECT_EQ(held->Rank, 1);
  EXPECT_TRUE(heldOffer->Claimed);
  std::shared_ptr<const AdCurrencyItemDTO> fresh;
  ASSERT_TRUE(_cache->FindAdShopCoins(fresh));
  // The new profile brings its own offer object, so the claim made on the old one does not carry
  // over. Code that must follow the current profile has to query again after a sync.
  EXPECT_NE(fresh.get(), heldOffer.get());
  EXPECT_FALSE(fresh->Claimed);
}

}  // namespace
}  // namespace planetbot
