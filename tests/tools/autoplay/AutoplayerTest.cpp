// The autoplayer's result counts kills per enemy kind, read from the enemy objects' names.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/autoplay/Autoplayer.h"

namespace planetbot {
namespace {

TEST(AutoplayerTest, AnEnemyObjectsNameGivesItsKind) {
  struct Case {
    const char* name;
    const char* kind;
  };
  for (const Case& c : {Case{"MeleeDroid", "MeleeDroid"}, Case{"MeleeDroid(Clone)", "MeleeDroid"},
                        Case{"MeleeDroid (2)", "MeleeDroid"}, Case{"RangedDroidFan (12)", "RangedDroidFan"},
                        // Only a number in brackets is a copy's mark.
                        Case{"Droid (left)", "Droid (left)"}, Case{"Droid ()", "Droid ()"},
                        Case{"TeslaCoilBoss(Clone) (3)", "TeslaCoilBoss(Clone)"}, Case{"", ""}})
    EXPECT_EQ(Autoplayer::KindOf(c.name), c.kind) << c.name;
}

TEST(AutoplayerTest, TheResultIsJsonWithEveryFigureTheReportReads) {
  AutoplayResult result;
  result.Level = 4;
  result.Won = true;
  result.Seconds = 86.54f;
  result.DamageTaken = 425.4f;
  result.Kills = {{"SlasherBoss", 1}, {"TrainingDroid", 10}};
  result.Coins = 11;
  result.Materials = 2;
  const auto j = nlohmann::json::parse(result.ToJson());
  EXPECT_EQ(j["Level"], 4);
  EXPECT_TRUE(j["Won"].get<bool>());
  EXPECT_FALSE(j["Lost"].get<bool>());
  EXPECT_FALSE(j["TimedOut"].get<bool>());
  EXPECT_NEAR(j["Seconds"].get<double>(), 86.5, 1e-6);
  EXPECT_EQ(j["DamageTaken"], 425);
  EXPECT_EQ(j["Kills"]["TrainingDroid"], 10);
  EXPECT_EQ(j["Loot"]["Coins"], 11);
  EXPECT_EQ(j["Loot"]["Materials"], 2);
  EXPECT_TRUE(j["Kills"].is_object());
  EXPECT_TRUE(nlohmann::json::parse(AutoplayResult{}.ToJson())["Kills"].is_object())
      << "no kills: an empty object";
}

}  // namespace
}  // namespace planetbot
