// The cone blast: who is in the cone, the damage and push by distance, the upgrades, and
// the press's answer.

#include <cmath>

#include "WeaponsFixture.h"
#include "backend/run/PlayerLoot.h"

namespace playertest {
namespace {

using planetbot::EnemyDamageSource;
using planetbot::PlayerLoot;
using planetbot::UniqueEffect;
using planetbot::WorkbenchUpgrade;

// A point on the ground at the given distance from the world origin, with the angle measured from
// +z towards +x: At(90, 5) is about (5, 0, 0), and a negative angle mirrors it to the -x side.
pb::Vector3 At(float degrees, float distance) {
  float r = glm::radians(degrees);
  return {distance * std::sin(r), 0, distance * std::cos(r)};
}

// One placement to try. The enemy stands at Degrees and a barrel at the mirrored angle, so each
// case tests both sides of the cone; CoverLayer counts only when Cover is true.
struct ConeCase {
  const char* Name;
  float Degrees;
  float Distance;
  bool Cover;
  const char* CoverLayer;
  bool Hit;
};

class ConeTest : public WeaponsTest, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(ConeTest, TheBlastHitsWhatIsInTheConeAndInSight) {
  const ConeCase& c = GetParam();
  TestEnemy* enemy = Enemy("Droid", At(c.Degrees, c.Distance));
  TestBarrel* barrel = Barrel("Barrel", At(-c.Degrees, c.Distance));
  if (c.Cover) {
    // The wall stands half way to the enemy and is turned by the same angle, so its 3 wide side
    // lies across the line of sight. Raising its centre by 1 puts the 2 high box on the ground.
    Cover("Wall", At(c.Degrees, c.Distance / 2) + pb::Vector3(0, 1, 0), {3, 2, 0.3f}, c.CoverLayer)
        ->GetTransform()
        .SetRotation(pb::Quat::Euler(0, c.Degrees, 0));
    Cover("Wall2", At(-c.Degrees, c.Distance / 2) + pb::Vector3(0, 1, 0), {3, 2, 0.3f}, c.CoverLayer)
        ->GetTransform()
        .SetRotation(pb::Quat::Euler(0, -c.Degrees, 0));
  }
  Frame();
  EXPECT_EQ(shotgun->Shoot(), c.Hit) << c.Name;  // no primary target: an empty cone refuses
  EXPECT_EQ(enemy->Hits.size(), c.Hit ? 1u : 0u) << c.Name;
  EXPECT_EQ(barrel->Pushes.size(), c.Hit ? 1u : 0u) << c.Name;
}

// The first two cases pin the cone's edge: 70 degrees itself is already outside. The last stands
// straight ahead, so only the distance can rule it out.
INSTANTIATE_TEST_SUITE_P(Blast, ConeTest,
                         ::testing::Values(ConeCase{"at 69.9 degrees", 69.9f, 5, false, "Covers", true},
                                           ConeCase{"at 70 degrees", 70, 5, false, "Covers", false},
                                           ConeCase{"behind a cover", 10, 6, true, "Covers", false},
                                           ConeCase{"behind a ramp", 10, 6, true, "Ramps", false},
                                           ConeCase{"beyond the range", 0, 13.6f, false, "Covers", false}));

// The expected figures fall evenly with the distance: 6 lies half way to 12, and gives (150 + 37)
// / 2 = 93.5 damage and (6 + 1) / 2 = 3.5 push. The gear effect multiplies the damage by 1.0565,
// so 150 becomes 158.475, and leaves the push at 6.
struct DamageCase {
  float Distance;
  std::vector<UniqueEffect> Effects;
  float Damage;
  float Push;
};

TEST_F(WeaponsTest, DamageAndPushFallWithTheDistance) {
  for (const DamageCase& c :
       {DamageCase{1e-4f, {}, 150, 6}, DamageCase{6, {}, 93.5f, 3.5f}, DamageCase{12, {}, 37, 1},
        DamageCase{1e-4f, {UniqueEffect::IncreaseDamageOfLightningBlast}, 158.475f, 6}}) {
    StartRun(c.Effects);
    auto* target = engine->CreateGameObject("Target");
    target->GetTransform().SetPosition({0, 0, c.Distance});
    // The calculation is asked for directly, without a blast, so the target needs neither a
    // collider nor an enemy component.
    planetbot::EnemyDamage d = shotgun->CalculateDamage(*target, false);
    EXPECT_NEAR(d.Damage, c.Damage, 0.01f) << c.Distance;
    EXPECT_NEAR(pb::Vec3::Magnitude(d.Knockback), c.Push, 1e-3f) << c.Distance;
    EXPECT_EQ(d.Chill, 0);
    EXPECT_EQ(d.Source, EnemyDamageSource::Shotgun);
    target->Destroy();
  }
}

TEST_F(WeaponsTest, TheUpgradesChillBossesHalfAndFinishWithTheirOwnSource) {
  crafting->OnUpgradeSelected(WorkbenchUpgrade::ShotgunChill);
  crafting->OnUpgradeSelected(WorkbenchUpgrade::ShotgunFinishingTouch);
  // The two stand 45 degrees to either side, well inside the cone, and only about 0.014 away, so
  // distance has next to no part in the figures below.
  TestEnemy* boss = Enemy("Boss", {-0.01f, 0, 0.01f});
  boss->Boss = true;
  TestEnemy* droid = Enemy("Droid", {0.01f, 0, 0.01f});
  Frame();
  ASSERT_TRUE(shotgun->Shoot());
  ASSERT_EQ(boss->Hits.size(), 1u);
  ASSERT_EQ(droid->Hits.size(), 1u);
  // A boss takes half the chill of an ordinary enemy, 3 against 6.
  EXPECT_NEAR(boss->Hits[0].Chill, 3, 0.01f);
  EXPECT_NEAR(droid->Hits[0].Chill, 6, 0.01f);
  EXPECT_EQ(droid->Hits[0].Source, EnemyDamageSource::ShotgunFinishingTouch);
}

TEST_F(WeaponsTest, AnEnemyWithTwoCollidersIsHitOnce) {
  TestEnemy* droid = Enemy("Droid", {0, 0, 4});
  // The arm is a child of the droid with a collider of its own, about 11 degrees off the facing,
  // so the blast meets two colliders that belong to one enemy.
  auto* arm = engine->CreateGameObject("Arm", &droid->GetGameObject());
  arm->SetLayer(pb::LayerMask::NameToLayer("Enemies"));
  arm->GetTransform().SetPosition({0.8f, 1, 4});
  arm->AddComponent<pb::BoxCollider>()->Size = {0.5f, 0.5f, 0.5f};
  Frame();
  ASSERT_TRUE(shotgun->Shoot());
  EXPECT_EQ(droid->Hits.size(), 1u);
}

TEST_F(WeaponsTest, TheLineOfSightIsRaisedByTheMuzzlesWorldHeight) {
  // The robot stands 2 up (a ledge): its muzzle's world height is 3.2, so the test line runs
  // from 5.2 above the robot's feet to 3.2 above the target's, over a 2.5 high wall half way
  // that a line raised by the muzzle's 1.2 above the robot would meet.
  TestEnemy* droid = Enemy("Droid", {0, 0, 6});
  robotObject->GetTransform().SetPosition({0, 2, 0});
  auto* wall = Cover("Wall", {0, 1.25f, 4.5f}, {3, 2.5f, 0.3f});
  // The line falls from a world height of 5.2 to 3.2, so at z 4.5, three quarters of the way, it
  // is at about 3.7 and clears the wall's top at 2.5.
  EXPECT_TRUE(shotgun->LineOfSight(droid->GetGameObject()));
  // Centred at 3.75, the wall spans heights 2.5 to 5 and so takes in the line at 3.7.
  wall->GetTransform().SetPosition({0, 3.75f, 4.5f});  // now across the raised line
  EXPECT_FALSE(shotgun->LineOfSight(droid->GetGameObject()));
}

// What is in the scene before a press, and the answer expected. Confirmed lists the reload times
// handed to the button; when it is empty and Cancelled is 0, the button gets no answer at all.
struct PressCase {
  const char* Name;
  bool Enemy;
  bool Primary;
  bool Playing;
  std::vector<UniqueEffect> Effects;
  std::vector<float> Confirmed;
  int Cancelled;
  int Used;  // loot count after the press
};

class PressTest : public WeaponsTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, ThePressIsConfirmedWithTheReloadOrRefused) {
  const PressCase& c = GetParam();
  StartRun(c.Effects);
  // This enemy serves as the primary target in one case; being behind the robot, it must stay
  // unhurt in all of them.
  TestEnemy* behind = Enemy("Behind", {0, 0, -5});  // outside the cone
  if (c.Enemy) Enemy("Droid", {0, 0, 5});
  if (c.Primary) targets->Primary = &behind->GetGameObject();
  if (!c.Playing) PlayerLoot::Instance().Victory();
  Frame();
  int blasts = 0;
  auto sub = planetbot::PlayerShotgunAttack::OnPlayerShotgunAttack.Subscribe([&] { ++blasts; });
  TestButton button;
  // The press comes in through the controls' event, not by calling Shoot, so the button's answer
  // and the loot count are tested along with the blast.
  planetbot::PlayerControls::OnShotgunAttack.Raise(button);
  EXPECT_EQ(button.Confirmed, c.Confirmed) << c.Name;
  EXPECT_EQ(button.Cancelled, c.Cancelled) << c.Name;
  EXPECT_EQ(PlayerLoot::Instance().UsedShotguns(), c.Used) << c.Name;
  // A blast is expected unless the press was cancelled. That includes the press after the run
  // ended, which fires but is neither confirmed nor counted in the loot.
  EXPECT_EQ(blasts, c.Cancelled ? 0 : 1) << c.Name;
  EXPECT_TRUE(behind->Hits.empty());
}

// A primary target is enough to allow a blast into an empty cone. The reload is 5, or 4 with the
// gear effect.
INSTANTIATE_TEST_SUITE_P(
    Blast, PressTest,
    ::testing::Values(PressCase{"an enemy in the cone", true, false, true, {}, {5}, 0, 1},
                      PressCase{"an empty cone with a primary target", false, true, true, {}, {5}, 0, 1},
                      PressCase{"nothing to hit", false, false, true, {}, {}, 1, 0},
                      PressCase{"the shorter reload",
                                true,
                                false,
                                true,
                                {UniqueEffect::DecreaseLightningBlastReloadTime},
                                {4},
                                0,
                                1},
                      PressCase{"after the run ended", true, false, false, {}, {}, 0, 0}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "nothing to
      // hit" becomes nothing_to_hit. Names must also stay distinct after the change.
      std::string name = info.param.Name;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace playertest
