/*
 * Runs the level loader against small made-up stages and checks which sections it ends up with,
 * where they are placed and what it logs when content is broken. A test picks a stage by player
 * level through BuildLevel, drives loading with Assemble or Frame, and then reads the result from
 * the shared LevelLoader instance. The build must come first, because the loader works on the
 * stage that is current. Later tests look up sections by z on the assembled three-section level,
 * including how the lookup's cached section affects its answers.
 */
#include "LevelFixture.h"
#include "level/LevelLoader.h"

namespace leveltest {
namespace {

using planetbot::LevelLoader;
using planetbot::Section;

// These are player levels handed to BuildLevel, not counts: ThreeSections is level 2. The number
// can surface in expected text, as level 4 does in the message for MissingScene.
constexpr int ThreeSections = 2;
constexpr int NoSections = 3;
constexpr int MissingScene = 4;
constexpr int MissingLinks = 5;
constexpr int NoSectionInScene = 6;
constexpr int BrokenReference = 7;
constexpr int TwoSectionsInOneScene = 8;

TEST_F(LevelTest, AssemblesSectionsInStageOrderAndRaisesLoadedOnce) {
  BuildLevel(ThreeSections);
  int loaded = 0;
  Frame();
  // The listener is added before Assemble so that the raise is counted. The five frames after it
  // give a wrong second raise time to show up.
  LevelLoader::Instance()->OnLevelLoaded.AddListener([&] { ++loaded; });
  ASSERT_TRUE(Assemble());
  Frames(5);
  auto sections = LevelLoader::Instance()->Sections();
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0]->GetName(), "A");
  EXPECT_EQ(sections[1]->GetName(), "B");
  EXPECT_EQ(sections[2]->GetName(), "C");
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(LevelLoader::Instance()->NeedsArenaMusic());
  EXPECT_FALSE(LevelLoader::Instance()->NeedsBombDefuse());
}

TEST_F(LevelTest, LinksEachSectionsPreviousLinkToTheNextLinkBeforeIt) {
  BuildLevel(ThreeSections);
  ASSERT_TRUE(Assemble());
  auto s = LevelLoader::Instance()->Sections();
  // The first section stays where its scene put it.
  EXPECT_EQ(s[0]->GetTransform().GetPosition(), pb::Vector3(0, 0, 0));
  // Starts at 1 because the first section has no predecessor. With A ending at z 20, B's previous
  // link must land on 20, and with B ending at 50, C's must land there too. Height is not
  // compared.
  for (int i = 1; i < 3; ++i) {
    pb::Vector3 joint = s[i - 1]->NextSectionLink();
    pb::Vector3 prev = s[i]->PrevSectionLink();
    EXPECT_NEAR(prev.x, joint.x, 1e-4f) << "section " << i;
    EXPECT_NEAR(prev.z, joint.z, 1e-4f) << "section " << i;
  }
  // The lengths add up to the end of the chain: 20 for A, 30 for B and 15 for C give 65.
  EXPECT_NEAR(s[2]->NextSectionLink().z, 65, 1e-4f);
}

TEST_F(LevelTest, ASecondSectionInOneSceneIsLeftOut) {
  pb::LogCapture log;
  BuildLevel(TwoSectionsInOneScene);
  ASSERT_TRUE(Assemble());
  Frames(5);
  auto sections = LevelLoader::Instance()->Sections();
  // The extra section costs just itself: loading goes on to the next scene, so "A" still follows
  // "One".
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0]->GetName(), "One");
  EXPECT_EQ(sections[1]->GetName(), "A");
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error,
                           "Section \"Two\" of scene \"Scenes/Twice\" is not the section being loaded"));
}

TEST_F(LevelTest, AStageWithoutSectionsIsAssembledAtOnce) {
  BuildLevel(NoSections);
  // One frame is enough here, since there is no scene to wait for. Assemble is not called.
  Frame();
  EXPECT_TRUE(LevelLoader::Instance()->Assembled());
  EXPECT_TRUE(LevelLoader::Instance()->Sections().empty());
}

TEST_F(LevelTest, APlayerLevelOutsideTheStoryAssemblesNothing) {
  pb::LogCapture log;
  BuildLevel(99);
  EXPECT_FALSE(Assemble(20));
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "Current stage and level not found."));
  EXPECT_TRUE(LevelLoader::Instance()->Sections().empty());
}

