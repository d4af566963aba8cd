// The shared enemy shot: the muzzle, the flight (straight and spiralling), the contact rules
// and the removal, with the test projectile template.

#include <cmath>
#include <optional>

#include "WeaponFixture.h"
#include "enemies/MeleeDroid/MeleeDroid.h"
#include "enemies/common/EnemyProjectileSpawner.h"
#include "platform/physics/BoxCollider.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Fires shots from spawners built out of JSON scenes, steps the engine and checks where each shot
// flies, what it strikes, how much health the robot loses and when the shot object goes. Muzzle
// builds the scene and returns the spawner, whose SpawnProjectile yields the shot a test then
// watches. The arena is built before the muzzle in each test. Tests that step the engine hold the
// shot in a pb::Handle, which turns false once the object is removed; a spent shot can still be
// read until then.
class EnemyProjectileTest : public WeaponTest {
 protected:
  /// A muzzle at `at` facing `yaw` degrees, firing the test projectile.
  EnemyProjectileSpawner* Muzzle(const pb::Vector3& at, float yaw = 0, float spin = 0, float dispersion = 0) {
    // The spawner refers to its flash by the id "flash", which the child object declares in the
    // same scene, so both belong in one Build call.
    Build(R"([{ "name": "Muzzle", "position": )" + Vec(at) + R"(, "rotation": [0, )" + std::to_string(yaw) +
          R"(, 0], "components": [
            { "type": "EnemyProjectileSpawner", "fields": { "_projectile": "Prefabs/Test/Projectile",
              "_spin": )" +
          std::to_string(spin) + R"(, "_dispersion": )" + std::to_string(dispersion) +
          R"(, "_muzzleFlash": "flash" } } ],
          "children": [ { "id": "flash", "name": "Flash", "components": [
            { "type": "ProjectileMuzzleVfx", "fields": { "_muzzleFlash": "flash" } },
            { "type": "ParticleSystem" } ] } ] }])");
    auto muzzles = engine->FindObjectsOfType<EnemyProjectileSpawner>();
    // The spawner just built is taken to be the last in the list, which matters as soon as a scene
    // holds more than one.
    return muzzles.back();
  }

  // The downcast is unchecked: it holds only while the spawner's _projectile is the test template,
  // whose component is a TestProjectile.
  static TestProjectile* Shot(EnemyProjectile* p) { return static_cast<TestProjectile*>(p); }
  static pb::ParticleSystem& HitParticles(EnemyProjectile& p) {
    return *p.GetGameObject().Find("Hit")->GetComponent<pb::ParticleSystem>();
  }
};

TEST_F(EnemyProjectileTest, TheMuzzleFiresAlongItsForwardAxisAndVolleysTurnAfterTheSpread) {
  BuildArena();
  auto* muzzle = Muzzle({0, 5, 0}, 0, 12);
  auto* flash = engine->Find("Flash")->GetComponent<pb::ParticleSystem>();

  // The argument's type picks the form: an optional collider id gives the single shot, a float
  // gives a volley shot turned by that many degrees. Hence the explicit std::optional here and the
  // 0.0f in the spin test.
  pb::Handle<EnemyProjectile> single = muzzle->SpawnProjectile(20, 10, std::optional<int32_t>(77));
  ASSERT_TRUE(single);
  EXPECT_EQ(single->Data.Damage, 20);
  EXPECT_EQ(single->Data.Spin, 12);
  EXPECT_EQ(single->Data.ColliderInstanceID, std::optional<int32_t>(77));
  EXPECT_NEAR(pb::Vec3::Distance(single->Data.FirePosition, {0, 5, 0}), 0, 1e-4f);
  // The spin of 12 travels in Data but does not bend the launch: the first velocity is still
  // straight ahead at 10.
  EXPECT_NEAR(pb::Vec3::Distance(single->Data.FireVelocity, {0, 0, 10}), 0, 1e-4f);
  EXPECT_NEAR(pb::Vec3::Distance(single->GetTransform().Forward(), {0, 0, 1}), 0, 1e-4f);
  EXPECT_EQ(flash->PlayCount(), 1);

  // The volley form: positive degrees turn clockwise seen from above, towards +x from +z.
  struct Case {
    float degrees;
    float expectedX;
  };
  // Speed 10 turned by 30 degrees gives x = 10 * sin 30 = 5, and -30 gives -5.
  for (Case c : {Case{30, 5}, Case{-30, -5}, Case{0, 0}}) {
    SCOPED_TRACE(c.degrees);
    // A raw pointer is enough here, since no frame runs between the spawn and the checks.
    EnemyProjectile* shot = muzzle->SpawnProjectile(20, 10, c.degrees);
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->Data.ColliderInstanceID.has_value());
    EXPECT_NEAR(shot->Data.FireVelocity.x, c.expectedX, 1e-3f);
    EXPECT_NEAR(pb::Vec3::SignedAngle(pb::Vec3::Forward, shot->Data.FireVelocity, pb::Vec3::Up), c.degrees,
                1e-2f);
    EXPECT_NEAR(pb::Vec3::Angle(shot->GetTransform().Forward(), shot->Data.FireVelocity), 0, 0.1f);
  }
  // One single shot and three volley shots: the flash plays once per call.
  EXPECT_EQ(flash->PlayCount(), 4);
}

