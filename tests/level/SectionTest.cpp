/*
 * Checks a section's own rules in isolation: when it counts as clear, which spawn style it uses,
 * where the level ends and which points guide the camera. The fixture builds sections from JSON
 * with a fixed set of child markers, and a test adds only the fields it is about. Enemies are
 * represented by plain ids given to TrackEnemy and OnEnemyDestroyed, so no enemy objects are
 * needed. Activation matters throughout: a section is not clear before it, even with nothing left
 * to fight.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "level/Plate.h"
#include "level/Section.h"
#include "player/Player.h"

namespace leveltest {
namespace {

using planetbot::Section;

/// Sections built in place: links at z 0 and 20 (x 0 and 4), an optional camera guide at
/// (2, 0, 5) and an end marker at z 15.
class SectionTest : public LevelTest {
 protected:
  // The name must be new for each section in a test, as the result is found by name. The given
  // fields are merged over the default links and win where both have the same key.
  Section& Make(const std::string& name, const pb::Json& fields,
                const pb::Json& children = pb::Json::array()) {
    pb::Json base = pb::Json::parse(
        R"([ { "id": "prev", "name": "Prev" }, { "id": "next", "name": "Next", "position": [4, 0, 20] },
        { "id": "guide", "name": "Guide", "position": [2, 0, 5] }, { "id": "end", "name": "End", "position": [0, 0, 15] },
        { "id": "spawns", "name": "SpawnPoints" } ])");
    // Index 4 is the SpawnPoints entry of the array above, so extra children become spawn points.
    // Reordering that array would attach them to another marker.
    for (auto& c : children) base[4]["children"].push_back(c);
    pb::Json f = {{"PrevSectionLink", "prev"}, {"NextSectionLink", "next"}, {"SpawnPoints", "spawns"}};
    f.update(fields);
    Build(pb::Json::array(
        {{{"name", name}, {"components", {{{"type", "Section"}, {"fields", f}}}}, {"children", base}}}));
    return *scene->FindObject(name)->GetComponent<Section>();
  }
  int clears = 0;
  // Counts clears from any section, not only the one under test.
  pb::Subscription sub = Section::OnSectionClear.Subscribe([this](Section&) { ++clears; });
};

// The silence matters to listeners: an empty section becomes clear through its state alone,
// without an event.
TEST_F(SectionTest, AnEmptySectionIsClearOnceActivatedWithoutAnnouncingIt) {
  Section& s = Make("Start", {{"PlayType", 2}});
  EXPECT_FALSE(s.IsClear());
  s.Activate();
  EXPECT_TRUE(s.IsClear());
  EXPECT_EQ(clears, 0);
}

// Ids 11 and 12 are owned, so 99 is ignored and 11 leaves one enemy. The section clears on 12, and
// reporting 12 again does not announce it twice.
TEST_F(SectionTest, TheLastOwnedEnemyDestroyedClearsTheSectionOnce) {
  Section& s = Make("Arena", {{"PlayType", 0}});
  s.TrackEnemy(11);
  s.TrackEnemy(12);
  s.Activate();
  s.OnEnemyDestroyed(99);  // not ours
  s.OnEnemyDestroyed(11);
  EXPECT_EQ(clears, 0);
  s.OnEnemyDestroyed(12);
  EXPECT_EQ(clears, 1);
  s.OnEnemyDestroyed(12);
  EXPECT_EQ(clears, 1);
  EXPECT_TRUE(s.IsClear());
}

// The section is never activated here, so losing its only enemy neither raises the event nor makes
// it clear.
TEST_F(SectionTest, AnEnemyKilledBeforeActivationLeavesTheSectionUnclear) {
  Section& s = Make("Arena", {{"PlayType", 0}});
  s.TrackEnemy(11);
  s.OnEnemyDestroyed(11);
  EXPECT_EQ(clears, 0);
  EXPECT_FALSE(s.IsClear());
}

TEST_F(SectionTest, SpawnStyleFollowsPlatesThenTimerThenMinimum) {
  const pb::Json plate = pb::Json::parse(R"([ { "id": "plate", "name": "Plate", "components": [
      { "type": "BoxCollider", "fields": { "IsTrigger": true } }, { "type": "Plate" } ] } ])");
  struct Case {
    pb::Json Fields;
    bool WithPlate;
    Section::SpawnStyle Style;
  };
  int i = 0;
  // The cases build up the precedence. A minimum of 0 gives ClearFirst and 3 gives Continuous;
  // timed spawning wins over that same 3, and a plate wins over both.
  for (const Case& c :
       {Case{{{"MinEnemies", 0}}, false, Section::SpawnStyle::ClearFirst},
        Case{{{"MinEnemies", 3}}, false, Section::SpawnStyle::Continuous},
        Case{{{"MinEnemies", 3}, {"TimedSpawning", true}}, false, Section::SpawnStyle::TimedWaves},
        Case{{{"Plates", {"plate"}}}, true, Section::SpawnStyle::PressurePlates},
        Case{{{"Plates", {"plate"}}, {"MinEnemies", 3}, {"TimedSpawning", true}},
             true,
             Section::SpawnStyle::PressurePlates}}) {
    Section& s = Make("S" + std::to_string(i++), c.Fields, c.WithPlate ? plate : pb::Json::array());
    // Confirms that the "plate" id was resolved to a component; otherwise the style check would
    // not be testing plates.
    ASSERT_EQ(s.Plates().size(), c.WithPlate ? 1u : 0u) << c.Fields.dump();
    EXPECT_EQ(s.GetSpawnStyle(), c.Style) << c.Fields.dump();
    // Holds for the timed case as well, since none of these sections has been activated and no
    // countdown is running.
    EXPECT_EQ(s.SecondsToSpawn(), -1);
  }
}

TEST_F(SectionTest, TheEndIsReachedStrictlyBeyondTheMarkerOfAnEndSection) {
  Section& end = Make("End", {{"PlayType", 3}, {"GameEnd", "end"}});
  // Has the same marker as the end section but another play type, so it must never report the end,
  // even with the robot past z 15.
  Section& arena = Make("Arena", {{"PlayType", 0}, {"GameEnd", "end"}});
  Build(
      pb::Json::parse(R"([ { "name": "Robot", "tag": "Player", "components": [ { "type": "Player" } ] } ])"));
  Frame();
  auto* robot = scene->FindObject("Robot");
  for (auto [z, reached] : std::vector<std::pair<float, bool>>{{14, false}, {15, false}, {15.01f, true}}) {
    robot->GetTransform().SetPosition(pb::Vector3(0, 0, z));
    EXPECT_EQ(end.GameEndReached(), reached) << z;
    EXPECT_FALSE(arena.GameEndReached());
  }
}

// The guide at z 5 splits the path in two. At z 3 the pair is previous link and guide, and at z 8
// it is guide and next link. Without a guide the two links are used directly.
TEST_F(SectionTest, CameraGuidesBendAtTheGuide) {
  Section& guided = Make("Guided", {{"CameraGuide", "guide"}});
  Section& straight = Make("Straight", pb::Json::object());
  pb::Vector3 p, n;
  guided.GetCameraGuides(pb::Vector3(0, 0, 3), p, n);
  EXPECT_EQ(p, pb::Vector3(0, 0, 0));
  EXPECT_EQ(n, pb::Vector3(2, 0, 5));
  guided.GetCameraGuides(pb::Vector3(0, 0, 8), p, n);
  EXPECT_EQ(p, pb::Vector3(2, 0, 5));
  EXPECT_EQ(n, pb::Vector3(4, 0, 20));
  straight.GetCameraGuides(pb::Vector3(0, 0, 8), p, n);
  EXPECT_EQ(p, pb::Vector3(0, 0, 0));
  EXPECT_EQ(n, pb::Vector3(4, 0, 20));
  // Starts at -1 so that the check can tell a written 0 from an untouched value: the method sets
  // the output even when it returns false.
  float bounds = -1;
  EXPECT_FALSE(straight.GetCameraBounds(bounds));
  EXPECT_EQ(bounds, 0);
}

TEST_F(SectionTest, EnemyContainersAreMadeOnceAndOnlyWhereThereAreSpawnPoints) {
  Section& none = Make("None", pb::Json::object());
  Section& some = Make("Some", pb::Json::object(), pb::Json::parse(R"([ { "name": "Point" } ])"));
  EXPECT_FALSE(none.SpawnEnemies("Enemies1"));
  EXPECT_TRUE(some.SpawnEnemies("Enemies1"));
  // Returns true although no second container is made, so the result says that there are spawn
  // points, not that something new was created.
  EXPECT_TRUE(some.SpawnEnemies("Enemies2"));
  EXPECT_NE(engine->Find("Enemies1"), nullptr);
  EXPECT_EQ(engine->Find("Enemies2"), nullptr);
}

// The section stands at (5, 5, 5), so a result of zero shows that its own position is not used in
// place of a missing link.
TEST_F(SectionTest, AMissingLinkCountsAsTheOrigin) {
  Build(pb::Json::parse(
      R"([ { "name": "Loose", "position": [5, 5, 5], "components": [ { "type": "Section" } ] } ])"));
  auto& s = *scene->FindObject("Loose")->GetComponent<Section>();
  EXPECT_EQ(s.PrevSectionLink(), pb::Vector3(0, 0, 0));
  EXPECT_EQ(s.NextSectionLink(), pb::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace leveltest
