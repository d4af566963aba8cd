/*
 * Checks that the damage figures are worked out from the run loadout at each call, and that the
 * content asset loads with values matching the defaults. The loadout is one process-wide instance,
 * so the fixture copies it before each test and writes the copy back afterwards.
 */
#include <gtest/gtest.h>

#include "backend/run/PlayerLoadout.h"
#include "platform/core/Content.h"
#include "player/PlayerStats.h"

namespace {

using namespace planetbot;

class PlayerStatsTest : public ::testing::Test {
 protected:
  void SetUp() override { _saved = PlayerLoadout::Instance(); }
  void TearDown() override { PlayerLoadout::Instance() = _saved; }
  static void Loadout(int hp, int atk) {
    PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, hp, atk, {}, false, false, false, false, 0);
  }

 private:
  PlayerLoadout _saved;
};

TEST_F(PlayerStatsTest, DamageFollowsTheRunLoadout) {
  PlayerStats stats;
  Loadout(400, 20);
  EXPECT_EQ(stats.GetPlayerHp(), 400);
  // A fifth of the run's hit points, not a multiple of attack: 400 gives 80, and 1000 gives 200
  // below although attack merely doubles.
  EXPECT_FLOAT_EQ(stats.GetResapwnDamage(), 80);
  EXPECT_FLOAT_EQ(stats.GetFirePlatformDamage(), 20);
  // A quarter of attack: 20 gives 5 and 40 gives 10.
  EXPECT_FLOAT_EQ(stats.GetPrimaryDamage(), 5);
  EXPECT_FLOAT_EQ(stats.GetMissileDamage(false), 150);
  EXPECT_FLOAT_EQ(stats.GetMissileDamage(true), 112.5f);
  EXPECT_FLOAT_EQ(stats.GetMissileAreaDamage(true), 3.5f);
  EXPECT_FLOAT_EQ(stats.GetMissileAreaDamage(false), 7);
  EXPECT_FLOAT_EQ(stats.GetMinShotgunDamage(), 37);
  EXPECT_FLOAT_EQ(stats.GetMaxShotgunDamage(), 150);
  Loadout(1000, 40);  // nothing is cached
  EXPECT_FLOAT_EQ(stats.GetResapwnDamage(), 200);
  EXPECT_FLOAT_EQ(stats.GetPrimaryDamage(), 10);
}

TEST_F(PlayerStatsTest, TheAssetReadsWithoutProblems) {
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  std::vector<std::string> problems;
  auto stats = pb::Assets::LoadCopy<PlayerStats>("Config/PlayerStats", &problems);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  PlayerStats defaults;
  EXPECT_FLOAT_EQ(stats.MissileReloadTime, defaults.MissileReloadTime);
  EXPECT_FALSE(stats.AutoTakeOff);
  EXPECT_FLOAT_EQ(stats.ShotgunAngle, 70);
}

}  // namespace