// One row of the broken-content table. Assembles separates faults that stop the level, such as a
// missing scene, from those that are logged while the level still comes together, such as a
// missing link.
struct BrokenStage {
  const char* Name;
  int PlayerLevel;
  bool Assembles;
  const char* Error;
  // GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
  // raw bytes.
  friend void PrintTo(const BrokenStage& s, std::ostream* os) { *os << s.Name; }
};

class BrokenContentTest : public LevelTest, public ::testing::WithParamInterface<BrokenStage> {};

TEST_P(BrokenContentTest, ReportsTheFileAndStopsCleanly) {
  pb::LogCapture log;
  BuildLevel(GetParam().PlayerLevel);
  EXPECT_EQ(Assemble(), GetParam().Assembles);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, GetParam().Error)) << log.All();
  // The message names the file it is about.
  for (auto& e : log.Entries()) {
    // Entries that don't contain the expected text are skipped. The check matters most for
    // BrokenReference, whose expected text holds no scene path itself.
    if (e.Level == pb::LogLevel::Error && e.Message.find(GetParam().Error) != std::string::npos) {
      EXPECT_NE(e.Message.find("Scenes/"), std::string::npos) << e.Message;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, BrokenContentTest,
    ::testing::Values(
        BrokenStage{
            "MissingScene", MissingScene, false,
            "Section scene \"Scenes/Missing\" of level 4 could not be loaded; the level is not assembled."},
        BrokenStage{"MissingLinks", MissingLinks, true,
                    "Section scene \"Scenes/NoLinks\" has no PrevSectionLink"},
        BrokenStage{"NoSection", NoSectionInScene, false,
                    "Section scene \"Scenes/Empty\" holds no Section; the level is not assembled."},
        BrokenStage{"BrokenReference", BrokenReference, true, "reference to unknown object \"nope\""}),
    [](const auto& info) { return std::string(info.param.Name); });

class WorldToSectionTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    BuildLevel(ThreeSections);
    // A fatal failure in SetUp keeps the test body from running, so the tests never use a loader
    // that is still null.
    ASSERT_TRUE(Assemble());
    loader = LevelLoader::Instance();
  }
  // Returns the name of the section at z, or "none". It also checks on each call that the returned
  // flag and the out pointer agree, which is why s starts as null.
  std::string At(float z) {
    Section* s = nullptr;
    bool found = loader->WorldToSection(pb::Vector3(0, 0, z), s);
    EXPECT_EQ(found, s != nullptr);
    return found ? s->GetName() : "none";
  }
  LevelLoader* loader = nullptr;
};

TEST_F(WorldToSectionTest, AnswersTheSectionWhoseStretchHoldsZ) {
  // A: 0..20, B: 20..50, C: 50..65 after linking.
  struct Case {
    float Z;
    const char* Expected;
  };
  // Both ends count as inside: 0 and 65 hit, while 0.01 beyond either misses. At the shared joints
  // 20 and 50 the earlier section wins.
  for (Case c : {Case{-0.01f, "none"}, Case{0, "A"}, Case{10, "A"}, Case{20, "A"}, Case{20.01f, "B"},
                 Case{50, "B"}, Case{60, "C"}, Case{65, "C"}, Case{65.01f, "none"}})
    EXPECT_EQ(At(c.Z), c.Expected) << "z " << c.Z;
}

TEST_F(WorldToSectionTest, ASharedLinkBelongsToTheEarlierSectionEvenWithTheLaterOneCached) {
  EXPECT_EQ(At(30), "B");  // caches B
  EXPECT_EQ(At(20), "A");
  EXPECT_EQ(At(30), "B");
  EXPECT_EQ(At(50), "B");  // B cached, 50 is its own end: the scan still finds B first
  EXPECT_EQ(At(55), "C");
  EXPECT_EQ(At(50), "B");
}

TEST_F(WorldToSectionTest, AMissKeepsTheCachedSection) {
  EXPECT_EQ(At(60), "C");
  // The miss must not disturb later lookups, so the same stretch is asked again right after it.
  EXPECT_EQ(At(100), "none");
  EXPECT_EQ(At(61), "C");
}

}  // namespace
}  // namespace leveltest
