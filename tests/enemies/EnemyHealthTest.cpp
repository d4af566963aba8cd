// Hits on enemies: the hit points, chill, confusion, pushes and the death path.

#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/core/EnemyConfuse.h"
#include "enemies/core/EnemyKnockback.h"
#include "platform/core/Log.h"
#include "platform/presentation/Animator.h"
#include "platform/presentation/Renderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// These tests build hits with a fixed +z direction, feed them to droids from the game's template
// or to probe enemies with chosen stats, and read back what changed. A hit goes in through the
// enemy's health, and its effects show in the hit points, the chill material, the current state,
// the position and the two death events. Stats for a probe go into the static NextStats before the
// probe is built, because building also runs its first frame. Steps that need game time advance
// the engine by frames or seconds.
EnemyDamage Hit(float damage, EnemyDamageSource source = EnemyDamageSource::Primary, float chill = 0,
                pb::Vector3 knockback = {0, 0, 0}) {
  // The constructor takes the knockback before the chill, the reverse of this helper's own
  // parameters.
  return EnemyDamage(damage, {0, 0, 1}, source, knockback, chill);
}

class HitTest : public EnemyTest {
 protected:
  // The base set-up comes first because BuildArena needs its engine and scene. NextStats is static
  // and outlives a test, so it is emptied before a probe can pick up an earlier test's stats.
  void SetUp() override {
    EnemyTest::SetUp();
    ProbeEnemy::NextStats.reset();
    BuildArena();
  }
};

TEST_F(HitTest, AHitOfExactlyTheRemainingPointsKillsAndLaterHitsAreIgnored) {
  pb::LogCapture log;
  TrainingDroid* droid = Droid({2, 0, 2});
  droid->Activate();
  EnemyHealth& hp = Health(*droid);
  ASSERT_FLOAT_EQ(hp.MaxHP(), 30);  // level 3: unscaled
  std::vector<std::string> order;
  // Both death handlers run inside TakeDamage: the order is compared below before another frame is
  // stepped.
  auto destroyed = Enemy::OnDestroyed.Subscribe([&](Enemy& e, const EnemyDamage& d) {
    // Handlers still read the dying enemy; the debris is out already.
    order.push_back("destroyed " + std::string(EnemyDamageSourceName(d.Source)));
    EXPECT_NEAR(e.GetTransform().GetPosition().x, 2, 0.1f);
    EXPECT_EQ(e.EnemyType(), planetbot::EnemyType::Droid);
    EXPECT_NE(engine->Find("TrainingDroidWreck"), nullptr);
    EXPECT_FALSE(e.Active());
  });
  auto level = ISectionEnemy::OnEnemyDestroyed.Subscribe([&](pb::GameObject&) { order.push_back("level"); });
  // 12 of 30 points leaves 18, a fraction of 0.6, so the next hit of 18 lands exactly on zero.
  hp.TakeDamage(Hit(12));
  EXPECT_FLOAT_EQ(hp.FractionHP(), 0.6f);
  hp.TakeDamage(Hit(18));
  EXPECT_TRUE(hp.Dead());
  EXPECT_FLOAT_EQ(hp.FractionHP(), 0);
  // Neither call on the dead droid may add an entry to the order or a second log line.
  hp.TakeDamage(Hit(5));
  hp.Confuse();
  EXPECT_EQ(order, (std::vector<std::string>{"destroyed Primary", "level"}))
      << "once, the section's report after";
  EXPECT_EQ(log.Count("Enemy TrainingDroid destroyed by Primary."), 1);
  Frame();
  EXPECT_EQ(engine->Find("TrainingDroid"), nullptr) << "gone at the end of the frame";
  EXPECT_NE(engine->Find("TrainingDroidWreck"), nullptr);
  Seconds(8.1f);
  EXPECT_NE(engine->Find("TrainingDroidWreck"), nullptr) << "a dissipating wreck waits for the next kill";
  // Raising the level's event by hand with a plain object stands for another kill, without a
  // second enemy whose own wreck would confuse the search.
  auto* other = engine->CreateGameObject("OtherKill");
  ISectionEnemy::OnEnemyDestroyed.Raise(*other);
  Seconds(2);
  EXPECT_EQ(engine->Find("TrainingDroidWreck"), nullptr) << "and goes part by part with it";
}

