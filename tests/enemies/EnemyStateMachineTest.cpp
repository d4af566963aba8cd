// The host's state machine: switching, activation, the patrol route, placement onto the mesh,
// and the lifetime of states replaced while their own calls run.

#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "ProbeEnemy.h"
#include "enemies/core/EnemyKnockback.h"
#include "enemies/core/EnemyPatrol.h"
#include "platform/core/Log.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Drives a probe enemy through state switches, activation, patrols and pushes, and checks the
// order of the calls its states receive. State makes journal states that write each Enter, Update,
// Exit and Transition into one shared list, which the tests compare with the expected sequence. In
// a frame the machine updates the current state and then runs the transition of whichever state is
// current by then. Enemies are mostly placed by Probe, with or without a route, and a few tests
// build them directly to control what happens before the first frame.
class StateMachineTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // NextStats is static, so a value left by an earlier test would otherwise reach this one's
    // probes.
    ProbeEnemy::NextStats.reset();
    journal = std::make_shared<std::vector<std::string>>();
  }

  // Call it only after SetUp: each state takes its own reference to the journal that exists at
  // that moment.
  std::shared_ptr<JournalState> State(const std::string& name) {
    return std::make_shared<JournalState>(name, journal);
  }

  // One list for all states, so the order between two states shows as well. Tests empty it with
  // clear(); assigning a new list would cut off the states already made.
  std::shared_ptr<std::vector<std::string>> journal;
};

using Journal = std::vector<std::string>;

TEST_F(StateMachineTest, SwitchingRunsExitThenEnterAndIgnoresTheCurrentState) {
  BuildArena();
  ProbeEnemy* e = Probe({0, 0, 0});
  auto a = State("A"), b = State("B");
  e->SwitchState(a);
  e->SwitchState(a);  // the same object: nothing
  e->SwitchState(b);
  e->SwitchState(nullptr);  // exits and leaves none
  // The second switch to A leaves no entry; otherwise "Exit A" and "Enter A" would appear once
  // more.
  EXPECT_EQ(*journal, (Journal{"Enter A", "Exit A", "Enter B", "Exit B"}));
  EXPECT_EQ(e->CurrentState(), nullptr);
  journal->clear();
  Frames(3);
  EXPECT_TRUE(journal->empty()) << "no state, no calls";
}

TEST_F(StateMachineTest, ASwitchInsideUpdateRunsTheNewTransitionWithTheContextOfBeforeTheUpdate) {
  BuildArena();
  ProbeEnemy* e = Probe({0, 0, 0});
  e->Activate();
  auto a = State("A"), b = State("B"), gone = State("Gone");
  a->OnUpdate = [&](EnemyContext) {
    // The context was built before this update, so B's transition in the same frame still sees no
    // target.
    e->Sensor()->DetectPlayer(robot->GetTransform(), false);  // seen only by the next context
    e->SwitchState(b);
  };
  e->SwitchState(a);
  Frame();
  // The switch runs inside A's update, so A is left and B entered at once. The frame then goes on
  // with B's transition; A's never runs.
  EXPECT_EQ(*journal, (Journal{"Enter A", "Update A", "Exit A", "Enter B", "Transition B"}));
  journal->clear();
  Frame();
  EXPECT_EQ(*journal, (Journal{"Update B", "Transition B target"}));

  // An update that ends the machine runs no transition.
  gone->OnUpdate = [&](EnemyContext) { e->SwitchState(nullptr); };
  e->SwitchState(gone);
  // Cleared after the switch, so that neither "Exit B" nor "Enter Gone" is in the list compared
  // below.
  journal->clear();
  Frame();
  EXPECT_EQ(*journal, (Journal{"Update Gone", "Exit Gone"}));
}

TEST_F(StateMachineTest, AStateReplacedDuringItsOwnTransitionLivesUntilTheCallReturns) {
  BuildArena();
  ProbeEnemy* e = Probe({0, 0, 0});
  e->Activate();
  int afterSwitch = 0;
  {
    auto once = State("Once");
    // The callback captures a raw pointer because a shared one would make the state own itself
    // through its own callback and never be freed.
    once->OnTransition = [&, raw = once.get()](IEnemyStateManager& m) {
      m.SwitchState(State("Next"));                      // drops the host's hold on this state
      afterSwitch = static_cast<int>(raw->Name.size());  // still readable
    };
    e->SwitchState(once);
  }  // the host holds the only reference now
  Frame();
  // 4 is the length of "Once", read after the switch had dropped the host's reference. The machine
  // therefore has to keep its own reference to a state while it calls it.
  EXPECT_EQ(afterSwitch, 4);
  EXPECT_EQ(journal->back(), "Enter Next");

  // A push during an update: the knockback replaces the running state at once, and the
  // state that was running finishes its update.
  e->Default = State("Chase");
  auto hit = State("Hit");
  hit->OnUpdate = [&, raw = hit.get()](EnemyContext) {
    // The damage carries a push of 3 along z, which starts the knockback inside this very call.
    Health(*e).TakeDamage(EnemyDamage(1, {0, 0, 1}, EnemyDamageSource::Barrel, {0, 0, 3}, 0));
    afterSwitch = static_cast<int>(raw->Name.size());
  };
  e->SwitchState(hit);
  // As with "Once" above, the host is left as the only owner, so the push would free the state in
  // the middle of its update if the machine did not hold it. The 3 below is the length of "Hit".
  hit.reset();
  Frame();
  EXPECT_EQ(afterSwitch, 3);
  EXPECT_NE(dynamic_cast<EnemyKnockback*>(e->CurrentState().get()), nullptr);
  Frames(10);
  EXPECT_EQ(e->CurrentState(), e->Default) << "back in the default state";
}

