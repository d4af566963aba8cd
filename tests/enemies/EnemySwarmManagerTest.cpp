// Attack turns handed out by the robot's two turn managers.

#include <cstdint>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/common/EnemySwarmManager.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Attaches two turn managers to the robot and records the attack calls they send. The fixture
// subscribes to both managers' static events, and each call lands in a list with its id and game
// time. Tests register bare ids, step the clock and compare the lists, so no real enemies are
// needed. A test that must act inside a minion call sets onMinionCall, which runs after the call
// is recorded.
class EnemySwarmManagerTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    BuildArena();
    minions = robot->AddComponent<MinionSwarmManager>();
    melee = robot->AddComponent<MeleeSwarmManager>();
    _onMinion = MinionSwarmManager::OnMinionEnemyCallToAttack.Subscribe([this](int32_t id) {
      minionCalls.push_back({id, engine->GameTime()});
      if (onMinionCall) onMinionCall(id);
    });
    _onMelee = MeleeSwarmManager::OnMeleeEnemyCallToAttack.Subscribe([this](int32_t id) {
      meleeCalls.push_back({id, engine->GameTime()});
    });
  }

  struct Call {
    int32_t id;
    float at;
  };
  MinionSwarmManager* minions = nullptr;
  MeleeSwarmManager* melee = nullptr;
  std::vector<Call> minionCalls, meleeCalls;
  std::function<void(int32_t)> onMinionCall;

 private:
  pb::Subscription _onMinion, _onMelee;
};

TEST_F(EnemySwarmManagerTest, ARegisteredMinionIsCalledEveryIntervalAndTheFirstToRegisterAtOnce) {
  Seconds(1);
  EXPECT_TRUE(minionCalls.empty()) << "nobody registered";
  minions->RegisterEnemy(7);
  const float registered = engine->GameTime();
  Frame();
  ASSERT_EQ(minionCalls.size(), 1u);
  EXPECT_EQ(minionCalls[0].id, 7);
  EXPECT_NEAR(minionCalls[0].at - registered, (1.0f / 60.0f), 1e-4f) << "at the next step";
  // Calls repeat every 2.5 s, so 7.6 s adds those at 2.5, 5.0 and 7.5 to the first, which makes
  // four.
  Seconds(7.6f);
  ASSERT_EQ(minionCalls.size(), 4u);
  for (size_t i = 1; i < minionCalls.size(); ++i)
    EXPECT_NEAR(minionCalls[i].at - minionCalls[i - 1].at, 2.5f, 0.02f);
  EXPECT_TRUE(meleeCalls.empty()) << "the other group hears nothing";
}

TEST_F(EnemySwarmManagerTest, TheMeleeManagerCallsEveryOnePointTwoFiveSecondsOnItsOwnEvent) {
  melee->RegisterEnemy(3);
  // Calls fall at about 0, 1.25 and 2.5 s, so 2.6 s holds three.
  Seconds(2.6f);
  ASSERT_EQ(meleeCalls.size(), 3u);
  EXPECT_NEAR(meleeCalls[1].at - meleeCalls[0].at, 1.25f, 0.02f);
  EXPECT_TRUE(minionCalls.empty());
}

TEST_F(EnemySwarmManagerTest, UnregisteringWhileCurrentDropsTheIntervalUnlessTheStrikeWasConfirmed) {
  struct Case {
    const char* name;
    bool confirm;
    bool intervalAfter;
  };
  for (Case c : {Case{"before its strike", false, false}, Case{"after its strike", true, true}}) {
    SCOPED_TRACE(c.name);
    minionCalls.clear();
    minions->RegisterEnemy(11);
    minions->RegisterEnemy(12);
    Frame();
    ASSERT_EQ(minionCalls.size(), 1u);
    // Either of the two ids may be called, so the test reads which one it was.
    int32_t called = minionCalls[0].id;
    EXPECT_EQ(minions->CurrentEnemy(), called);
    EXPECT_TRUE(minions->IntervalRunning());
    if (c.confirm) minions->ConfirmAttack(called);
    minions->UnregisterEnemy(called);
    EXPECT_EQ(minions->IntervalRunning(), c.intervalAfter);
    Frame();
    if (c.intervalAfter) {
      EXPECT_EQ(minionCalls.size(), 1u) << "the interval stands";
    } else {
      ASSERT_EQ(minionCalls.size(), 2u) << "another one is called the next frame";
      EXPECT_NE(minionCalls[1].id, called);
    }
    minions->UnregisterEnemy(11);
    minions->UnregisterEnemy(12);
    // Outlasts the 2.5 s interval, so a running one cannot delay the first call of the next case.
    Seconds(3);
  }
}

TEST_F(EnemySwarmManagerTest, AnEnemyThatUnregistersWhileAnsweringItsCallKeepsTheInterval) {
  // Unregisters from inside the event, while the manager is still making the call. Unlike an
  // unconfirmed enemy that leaves later, this one must not free the turn.
  onMinionCall = [this](int32_t id) { minions->UnregisterEnemy(id); };
  minions->RegisterEnemy(5);
  Frame();
  EXPECT_EQ(minionCalls.size(), 1u);
  EXPECT_FALSE(minions->IsRegistered(5));
  EXPECT_TRUE(minions->IntervalRunning());
  minions->RegisterEnemy(6);
  // 2.4 s is just short of the 2.5 s interval, and the further 0.2 s takes the total past it.
  Seconds(2.4f);
  EXPECT_EQ(minionCalls.size(), 1u) << "the next call waits for the interval";
  Seconds(0.2f);
  EXPECT_EQ(minionCalls.size(), 2u);
}

TEST_F(EnemySwarmManagerTest, DuplicatesAndAbsentIdsChangeNothing) {
  minions->RegisterEnemy(9);
  minions->RegisterEnemy(9);
  Frame();
  EXPECT_EQ(minionCalls.size(), 1u);
  minions->UnregisterEnemy(42);  // absent: the interval stays
  EXPECT_TRUE(minions->IntervalRunning());
  minions->ConfirmAttack(9);
  // Had the second registration added another entry, one would remain here, and id 9 would be
  // called again once the interval ran out.
  minions->UnregisterEnemy(9);  // one entry, gone
  EXPECT_FALSE(minions->IsRegistered(9));
  Seconds(3);
  EXPECT_EQ(minionCalls.size(), 1u);
  EXPECT_FALSE(minions->CallRandomEnemy()) << "none registered";
}

}  // namespace
}  // namespace enemiestest