TEST_F(EnemyProjectileTest, SpinNinetyFliesTheCircleOfSpeedTimes180OverNinetyPi) {
  BuildArena();
  auto* muzzle = Muzzle({0, 5, 0}, 0, 90);
  const float speed = 5;
  // Spin is in degrees per second: 5 * 180 / (90 * pi) is about 3.18 m, a circle of 20 m that
  // takes 4 s at speed 5.
  const float radius = speed * 180 / (90 * pb::Mathf::PI);
  pb::Handle<EnemyProjectile> shot = muzzle->SpawnProjectile(10, speed, 0.0f);
  // Clockwise seen from above: the centre lies on the right of the first heading.
  const pb::Vector3 centre{radius, 5, 0};
  float worst = 0, farthest = 0;
  float start = engine->GameTime();
  // 4.5 s covers the full 4 s circle and still ends before the shot's lifetime does.
  while (engine->GameTime() - start < 4.5f && shot) {
    Frame();
    // Frame can remove the shot, so the handle is tested again before it is read.
    if (!shot) break;
    pb::Vector3 p = shot->GetTransform().GetPosition();
    worst = std::max(worst, std::abs(pb::Vec3::Distance(p, centre) - radius));
    farthest = std::max(farthest, pb::Vec3::Distance(p, {0, 5, 0}));
    EXPECT_NEAR(p.y, 5, 1e-4f);
  }
  ASSERT_TRUE(shot) << "a shot lives five seconds";
  EXPECT_LT(worst, speed * 0.02f) << "within one fixed step's flight";
  EXPECT_NEAR(farthest, 2 * radius, 0.05f) << "across the whole circle";
  EXPECT_NEAR(pb::Vec3::Magnitude(shot->FireVelocity()), speed, 1e-3f);
}

TEST_F(EnemyProjectileTest, TheRobotLosesTheShotsDamageLessTheUniqueEffect) {
  struct Case {
    bool effect;
    float expected;
  };
  for (Case c : {Case{false, 20}, Case{true, 18.5f}}) {
    SCOPED_TRACE(c.effect);
    // Each case needs a fresh world, so the fixture is taken down and set up by hand, and the
    // loadout is in place before the arena is built.
    TearDown();
    SetUp();
    std::vector<UniqueEffect> effects;
    if (c.effect) effects.push_back(UniqueEffect::ReduceProjectileDamage);
    PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 400, 20, effects, false, false, false, false, 0);
    BuildArena();
    auto* muzzle = Muzzle({0, 1, -12}, 180);
    pb::Handle<EnemyProjectile> shot = muzzle->SpawnProjectile(20, 10, std::optional<int32_t>());
    EXPECT_EQ(shot->CalculateDamage(), c.expected);
    RunUntil([&] { return shot->Hit(); }, 2);
    EXPECT_TRUE(shot->Hit());
    // With the effect 20 becomes 18.5 and the robot ends at 381.5; without it, at 380.
    EXPECT_FLOAT_EQ(RobotHealth(), 400 - c.expected);
    EXPECT_EQ(Shot(shot.Get())->PlayerHits, 1);
  }
}

TEST_F(EnemyProjectileTest, TwoContactsInOneStepSpendTheShotOnce) {
  BuildArena();
  // A second collider on the robot: one step reports both.
  auto* box = robot->AddComponent<pb::BoxCollider>();
  box->Center = {0, 1, 0};
  box->Size = {1.2f, 1.2f, 1.2f};
  Frame();
  // The muzzle stands within the robot's colliders. At speed 1 the shot moves only centimetres in
  // three frames, so the overlap at the start makes the contact, not the flight.
  auto* muzzle = Muzzle({0, 1, -18}, 0);
  pb::Handle<EnemyProjectile> shot = muzzle->SpawnProjectile(20, 1, std::optional<int32_t>());
  Frames(3);
  ASSERT_TRUE(shot->Hit());
  // 380 is a single hit of 20; counting both contacts would leave 360.
  EXPECT_FLOAT_EQ(RobotHealth(), 380);
  EXPECT_EQ(Shot(shot.Get())->PlayerHits, 1);
  EXPECT_EQ(HitParticles(*shot).PlayCount(), 1);
}

