// The flame droid and flame minion: the tick timing of their flames, the reach and opening of
// the cone, the burning before each tick, the marker's timing and the end of the flames.

#include <optional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/FlameMinion/FlameDroid.h"
#include "enemies/FlameMinion/FlameMinion.h"
#include "enemies/core/EnemyState.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/navigation/NavMesh.h"
#include "platform/presentation/ParticleSystem.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Times the flames of the flame droid and the flame minion and probes the shape of their cone.
// Arena builds a scene of its own, with the robot 3 m ahead of the enemy and a fire particle
// system whose play count shows how often it was set alight. Most tests wake the enemy with Flame
// and poll its state, its marker and the robot's lost health frame by frame. The cone test leaves
// its enemy asleep and calls DealDamage itself, so a single tick is measured.
class FlameDroidTest : public EnemyTest {
 protected:
  /// The floor, a robot named "Player" with burning particles at (0, 0, 3) and the scaler;
  /// with `decoy`, a bare "Players" collider made before the robot at `decoyAt`.
  void Arena(std::optional<pb::Vector3> decoyAt = std::nullopt) {
    std::string text = R"([{ "name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "components": [
          { "type": "BoxCollider", "fields": { "Size": [40, 1, 40] } } ] })";
    // The decoy is written ahead of the robot so that it is created first, which the cases about
    // the first collider in the cone depend on.
    if (decoyAt)
      text += R"(, { "name": "Decoy", "layer": "Players", "position": [)" + std::to_string(decoyAt->x) + "," +
              std::to_string(decoyAt->y) + "," + std::to_string(decoyAt->z) + R"(], "components": [
          { "type": "SphereCollider", "fields": { "Radius": 0.3 } } ] })";
    text +=
        R"(, { "name": "Player", "tag": "Player", "layer": "Players", "position": [0, 0, 3], "components": [
          { "type": "CharacterController", "fields": { "Center": [0, 1, 0], "Radius": 0.5, "Height": 2 } },
          { "type": "Player", "fields": { "_fireParticles": "fire" } } ],
        "children": [ { "id": "fire", "name": "Fire", "components": [ { "type": "ParticleSystem" } ] } ] },
      { "name": "EnemyScaler", "components": [ { "type": "EnemyScaler", "fields": {
          "_storyConfig": "Config/StoryConfig" } } ] }])";
    Build(text);
    robot = engine->Find("Player");
    // The mesh needs the floor to be there already. A failed assertion here leaves only Arena, not
    // the test that called it.
    ASSERT_TRUE(pb::NavMesh::Build());
    Frame();
  }

  /// An active flame enemy of `kind` at the origin facing +z, which knows the robot.
  FlameDroid* Flame(const std::string& kind = "FlameDroid") {
    // Both kinds are fetched as FlameDroid, so the minion must be one too; with no rotation it
    // faces +z, where the robot stands.
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/" + kind}, {0, 0, 0}, pb::Quat::Identity);
    auto* droid = go->GetComponent<FlameDroid>();
    Frame();
    droid->Activate();
    Sensor(*droid).DetectPlayer(robot->GetTransform(), false);
    return droid;
  }

  static const FlameDroidStats& Stats(const FlameDroid& d) {
    // The cast is not checked, so it holds only for enemies whose stats really are of this type.
    return static_cast<const FlameDroidStats&>(d.Stats());
  }
  int Burns() const { return robot->Find("Fire")->GetComponent<pb::ParticleSystem>()->PlayCount(); }

  /// Steps until the enemy enters its attack state; answers the game time then.
  std::optional<float> UntilFlames(FlameDroid& d, float seconds) {
    // Looks once per frame, so the answer can be up to a frame late. An empty result means the
    // enemy did not attack in time.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      if (d.CurrentState() == d.AttackState) return engine->GameTime();
    }
    return std::nullopt;
  }
};

