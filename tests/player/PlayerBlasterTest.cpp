// The automatic blaster: the firing rule, the shots' life in and out of the pool, hits and
// the ricochet.

#include <functional>

#include "WeaponsFixture.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerLevel.h"
#include "player/PlayerMovement.h"
#include "player/PlayerProjectile.h"

namespace playertest {
namespace {

using planetbot::EnemyDamageSource;
using planetbot::MoveStick;
using planetbot::PlayerProjectile;
using planetbot::PlayerProjectileData;
using planetbot::PlayerProjectileSpawner;

// ---- the firing rule ----

/// A level whose respawn always succeeds at once (the robot stays where it is).
class TestLevel : public planetbot::PlayerLevel {
 public:
  bool Respawn() override { return true; }
  std::optional<planetbot::PlanetName> CurrentPlanet() const override { return std::nullopt; }

 protected:
  void Awake() override { RegisterAsCurrentLevel(); }
};

struct FiringCase {
  const char* Name;
  std::function<void(WeaponsTest&)> Act;  // at a steady fire, right after a shot
  float NextShot;                         // seconds from the act to the next shot; < 0: none within 3 s
};

class FiringRuleTest : public WeaponsTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(FiringRuleTest, TheNextShotAfterTheHappeningComesWhenTheRuleSays) {
  Enemy("Droid", {0, 0, 8});
  targets->Primary = engine->Find("Droid");
  Seconds(0.5f);
  ASSERT_FALSE(shotTimes.empty()) << "a target straight ahead is fired at at once";
  while (shotTimes.back() < pb::Time::GameTime() - 1e-4f) Frame();  // step to a shot
  GetParam().Act(*this);
  float act = pb::Time::GameTime();
  size_t before = shotTimes.size();
  Seconds(3);
  if (GetParam().NextShot < 0) {
    EXPECT_EQ(shotTimes.size(), before) << GetParam().Name;
    return;
  }
  ASSERT_GT(shotTimes.size(), before) << GetParam().Name;
  EXPECT_NEAR(shotTimes[before] - act, GetParam().NextShot, 0.04f) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    Blaster, FiringRuleTest,
    ::testing::Values(
        FiringCase{"steady", [](WeaponsTest&) {}, 0.2f},
        FiringCase{"one frame of stick",
                   [](WeaponsTest& t) {
                     MoveStick::Set({0, 0, 1});
                     t.Frame();
                     MoveStick::Release();
                   },
                   0.25f + 2 / 60.0f},
        FiringCase{"missile launch", [](WeaponsTest& t) { t.primary->OnMissileAttack(); }, 0.75f},
        FiringCase{"cone blast", [](WeaponsTest& t) { t.primary->OnShotgunAttack(); }, 0.5f},
        FiringCase{"knockback", [](WeaponsTest& t) { t.primary->OnPlayerKnocbackStart(); }, -1},
        FiringCase{"knockback over",
                   [](WeaponsTest& t) {
                     t.primary->OnPlayerKnocbackStart();
                     t.Seconds(0.5f);
                     t.primary->OnPlayerKnocbackEnd();
                   },
                   1 / 60.0f},
        FiringCase{"death",
                   [](WeaponsTest& t) { t.robot->TakeDamage(1000, planetbot::PlayerDamageSource::Default); },
                   -1},
        FiringCase{"obstacle respawn",
                   [](WeaponsTest& t) {
                     t.engine->CreateGameObject("Level")->AddComponent<TestLevel>();
                     t.robot->ObstacleKill(false);
                     planetbot::PlayerLevel::OnPlayerRespawn.Raise();
                     t.robot->OnPlayerRespawn();
                   },
                   0.2f},
        FiringCase{"target gone", [](WeaponsTest& t) { t.targets->Primary.Reset(); }, -1},
        FiringCase{"crafting", [](WeaponsTest& t) { t.Workbench(); }, -1},
        FiringCase{"crafting with a chasing enemy",
                   [](WeaponsTest& t) {
                     t.targets->Combat = true;
                     t.Workbench();
                   },
                   0.2f}),
    [](const auto& info) {
      std::string name = info.param.Name;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(WeaponsTest, ATargetOffTheFacingByMoreThanADegreeIsAimedAtButNotFiredAt) {
  // The run state would turn the robot at once; held still, only the rule decides.
  robotObject->GetComponent<planetbot::PlayerMovement>()->SetEnabled(false);
  Enemy("Droid", {0, 0, 8});
  targets->Primary = engine->Find("Droid");
  for (float degrees : {1.5f, -1.5f}) {
    Face(degrees);
    Seconds(1);
    EXPECT_TRUE(shotTimes.empty()) << degrees;
    EXPECT_TRUE(primary->Shoot()) << "the aim pose holds";
  }
  Face(0.9f);
  Seconds(1);
  EXPECT_EQ(shotTimes.size(), 5u);
}

// ---- the shots ----

struct ShotsTest : WeaponsTest {
  PlayerProjectileSpawner* spawner = nullptr;
  void SetUp() override {
    WeaponsTest::SetUp();
    spawner = robotObject->GetComponentInChildren<PlayerProjectileSpawner>();
    ASSERT_NE(spawner, nullptr);
  }
  /// A shot from the muzzle along +z with the blaster's numbers, and `ricochet` as asked.
  PlayerProjectile* Fire(bool ricochet, bool critical = false) {
    PlayerProjectile* p = spawner->SpawnProjectile({0, 0, 1});
    float damage = 0, knockback = 0, chill = 0;
    primary->CalculateDamage(critical, damage, knockback, chill);
    p->SetData(
        {12, damage, knockback, critical, chill, p->GetTransform().GetPosition(), {0, 0, 25}, ricochet});
    return p;
  }
};

TEST_F(ShotsTest, TenAreMadeAheadAHundredKeptAndReturnsComeAfterFiveSecondsOrTwoAndAHalfAfterAHit) {
  EXPECT_EQ(spawner->CountInactive(), 10);
  std::vector<PlayerProjectile*> out;
  for (int i = 0; i < 101; ++i) out.push_back(spawner->SpawnProjectile({0, 0, 1}));
  EXPECT_EQ(spawner->CountInactive(), 0);
  for (auto* p : out) spawner->Release(*p);
  EXPECT_EQ(spawner->CountInactive(), 100);
  Frame();
  int alive = 0;
  for (auto* o : engine->FindObjectsOfType<PlayerProjectile>(true)) alive += o ? 1 : 0;
  EXPECT_EQ(alive, 100) << "the one beyond the maximum is destroyed";

  // Into open ground: back in the pool after 5 s of flight, not before.
  PlayerProjectile* free = Fire(false);
  Seconds(4.9f);
  EXPECT_TRUE(free->GetGameObject().ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(free->GetGameObject().ActiveSelf());

  // Into a cover: stopped where it hit, back 2.5 s later.
  Cover("Wall", {0, 1, 6}, {4, 2, 0.2f});
  PlayerProjectile* blocked = Fire(false);
  Seconds(0.3f);
  ASSERT_TRUE(blocked->Stopped());
  float z = blocked->GetTransform().GetPosition().z;
  EXPECT_LT(z, 6);
  Seconds(2.3f);
  EXPECT_TRUE(blocked->GetGameObject().ActiveSelf());
  EXPECT_EQ(blocked->GetTransform().GetPosition().z, z);
  Seconds(0.3f);
  EXPECT_FALSE(blocked->GetGameObject().ActiveSelf());
}

TEST_F(ShotsTest, AHitHurtsTheEnemyOnceWithTheShotsNumbersAndACriticalOnlyAddsTheChill) {
  TestEnemy* droid = Enemy("Droid", {0, 0, 8});
  // A second collider of the same enemy, in the shot's way first.
  auto* shield = engine->CreateGameObject("Shield", &droid->GetGameObject());
  shield->SetLayer(pb::LayerMask::NameToLayer("Enemies"));
  shield->GetTransform().SetPosition({0, 1, 7.2f});
  shield->AddComponent<pb::BoxCollider>()->Size = {1, 1, 0.2f};
  Fire(false, true);
  Seconds(1);
  ASSERT_EQ(droid->Hits.size(), 1u);
  const planetbot::EnemyDamage& hit = droid->Hits[0];
  EXPECT_FLOAT_EQ(hit.Damage, 5);  // a quarter of the attack, critical or not
  EXPECT_EQ(hit.Source, EnemyDamageSource::Primary);
  EXPECT_NEAR(pb::Vec3::Magnitude(hit.Knockback), 0.09f, 1e-5f);
  EXPECT_NEAR(hit.Direction.z, 1, 1e-5f);
  EXPECT_FLOAT_EQ(hit.Chill, 0.5f);
}

struct RicochetCase {
  const char* Name;
  bool Second;        // another enemy beside the first
  bool Cover;         // a cover between them
  bool RicochetShot;  // the shot may ricochet
  int SecondHits;
};

class RicochetTest : public ShotsTest, public ::testing::WithParamInterface<RicochetCase> {};

TEST_P(RicochetTest, AShotBouncesOnceToAnotherEnemyInSightKeepingItsNumbers) {
  const RicochetCase& c = GetParam();
  TestEnemy* first = Enemy("First", {0, 0, 8});
  TestEnemy* second = c.Second ? Enemy("Second", {6, 0, 8}) : nullptr;
  // A third out of reach of the first impact but not of the second, to catch a second bounce.
  TestEnemy* third = c.Second ? Enemy("Third", {15, 0, 8}) : nullptr;
  if (c.Cover) Cover("Wall", {3, 1, 10}, {0.4f, 2, 14});
  PlayerProjectile* p = Fire(c.RicochetShot, true);
  Seconds(1.5f);
  ASSERT_EQ(first->Hits.size(), 1u) << c.Name;
  EXPECT_EQ(p->Ricocheted(), c.SecondHits > 0) << c.Name;
  if (!second) {
    EXPECT_TRUE(p->Stopped());
    return;
  }
  ASSERT_EQ(static_cast<int>(second->Hits.size()), c.SecondHits) << c.Name;
  EXPECT_TRUE(third->Hits.empty()) << "never a second ricochet";
  if (c.SecondHits) {
    EXPECT_FLOAT_EQ(second->Hits[0].Damage, first->Hits[0].Damage);
    EXPECT_NEAR(pb::Vec3::Magnitude(second->Hits[0].Knockback), pb::Vec3::Magnitude(first->Hits[0].Knockback),
                1e-5f);
    EXPECT_FLOAT_EQ(second->Hits[0].Chill, 0.5f);
    EXPECT_NEAR(pb::Vec3::Magnitude(p->Velocity()), 25, 1e-3f) << "the speed is kept";
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, RicochetTest,
                         ::testing::Values(RicochetCase{"to the other enemy", true, false, true, 1},
                                           RicochetCase{"not behind cover", true, true, true, 0},
                                           RicochetCase{"never back to the one hit", false, false, true, 0},
                                           RicochetCase{"not without the upgrade", true, false, false, 0}));

TEST_F(ShotsTest, ShotsInFlightWhenTheLevelGoesAreLeftToTheScene) {
  Fire(false);
  Fire(false);
  Frames(3);
  // The level unloads: the robot, its pool and the shots go together, in any order.
  engine->Scenes().UnloadSceneAsync(scene);
  Frame();
  EXPECT_TRUE(engine->FindObjectsOfType<PlayerProjectile>(true).empty());
}

}  // namespace
}  // namespace playertest
