/*
 * Loads a JSON asset into structs that list their fields in Describe, and checks the values, the
 * reported problems, the cache and the path errors. The fixture points the content root at the
 * test folder, so paths are relative to it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "CoreFixture.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"

using namespace coretest;

namespace {

struct Nested {
  int Count = 1;  ///< items, >= 0
  static void Describe(pb::Fields<Nested>& f) { f.Field("Count", &Nested::Count); }
};

struct Tuning {
  float Speed = 1;  ///< m/s, > 0
  std::string Name = "default";
  std::vector<int> Levels;
  // The member has the same name as its type, so the type needs the struct keyword in front.
  struct Nested Nested;
  int Lives = 3;
  float Untouched = 0.25f;
  static void Describe(pb::Fields<Tuning>& f) {
    f.Field("Speed", &Tuning::Speed)
        .Field("Name", &Tuning::Name)
        .Field("Levels", &Tuning::Levels)
        .Field("Nested", &Tuning::Nested)
        .Field("Lives", &Tuning::Lives)
        .Field("Untouched", &Tuning::Untouched);
  }
};

TEST_F(CoreTest, ConfigurationAssetsReadFieldsKeepDefaultsAndReportProblemsWithFileAndField) {
  pb::LogCapture log;
  std::vector<std::string> problems;
  Tuning t = pb::Assets::LoadCopy<Tuning>("Config/Tuning", &problems);
  EXPECT_FLOAT_EQ(t.Speed, 7.5f);
  EXPECT_EQ(t.Name, "fast");
  EXPECT_EQ(t.Levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.Nested.Count, 4);
  EXPECT_EQ(t.Lives, 3);                // wrong type: default kept
  EXPECT_FLOAT_EQ(t.Untouched, 0.25f);  // missing: default kept
  // A bad field does not stop the load: the good fields are still filled in, and each problem is
  // both returned and logged.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_THAT(problems[0], ::testing::HasSubstr("Tuning.json: .Lives: expected an integer"));
  EXPECT_THAT(problems[1], ::testing::HasSubstr("unknown field \"Unknown\""));
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Tuning.json"));
}

TEST_F(CoreTest, ConfigurationAssetsAreCachedAndWrittenBackOut) {
  auto a = pb::Assets::Load<Tuning>("Config/Tuning");
  auto b = pb::Assets::Load<Tuning>("Config/Tuning.json");
  // A path with and without its extension names the same cache entry.
  EXPECT_EQ(a.get(), b.get());
  pb::Json out = pb::WriteOut(*a);
  EXPECT_EQ(out["Speed"], 7.5);
  EXPECT_EQ(out["Nested"]["Count"], 4);
  // The cache is reached statically and would otherwise carry this asset into later tests.
  pb::Assets::ClearCache();
}

TEST_F(CoreTest, MissingAndEscapingContentPathsAreContentErrors) {
  // The first path names no asset; the second climbs out of the content root.
  EXPECT_THROW(pb::Assets::LoadCopy<Tuning>("Config/Nope"), pb::ContentError);
  EXPECT_THROW(pb::Content::ReadJson("../secrets"), pb::ContentError);
}

}  // namespace
