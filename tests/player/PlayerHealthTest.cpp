// The robot's hit points: the damage intake with the loadout's defences, deaths, obstacles
// and the respawn cost, medpacks and fire platforms.

#include <limits>

#include "RobotFixture.h"
#include "level/Gameplay.h"
#include "level/ILevelLayout.h"
#include "level/LevelLoader.h"
#include "level/RespawnPoint.h"
#include "player/IFirePlatform.h"
#include "player/IPlayerEvents.h"

namespace playertest {
namespace {

using planetbot::Gameplay;
using planetbot::MoveStick;
using planetbot::PlayerDamageSource;
using planetbot::UniqueEffect;

/// Writes down the deaths the robot's own components hear, and when the game heard them.
class DeathListener : public pb::Component, public planetbot::IPlayerEvents {
 public:
  void OnPlayerDead(PlayerDamageSource source) override { Heard.push_back(source); }
  std::vector<PlayerDamageSource> Heard;
};

/// A burning floor whose flames the test switches.
class TestFirePlatform : public pb::Component, public planetbot::IFirePlatform {
 public:
  bool FireActive() const override { return Burning; }
  bool Burning = true;
};

class PlayerHealthTest : public RobotTest {
 protected:
  void SetUp() override {
    RobotTest::SetUp();
    // Tests with several cases call TearDown and SetUp again on the same fixture object, so the
    // recorded deaths and the listener pointer have to be reset here; construction happens once
    // per test.
    deaths.clear();
    listener = nullptr;
    // Runs inside the game-wide announcement and records how many deaths the listener had by then:
    // 1 means the robot's own components were told first, 0 that they had not been told yet, -1
    // that no listener was attached.
    _dead = planetbot::Player::OnPlayerDead.Subscribe([this](planetbot::Player&) {
      deaths.push_back(listener ? static_cast<int>(listener->Heard.size()) : -1);
    });
  }
  void TearDown() override {
    // The callback captures this fixture while the event is static, so the subscription goes
    // before the base fixture is taken down.
    _dead.Reset();
    RobotTest::TearDown();
  }
  // Callers start `extra` with a comma, because it continues the list of JSON objects in the scene
  // text.
  void BuildWithListener(const std::string& extra = "") {
    Build({0, 0, 0}, "", extra);
    listener = robotObject->AddComponent<DeathListener>();
    Frame();
  }
  /// A level controller that has reached a respawn point at the robot's start.
  void TrackRespawnPoint() {
    auto* gameplay = engine->CreateGameObject("Gameplay")->AddComponent<Gameplay>();
    auto* point = engine->CreateGameObject("Respawn")->AddComponent<planetbot::RespawnPoint>();
    Frame();
    gameplay->TrackRespawnPoint(*point);
  }

  /// A level controller and a level loader without a level, which answers the first planet.
  void EnterFrio() {
    engine->CreateGameObject("Gameplay")->AddComponent<Gameplay>();
    engine->CreateGameObject("Loader")->AddComponent<planetbot::LevelLoader>();
  }

  DeathListener* listener = nullptr;
  // For each game-wide death: how many deaths the robot's own components had heard first.
  std::vector<int> deaths;