TEST_F(StateMachineTest, ActivationIsRaisedOnceAndDeactivationStopsTheStatesAndDetection) {
  BuildArena();
  pb::LogCapture log;
  ProbeEnemy* e = Probe({0, 0, 0});
  int activated = 0;
  // Counts only events raised for this enemy: the comparison adds 1 for it and 0 for any other.
  auto sub = Enemy::OnActivated.Subscribe([&](Enemy& x) { activated += &x == e; });
  auto* collider = e->GetComponent<pb::CapsuleCollider>();
  auto* agent = e->NavMeshAgent();
  EXPECT_FALSE(collider->GetEnabled());
  EXPECT_FALSE(agent->GetEnabled()) << "without a patrol route the agent waits for the activation";
  e->Activate();
  // The second call on an active enemy has no effect: the event and the log line below both stay
  // at one.
  e->Activate();
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(log.Count("Enemy Probe activated."), 1);
  EXPECT_TRUE(collider->GetEnabled());
  EXPECT_TRUE(agent->GetEnabled());
  EXPECT_TRUE(e->Sensor()->Active());
  // Gives the enemy a target, so that there is something for the deactivation to forget.
  e->Sensor()->DetectPlayer(robot->GetTransform(), false);
  EXPECT_TRUE(e->IsChasing());

  e->Deactivate();
  EXPECT_FALSE(e->Active());
  EXPECT_EQ(e->CurrentState(), nullptr);
  EXPECT_FALSE(collider->GetEnabled());
  EXPECT_FALSE(e->Sensor()->Active());
  EXPECT_FALSE(e->IsChasing()) << "the target is forgotten";
  EXPECT_TRUE(agent->GetEnabled()) << "the agent stays enabled";
  e->Activate();
  EXPECT_EQ(activated, 2) << "activation after deactivation is an activation again";
  // Activation does not bring a state back after Deactivate, so whoever reactivates an enemy has
  // to switch it to a state as well.
  EXPECT_EQ(e->CurrentState(), nullptr) << "the machine stays empty";
}

TEST_F(StateMachineTest, DeactivationBeforeActivationStillExitsThePatrol) {
  BuildArena();
  ProbeEnemy* e = Probe({0, 0, 0}, {{5, 0, 0}, {5, 0, 5}});
  Frames(5);
  auto* agent = e->NavMeshAgent();
  ASSERT_TRUE(agent->HasPath()) << "a patrol walks before its enemy is active";
  EXPECT_TRUE(e->GetAnimator() == nullptr);
  // Deactivate must do its work on an enemy that was never active too; returning early would leave
  // the patrol walking.
  e->Deactivate();
  EXPECT_EQ(e->CurrentState(), nullptr);
  EXPECT_FALSE(agent->HasPath()) << "the patrol's exit resets the path";
  EXPECT_FALSE(e->Active());
}