TEST_F(FlameDroidTest, EachKindTicksAtPointTwoThenEveryHalfSecondAndBurnsTheRobotBeforeEachTick) {
  for (const char* kind : {"FlameDroid", "FlameMinion"}) {
    SCOPED_TRACE(kind);
    TearDown();
    SetUp();
    Arena();
    FlameDroid* droid = Flame(kind);
    std::optional<float> began = UntilFlames(*droid, 3);
    ASSERT_TRUE(began);
    std::vector<float> ticks;
    float lost = RobotLost();
    // The limit of 3 s ends the loop if the enemy stays in its attack state; the flames themselves
    // last 2 s.
    while (droid->CurrentState() == droid->AttackState && engine->GameTime() - *began < 3) {
      Frame();
      // A tick shows as a rise in lost health since the previous frame. Updating lost afterwards
      // lets the next tick be compared on its own.
      if (RobotLost() > lost) {
        ticks.push_back(engine->GameTime() - *began);
        EXPECT_FLOAT_EQ(RobotLost() - lost, Stats(*droid).GetDamage());
        EXPECT_EQ(robot->GetComponent<Player>()->LastDamageSource(), PlayerDamageSource::Flame);
        // The current tick is already in the list, so equal counts mean that the fire started no
        // later than the damage.
        EXPECT_EQ(Burns(), static_cast<int>(ticks.size())) << "set on fire with each tick";
        lost = RobotLost();
      }
    }
    // Ticks at 0.2, 0.7, 1.2 and 1.7 s fit into 2 s of flames; a fifth at 2.2 s would come too
    // late.
    ASSERT_EQ(ticks.size(), 4u);
    const float expected[] = {0.2f, 0.7f, 1.2f, 1.7f};
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 1.5f / 60) << i;
    EXPECT_EQ(droid->CurrentState(), droid->ChaseState) << "the flames last 2 s";
    EXPECT_FALSE(droid->AttackArea()->Damaging());
  }
}

