// The lobbed-missile launcher and its missile, with the test missile template.

#include <cmath>
#include <string>

#include "WeaponFixture.h"
#include "enemies/common/MissileBossSpawner.h"
#include "platform/core/Log.h"
#include "platform/presentation/Renderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Builds its launcher from scene text, so a test can choose any number of tubes and muzzle
// systems, including counts that don't match.
class MissileLauncherTest : public WeaponTest {
 protected:
  /// A launcher at (0, 1, -10) facing +z with `tubes` tubes on its bone and `particles`
  /// muzzle particle systems.
  MissileBossSpawner* Launcher(int tubes = 2, int particles = 2) {
    // Ids and objects are gathered separately: the ids fill the component's reference lists, the
    // objects become children. Tubes hang under the bone and tilt with it, while the muzzle
    // systems sit beside the bone.
    std::string tubeIds, tubeObjects, particleIds, particleObjects;
    for (int i = 0; i < tubes; ++i) {
      tubeIds += std::string(i ? "," : "") + "\"tube" + std::to_string(i) + "\"";
      // Tubes stand 1 m apart starting at x = -0.5, so tube 0 is at -0.5 and tube 1 at 0.5.
      tubeObjects += std::string(i ? "," : "") + R"({ "id": "tube)" + std::to_string(i) +
                     R"(", "name": "Tube)" + std::to_string(i) + R"(", "position": [)" +
                     std::to_string(i * 1.0f - 0.5f) + ", 0.5, 0] }";
    }
    for (int i = 0; i < particles; ++i) {
      particleIds += std::string(i ? "," : "") + "\"muzzle" + std::to_string(i) + "\"";
      // The comma comes first even for muzzle 0, because these objects follow the bone in the same
      // array. With no particles nothing is added and the text stays valid.
      particleObjects += R"(, { "id": "muzzle)" + std::to_string(i) + R"(", "name": "Muzzle)" +
                         std::to_string(i) + R"(", "components": [ { "type": "ParticleSystem" } ] })";
    }
    Build(R"([{ "name": "Launcher", "position": [0, 1, -10], "components": [
        { "type": "MissileBossSpawner", "fields": { "_missileTemplate": "Prefabs/Test/Missile",
          "_spawnPositions": [)" +
          tubeIds + R"(], "_muzzlePartices": [)" + particleIds + R"(], "_rocketLauncherBone": "bone" } } ],
        "children": [ { "id": "bone", "name": "Bone", "children": [)" +
          tubeObjects + "] }" + particleObjects + "] }]");
    return engine->FindObjectsOfType<MissileBossSpawner>().back();
  }

  // The origin stays zero here because SpawnMissile replaces it with the position of the tube it
  // fires from.
  MissileBossMissileData Data(const pb::Vector3& destination, float radius = 3, float damage = 25) const {
    return {damage, radius, 14, {0, 0, 0}, destination, 14};
  }

  // Looked up anew on every call, so it stays right after a test has rebuilt the scene.
  pb::Transform& Bone() { return engine->Find("Launcher")->Find("Bone")->GetTransform(); }
  // Finds markers by object name across the whole scene, so one left behind by a missile that is
  // gone is still counted.
  int Markers() const {
    int n = 0;
    for (auto* r : engine->FindObjectsOfType<pb::Renderer>())
      n += r->GetGameObject().GetName() == "GroundMarker" ? 1 : 0;
    return n;
  }
  /// The bone's tilt about its local x, in -180..180.
  float Tilt() { return pb::Mathf::DeltaAngle(0, Bone().GetLocalEulerAngles().x); }
};

TEST_F(MissileLauncherTest, MissilesLeaveFromEachTubeInTurnWithItsMuzzleParticles) {
  BuildArena();
  auto* launcher = Launcher();
  Frame();
  auto* muzzle0 = engine->Find("Launcher")->Find("Muzzle0")->GetComponent<pb::ParticleSystem>();
  auto* muzzle1 = engine->Find("Launcher")->Find("Muzzle1")->GetComponent<pb::ParticleSystem>();
  const float tubeX[] = {-0.5f, 0.5f, -0.5f};
  // Three launches from two tubes use tubes 0, 1 and 0, which takes the index once past its end.
  // Muzzle 0 has then played twice, muzzle 1 once, and the next index is 1.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Read just before the launch, since the tubes hang on the bone that the recoil tilts.
    pb::Vector3 tube =
        engine->Find("Launcher")->Find("Bone")->Find(i % 2 ? "Tube1" : "Tube0")->GetTransform().GetPosition();
    MissileBossMissile* missile = launcher->SpawnMissile(Data({0, 0, 10}));
    ASSERT_NE(missile, nullptr);
    EXPECT_NEAR(pb::Vec3::Distance(missile->Data.Origin, tube), 0, 1e-4f);
    EXPECT_NEAR(tube.x, tubeX[i], 0.01f);
    EXPECT_NEAR(pb::Vec3::Distance(missile->GetTransform().GetPosition(), tube), 0, 1e-4f);
  }
  EXPECT_EQ(muzzle0->PlayCount(), 2);
  EXPECT_EQ(muzzle1->PlayCount(), 1);
  EXPECT_EQ(launcher->SpawnIndex(), 1);
}

TEST_F(MissileLauncherTest, TheRecoilTiltsTheBoneAndBackInOnePointEightFiveSecondsAndIsNotRestarted) {
  BuildArena();
  auto* launcher = Launcher();
  Frame();
  float start = engine->GameTime();
  launcher->SpawnMissile(Data({0, 0, 10}));
  float deepest = 0;
  bool second = false;
  float back = RunUntil(
      [&] {
        deepest = std::min(deepest, Tilt());
        // The second launch comes 0.3 s into the recoil. If it restarted the motion, the bone
        // would be back only after about 1.15 s and miss the 0.85 s expected below.
        if (!second && engine->GameTime() - start >= 0.3f) {
          second = true;
          launcher->SpawnMissile(Data({0, 0, 10}));  // during the recoil: not restarted
        }
        // The first 0.05 s are ignored, so the wait can't end before the recoil has begun.
        return engine->GameTime() - start > 0.05f && !launcher->Recoiling();
      },
      3);
  // Tilt is signed, so a local angle of 335 degrees reads as -25 and the smallest value is the
  // deepest point.
  EXPECT_NEAR(deepest, -25, 0.5f);
  EXPECT_NEAR(back - start, 0.85f, 2.5f * FrameTime);
  EXPECT_NEAR(Tilt(), 0, 1e-3f) << "exactly where it was";
  EXPECT_NEAR(Bone().GetLocalEulerAngles().y, 0, 1e-3f);
  EXPECT_NEAR(Bone().GetLocalEulerAngles().z, 0, 1e-3f);
}

TEST_F(MissileLauncherTest, TheArcHeightFollowsTheLaunchLengthAndTheMissileExplodesAtItsEnd) {
  struct Case {
    float distance, height;
  };
  // The height isn't simply proportional to the length: 14 m gives 7 m, but 21 m gives 9.5 m and
  // not 10.5 m.
  for (Case c : {Case{14, 7}, Case{21, 9.5f}}) {
    SCOPED_TRACE(c.distance);
    TearDown();
    SetUp();
    BuildArena();
    auto* launcher = Launcher(1, 1);
    Frame();
    pb::Vector3 tube = engine->Find("Launcher")->Find("Bone")->Find("Tube0")->GetTransform().GetPosition();
    pb::Vector3 destination = tube + pb::Vector3{0, 0, c.distance};
    // A handle and not a plain pointer, because the test goes on until the missile is destroyed
    // and then asks whether it still exists.
    pb::Handle<MissileBossMissile> missile = launcher->SpawnMissile(Data(destination));
    Frame();
    ASSERT_NE(missile->GroundSymbol(), nullptr);
    EXPECT_NEAR(pb::Vec3::Distance(missile->GroundSymbol()->GetTransform().GetPosition(), destination), 0,
                1e-4f);
    float top = 0, start = engine->GameTime();
    float exploded = RunUntil(
        [&] {
          // Measured from the tube, which is also the height of the destination, so this is the
          // rise of the arc itself.
          top = std::max(top, missile->GetTransform().GetPosition().y - tube.y);
          return !missile->Active();
        },
        4);
    EXPECT_FLOAT_EQ(missile->Height(), c.height);
    EXPECT_NEAR(top, c.height, 0.05f);
    // The straight distance sets the flight time, not the longer arc: 14 m takes 1 s and 21 m
    // takes 1.5 s.
    EXPECT_NEAR(exploded - start, c.distance / 14, 0.05f);
    EXPECT_NEAR(pb::Vec3::Distance(missile->GetTransform().GetPosition(), destination), 0, 0.3f);
    // The explosion hides the model but leaves the object in place for another 10 s, which the
    // wait below measures.
    EXPECT_FALSE(missile->GetGameObject().Find("Model")->ActiveSelf());
    EXPECT_EQ(Markers(), 0) << "the marker goes at the explosion";
    float gone = RunUntil([&] { return !missile; }, 11);
    EXPECT_NEAR(gone - exploded, 10, 0.05f);
  }
}

TEST_F(MissileLauncherTest, AnyContactExplodesItAndTheMarkerGoesWithTheMissile) {
  BuildArena();
  auto* launcher = Launcher(1, 1);
  // The wall reaches from y = 0 to y = 20, higher than the arc, so the missile can't pass over it
  // on the way to z = 4.
  Cover({0, 10, -3}, {6, 20, 0.5f});  // a wall across the arc
  Frame();
  pb::Handle<MissileBossMissile> missile = launcher->SpawnMissile(Data({0, 1, 4}));
  Frame();
  ASSERT_TRUE(missile->Active());
  RunUntil([&] { return !missile->Active(); }, 3);
  EXPECT_FALSE(missile->Active());
  EXPECT_LT(missile->GetTransform().GetPosition().z, -2.5f) << "stopped at the wall";
  EXPECT_EQ(Markers(), 0);

  // Removed in flight: the marker goes too.
  pb::Handle<MissileBossMissile> other = launcher->SpawnMissile(Data({8, 1, -10}));
  Frame();
  EXPECT_EQ(Markers(), 1);
  other->GetGameObject().Destroy();
  Frame();
  EXPECT_EQ(Markers(), 0);
}

TEST_F(MissileLauncherTest, TheBlastHurtsTheRobotInItsRadiusAndInSightWithoutFalloff) {
  struct Case {
    const char* name;
    float robotOffset;  // from the blast, along x
    bool cover;
    float damage;
  };
  // With a radius of 3, offsets of 0.8 and 2.4 both take the full 25, which rules out falloff, and
  // 4 takes nothing. The last case repeats 2.4 with a cover, so sight alone makes the difference.
  for (Case c : {Case{"at the centre", 0.8f, false, 25}, Case{"near the edge", 2.4f, false, 25},
                 Case{"beyond the radius", 4, false, 0}, Case{"behind cover", 2.4f, true, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    auto* launcher = Launcher(1, 1);
    const pb::Vector3 blast{0, 0.5f, 0};
    MoveRobot({c.robotOffset, 0, 0});
    // The cover fills x from 1 to 1.4, between the blast at 0 and the robot at 2.4, and stays out
    // of the missile's path.
    if (c.cover) Cover({1.2f, 0.75f, 0}, {0.4f, 1.5f, 3});
    Frame();
    pb::Handle<MissileBossMissile> missile = launcher->SpawnMissile(Data(blast));
    Frame();
    ASSERT_TRUE(missile->Active());
    RunUntil([&] { return !missile->Active(); }, 3);
    // The robot starts with 400 health, so the difference is the damage it took.
    EXPECT_FLOAT_EQ(400 - RobotHealth(), c.damage);
  }
}

TEST_F(MissileLauncherTest, ALaunchOntoItsOwnOriginExplodesAtTheFirstStep) {
  BuildArena();
  auto* launcher = Launcher(1, 1);
  Frame();
  pb::Vector3 tube = engine->Find("Launcher")->Find("Bone")->Find("Tube0")->GetTransform().GetPosition();
  pb::Handle<MissileBossMissile> missile = launcher->SpawnMissile(Data(tube));
  Frames(3);
  EXPECT_FALSE(missile->Active());
  pb::Vector3 p = missile->GetTransform().GetPosition();
  // A launch of length zero has no direction, and dividing by its length would put NaN into the
  // position. This check catches that.
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NEAR(pb::Vec3::Distance(p, tube), 0, 1e-3f);
}

TEST_F(MissileLauncherTest, ConfigurationFaultsAreLoggedAtTheFirstRun) {
  struct Case {
    int tubes, particles;
    std::vector<std::string> errors;
  };
  // With no tubes and no particles the counts are equal, so the mismatch message is missing there.
  // With two tubes and no particles both particle messages appear.
  for (const Case& c :
       {Case{0, 0, {"No spawn positions found", "No muzzle particles found"}},
        Case{
            2,
            0,
            {"No muzzle particles found", "Muzzle particles count should be equal to spawn positions count"}},
        Case{2, 1, {"Muzzle particles count should be equal to spawn positions count"}}, Case{2, 2, {}}}) {
    SCOPED_TRACE(std::to_string(c.tubes) + " tubes, " + std::to_string(c.particles) + " particles");
    TearDown();
    SetUp();
    BuildArena();
    // The capture has to exist before the launcher is built and run, or the messages of its first
    // run would be missed.
    pb::LogCapture log;
    auto* launcher = Launcher(c.tubes, c.particles);
    Frame();
    std::vector<std::string> errors;
    for (auto& e : log.Entries())
      if (e.Level == pb::LogLevel::Error) errors.push_back(e.Message);
    // Compares the full lists, so a wrong order, a repeated message or an extra one also fails.
    EXPECT_EQ(errors, c.errors);
    // Launching is tried even after faults: missing muzzle particles don't prevent a missile, but
    // having no tubes gives null.
    MissileBossMissile* missile = launcher->SpawnMissile(Data({0, 0, 10}));
    EXPECT_EQ(missile != nullptr, c.tubes > 0) << "no tube, no missile";
  }
}

}  // namespace
}  // namespace enemiestest
