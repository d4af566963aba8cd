// Lobbed bombs: the spawner, the arc, the roll, the landing and the ground marker, with the
// test bomb template.

#include <cmath>
#include <string>

#include "WeaponFixture.h"
#include "enemies/common/EnemyBombSpawner.h"
#include "platform/core/Log.h"
#include "platform/presentation/Renderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Throws bombs from a launcher in a running engine and follows them through arc, roll and landing.
// The launcher is built from a JSON snippet whose template fields can all name one test bomb,
// which records its landing times and position. Its spawn events feed two counters in the fixture,
// and markers are counted by searching the scene. A test steps frames until the bomb's state
// changes, then compares times and places with values worked out from the throw's speed, origin
// and aimed point.
class EnemyBombTest : public WeaponTest {
 protected:
  /// A launcher at `at`; with `templates`, all three kinds are the test bomb.
  EnemyBombSpawner* Launcher(const pb::Vector3& at, bool templates = true) {
    std::string fields = templates ? R"("_smokeBombTemplate": "Prefabs/Test/Bomb",
        "_explosiveBombTemplate": "Prefabs/Test/Bomb", "_flameBombTemplate": "Prefabs/Test/Bomb")"
                                   : "";
    Build(R"([{ "name": "Launcher", "position": )" + Vec(at) +
          R"(, "components": [ { "type": "EnemyBombSpawner", "fields": { )" + fields + "} } ] }]");
    auto* launcher = engine->FindObjectsOfType<EnemyBombSpawner>().back();
    // The listeners write into the fixture, whose counters SetUp does not clear, so a test that
    // rebuilds the world must zero them itself.
    launcher->OnBombSpawned.AddListener([this] { ++bombsSpawned; });
    launcher->OnBarrelSpawned.AddListener([this] { ++barrelsSpawned; });
    return launcher;
  }

  // An unchecked downcast, valid only for bombs spawned from the test template.
  static TestBomb* Test(EnemyBomb* b) { return static_cast<TestBomb*>(b); }
  int Markers() const {
    int n = 0;
    for (auto* r : engine->FindObjectsOfType<pb::Renderer>())
      n += r->GetGameObject().GetName() == "GroundMarker" ? 1 : 0;
    return n;
  }

  int bombsSpawned = 0, barrelsSpawned = 0;
};

TEST_F(EnemyBombTest, TheArcRisesWithTheThrowsLengthUnclamped) {
  struct Case {
    float distance, height;
  };
  // The three pairs lie on one line, height = 2 + distance * 5 / 14: 7 gives 2 + 2.5, 21 gives 2 +
  // 7.5 and 0 gives 2.
  for (Case c : {Case{7, 4.5f}, Case{21, 9.5f}, Case{0, 2}}) {
    SCOPED_TRACE(c.distance);
    TearDown();
    SetUp();
    BuildArena();
    const pb::Vector3 origin{0, 0.3f, -10};
    auto* launcher = Launcher(origin);
    pb::Handle<EnemyBomb> bomb =
        launcher->SpawnExplosiveBomb({10, origin, origin + pb::Vector3{0, 0, c.distance}, 0});
    ASSERT_TRUE(bomb);
    float top = origin.y;
    bool finite = true;
    RunUntil(
        [&] {
          pb::Vector3 p = bomb->GetTransform().GetPosition();
          finite &= std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
          top = std::max(top, p.y);
          return !bomb->Flying() && bomb->Rolling();
        },
        4);
    EXPECT_TRUE(finite);
    EXPECT_FLOAT_EQ(bomb->Height(), c.height);
    // A throw of length 0 ends its flight at once and does not climb to its height of 2, so its
    // peak is left unchecked.
    if (c.distance > 0) {
      EXPECT_NEAR(top - origin.y, c.height, 0.05f);
    }
  }
}