TEST_F(HitTest, ChillMultipliesOnlyTheHitsAfterItAndANewChillReplacesTheOld) {
  TrainingDroid* droid = Droid({2, 0, 2});
  EnemyHealth& hp = Health(*droid);
  auto* renderer = droid->GetAnimator()->GetGameObject().GetComponent<pb::Renderer>();
  // The chill lasts 3 seconds and the hit takes its plain 2 points: 30 - 2 = 28.
  hp.TakeDamage(Hit(2, EnemyDamageSource::Shotgun, 3));
  EXPECT_FLOAT_EQ(hp.CurrentHP(), 28) << "the chilling hit itself counts once";
  EXPECT_TRUE(droid->Chilled());
  EXPECT_EQ(renderer->SharedMaterial->Name, "EnemyChill");
  // 2 points times 1.5 is 3, so 28 falls to 25.
  hp.TakeDamage(Hit(2));
  EXPECT_FLOAT_EQ(hp.CurrentHP(), 25) << "1.5 times within the chill";
  Seconds(1);
  // About 2 seconds of the first chill are left here. Were the longer one kept, the droid would
  // still be chilled 0.6 seconds later. The hit does no damage, so the last one starts from 25
  // and, unchilled, ends at 23.
  hp.TakeDamage(Hit(0, EnemyDamageSource::Primary, 0.5f));  // a shorter chill replaces the rest
  Seconds(0.6f);
  EXPECT_FALSE(hp.Chilled());
  EXPECT_FALSE(droid->Chilled());
  EXPECT_EQ(renderer->SharedMaterial->Name, "EnemyDefault");
  hp.TakeDamage(Hit(2));
  EXPECT_FLOAT_EQ(hp.CurrentHP(), 23);
}

TEST_F(HitTest, ConfusionLastsByKindAndUniqueEffectAndSwitchesOnlyAnActiveEnemy) {
  struct Case {
    planetbot::EnemyType type;
    bool effect;
    float seconds;
  };
  // The effect lengthens the confusion by 15 percent: 5 becomes 5.75 and a boss's 2.5 becomes
  // 2.875.
  const Case cases[] = {
      {planetbot::EnemyType::Minion, false, 5},
      {planetbot::EnemyType::Droid, true, 5.75f},
      {planetbot::EnemyType::Boss, false, 2.5f},
      {planetbot::EnemyType::Boss, true, 2.875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.effect);
    std::vector<UniqueEffect> effects;
    if (c.effect) effects.push_back(UniqueEffect::IncreaseDurationOfRocketConfuse);
    // Each case sets the whole loadout again, so the effect of one case does not carry over to the
    // next.
    PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 400, 20, effects, false, false, false, false, 0);
    auto stats = std::make_shared<ProbeStats>();
    stats->Type = c.type;
    ProbeEnemy::NextStats = stats;
    ProbeEnemy* e = Probe({0, 0, 0});
    Health(*e).Confuse();
    EXPECT_EQ(e->CurrentState(), e->PatrolState()) << "an inactive enemy is not switched";
    e->Activate();
    Health(*e).Confuse();
    auto* confuse = dynamic_cast<EnemyConfuse*>(e->CurrentState().get());
    ASSERT_NE(confuse, nullptr);
    EXPECT_NEAR(confuse->Duration(), c.seconds, 1e-4);
    // Destruction takes effect with the frame, which clears the spot before the next case puts its
    // probe there.
    e->GetGameObject().Destroy();
    Frame();
  }
}

