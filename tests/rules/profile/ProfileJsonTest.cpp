/*
 * Tests the JSON codec for player profiles and command lists in both directions. Fixture files go
 * through the decoder and back through the encoder and must come out equal, so a member that one
 * side drops shows up as a difference. The refusal tests take a valid fixture, damage it in memory
 * and expect ProfileDecodeError, often with its exact text. Each test loads its own fixtures, so
 * no edit reaches another test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace planetbot {
namespace {

using Json = nlohmann::json;

TEST(ProfileJsonTest, FullProfileRoundTripsThroughTheFixture) {
  const Json fixture = test::LoadFixture("profile_full.json");
  auto profile = ProfileJson::DecodeProfile(fixture);
  // Objects compare by content, not by the order of members in the file. On a failure the diff
  // prints a JSON patch that leads from the fixture to the encoded profile.
  EXPECT_EQ(ProfileJson::EncodeProfile(*profile), fixture)
      << Json::diff(fixture, ProfileJson::EncodeProfile(*profile));
}

TEST(ProfileJsonTest, EmptyProfileRoundTripsThroughTheFixture) {
  const Json fixture = test::LoadFixture("profile_empty.json");
  auto profile = ProfileJson::DecodeProfile(fixture);
  EXPECT_EQ(ProfileJson::EncodeProfile(*profile), fixture);
}

TEST(ProfileJsonTest, DecodesSixtyFourBitValuesAndNullTexts) {
  auto p = ProfileJson::DecodeProfile(test::LoadFixture("profile_full.json"));
  EXPECT_EQ(p->Level, 9000000000LL);
  EXPECT_EQ(p->Balance->Coins, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(p->Balance->PowerCores, std::numeric_limits<int64_t>::min());
  // 4294967296 is 2 to the 32nd: a 32-bit step in the decoder would turn it into 0, and the
  // 4294967297 of Opened into 1.
  EXPECT_EQ(p->Balance->Parts, 4294967296LL);
  EXPECT_EQ(p->Materials->ShoulderPadsMaterials, 8000000000LL);
  EXPECT_EQ(p->Opened, 4294967297LL);
  EXPECT_EQ(p->DailyShop->Rotation, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(p->BattlePass->PremiumClaimed, std::vector<int32_t>{std::numeric_limits<int32_t>::min()});
  ASSERT_EQ(p->Inventory.size(), 4u);
  // The encoder writes an empty text as null and this fixture round-trips unchanged, so the type
  // read here as empty stands as null in the file.
  EXPECT_EQ(p->Inventory[3]->Type, "");
  ASSERT_EQ(p->Tasks->Items.size(), 3u);
  EXPECT_EQ(p->Tasks->Items[0]->MaterialType, "");
  EXPECT_EQ(p->Tasks->Items[1]->MaterialType, "BOOTS");
}

TEST(ProfileJsonTest, EmptyTextIsWrittenAsNull) {
  PlayerDataDTO profile;
  profile.Inventory.push_back(std::make_shared<InventoryItemDTO>());
  // The const matters: operator[] on a mutable nlohmann object inserts null for a missing key, and
  // is_null would then pass although the encoder had written nothing.
  const Json j = ProfileJson::EncodeProfile(profile);
  EXPECT_TRUE(j["Inventory"][0]["Type"].is_null());
  EXPECT_TRUE(j["DailyShop"]["Materials"]["Type"].is_null());
}

TEST(ProfileJsonTest, DefaultProfileEncodesAsTheEmptyFixture) {
  // A profile built without decoding must already carry the nested objects and defaults that the
  // fixture spells out, so a changed default in a DTO fails here.
  EXPECT_EQ(ProfileJson::EncodeProfile(PlayerDataDTO{}), test::LoadFixture("profile_empty.json"));
}

TEST(ProfileJsonTest, CommandsRoundTripThroughTheFixture) {
  const Json fixture = test::LoadFixture("commands.json");
  const auto commands = ProfileJson::DecodeCommands(fixture);
  // Stops the test before the indexed reads below, which go up to entry 3.
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(ProfileJson::EncodeCommands(commands), fixture);

  EXPECT_EQ(commands[1].Type, BatchCommandType::SKIP_AD);
  EXPECT_EQ(commands[1].Id, "");
  EXPECT_FALSE(commands[1].Progress.has_value());
  ASSERT_TRUE(commands[3].Progress.has_value());
  EXPECT_EQ(commands[3].Progress->Kill, 31);
  EXPECT_TRUE(commands[3].Progress->Boss);
  EXPECT_EQ(commands[3].Param2, std::numeric_limits<int32_t>::min());
}

TEST(ProfileJsonTest, EncodesCommandsBuiltInCodeAsTheWireExpects) {
  BatchCommandDTO victory;
  victory.Type = BatchCommandType::VICTORY;
  victory.Id = "12";
  victory.Param1 = 2147483647;
  victory.Param2 = -2147483648;
  victory.Param3 = 7;
  victory.Flag = true;
  // The values are matched to the members by position, with Kill first, so reordering the DTO's
  // members changes what this line means.
  victory.Progress = TaskProgressDTO{31, 4, 9, true, false, true};
  BatchCommandDTO skip;
  skip.Type = BatchCommandType::SKIP_AD;
  const Json fixture = test::LoadFixture("commands.json");
  EXPECT_EQ(ProfileJson::EncodeCommand(victory), fixture[3]);
  EXPECT_EQ(ProfileJson::EncodeCommand(skip), fixture[1]);
  // A null Json also reports empty(), so the array type needs a check of its own.
  EXPECT_TRUE(ProfileJson::EncodeCommands({}).is_array());
  EXPECT_TRUE(ProfileJson::EncodeCommands({}).empty());
}

// One broken member per case, applied to the full fixture; the message names the member.
struct BrokenProfile {
  // A JSON pointer. The message spells the same path with dots and brackets: "/Tasks/Items/1" is
  // reported as Tasks.Items[1].
  const char* Pointer;
  Json Value;  // discarded value: remove the member
  const char* Message;
};

// googletest finds this by argument-dependent lookup to name a failing case, so it has to stay in
// the namespace of BrokenProfile.
void PrintTo(const BrokenProfile& c, std::ostream* os) {
  *os << c.Pointer << " = " << c.Value.dump();
}

// No parsed document can hold a discarded value, so it can stand for removal and leaves nullptr
// free to mean a member that is present but null.
Json Removed() {
  return Json(Json::value_t::discarded);
}

class ProfileDecodeErrorTest : public ::testing::TestWithParam<BrokenProfile> {};

TEST_P(ProfileDecodeErrorTest, RefusesTheWholeProfileWithTheMemberNamed) {
  const BrokenProfile& c = GetParam();
  Json j = test::LoadFixture("profile_full.json");
  const Json::json_pointer pointer(c.Pointer);
  // A member is erased through its parent: "/DailyShop/Coins" splits into "/DailyShop" and
  // "Coins", and "/Balance" has the whole document as parent. Erasing by key works on objects
  // only, so a Removed() case must not point at an array element.
  if (c.Value.is_discarded())
    j[pointer.parent_pointer()].erase(pointer.back());
  else
    j[pointer] = c.Value;
  try {
    ProfileJson::DecodeProfile(j);
    FAIL() << "decoded a broken profile";
  } catch (const ProfileDecodeError& e) {
    // Wrapped in a string so that the texts are compared and not two pointers. An exception of
    // another type is not caught here and fails the case.
    EXPECT_EQ(std::string(e.what()), c.Message);
  }
}

// Numbers sit just past a limit: 9223372036854775808 is one above the largest int64_t, 71 one
// above the highest level. 2147483648 gives two messages: Level has its own bounds and reports 0
// to 70, while Rotation reports the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileDecodeErrorTest,
    ::testing::Values(
        BrokenProfile{"/Balance", Removed(), "Cannot decode the profile: member \"Balance\" is missing."},
        BrokenProfile{"/Balance", nullptr,
                      "Cannot decode the profile: member \"Balance\" must be an object, not null."},
        BrokenProfile{"/Inventory", Removed(), "Cannot decode the profile: member \"Inventory\" is missing."},
        BrokenProfile{"/Inventory", nullptr,
                      "Cannot decode the profile: member \"Inventory\" must be an array, not null."},
        BrokenProfile{"/DailyShop/Items", nullptr,
                      "Cannot decode the profile: member \"DailyShop.Items\" must be an array, not null."},
        BrokenProfile{"/DailyShop/Coins", Removed(),
                      "Cannot decode the profile: member \"DailyShop.Coins\" is missing."},
        BrokenProfile{"/Tasks/Items/1", nullptr,
                      "Cannot decode the profile: member \"Tasks.Items[1]\" must be an object, not null."},
        BrokenProfile{"/Level", Removed(), "Cannot decode the profile: member \"Level\" is missing."},
        BrokenProfile{
            "/Balance/Coins", 1.5,
            "Cannot decode the profile: member \"Balance.Coins\" must be an integer, not a fractional "
            "number."},
        BrokenProfile{"/Balance/Coins", "100",
                      "Cannot decode the profile: member \"Balance.Coins\" must be an integer, not a text."},
        BrokenProfile{
            "/Balance/Coins", 9223372036854775808ULL,
            "Cannot decode the profile: member \"Balance.Coins\" is out of the 64-bit integer range."},
        BrokenProfile{"/Inventory/0/Level", 71,
                      "Cannot decode the profile: member \"Inventory[0].Level\" is 71, outside 0 to 70."},
        BrokenProfile{"/Inventory/0/Level", 2147483648LL,
                      "Cannot decode the profile: member \"Inventory[0].Level\" is 2147483648, outside 0 to "
                      "70."},
        BrokenProfile{"/Inventory/0/Level", -1,
                      "Cannot decode the profile: member \"Inventory[0].Level\" is -1, outside 0 to 70."},
        BrokenProfile{"/Inventory/2/Rank", 8,
                      "Cannot decode the profile: member \"Inventory[2].Rank\" is 8, outside 0 to 7."},
        BrokenProfile{"/DailyShop/Rotation", 2147483648LL,
                      "Cannot decode the profile: member \"DailyShop.Rotation\" is out of the 32-bit integer "
                      "range."},
        BrokenProfile{"/SkipAllAds", 1,
                      "Cannot decode the profile: member \"SkipAllAds\" must be a boolean, not a number."},
        BrokenProfile{"/Tasks/Items/0/Id", 5,
                      "Cannot decode the profile: member \"Tasks.Items[0].Id\" must be a text or null, not a "
                      "number."},
        BrokenProfile{
            "/BattlePass/FreeClaimed/1", "1",
            "Cannot decode the profile: member \"BattlePass.FreeClaimed[1]\" must be an integer, not a "
            "text."},
        BrokenProfile{
            "/StarterPack/SecondsToExpire", nullptr,
            "Cannot decode the profile: member \"StarterPack.SecondsToExpire\" must be an integer, not "
            "null."}));

TEST(ProfileJsonTest, RefusesAnAnswerThatIsNotAnObject) {
  EXPECT_THROW(ProfileJson::DecodeProfile(Json::array()), ProfileDecodeError);
  try {
    ProfileJson::DecodeProfile(Json(nullptr));
  } catch (const ProfileDecodeError& e) {
    EXPECT_STREQ(e.what(), "Cannot decode the profile: it must be an object, not null.");
  }
}

TEST(ProfileJsonTest, RefusesTextThatIsNotJson) {
  // Text the parser cannot read must also surface as ProfileDecodeError, so that a caller has one
  // exception type to catch.
  EXPECT_THROW(ProfileJson::DecodeProfileText("{\"Level\": 3,"), ProfileDecodeError);
  EXPECT_THROW(ProfileJson::DecodeProfileText(""), ProfileDecodeError);
  auto p = ProfileJson::DecodeProfileText(test::LoadFixture("profile_empty.json").dump());
  EXPECT_EQ(p->Level, 0);
}

TEST(ProfileJsonTest, IgnoresMembersItDoesNotKnow) {
  Json j = test::LoadFixture("profile_empty.json");
  j["NewFeature"] = {{"x", 1}};
  // Unknown members are tried inside a nested object as well as at the top level.
  j["Balance"]["Gems"] = 5;
  EXPECT_NO_THROW(ProfileJson::DecodeProfile(j));
}

TEST(ProfileJsonTest, RefusesBrokenCommands) {
  Json commands = test::LoadFixture("commands.json");
  // Types travel as numbers from 0 to 16, so 17 is the first one refused. The list itself is the
  // root, which is why the reported path starts with "[0]".
  commands[0]["Type"] = 17;
  try {
    ProfileJson::DecodeCommands(commands);
    FAIL();
  } catch (const ProfileDecodeError& e) {
    EXPECT_STREQ(e.what(), "Cannot decode the command list: member \"[0].Type\" is 17, outside 0 to 16.");
  }
  // Reloaded to undo the bad type, so that the next refusal can come only from the erased member.
  // Progress may be absent from a command, but once present it must be complete.
  commands = test::LoadFixture("commands.json");
  commands[3]["Progress"].erase("Boss");
  EXPECT_THROW(ProfileJson::DecodeCommands(commands), ProfileDecodeError);
  EXPECT_THROW(ProfileJson::DecodeCommands(Json::object()), ProfileDecodeError);
}

}  // namespace
}  // namespace planetbot
