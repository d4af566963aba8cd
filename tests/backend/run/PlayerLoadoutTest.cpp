/*
 * Covers the values a run starts with, and the debug components that fill them in when a scene is
 * started without a prepared run. SetLoadout and SetTutorial overwrite whatever is there, while
 * SetLoadoutIfEmpty acts only on an empty loadout. The last test works on the shared instances, so
 * it must cope with what earlier tests left and tidy up after itself.
 */
#include <gtest/gtest.h>

#include "backend/run/DebugPlayerLoadout.h"
#include "backend/run/DebugPlayerLoot.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "platform/core/Engine.h"

namespace {

using namespace planetbot;

TEST(PlayerLoadoutTest, SetLoadoutStoresEachValue) {
  PlayerLoadout l;
  EXPECT_TRUE(l.Empty());
  // All the numbers differ, so two swapped arguments of the long list would be noticed.
  l.SetLoadout(12, 30, 400, 2, 650, 35, {UniqueEffect::TripleRockets}, true, true, false, true, 3);
  EXPECT_FALSE(l.Empty());
  EXPECT_EQ(l.Level, 12);
  EXPECT_EQ(l.Parts, 30);
  EXPECT_EQ(l.Coins, 400);
  EXPECT_EQ(l.SkipAds, 2);
  EXPECT_EQ(l.PlayerHp, 650);
  EXPECT_EQ(l.PlayerAtk, 35);
  EXPECT_TRUE(l.SkipAllAds);
  EXPECT_TRUE(l.PlayerBelowOptiomalPower);
  EXPECT_FALSE(l.ShopLocked);
  EXPECT_TRUE(l.InventoryLocked);
  EXPECT_EQ(l.Chests, 3);
  EXPECT_TRUE(l.HasUniqueEffect(UniqueEffect::TripleRockets));
  EXPECT_FALSE(l.HasUniqueEffect(UniqueEffect::ReduceFireDamage));
  l.SetLoadoutIfEmpty(1, 0, 0, 0, 1, 1, {}, false, false, false, false, 0);  // not empty: ignored
  EXPECT_EQ(l.Level, 12);
}

TEST(PlayerLoadoutTest, AFreshLoadoutHasNoUniqueEffect) {
  PlayerLoadout l;
  // The loop runs from 0 to this enumerator. An effect added after it is covered only if the bound
  // moves too.
  for (int e = 0; e <= static_cast<int>(UniqueEffect::DecreaseRocketLauncherReloadTime); ++e)
    EXPECT_FALSE(l.HasUniqueEffect(static_cast<UniqueEffect>(e))) << e;
  l.SetLoadoutIfEmpty(2, 1, 1, 1, 100, 10, {}, false, false, false, false, 0);
  EXPECT_EQ(l.Level, 2);
}

TEST(PlayerLoadoutTest, TheTutorialRun) {
  PlayerLoadout l;
  // The loadout is filled with opposite values first, so each check below shows that SetTutorial
  // overwrites a field and does not rely on defaults.
  l.SetLoadout(9, 5, 5, 5, 1, 1, {UniqueEffect::TripleRockets}, true, true, false, false, 1);
  l.SetTutorial(300, 15);
  EXPECT_EQ(l.Level, 0);
  EXPECT_EQ(l.Parts + l.Coins + l.SkipAds, 0);
  EXPECT_TRUE(l.ShopLocked);
  EXPECT_TRUE(l.InventoryLocked);
  EXPECT_EQ(l.PlayerHp, 300);
  EXPECT_EQ(l.PlayerAtk, 15);
  EXPECT_FALSE(l.PlayerBelowOptiomalPower);
  EXPECT_FALSE(l.SkipAllAds);
  EXPECT_TRUE(l.UniqueEffects.empty());
  EXPECT_EQ(l.Chests, 2147483647);
  // The tutorial has just cleared the flag, so the redeem call alone sets it.
  l.RedeemSkipAllAds();
  EXPECT_TRUE(l.SkipAllAds);
}

TEST(PlayerLoadoutTest, StrengthsOfTheUniqueEffects) {
  EXPECT_FLOAT_EQ(PlayerLoadout::Slightly, 0.075f);
  EXPECT_FLOAT_EQ(PlayerLoadout::Moderately, 0.15f);
  EXPECT_FLOAT_EQ(PlayerLoadout::Greatly, 0.25f);
  EXPECT_FLOAT_EQ(PlayerLoadout::IncreasedRicochetChance, 0.75f);
}

TEST(DebugRunComponentsTest, FillOnlyAnEmptyRun) {
  pb::Engine engine;
  engine.Scenes().CreateScene("Test");
  PlayerLoadout& loadout = PlayerLoadout::Instance();
  PlayerLoot& loot = PlayerLoot::Instance();
  loot.Clear();
  // The loot is cleared above but the loadout is not, so its state depends on which tests ran
  // before. It is noted here, and the default values are checked only if the component really had
  // an empty loadout to fill.
  bool wasEmpty = loadout.Empty();
  engine.CreateGameObject("Debug")->AddComponent<DebugPlayerLoot>();
  EXPECT_EQ(loot.State(), PlayerLootState::Playing);
  EXPECT_EQ(loot.Level(), 5);
  loot.CollectCoin(3);
  engine.CreateGameObject("Debug again")->AddComponent<DebugPlayerLoot>();
  EXPECT_EQ(loot.CollectedCoins(), 3);  // a running run is left alone
  // Leaves the shared loot empty for later tests.
  loot.Clear();

  engine.CreateGameObject("Loadout")->AddComponent<DebugPlayerLoadout>();
  if (wasEmpty) {
    EXPECT_EQ(loadout.Level, 5);
    EXPECT_EQ(loadout.SkipAds, 5);
    EXPECT_EQ(loadout.PlayerHp, 400);
    EXPECT_EQ(loadout.PlayerAtk, 20);
    EXPECT_FALSE(loadout.ShopLocked);
    EXPECT_EQ(loadout.Chests, 2147483647);
  }
  int level = loadout.Level;
  // The value 8 acts as a marker: a second component that wrote its defaults would put the level
  // back to 5. The earlier level is restored afterwards.
  loadout.Level = 8;
  engine.CreateGameObject("Loadout again")->AddComponent<DebugPlayerLoadout>();
  EXPECT_EQ(loadout.Level, 8);
  loadout.Level = level;
}

}  // namespace