TEST_F(HitTest, PushesByKindOfHit) {
  struct Case {
    const char* name;
    EnemyDamageSource source;
    pb::Vector3 knockback;
    bool state;      // a knockback state takes over
    bool animation;  // the knockback animation plays
    float moved;     // metres along x in the end
  };
  // The two cone blasts lie on either side of the 1.5 m animation threshold. The barrel's 3 m
  // shows that length alone does not start the animation, and the nudge that an enemy can be moved
  // without leaving its state.
  const Case cases[] = {
      {"cone blast at the threshold", EnemyDamageSource::Shotgun, {1.5f, 0, 0}, true, true, 1.5f},
      {"cone blast below it", EnemyDamageSource::Shotgun, {1.49f, 0, 0}, true, false, 1.49f},
      {"barrel", EnemyDamageSource::Barrel, {3, 0, 0}, true, false, 3},
      {"blaster nudge", EnemyDamageSource::Primary, {0.5f, 0, 0}, false, false, 0.5f},
      {"no push", EnemyDamageSource::Missile, {0, 0, 0}, false, false, 0},
  };
  robot->SetName("Robot");  // the hit's alert finds no robot to chase: the push alone moves it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TrainingDroid* droid = Droid({0, 0, 0});
    droid->Activate();
    Frame();
    pb::Vector3 start = Pos(*droid);
    auto before = droid->CurrentState();
    // The hit points along z but its knockback along x, so the distance checked below can only
    // come from the knockback vector.
    Health(*droid).TakeDamage(Hit(1, c.source, 0, c.knockback));
    EXPECT_EQ(dynamic_cast<EnemyKnockback*>(droid->CurrentState().get()) != nullptr, c.state);
    if (!c.state) {
      EXPECT_EQ(droid->CurrentState(), before);
    }
    Frame();  // the animator takes the trigger
    EXPECT_EQ(droid->GetAnimator()->GetCurrentStateInfo().IsName("Knockback"), c.animation);
    Frames(20);
    EXPECT_NEAR(Pos(*droid).x - start.x, c.moved, 0.05f);
    EXPECT_NEAR(pb::Vec3::Dot(droid->GetTransform().Forward(), pb::Vec3::Forward), 1, 1e-3)
        << "a pushed enemy keeps its facing";
    droid->GetGameObject().Destroy();
    Frame();
  }
}

TEST_F(HitTest, AConeBlastPushLastsItsLengthOverTheSpeedAndACooldownHoldsTheEnemy) {
  TrainingDroid* droid = Droid({0, 0, -5});
  droid->Activate();
  Frame();
  pb::Vector3 start = Pos(*droid);
  // At 50 m/s the 6 m take 0.12 seconds; the extra 0.02 covers the rounding to whole frames.
  droid->KnockbackMove({0, 0, 6}, true);
  Seconds(0.12f + 0.02f);
  EXPECT_NEAR(Pos(*droid).z - start.z, 6, 0.1f) << "6 m at 50 m/s";
  Frame();
  EXPECT_EQ(droid->CurrentState(), droid->DefaultActiveState()) << "no cooldown: back at once";

  auto stats = std::make_shared<ProbeStats>();
  ProbeEnemy* e = Probe({5, 0, 0});
  // A 100-second confusion as the default state cannot run out during the test, so the final check
  // finds the probe in exactly this object.
  e->Default = std::make_shared<EnemyConfuse>(stats, 100);
  e->SetKnockbackCooldown(1);
  e->Activate();
  e->KnockbackMove({3, 0, 0}, true);
  auto* knockback = e->CurrentState().get();
  // The 3 m push is over after 0.06 seconds, at x = 5 + 3 = 8. The checks at 0.5 and 0.9 seconds
  // fall within the 1 second cooldown, and the one at 1.1 seconds falls after it.
  Seconds(0.5f);
  float x = Pos(*e).x;
  EXPECT_NEAR(x, 8, 0.1f);
  EXPECT_EQ(e->CurrentState().get(), knockback) << "held by the cooldown";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(Pos(*e).x, x) << "standing still";
  Seconds(0.2f);
  EXPECT_EQ(e->CurrentState(), e->Default);
}

