/*
 * Checks the levels at which LockingConfig opens parts of the game, and how it keeps the
 * hard-stage flag in memory and in pb::Preferences. Levels on both sides of a gate are tried,
 * because some gates open at their level and others only above it.
 */
#include <gtest/gtest.h>

#include "platform/core/Preferences.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {
namespace {

class LockingConfigTest : public ::testing::Test {
 protected:
  // The preference store outlives a single test. A flag left behind would open the shop at level 6
  // for the next one, so the key is cleared before and after.
  void SetUp() override { pb::Preferences::DeleteKey("HardStageAttempt"); }
  void TearDown() override { pb::Preferences::DeleteKey("HardStageAttempt"); }
  // googletest builds a new fixture object for each test, so the in-memory flag starts out unread
  // each time.
  LockingConfig config;
};

TEST_F(LockingConfigTest, ShopOpensAboveItsLevelAndAtItOnceTheHardStageWasTried) {
  EXPECT_FALSE(config.IsShopUnlocked(5));
  EXPECT_FALSE(config.IsShopUnlocked(6));
  EXPECT_TRUE(config.IsShopUnlocked(7));
  // The flag moves the gate by one level only: 6 opens, 5 stays shut.
  config.SetHardStageAttempted(true);
  EXPECT_TRUE(config.IsShopUnlocked(6));
  EXPECT_FALSE(config.IsShopUnlocked(5));
  EXPECT_EQ(config.GetShopLockedText(), "Unlocks during stage 7.");
}

TEST_F(LockingConfigTest, InventoryOpensAtItsLevel) {
  EXPECT_TRUE(config.IsInventoryUnlocked(5));
  EXPECT_FALSE(config.IsInventoryUnlocked(4));
  EXPECT_EQ(config.GetInventoryLockedText(), "Unlocks upon clearing stage 5.");
}

TEST_F(LockingConfigTest, LevelGatesKeepAtOrAboveApartFromAbove) {
  struct Case {
    int Level;
    int64_t Chests;
    bool Drop;
  };
  // At level 5 the count decides: 0 allows the drop, 1 does not. At level 6 a count of 3 no longer
  // blocks it, and level 4 refuses even at 0.
  for (const Case& c : {Case{5, 0, true}, Case{5, 1, false}, Case{6, 3, true}, Case{4, 0, false}})
    EXPECT_EQ(config.CanDropMaterialChest(c.Level, c.Chests), c.Drop) << c.Level << " " << c.Chests;
  EXPECT_FALSE(config.IsOptimalPowerUnlocked(3));
  EXPECT_TRUE(config.IsOptimalPowerUnlocked(4));
  EXPECT_FALSE(config.InterstitialAdsUnlocked(2));
  EXPECT_TRUE(config.InterstitialAdsUnlocked(3));
}

TEST_F(LockingConfigTest, HardStageFlagIsReadFromTheStoreOnceAndKept) {
  // The config object already exists when this is stored, so the read has to happen on the first
  // query and not in the constructor.
  pb::Preferences::SetInt("HardStageAttempt", 1);
  EXPECT_TRUE(config.GetHardStageAttempted());
  // The in-memory copy stands once read.
  pb::Preferences::SetInt("HardStageAttempt", 0);
  EXPECT_TRUE(config.GetHardStageAttempted());
}

TEST_F(LockingConfigTest, WritingTheSameHardStageFlagTwiceStoresItOnce) {
  config.SetHardStageAttempted(true);
  EXPECT_EQ(pb::Preferences::GetInt("HardStageAttempt", -1), 1);
  // Deleting the key behind the config's back makes a second write visible: were the same value
  // stored again, the key would return.
  pb::Preferences::DeleteKey("HardStageAttempt");
  config.SetHardStageAttempted(true);
  EXPECT_FALSE(pb::Preferences::HasKey("HardStageAttempt"));
  config.SetHardStageAttempted(false);
  // The default of -1 tells a stored 0 from a key that is missing.
  EXPECT_EQ(pb::Preferences::GetInt("HardStageAttempt", -1), 0);
}

}  // namespace
}  // namespace planetbot