TEST_F(FlameDroidTest, TheConeReachesSevenMetresAndFifteenDegreesEitherSideAndTakesTheFirstColliderInIt) {
  struct Case {
    const char* name;
    float distance, degrees;           // of the robot from the area, turned about the vertical
    std::optional<pb::Vector3> decoy;  // a bare "Players" collider, offset from the area along the flames
    bool hit;
  };
  // The cases sit one degree either side of the 15 degree limit. For the distance, the robot's
  // radius of 0.5 m counts: at 7.6 m its near side is still 7.1 m away, beyond the 7 m reach.
  for (const Case& c : {Case{"ahead", 4, 0, {}, true}, Case{"14 degrees right", 4, 14, {}, true},
                        Case{"14 degrees left", 4, -14, {}, true}, Case{"16 degrees right", 4, 16, {}, false},
                        Case{"16 degrees left", 4, -16, {}, false}, Case{"at 6.4 m", 6.4f, 0, {}, true},
                        Case{"at 7.6 m", 7.6f, 0, {}, false},
                        Case{"a collider in the cone first", 4, 0, pb::Vector3{0, 0, 2}, false},
                        Case{"a collider outside the cone first", 4, 0, pb::Vector3{3, 0, 2}, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The area's place: the template's, on a droid at the origin facing +z.
    Arena();
    // A first scene only serves to measure where the area sits. The decoy's place depends on it,
    // yet the decoy has to exist before the robot, so the scene is then built again.
    FlameDroid* probe = Flame();
    pb::Transform& a = probe->AttackArea()->GetTransform();
    const pb::Vector3 at = a.GetPosition();
    const pb::Vector3 forward = a.Forward();
    TearDown();
    SetUp();
    std::optional<pb::Vector3> decoy;
    // A decoy at (0, 0, 2) lies straight ahead and takes the hit instead of the robot. One at (3,
    // 0, 2) is about 56 degrees to the side, outside the cone, and must be passed over.
    if (c.decoy) decoy = at + forward * c.decoy->z + pb::Vector3{c.decoy->x, 0, 0};
    Arena(decoy);
    auto* go = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/FlameDroid"}, {0, 0, 0}, pb::Quat::Identity);
    // This droid is not activated, so whatever the robot loses comes from the one DealDamage call
    // below.
    FlameDroid* droid = go->GetComponent<FlameDroid>();
    Frame();
    MoveRobot(at + EnemyState::TurnAboutUp(forward, c.degrees) * c.distance);
    Frame();
    droid->AttackArea()->DealDamage();
    EXPECT_EQ(RobotLost() > 0, c.hit);
    EXPECT_EQ(Burns() > 0, c.hit);
  }
}

TEST_F(FlameDroidTest,
       TheMarkerShowsForTheAimTimeShorterWhenAggressiveAndNotAgainUntilFourSecondsAfterTheFlames) {
  struct Case {
    bool aggressive;
    float aim;
  };
  // Aggression shortens the aim to 80 percent, from 1.5 s to 1.2 s.
  for (Case c : {Case{false, 1.5f}, Case{true, 1.2f}}) {
    SCOPED_TRACE(c.aggressive);
    TearDown();
    SetUp();
    StartRun(3, c.aggressive);
    Arena();
    FlameDroid* droid = Flame();
    FlameDroidArea& area = *droid->AttackArea();
    EXPECT_FALSE(area.MarkerVisible()) << "hidden until the aim";
    std::optional<float> shown, began, again;
    bool blinked = false;
    for (int i = 0; i < 60 * 8 && !again; ++i) {
      Frame();
      float now = engine->GameTime();
      if (!shown && area.MarkerVisible()) shown = now;
      // Checked before began is set, so a marker that is hidden only in the frame where the flames
      // start still counts as a blink.
      if (shown && !began && !area.MarkerVisible()) blinked = true;
      if (!began && droid->CurrentState() == droid->AttackState) began = now;
      // Being in the aim state is not enough, since the enemy may be there without aiming yet; the
      // cooldown is over once both hold.
      if (began && !again && droid->AimState->Aiming() && droid->CurrentState() == droid->AimState)
        again = now;
      // The marker may show during the flames but not between their end and the next aim. The
      // check stops at 3.9 s, just before the 4 s at which the next aim is due.
      if (began && !again) {
        EXPECT_FALSE(area.MarkerVisible() && droid->CurrentState() != droid->AttackState &&
                     now - *began < 3.9f)
            << "no marker before the cooldown is over";
      }
    }
    ASSERT_TRUE(shown && began && again);
    EXPECT_NEAR(*began - *shown, c.aim, 1.5f / 60);
    EXPECT_TRUE(blinked) << "the marker blinks out as the aim ends";
    EXPECT_NEAR(*again - *began, 4, 1.5f / 60) << "2 s of flames and 2 s of cooldown";
    EXPECT_TRUE(area.MarkerVisible());
  }
}

TEST_F(FlameDroidTest, AKnockbackDuringTheFlamesStopsTheFlamesAndTheDamageAtOnce) {
  Arena();
  FlameDroid* droid = Flame();
  std::optional<float> began = UntilFlames(*droid, 3);
  ASSERT_TRUE(began);
  // Late enough for the tick at 0.2 s and too early for the one at 0.7 s.
  Seconds(0.3f);
  ASSERT_GT(RobotLost(), 0) << "the first tick landed";
  auto* fire = droid->GetGameObject()
                   .Find("AimPivot")
                   ->Find("Muzzle")
                   ->Find("FireParticles")
                   ->GetComponent<pb::ParticleSystem>();
  EXPECT_TRUE(fire->IsPlaying());
  droid->KnockbackMove({0, 0, -1}, true);
  // No frame is stepped after the push, so the state, the particles and the damage must all have
  // ended within the call itself.
  EXPECT_NE(droid->CurrentState(), droid->AttackState);
  EXPECT_FALSE(fire->IsPlaying());
  EXPECT_FALSE(droid->AttackArea()->Damaging());
  float lost = RobotLost();
  // Reaches 1.8 s after the flames began, past the ticks due at 0.7, 1.2 and 1.7 s had they gone
  // on.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(RobotLost(), lost) << "no tick after the push";
}

}  // namespace
}  // namespace enemiestest