TEST_F(HitTest, ASelfHitKillsThroughAShieldAndAShieldOtherwiseStillCountsTheHit) {
  TrainingDroid* a = Droid({0, 0, 0});
  TrainingDroid* b = Droid({6, 0, 0});
  a->Activate();
  b->Activate();
  Health(*a).ShieldActive = true;
  // 50 points would kill a droid of 30, so unchanged hit points prove the shield took them all.
  Health(*a).TakeDamage(Hit(50, EnemyDamageSource::Primary, 2));
  EXPECT_FLOAT_EQ(Health(*a).CurrentHP(), 30);
  EXPECT_TRUE(a->Chilled()) << "the shielded hit still chills";
  Health(*b).ShieldActive = true;
  // The damage is zero: the source alone makes this hit deadly.
  Health(*b).TakeDamage(Hit(0, EnemyDamageSource::Self));
  EXPECT_TRUE(Health(*b).Dead());
}

TEST_F(HitTest, BaseHitPointsBelowOneAreReportedAndReadAsOne) {
  pb::LogCapture log;
  auto stats = std::make_shared<ProbeStats>();
  // Must be set before the probe is built, since the error is expected in the log as soon as Probe
  // returns.
  stats->BaseHP = 0;
  ProbeEnemy::NextStats = stats;
  ProbeEnemy* e = Probe({0, 0, 0});
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "base hit points"));
  EnemyHealth& hp = Health(*e);
  EXPECT_FALSE(hp.Dead());
  EXPECT_FLOAT_EQ(hp.FractionHP(), 1);
  e->Activate();
  int destroyed = 0;
  auto sub = Enemy::OnDestroyed.Subscribe([&](Enemy&, const EnemyDamage&) { ++destroyed; });
  // With the maximum read as 1, a single point is enough to kill.
  hp.TakeDamage(Hit(1));
  EXPECT_EQ(destroyed, 1) << "it can die, so its section can clear";
  EXPECT_EQ(e->Destroys, 1);
}

TEST_F(HitTest, LevelHazardsHitThroughTheLevelsViewAndTheFinishingTouchIsRemembered) {
  TrainingDroid* droid = Droid({2, 0, 2});
  droid->Activate();
  ISectionEnemy& seen = *droid;
  EXPECT_FALSE(seen.IsBoss());
  EXPECT_FLOAT_EQ(seen.MaxHitPoints(), 30);
  std::vector<std::string> sources;
  auto destroyed = Enemy::OnDestroyed.Subscribe(
      [&](Enemy&, const EnemyDamage& d) { sources.push_back(EnemyDamageSourceName(d.Source)); });
  HazardHit hit;
  hit.Damage = 10;
  hit.Source = HazardSource::Barrel;
  seen.TakeHazardHit(hit);
  EXPECT_FLOAT_EQ(Health(*droid).CurrentHP(), 20);
  bool finishingTouch = false;
  // The event passes only the object, so the handler finds the enemy through its component, which
  // must still be there while the event runs.
  auto level = ISectionEnemy::OnEnemyDestroyed.Subscribe([&](pb::GameObject& object) {
    finishingTouch = object.GetComponent<ISectionEnemy>()->KilledByFinishingTouch();
  });
  // 25 points exceed the 20 left after the barrel. The barrel's hit did not kill, so the finishing
  // touch is the only source recorded.
  Health(*droid).TakeDamage(Hit(25, EnemyDamageSource::ShotgunFinishingTouch));
  EXPECT_TRUE(finishingTouch);
  hit.Source = HazardSource::Mine;
  seen.TakeHazardHit(hit);  // dead: ignored
  EXPECT_EQ(sources,
            (std::vector<std::string>{EnemyDamageSourceName(EnemyDamageSource::ShotgunFinishingTouch)}));
}

}  // namespace
}  // namespace enemiestest