 private:
  pb::Subscription _dead;
};

TEST_F(PlayerHealthTest, TheDefenceEffectsScaleEveryHit) {
  struct Case {
    const char* name;
    std::vector<UniqueEffect> effects;
    bool moving;
    bool frio;
    PlayerDamageSource source;
    float factor;
  };
  // The factors multiply. With all three a hit of 40 becomes 40 * 0.925 * 0.85 * 0.85 = 26.7325,
  // which leaves 73.2675 of 100.
  const float idle = 0.925f, fire = 0.85f, cold = 0.85f;
  const std::vector<Case> cases = {
      {"no effects", {}, false, true, PlayerDamageSource::Flame, 1},
      {"idle defence, idle",
       {UniqueEffect::IncreaseDefenseWhenStationary},
       false,
       false,
       PlayerDamageSource::Default,
       idle},
      {"idle defence, moving",
       {UniqueEffect::IncreaseDefenseWhenStationary},
       true,
       false,
       PlayerDamageSource::Default,
       1},
      {"fire defence, flame", {UniqueEffect::ReduceFireDamage}, true, false, PlayerDamageSource::Flame, fire},
      {"fire defence, smoke", {UniqueEffect::ReduceFireDamage}, true, false, PlayerDamageSource::Smoke, 1},
      {"idle and fire, flame while idle",
       {UniqueEffect::IncreaseDefenseWhenStationary, UniqueEffect::ReduceFireDamage},
       false,
       false,
       PlayerDamageSource::Flame,
       idle * fire},
      {"frio defence in frio",
       {UniqueEffect::IncreaseDefenseInFrio},
       true,
       true,
       PlayerDamageSource::Obstacle,
       cold},
      {"frio defence elsewhere",
       {UniqueEffect::IncreaseDefenseInFrio},
       true,
       false,
       PlayerDamageSource::Bomb,
       1},
      {"all three",
       {UniqueEffect::IncreaseDefenseWhenStationary, UniqueEffect::ReduceFireDamage,
        UniqueEffect::IncreaseDefenseInFrio},
       false,
       true,
       PlayerDamageSource::Flame,
       idle * fire * cold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Health and last damage source carry over between hits, so each case gets a new robot. The
    // loadout and the planet are in place before Build.
    TearDown();
    SetUp();
    StartRun(c.effects);
    if (c.frio) EnterFrio();
    Build();
    MoveStick::Set(c.moving ? pb::Vector3(1, 0, 0) : pb::Vec3::Zero);
    // CalculateDamage may only answer the scaled number: the health expected below is 100 less a
    // single hit, so a call that also took health would show.
    EXPECT_NEAR(robot->CalculateDamage(40, c.source), 40 * c.factor, 1e-4f);
    robot->TakeDamage(40, c.source);
    EXPECT_NEAR(robot->Health(), 100 - 40 * c.factor, 1e-4f);
    EXPECT_NEAR(robot->HealthPercent(), robot->Health() / 100, 1e-6f);
    EXPECT_EQ(robot->LastDamageSource(), c.source);
  }
}

TEST_F(PlayerHealthTest, AHitOfTheRemainingHealthKillsAndIsAnnouncedToTheRobotFirst) {
  BuildWithListener();
  robot->TakeDamage(60, PlayerDamageSource::Lightning);
  EXPECT_TRUE(deaths.empty());
  // 60 leaves 40, so this hit takes exactly what remains. Zero health already counts as dead, and
  // the source reported is that of the killing hit, not of the earlier one.
  robot->TakeDamage(40, PlayerDamageSource::Smoke);
  EXPECT_TRUE(robot->Dead());
  EXPECT_EQ(robot->Health(), 0);
  EXPECT_EQ(listener->Heard, (std::vector<PlayerDamageSource>{PlayerDamageSource::Smoke}));
  EXPECT_EQ(deaths, (std::vector<int>{1}));
  // Dead is final: more hits, medpacks and obstacles change nothing and announce nothing.
  robot->TakeDamage(10, PlayerDamageSource::Default);
  robot->Restore(50);
  robot->ObstacleKill(false);
  robot->OnBombExploded();
  EXPECT_EQ(robot->Health(), 0);
  EXPECT_EQ(robot->LastDamageSource(), PlayerDamageSource::Smoke);
  EXPECT_EQ(deaths, (std::vector<int>{1}));
}

TEST_F(PlayerHealthTest, ANegativeOrUndefinedHitNeitherHealsNorBreaksTheHealth) {
  BuildWithListener();
  robot->TakeDamage(30, PlayerDamageSource::Default);
  robot->TakeDamage(-50, PlayerDamageSource::Default);
  // A NaN makes every ordered comparison false, so a guard of the form `damage <= 0` lets it pass.
  // Subtracted from the health it would leave NaN there, which no later hit could bring to zero.
  // The health must stay at 100 - 30 = 70.
  robot->TakeDamage(std::numeric_limits<float>::quiet_NaN(), PlayerDamageSource::Default);
  EXPECT_FLOAT_EQ(robot->Health(), 70);
  EXPECT_FALSE(robot->Dead());
}

TEST_F(PlayerHealthTest, TheBombKillsAtFullHealthThroughEveryDefence) {
  StartRun({UniqueEffect::IncreaseDefenseWhenStationary, UniqueEffect::ReduceFireDamage,
            UniqueEffect::IncreaseDefenseInFrio});
  EnterFrio();
  BuildWithListener();
  // Scaled by all three defences, a hit of 100 would take only about 67 and leave the robot alive,
  // so the bomb's kill must not depend on the defence factors.
  robot->OnBombExploded();
  EXPECT_TRUE(robot->Dead());
  EXPECT_EQ(robot->LastDamageSource(), PlayerDamageSource::Bomb);
  EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(PlayerHealthTest, AnObstacleRespawnsWhileMoreThanTheCostIsLeftAndChargesOnceOnArrival) {
  struct Case {
    float left;
    bool respawns;
    float after;
  };
  // The cost is 20 and the robot must have more than that. With exactly 20 left the catch kills,
  // with 20.5 it respawns and keeps 0.5, and with 100 it keeps 80.
  for (Case c : {Case{20, false, 0}, Case{20.5f, true, 0.5f}, Case{100, true, 80}}) {
    SCOPED_TRACE(c.left);
    TearDown();
    SetUp();
    BuildWithListener();
    TrackRespawnPoint();
    robot->TakeDamage(100 - c.left, PlayerDamageSource::Default);
    robot->ObstacleKill(false);
    // A second catch during the same respawn is not charged again.
    robot->ObstacleKill(true);
    EXPECT_EQ(robot->Dead(), !c.respawns);
    // Being caught does not charge yet: until the robot arrives at the respawn point its health is
    // still what it was before the catch.
    if (c.respawns) {
      EXPECT_FLOAT_EQ(robot->Health(), c.left);
    }
    Seconds(1.1f);
    EXPECT_NEAR(robot->Health(), c.after, 1e-3f);
    // Looks again well after the arrival, so that a second charge coming late from the second
    // catch would be noticed.
    Seconds(1.5f);
    EXPECT_NEAR(robot->Health(), c.after, 1e-3f);
    EXPECT_EQ(deaths.size(), c.respawns ? 0u : 1u);
  }
}

TEST_F(PlayerHealthTest, ARespawnThatNoObstacleAskedForCostsNothing) {
  BuildWithListener();
  // The event is raised by hand with no ObstacleKill before it. The charge belongs to a pending
  // catch and not to the respawn event itself.
  Gameplay::OnPlayerRespawn.Raise();
  EXPECT_FLOAT_EQ(robot->Health(), 100);
}

TEST_F(PlayerHealthTest, WithoutARespawnPointAnObstacleKillsWithoutTheDeadPose) {
  BuildWithListener();
  // No respawn point has been tracked, so even full health does not turn the catch into a respawn.
  robot->ObstacleKill(false);
  EXPECT_TRUE(robot->Dead());
  EXPECT_EQ(robot->LastDamageSource(), PlayerDamageSource::Obstacle);
  EXPECT_EQ(listener->Heard, (std::vector<PlayerDamageSource>{PlayerDamageSource::Obstacle}));
}

TEST_F(PlayerHealthTest, PistonsAndPropellersCatchTheRobotInTheirVolumes) {
  for (const char* tag : {"Piston", "Propeller"}) {
    SCOPED_TRACE(tag);
    TearDown();
    SetUp();
    // The trap is one unit deep around z 3, so its near face is at z 2.5, within a second's run
    // from the start. As a trigger it does not block the robot, which can therefore run into the
    // volume.
    BuildWithListener(R"(, { "name": "Trap", "tag": ")" + std::string(tag) + R"(", "position": [0, 1, 3],
        "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true, "Size": [2, 2, 1] } } ] })");
    MoveStick::Set({0, 0, 1});
    Seconds(1);
    EXPECT_TRUE(robot->Dead());
    EXPECT_EQ(robot->LastDamageSource(), PlayerDamageSource::Obstacle);
  }
}

TEST_F(PlayerHealthTest, AMedpackFillsUpToTheMaximum) {
  BuildWithListener();
  robot->TakeDamage(0.1f, PlayerDamageSource::Default);
  EXPECT_FALSE(robot->FullHealth());
  // A medpack carries a fraction of the maximum: 0.25 is worth 25 points. Here 99.9 + 25 would
  // pass the maximum and is cut to 100; further down 50 + 25 gives 75.
  robot->OnHealthCollected(0.25f);
  EXPECT_FLOAT_EQ(robot->Health(), 100);
  EXPECT_TRUE(robot->FullHealth());
  robot->TakeDamage(50, PlayerDamageSource::Default);
  robot->OnHealthCollected(0.25f);
  EXPECT_FLOAT_EQ(robot->Health(), 75);
  EXPECT_FLOAT_EQ(robot->HealthPercent(), 0.75f);
}

TEST_F(PlayerHealthTest, ABurningPlatformBurnsEveryHalfSecondFromHalfASecondAfterEntering) {
  BuildWithListener(R"(, { "name": "Fire", "tag": "FirePlatform", "position": [0, 0.5, 4],
      "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true, "Size": [8, 1, 2] } } ] })");
  auto* fire = engine->Find("Fire")->AddComponent<TestFirePlatform>();
  // The jump onto the platform is written to the transform while the controller is off, so it is a
  // placement and not a controller move through the space between.
  robotObject->GetComponent<pb::CharacterController>()->SetEnabled(false);
  robotObject->GetTransform().SetPosition({0, 0, 4});
  robotObject->GetComponent<pb::CharacterController>()->SetEnabled(true);
  Frames(2);
  // With the two frames above this is about 0.48 s after the placement, just short of the first
  // burn. The next 0.1 s passes it, and another 0.5 s brings the second, at 5 points each.
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(robot->Health(), 100);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(robot->Health(), 95);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(robot->Health(), 90);
  // Flames off: nothing, for as long as it lasts; back on after a long pause: at once.
  fire->Burning = false;
  Seconds(2);
  EXPECT_FLOAT_EQ(robot->Health(), 90);
  fire->Burning = true;
  // One frame is enough because the half second since the last burn ran out during the pause. If
  // the wait began again with the flames, the health would still be 90 here.
  Frame();
  EXPECT_FLOAT_EQ(robot->Health(), 85);
  // Off the platform the burning stops.
  MoveStick::Set({0, 0, 1});
  // The platform reaches from z 3 to z 5, so a second of running leaves it. The way out may cost
  // up to two more burns, hence the lower bound of 85 - 10 = 75 below; what counts is that nothing
  // is lost afterwards.
  Seconds(1);
  MoveStick::Release();
  float left = robot->Health();
  Seconds(2);
  EXPECT_FLOAT_EQ(robot->Health(), left);
  EXPECT_GE(left, 75);
}

}  // namespace
}  // namespace playertest
