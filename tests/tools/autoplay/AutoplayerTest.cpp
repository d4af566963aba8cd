// The autoplayer's result counts kills per enemy kind, read from the enemy objects' names; it
// steps out of the lane of a laser wall sliding at the robot.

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
  // At most one mark comes off, and from the end: "TeslaCoilBoss(Clone) (3)" loses its number but
  // keeps "(Clone)". A name without a mark, the empty one included, comes back unchanged.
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
  // Lost and TimedOut were not set above, so this also checks that the defaults are written out
  // and not left off.
  EXPECT_FALSE(j["Lost"].get<bool>());
  EXPECT_FALSE(j["TimedOut"].get<bool>());
  // Seconds keep one decimal, 86.54 becoming 86.5, while the damage is written as a whole number,
  // 425.4 becoming 425.
  EXPECT_NEAR(j["Seconds"].get<double>(), 86.5, 1e-6);
  EXPECT_EQ(j["DamageTaken"], 425);
  EXPECT_EQ(j["Kills"]["TrainingDroid"], 10);
  EXPECT_EQ(j["Loot"]["Coins"], 11);
  EXPECT_EQ(j["Loot"]["Materials"], 2);
  EXPECT_TRUE(j["Kills"].is_object());
  // In this library a default json value is null until a key is added, so a run without kills
  // would print null unless the object is made explicitly. A reader can then go through the kills
  // without a special case.
  EXPECT_TRUE(nlohmann::json::parse(AutoplayResult{}.ToJson())["Kills"].is_object())
      << "no kills: an empty object";
}

TEST(AutoplayerTest, ALaserWallComingAtTheRobotIsLeftSidewaysOnTheRobotsSide) {
  struct Case {
    const char* what;
    pb::Vector3 robot;
    pb::Vector3 wall;
    pb::Vector3 velocity;
    pb::Vector3 forward;
    bool dodge;
    pb::Vector3 side;  ///< the way out of the lane, when it dodges
  };
  const pb::Vector3 north(0, 0, 6);
  const pb::Vector3 none(0, 0, 0);
  // In the first case the wall slides along z, and the robot is 5 ahead of it and 1 to the right,
  // so the way out is +x. The lane's edge lies between 2.2 and 3 to the side, and a wall 15 away
  // is not yet a threat. Height plays no part, and the robot at exactly the middle is not dodged
  // for when neither velocity nor forward gives a direction.
  for (const Case& c : {
           Case{"right of the lane's middle", {1, 0, 5}, {0, 0, 0}, north, none, true, {1, 0, 0}},
           Case{"left of it", {-1, 0, 5}, {0, 0, 0}, north, none, true, {-1, 0, 0}},
           Case{"at the lane's edge", {2.2f, 0, 3}, {0, 0, 0}, north, none, true, {1, 0, 0}},
           Case{"off the ground (a jump)", {1, 1.5f, 5}, {0, 0, 0}, north, none, true, {1, 0, 0}},
           Case{"a wall going east", {6, 0, 1}, {2, 0, 0}, {6, 0, 0}, none, true, {0, 0, 1}},
           Case{"a wall not yet sliding, by its forward",
                {6, 0, 1},
                {2, 0, 0},
                none,
                {1, 0, 0},
                true,
                {0, 0, 1}},
           Case{"the velocity before the forward", {1, 0, 5}, {0, 0, 0}, north, {1, 0, 0}, true, {1, 0, 0}},
           Case{"out of the lane", {3, 0, 5}, {0, 0, 0}, north, none, false, {}},
           Case{"the wall passed", {0, 0, -2}, {0, 0, 0}, north, none, false, {}},
           Case{"still far off", {0, 0, 15}, {0, 0, 0}, north, none, false, {}},
           Case{"no way at all", {0, 0, 5}, {0, 0, 0}, none, none, false, {}},
       }) {
    pb::Vector3 away(0, 0, 0);
    pb::Vector3 other(0, 0, 0);
    ASSERT_EQ(Autoplayer::AwayFromWall(c.robot, c.wall, c.velocity, c.forward, away, other), c.dodge)
        << c.what;
    if (!c.dodge) continue;
    // Works out the wall's way by the rule the cases expect: the velocity if there is one, else
    // the forward.
    const pb::Vector3 way =
        pb::Vec3::Normalized(pb::Vec3::SqrMagnitude(c.velocity) > 0 ? c.velocity : c.forward);
    EXPECT_NEAR(pb::Vec3::Magnitude(away), 1, 1e-4f) << c.what;
    EXPECT_EQ(away.y, 0) << c.what;
    // Both vectors have length 1, so 0.9 allows the escape to lean up to about 26 degrees from
    // straight sideways. The check that follows limits that lean to the wall's own direction.
    EXPECT_GT(pb::Vec3::Dot(away, c.side), 0.9f) << c.what << ": out of the lane on the robot's side";
    EXPECT_GE(pb::Vec3::Dot(away, way), 0) << c.what << ": never back towards the wall";
    EXPECT_LT(pb::Vec3::Dot(other, c.side), -0.9f) << c.what << ": the other side";
    EXPECT_GE(pb::Vec3::Dot(other, way), 0) << c.what;
  }
}

}  // namespace
}  // namespace planetbot