TEST_F(EnemyBombTest, TheArcEndsShortOfTheAimedPointAndTheBombRollsOnThenLandsOnce) {
  struct Case {
    float distance;
    float arcEndZ;       // from the origin
    float rollsTowards;  // the sign of the roll along z
  };
  // A throw of 1 ends 1 behind its origin (the offset exceeds it) and rolls away from the
  // aimed point; a longer one rolls on towards it.
  for (Case c : {Case{1, -1, -1}, Case{7, 5, 1}}) {
    SCOPED_TRACE(c.distance);
    TearDown();
    SetUp();
    bombsSpawned = 0;
    BuildArena();
    const pb::Vector3 origin{0, 0.3f, -8};
    const float speed = 10;
    auto* launcher = Launcher(origin);
    const pb::Vector3 aimed = origin + pb::Vector3{0, 0, c.distance};
    float thrown = engine->GameTime();
    pb::Handle<EnemyBomb> bomb = launcher->SpawnSmokeBomb({speed, origin, aimed, 2});
    EXPECT_EQ(bombsSpawned, 1);
    Frame();
    // Both ends lie 2 short of the aimed point: 7 - 2 = 5, and 1 - 2 = -1, behind the origin.
    EXPECT_NEAR(bomb->ArcEnd().z - origin.z, c.arcEndZ, 1e-4f);
    ASSERT_NE(bomb->GroundSymbol(), nullptr);
    EXPECT_NEAR(pb::Vec3::Distance(bomb->GroundSymbol()->GetTransform().GetPosition(),
                                   aimed + pb::Vector3{0, 0.1f, 0}),
                0, 1e-4f)
        << "the marker shows the aimed point";
    EXPECT_EQ(Markers(), 1);

    float rollStart = RunUntil([&] { return bomb->Rolling(); }, 3);
    EXPECT_NEAR(rollStart - thrown, c.distance / speed, 0.06f) << "the flight takes distance over speed";
    EXPECT_NEAR(bomb->GetTransform().GetPosition().z - origin.z, c.arcEndZ, 0.3f);
    EXPECT_TRUE(Test(bomb.Get())->LandedAt.empty());
    float landed = RunUntil([&] { return !Test(bomb.Get())->LandedAt.empty(); }, 3);
    EXPECT_NEAR(landed - rollStart, 1.5f, 0.05f) << "the roll lasts its time";
    EXPECT_EQ(Markers(), 0) << "the marker goes at the landing";
    // Multiplying by the expected sign lets one check serve both directions: the bomb must come to
    // land more than 0.5 beyond the arc's end, towards negative z for the throw of 1.
    EXPECT_GT((Test(bomb.Get())->LandedPosition.z - (origin.z + c.arcEndZ)) * c.rollsTowards, 0.5f);
    Seconds(3);
    EXPECT_EQ(Test(bomb.Get())->LandedAt.size(), 1u) << "one landing";
  }
}

TEST_F(EnemyBombTest, AThrowOntoItsOwnOriginEndsItsFlightAtTheFirstStep) {
  BuildArena();
  const pb::Vector3 origin{0, 0.3f, -8};
  auto* launcher = Launcher(origin);
  pb::Handle<EnemyBomb> bomb = launcher->SpawnExplosiveBomb({10, origin, origin, 2});
  Frames(3);
  EXPECT_FALSE(bomb->Flying());
  EXPECT_TRUE(bomb->Rolling());
  pb::Vector3 p = bomb->GetTransform().GetPosition();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NEAR(pb::Vec3::Distance(p, origin), 0, 0.05f);
  RunUntil([&] { return !Test(bomb.Get())->LandedAt.empty(); }, 2);
  EXPECT_EQ(Test(bomb.Get())->LandedAt.size(), 1u);
}

TEST_F(EnemyBombTest, AMarkerGoesWithABombRemovedInFlightAndEveryBombGoesAfterFifteenSeconds) {
  BuildArena();
  auto* launcher = Launcher({0, 0.3f, -8});
  // At speed 2 over a length of 14 this flight takes about 7 s, so the bomb is still in the air
  // when it is destroyed a frame later.
  pb::Handle<EnemyBomb> removed = launcher->SpawnFlameBarrel({2, {0, 0.3f, -8}, {0, 0.3f, 6}, 2});
  pb::Handle<EnemyBomb> kept = launcher->SpawnFlameBarrel({10, {2, 0.3f, -8}, {2, 0.3f, -2}, 2});
  EXPECT_EQ(barrelsSpawned, 2);
  EXPECT_EQ(bombsSpawned, 0);
  Frame();
  EXPECT_EQ(Markers(), 2);
  removed->GetGameObject().Destroy();
  Frame();
  EXPECT_EQ(Markers(), 1);
  // Taken two frames after the throw, so the measured life falls about 0.03 s short of 15, well
  // inside the tolerance.
  float start = engine->GameTime();
  float gone = RunUntil([&] { return !kept; }, 16);
  EXPECT_NEAR(gone - start, 15, 0.1f);
}

TEST_F(EnemyBombTest, AMissingTemplateLogsOneErrorNamingItPerThrowAndSpawnsNothing) {
  BuildArena();
  auto* launcher = Launcher({0, 0.3f, -8}, false);
  const EnemyBombData data{10, {0, 0.3f, -8}, {0, 0.3f, 0}, 2};
  struct Case {
    const char* name;
    // A pointer to member lets the same checks run on the three spawn methods.
    EnemyBomb* (EnemyBombSpawner::*spawn)(const EnemyBombData&);
  };
  for (Case c : {Case{"smoke bomb", &EnemyBombSpawner::SpawnSmokeBomb},
                 Case{"explosive bomb", &EnemyBombSpawner::SpawnExplosiveBomb},
                 Case{"flame bomb", &EnemyBombSpawner::SpawnFlameBarrel}}) {
    SCOPED_TRACE(c.name);
    pb::LogCapture log;
    EXPECT_EQ((launcher->*c.spawn)(data), nullptr);
    // The second call proves that the error is logged at each throw and not just the first time,
    // hence the count of 2.
    EXPECT_EQ((launcher->*c.spawn)(data), nullptr);
    const std::string line = std::string("The ") + c.name + " template of Launcher is not set.";
    EXPECT_EQ(log.Count(line), 2) << log.All();
  }
  Frame();
  EXPECT_TRUE(engine->FindObjectsOfType<EnemyBomb>().empty());
  EXPECT_EQ(bombsSpawned + barrelsSpawned, 0);
  EXPECT_EQ(Markers(), 0);
}

}  // namespace
}  // namespace enemiestest