TEST_F(StateMachineTest, ThePatrolRouteLoopsAndHandsOverOnATarget) {
  struct Case {
    const char* name;
    std::vector<pb::Vector3> route;
    std::vector<int> visits;  // the point indices the route turns to, in order
  };
  // With three points the route wraps from 2 to 0. The last turn, to index 1, comes on the second
  // arrival at point 0, after about 4 + 4 + 4 + 5.7 = 17.7 m.
  const Case cases[] = {
      {"none", {}, {}},
      {"one", {{4, 0, 0}}, {0}},
      {"three", {{4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, {0, 1, 2, 0, 1}},
  };
  BuildArena();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeEnemy* e = Probe({0, 0, 0}, c.route);
    e->Default = State("Chase");
    auto* patrol = dynamic_cast<EnemyPatrol*>(e->PatrolState().get());
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(e->CurrentState(), e->PatrolState());
    EXPECT_EQ(patrol->HasPatrolPoints(), !c.route.empty());
    EXPECT_EQ(e->NavMeshAgent()->GetEnabled(), !c.route.empty());
    std::vector<int> seen;  // each new point the route turns to (the first in the first frame)
    // The route may already have its first point when Probe returns; -1 means none is chosen yet.
    if (patrol->PatrolPointIndex() != -1) seen.push_back(patrol->PatrolPointIndex());
    // Stops once enough turns were seen, or after 12 s at sixty frames a second, so a stuck patrol
    // fails the comparison instead of hanging the test.
    for (int frame = 0; frame < 60 * 12 && seen.size() < c.visits.size(); ++frame) {
      int before = patrol->PatrolPointIndex();
      Frame();
      if (patrol->PatrolPointIndex() != before) seen.push_back(patrol->PatrolPointIndex());
    }
    EXPECT_EQ(seen, c.visits);
    if (c.route.empty()) {
      EXPECT_NEAR(pb::Vec3::Distance(Pos(*e), {0, 0, 0}), 0, 0.1f) << "without a route it stands";
    }
    e->Activate();
    e->Sensor()->DetectPlayer(robot->GetTransform(), false);
    // Cleared after the detection, so the front entry can only come from the next frame. The
    // patrol writes no journal of its own, so its exit does not show.
    journal->clear();
    Frame();
    EXPECT_EQ(journal->front(), "Enter Chase") << "the frame the target is known";
    e->GetGameObject().Destroy();
    Frame();
  }
}

TEST_F(StateMachineTest, AOneStopPatrolSetsItsPointAgainOnEachArrival) {
  BuildArena();
  ProbeEnemy* e = Probe({0, 0, 0}, {{3, 0, 0}});
  auto* agent = e->NavMeshAgent();
  Frame();
  ASSERT_TRUE(agent->HasPath());
  EXPECT_NEAR(agent->GetDestination().x, 3, 0.05f);
  // With a single stop the point index never changes, so the path and the destination are what
  // show that the point was set again.
  Seconds(3);  // arrived, and re-set without moving away
  EXPECT_NEAR(Pos(*e).x, 3, 0.3f);
  EXPECT_TRUE(agent->HasPath());
  EXPECT_NEAR(agent->GetDestination().x, 3, 0.05f);
}

TEST_F(StateMachineTest, AnEnemyBelowTheFloorIsPlacedOnTheMeshWhenActivated) {
  BuildArena();
  // The route is what enables the agent at the spawn, and 2.5 m below the floor it finds no mesh
  // to stand on.
  ProbeEnemy* e = Probe({2, -2.5f, 2}, {{6, 0, 2}});  // spawned under the floor, its agent enabled
  ASSERT_FALSE(e->NavMeshAgent()->IsOnNavMesh());
  Frames(3);
  // Frames alone do not lift the enemy; the placement is part of Activate.
  EXPECT_FALSE(e->NavMeshAgent()->IsOnNavMesh());
  e->Activate();
  EXPECT_TRUE(e->NavMeshAgent()->IsOnNavMesh());
  EXPECT_NEAR(Pos(*e).y, 0, 0.1f);
  Seconds(2);
  // The walk starts at x = 2 towards x = 6, so passing 3 in two seconds proves that the agent
  // really moves.
  EXPECT_GT(Pos(*e).x, 3) << "and walks its route";
}

TEST_F(StateMachineTest, ActivationBeforeTheFirstFrameStands) {
  BuildArena();
  Build(R"([{ "name": "Early", "position": [1, 0, 1], "components": [
      { "type": "ProbeEnemy" }, { "type": "EnemyHealth" }, { "type": "EnemySensor" },
      { "type": "CapsuleCollider" }, { "type": "NavMeshAgent" } ] }])");
  auto* e = engine->Find("Early")->GetComponent<ProbeEnemy>();
  // No frame has run since the build, so the enemy's first-frame setup comes after this call and
  // must not undo it by switching the collider or the agent off again.
  e->Activate();  // a section that opens in the frame its enemies were placed
  Frame();
  EXPECT_TRUE(e->Active());
  EXPECT_TRUE(e->GetComponent<pb::CapsuleCollider>()->GetEnabled());
  EXPECT_TRUE(e->NavMeshAgent()->GetEnabled());
  EXPECT_TRUE(e->NavMeshAgent()->IsOnNavMesh());
}

TEST_F(StateMachineTest, ChasingOnActivationWithoutATargetHoldsStill) {
  BuildArena();
  pb::Vector3 start{3, 0, 3};
  auto* droidObject =
      engine->Instantiate(pb::Prefab{"Prefabs/Enemies/TrainingDroid"}, start, pb::Quat::Identity);
  auto* droid = droidObject->GetComponent<TrainingDroid>();
  auto stats = std::make_shared<TrainingDroidStats>();
  stats->ChaseOnActive = true;
  // The chase state reads the kind's stats through the patrol; the flag is what matters.
  auto patrol = std::make_shared<EnemyPatrol>(stats, std::vector<pb::Vector3>{});
  Frame();
  // The new patrol is both registered and made current before Activate, so that the activation
  // meets the stats with ChaseOnActive set.
  droid->SetPatrolState(patrol);
  droid->SwitchState(patrol);
  droid->Activate();
  Frame();
  EXPECT_EQ(droid->CurrentState(), droid->DefaultActiveState()) << "chases at once";
  Seconds(1);
  EXPECT_NEAR(pb::Vec3::Distance(Pos(*droid), start), 0, 0.1f) << "but holds still without a target";
  droid->Sensor()->DetectPlayer(robot->GetTransform(), false);
  Seconds(1);
  // The droid started at z = 3, so it has covered at least 2 m towards the robot on the -z side.
  EXPECT_LT(Pos(*droid).z, 1) << "off towards the robot";
}

}  // namespace
}  // namespace enemiestest
