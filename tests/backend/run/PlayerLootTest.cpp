/*
 * Covers the record of one run, from StartLevel through collecting and spending to Victory,
 * Defeat, Clear or Abandon. Most operations throw unless the state is Playing; CollectMaterial is
 * accepted in other states too. Starting a level resets the whole record, whereas ending one by
 * Victory or Defeat keeps it readable for what follows. Except for the static update event, each
 * test works on its own PlayerLoot.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/run/PlayerLoot.h"
#include "platform/core/Errors.h"

namespace {

using namespace planetbot;

TEST(PlayerLootTest, GuardedOperationsRefuseOutsideARunAndChangeNothing) {
  struct Case {
    const char* Message;
    std::function<void(PlayerLoot&)> Call;
  };
  // The texts are compared in full, so a new guarded operation needs a row here with its exact
  // message.
  const Case cases[] = {
      {"Cannot collect coin as the level is not currently playing.", [](PlayerLoot& l) { l.CollectCoin(5); }},
      {"Cannot collect part as the level is not currently playing.", [](PlayerLoot& l) { l.CollectPart(5); }},
      {"Cannot collect power cores as the level is not currently playing.",
       [](PlayerLoot& l) { l.CollectPowerCore(1); }},
      {"Cannot kill enemy as the level is not currently playing.", [](PlayerLoot& l) { l.KillEnemy(); }},
      {"Cannot use missile as the level is not currently playing.", [](PlayerLoot& l) { l.UseMissile(); }},
      {"Cannot use shotgun as the level is not currently playing.", [](PlayerLoot& l) { l.UseShotgun(); }},
      {"Cannot use workbench as the level is not currently playing.",
       [](PlayerLoot& l) { l.UseWorkbench(); }},
      {"Cannot use skip ad as the level is not currently playing.", [](PlayerLoot& l) { l.UseSkipAd(); }},
      {"Cannot claim rewarded chest as the level is not currently playing.",
       [](PlayerLoot& l) { l.ClaimRewardedChest(); }},
      {"The level is not currently playing.", [](PlayerLoot& l) { l.Victory(); }},
      {"The level is not currently playing.", [](PlayerLoot& l) { l.Defeat(true); }},
  };
  for (auto& c : cases) {
    // Each call is tried on a won run and on a cleared one, since both are outside Playing but
    // hold different data.
    for (bool won : {false, true}) {
      PlayerLoot loot;
      // Both flags are on, so a ClaimRewardedChest that got past the guard would switch the
      // material chest off and fail the last check for the won run.
      loot.StartLevel(4, true, true);
      loot.CollectCoin(10);
      loot.CollectMaterial("Boots", 2);
      if (won)
        loot.Victory();
      else
        loot.Clear();
      PlayerLootState before = loot.State();
      int coins = loot.CollectedCoins();
      try {
        c.Call(loot);
        // ADD_FAILURE records the missing exception and carries on, so the checks below still show
        // what the call changed.
        ADD_FAILURE() << c.Message << " was not raised";
      } catch (const pb::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), c.Message);
      }
      EXPECT_EQ(loot.State(), before);
      EXPECT_EQ(loot.CollectedCoins(), coins);
      EXPECT_EQ(loot.KilledEnemies() + loot.UsedMissiles() + loot.UsedShotguns() + loot.UsedSkipAds(), 0);
      EXPECT_FALSE(loot.UsedWorkbench());
      EXPECT_EQ(loot.DropMaterialChest(), won);  // cleared by Clear, kept by a won run
    }
  }
}

TEST(PlayerLootTest, ARunCountsItsLootAndRaisesUpdates) {
  PlayerLoot loot;
  int updates = 0;
  // The event is static and would also count updates from other PlayerLoot objects, so only one
  // exists here.
  auto sub = PlayerLoot::OnLootUpdated.Subscribe([&] { ++updates; });
  loot.StartLevel(7, true, false);
  loot.CollectCoin(30);
  loot.CollectCoin(20);
  loot.CollectPart(4);
  loot.CollectPowerCore(1);
  loot.KillEnemy();
  loot.UseMissile();
  loot.UseShotgun();
  loot.UseShotgun();
  loot.UseWorkbench();
  loot.UseSkipAd();
  loot.CollectMaterial("Helmet", 3);
  loot.CollectMaterial("Boots", 1);
  // Thirteen calls were made but only four updates are expected. The count is exact, so making
  // another operation raise the event breaks this check.
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(loot.Level(), 7);
  EXPECT_EQ(loot.CollectedCoins(), 50);
  EXPECT_EQ(loot.CollectedParts(), 4);
  EXPECT_EQ(loot.CollectedPowerCores(), 1);
  EXPECT_EQ(loot.UsedShotguns(), 2);
  EXPECT_EQ(loot.CollectedMaterials(), (std::vector<PlayerCollectedMaterial>{{"Helmet", 3}, {"Boots", 1}}));
  auto copy = loot.CollectedMaterials();
  copy.clear();
  EXPECT_EQ(loot.CollectedMaterials().size(), 2u);  // a copy, not the record
  loot.Victory();
  EXPECT_EQ(loot.State(), PlayerLootState::Victory);
}

TEST(PlayerLootTest, MaterialsAreRecordedInEveryState) {
  PlayerLoot loot;
  // This call only shows that nothing is thrown in the empty state. StartLevel then wipes the
  // record, which is why the final list holds just the amount of 2 added after the win.
  loot.CollectMaterial("Armor", 1);  // empty
  loot.StartLevel(1, false, false);
  loot.Victory();
  loot.CollectMaterial("Armor", 2);  // won
  EXPECT_EQ(loot.CollectedMaterials(), (std::vector<PlayerCollectedMaterial>{{"Armor", 2}}));
}

TEST(PlayerLootTest, DefeatKeepsOrDropsTheLoot) {
  for (bool kept : {false, true}) {
    PlayerLoot loot;
    loot.StartLevel(3, false, false);
    loot.CollectCoin(50);
    loot.CollectPart(5);
    loot.CollectPowerCore(2);
    loot.CollectMaterial("Gloves", 1);
    loot.CollectMaterial("Boots", 1);
    loot.KillEnemy();
    loot.UseSkipAd();
    loot.UseWorkbench();
    // The argument decides the fate of what was collected: with false, 50 coins, 5 parts, 2 cores
    // and both materials are gone. Kills, used skip ads and the workbench describe what happened
    // in the run and stay in either case.
    loot.Defeat(kept);
    EXPECT_EQ(loot.State(), PlayerLootState::Defeat);
    EXPECT_EQ(loot.CollectedCoins(), kept ? 50 : 0);
    EXPECT_EQ(loot.CollectedParts(), kept ? 5 : 0);
    EXPECT_EQ(loot.CollectedPowerCores(), kept ? 2 : 0);
    EXPECT_EQ(loot.CollectedMaterials().size(), kept ? 2u : 0u);
    EXPECT_EQ(loot.KilledEnemies(), 1);
    EXPECT_EQ(loot.UsedSkipAds(), 1);
    EXPECT_TRUE(loot.UsedWorkbench());
  }
}

TEST(PlayerLootTest, ARewardedChestCancelsTheMaterialChestOnlyWhenTheRunSaysSo) {
  PlayerLoot loot;
  loot.StartLevel(2, true, false);
  loot.ClaimRewardedChest();
  EXPECT_TRUE(loot.DropMaterialChest());
  // The third argument makes the difference: only with it set does claiming a rewarded chest
  // switch the material chest off.
  loot.StartLevel(2, true, true);
  loot.ClaimRewardedChest();
  EXPECT_FALSE(loot.DropMaterialChest());
}

TEST(PlayerLootTest, StartingAgainResetsEverythingAndIfEmptyWaits) {
  PlayerLoot loot;
  loot.StartLevel(2, true, true);
  loot.CollectCoin(9);
  loot.UseMissile();
  loot.UseWorkbench();
  loot.CollectMaterial("Jetpack", 1);
  loot.Victory();
  // A won run is not Empty, so its result cannot be overwritten by this call; StartLevel below
  // replaces it without asking.
  loot.StartLevelIfEmpty(9, false, false);  // not empty: ignored
  EXPECT_EQ(loot.Level(), 2);
  loot.StartLevel(3, false, false);
  EXPECT_EQ(loot.State(), PlayerLootState::Playing);
  EXPECT_EQ(loot.CollectedCoins(), 0);
  EXPECT_EQ(loot.UsedMissiles(), 0);
  EXPECT_FALSE(loot.UsedWorkbench());
  EXPECT_FALSE(loot.DropMaterialChest());
  EXPECT_TRUE(loot.CollectedMaterials().empty());
  loot.Clear();
  // Level -1 marks "no run", because 0 is taken by the tutorial.
  EXPECT_EQ(loot.Level(), -1);
  EXPECT_EQ(loot.State(), PlayerLootState::Empty);
  loot.StartLevelIfEmpty(9, false, false);
  EXPECT_EQ(loot.Level(), 9);
  // Like StartLevel, this replaces a run that is already playing, here level 9.
  loot.StartTutorial();
  EXPECT_EQ(loot.Level(), 0);
  EXPECT_EQ(loot.State(), PlayerLootState::Playing);
}

TEST(PlayerLootTest, CountsStopAtTheLargestInt) {
  PlayerLoot loot;
  loot.StartLevel(1, false, false);
  loot.CollectCoin(2147483000);
  // The true sum, 4294966000, does not fit an int and could wrap to -1296. The count stays at the
  // maximum instead.
  loot.CollectCoin(2147483000);
  EXPECT_EQ(loot.CollectedCoins(), 2147483647);
}

TEST(PlayerLootTest, ARunLeftWithoutSpentTokensIsEmpty) {
  PlayerLoot loot;
  loot.StartLevel(3, false, false);
  loot.CollectCoin(10);
  loot.Abandon();
  // Coins alone do not make an abandoned run count: with no skip ad used the state goes back to
  // Empty, not to Defeat.
  EXPECT_EQ(loot.State(), PlayerLootState::Empty);
  EXPECT_EQ(loot.UsedSkipAds(), 0);
}

}  // namespace