TEST_F(EnemyProjectileTest, CoverSpendsTheShotWithoutDamageAndTheImpactFacesItsSurface) {
  BuildArena();
  Cover({0, 1, -14}, {4, 2, 1});  // its near face at z = -13.5, facing +z
  // The 5.5 m to the cover take about half a second at speed 10, well inside the 2 s limit below.
  auto* muzzle = Muzzle({0, 1, -8}, 180);
  pb::Handle<EnemyProjectile> shot = muzzle->SpawnProjectile(20, 10, std::optional<int32_t>());
  RunUntil([&] { return shot->Hit(); }, 2);
  ASSERT_TRUE(shot->Hit());
  EXPECT_FLOAT_EQ(RobotHealth(), 400);
  EXPECT_EQ(Shot(shot.Get())->PlayerHits, 0);
  EXPECT_FALSE(shot->GetGameObject().Find("Bullet")->ActiveSelf()) << "the bullet is hidden";
  pb::ParticleSystem& hit = HitParticles(*shot);
  EXPECT_EQ(hit.PlayCount(), 1);
  pb::Vector3 at = hit.GetTransform().GetPosition();
  EXPECT_NEAR(at.z, -13.5f, 1e-3f);
  EXPECT_NEAR(at.x, 0, 1e-3f);
  EXPECT_NEAR(at.y, 1, 1e-3f);
  EXPECT_NEAR(pb::Vec3::Distance(hit.GetTransform().Forward(), {0, 0, 1}), 0, 1e-3f);
  // Spent, it stays where it hit.
  pb::Vector3 stopped = shot->GetTransform().GetPosition();
  Frames(10);
  EXPECT_NEAR(pb::Vec3::Distance(shot->GetTransform().GetPosition(), stopped), 0, 1e-5f);
}

TEST_F(EnemyProjectileTest, AShotGoesTwoAndAHalfSecondsAfterItsHitOrFiveAfterItsFirstRunWhicheverIsFirst) {
  struct Case {
    const char* name;
    std::optional<float> coverAt;  // metres ahead of the muzzle
    float hitAfter;                // seconds, when there is a cover
    float removedAfter;
  };
  const float speed = 5;
  // The early hit comes after 5 m at 5 m/s = 1 s, and the removal 2.5 s later, at 3.5. The late
  // hit at 3.5 s would allow 6 s, so the five-second life ends it first.
  for (Case c : {Case{"early hit", 5, 1, 3.5f}, Case{"late hit", 17.5f, 3.5f, 5},
                 Case{"no hit", std::nullopt, 0, 5}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BuildArena();
    // The cover's near face lies half a metre before its centre; the shot's sphere meets it
    // 0.15 earlier.
    if (c.coverAt) Cover({0, 1, -15 + *c.coverAt + 0.5f + 0.15f}, {4, 2, 1});
    auto* muzzle = Muzzle({0, 1, -15}, 0);
    float fired = engine->GameTime();
    pb::Handle<EnemyProjectile> shot = muzzle->SpawnProjectile(10, speed, std::optional<int32_t>());
    // -1 means no hit yet, and it is still negative at the end when nothing was struck.
    float hitAt = -1;
    // The limit of 7 s lies beyond the 6 s a late hit would reach without the lifetime's cap, so
    // such a shot would show up as a wrong time.
    float removed = RunUntil(
        [&] {
          // The handle is tested first because it is empty after the removal; only the first pass
          // that sees the hit sets the time.
          if (shot && shot->Hit() && hitAt < 0) hitAt = engine->GameTime();
          return !shot;
        },
        7);
    EXPECT_FALSE(shot);
    if (c.coverAt) {
      EXPECT_NEAR(hitAt - fired, c.hitAfter, 0.05f);
    } else {
      EXPECT_LT(hitAt, 0);
    }
    EXPECT_NEAR(removed - fired, c.removedAfter, 0.05f);
  }
}

TEST_F(EnemyProjectileTest, AShotFiredFromInsideItsShootersCapsuleFliesOnToTheRobot) {
  BuildArena();
  auto* go =
      engine->Instantiate(pb::Prefab{"Prefabs/Enemies/MeleeDroid"}, {0, 0, -10}, pb::Quat::Euler(0, 180, 0));
  auto* droid = go->GetComponent<MeleeDroid>();
  droid->Activate();  // its capsule on
  Frame();
  // A muzzle at the droid's chest: the shot starts inside the droid's capsule.
  Build(R"([{ "name": "Muzzle", "position": [0, 1, -10], "rotation": [0, 180, 0], "components": [
      { "type": "EnemyProjectileSpawner", "fields": { "_projectile": "Prefabs/Test/Projectile" } } ] }])");
  auto* muzzle = engine->FindObjectsOfType<EnemyProjectileSpawner>().back();
  // Being a child of the droid is what ties the muzzle to its shooter here: the shot is given no
  // collider id.
  muzzle->GetGameObject().SetParent(go);
  pb::Handle<EnemyProjectile> shot = muzzle->SpawnProjectile(20, 10, std::optional<int32_t>());
  Frames(3);
  ASSERT_TRUE(shot);
  EXPECT_FALSE(shot->Hit()) << "the shooter's own capsule lets it through";
  RunUntil([&] { return shot->Hit(); }, 2);
  EXPECT_FLOAT_EQ(RobotHealth(), 380);
  EXPECT_EQ(Health(*droid).CurrentHP(), Health(*droid).MaxHP());
}

}  // namespace
}  // namespace enemiestest
