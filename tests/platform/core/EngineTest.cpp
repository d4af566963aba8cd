/*
 * Pins down the life cycle of objects and components: when they wake, start, update and are
 * destroyed, and how clocks, messages, look-ups, parenting and pooling behave. Recorder components
 * write each callback to the shared journal, and the tests clear it, step frames and compare the
 * exact order. Destruction is mostly watched through handles, which read as empty once their
 * object is gone, while plain pointers do not.
 */
#include <gmock/gmock.h>

#include "CoreFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Time.h"

using namespace coretest;
using ::testing::ElementsAre;

namespace {

class Thrower : public pb::Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

// Spawns one object from inside its own Update. The handle stays set after the first frame, so
// later updates do nothing.
class Spawner : public pb::Component {
 public:
  pb::Handle<Recorder> Spawned;

 protected:
  void Update() override {
    if (Spawned) return;
    auto* go = pb::Engine::Current().CreateGameObject("child");
    Spawned = go->AddComponent<Recorder>();
    // AddComponent has already run Awake and OnEnable by now, so those two appear in the journal
    // under the default label "r" and the later callbacks under "spawned".
    Spawned->Label = "spawned";
  }
};

class DestroyOnAwake : public pb::Component {
 protected:
  void Awake() override { pb::Object::Destroy(&GetGameObject()); }
};

TEST_F(CoreTest, AddComponentWakesAtOnceAndStartsBeforeFirstUpdateWithFieldsSetAfterCreation) {
  auto* go = engine->CreateGameObject("obj");
  auto* r = go->AddComponent<Recorder>();
  r->Label = "x";  // set after Awake and OnEnable, before Start
  r->Value = 5;
  EXPECT_THAT(Journal(), ElementsAre("r.Awake", "r.OnEnable"));
  Journal().clear();
  Frame();
  EXPECT_THAT(Journal(), ElementsAre("x.Start:5", "x.Update", "x.LateUpdate"));
}

// The frame run while the object is inactive leaves no entry, and on return the Update follows
// OnEnable directly without another Start.
TEST_F(CoreTest, DeactivatingDisablesAndReactivatingEnablesWithoutASecondAwakeOrStart) {
  auto* go = engine->CreateGameObject("obj");
  go->AddComponent<Recorder>();
  Frame();
  Journal().clear();
  go->SetActive(false);
  Frame();
  go->SetActive(true);
  Frame();
  EXPECT_THAT(Journal(), ElementsAre("r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"));
}

TEST_F(CoreTest, ComponentOnInactiveObjectWakesOnlyWhenActivated) {
  auto* go = engine->CreateGameObject("obj");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  Frame();
  EXPECT_TRUE(Journal().empty());
  go->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("r.Awake", "r.OnEnable"));
}

// Only the parent is switched. The child keeps its own flag but counts as inactive, and its
// OnDisable arrives at once without waiting for a frame.
TEST_F(CoreTest, ChildFollowsParentActivity) {
  auto* parent = engine->CreateGameObject("parent");
  auto* child = engine->CreateGameObject("child", parent);
  child->AddComponent<Recorder>()->Label = "c";
  Frame();
  Journal().clear();
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_THAT(Journal(), ElementsAre("c.OnDisable"));
}

// The child wakes inside the frame that creates it, but its Start and first Update wait for the
// next one.
TEST_F(CoreTest, ObjectCreatedDuringUpdateStartsAndUpdatesNextFrame) {
  engine->CreateGameObject("spawner")->AddComponent<Spawner>();
  Frame();
  EXPECT_THAT(Journal(), ElementsAre("r.Awake", "r.OnEnable"));
  Journal().clear();
  Frame();
  EXPECT_THAT(Journal(), ElementsAre("spawned.Start:0", "spawned.Update", "spawned.LateUpdate"));
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrameAndCascadesToChildren) {
  auto* parent = engine->CreateGameObject("parent");
  auto* pr = parent->AddComponent<Recorder>();
  pr->Label = "p";
  auto* child = engine->CreateGameObject("child", parent);
  child->AddComponent<Recorder>()->Label = "c";
  pb::Handle<pb::GameObject> hp(parent), hc(child);
  pb::Handle<Recorder> hr(pr);
  Frame();
  Journal().clear();
  pb::Object::Destroy(parent);
  EXPECT_TRUE(hp);  // still there until the end of the frame
  Frame();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  // The destroyed object still ran this frame; then disable before destroy, parents first.
  EXPECT_THAT(Journal(), ElementsAre("p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                     "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
}

// With a time scale of 0, two seconds of stepping use up none of the delay. Afterwards 0.45 s is
// short of the 0.5 s and 0.55 s is past it.
TEST_F(CoreTest, DelayedDestroyRunsOnTheGameClockAndTheEarliestRequestWins) {
  auto* a = engine->CreateGameObject("a");
  auto* b = engine->CreateGameObject("b");
  pb::Handle<pb::GameObject> ha(a), hb(b);
  pb::Object::Destroy(a, 1.0f);
  pb::Object::Destroy(a, 0.5f);  // earlier: wins
  pb::Object::Destroy(a, 2.0f);  // later: ignored
  pb::Object::Destroy(b, 0.5f);
  engine->SetTimeScale(0);
  engine->StepSeconds(2.0f);  // frozen game clock
  EXPECT_TRUE(ha);
  engine->SetTimeScale(1);
  engine->StepSeconds(0.45f);
  EXPECT_TRUE(ha);
  engine->StepSeconds(0.1f);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);
}

// A handle must not begin to point at a newer object that took over the old one's place.
TEST_F(CoreTest, HandlesToDestroyedObjectsReadAsNoneEvenWhenTheSlotIsReused) {
  auto* a = engine->CreateGameObject("a");
  pb::Handle<pb::GameObject> ha(a);
  pb::Object::Destroy(a);
  Frame();
  auto* b = engine->CreateGameObject("b");  // likely reuses the slot
  EXPECT_FALSE(ha);
  EXPECT_EQ(ha.Get(), nullptr);
  pb::Handle<pb::GameObject> hb(b);
  EXPECT_EQ(hb.Get(), b);
  EXPECT_NE(a == nullptr, true);  // silence unused warnings on some compilers
}

// Unlike the components of a destroyed object, a component destroyed by itself gets no more
// updates: the journal goes straight to OnDisable and OnDestroy.
TEST_F(CoreTest, ComponentDestroyLeavesTheObject) {
  auto* go = engine->CreateGameObject("obj");
  auto* r = go->AddComponent<Recorder>();
  pb::Handle<Recorder> h(r);
  Frame();
  Journal().clear();
  pb::Object::Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // hidden from look-ups at once
  Frame();
  EXPECT_FALSE(h);
  EXPECT_THAT(Journal(), ElementsAre("r.OnDisable", "r.OnDestroy"));
}

// The request arrives while AddComponent is still running. The object must last until that call is
// done and be gone after the frame.
TEST_F(CoreTest, DestroyInsideAwakeIsSafe) {
  auto* go = engine->CreateGameObject("obj");
  pb::Handle<pb::GameObject> h(go);
  go->AddComponent<DestroyOnAwake>();
  Frame();
  EXPECT_FALSE(h);
}

// The thrower is created first, so an exception that escaped would keep the counter from being
// reached. It throws in both frames and the counter still gets both updates.
TEST_F(CoreTest, AThrowingUpdateIsLoggedAndTheOthersStillRun) {
  pb::LogCapture log;
  engine->CreateGameObject("t")->AddComponent<Thrower>();
  auto* counter = engine->CreateGameObject("c")->AddComponent<FixedCounter>();
  Frame();
  Frame();
  EXPECT_EQ(counter->Updates, 2);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "boom"));
}

// The expected numbers follow from a fixed step of 0.02 s of game time. Fifty frames of 0.02 s at
// half speed are 0.5 s, or 25 steps; ten frames at double speed are 0.4 s, or 20.
struct FixedCase {
  float Scale;
  int Frames;
  int ExpectedFixedSteps;
};

class FixedStepTest : public CoreTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, FixedStepsFollowTheTimeScale) {
  auto* c = engine->CreateGameObject("c")->AddComponent<FixedCounter>();
  Frame();  // start
  // The starting frame may not count, so the tally is zeroed before the time scale is set.
  c->Fixed = 0;
  engine->SetTimeScale(GetParam().Scale);
  for (int i = 0; i < GetParam().Frames; ++i) engine->Step(0.02f);
  EXPECT_EQ(c->Fixed, GetParam().ExpectedFixedSteps);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepTest,
                         ::testing::Values(FixedCase{1, 50, 50}, FixedCase{0.5f, 50, 25}, FixedCase{0, 50, 0},
                                           FixedCase{2, 10, 20}));

// Ten frames of 0.1 s make 1 s of real time and, at half speed, 0.5 s of game time; the delta is
// the scaled one, 0.05. A negative scale is refused.
TEST_F(CoreTest, ClocksSeparateGameAndRealTime) {
  engine->SetTimeScale(0.5f);
  engine->StepFrames(10, 0.1f);
  EXPECT_NEAR(pb::Time::UnscaledTime(), 1.0f, 1e-5);
  EXPECT_NEAR(pb::Time::GameTime(), 0.5f, 1e-5);
  EXPECT_NEAR(pb::Time::DeltaTime(), 0.05f, 1e-6);
  EXPECT_EQ(pb::Time::FrameCount(), 10);
  EXPECT_THROW(engine->SetTimeScale(-1), pb::ArgumentError);
}

// Receivers are chosen by interface. The Recorder in between has no Ping and is passed over, and
// the disabled component with id 2 is left out.
TEST_F(CoreTest, MessagesReachEveryEnabledHandlerInComponentOrder) {
  struct IPing {
    virtual ~IPing() = default;
    virtual void Ping(std::vector<int>& out) = 0;
  };
  struct A : pb::Component, IPing {
    int Id = 0;
    void Ping(std::vector<int>& out) override { out.push_back(Id); }
  };
  auto* go = engine->CreateGameObject("obj");
  go->AddComponent<A>()->Id = 1;
  go->AddComponent<Recorder>();
  auto* off = go->AddComponent<A>();
  off->Id = 2;
  off->SetEnabled(false);
  go->AddComponent<A>()->Id = 3;
  std::vector<int> out;
  go->SendMessage<IPing>([&](IPing& p) { p.Ping(out); });
  EXPECT_THAT(out, ElementsAre(1, 3));
}

// The search goes depth first: a1 lies deeper than b, yet its recorder comes first because its
// parent a precedes b. Inactive branches are skipped unless the caller passes true, and Find takes
// a path or the bare name of a deeper object.
TEST_F(CoreTest, LookupsSearchSelfParentsAndChildrenInHierarchyOrder) {
  auto* root = engine->CreateGameObject("root");
  auto* a = engine->CreateGameObject("a", root);
  auto* b = engine->CreateGameObject("b", root);
  auto* a1 = engine->CreateGameObject("a1", a);
  auto* ra1 = a1->AddComponent<Recorder>();
  auto* rb = b->AddComponent<Recorder>();
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra1, rb}));
  EXPECT_EQ(a1->GetComponentInParent<FixedCounter>(), nullptr);
  auto* fc = root->AddComponent<FixedCounter>();
  EXPECT_EQ(a1->GetComponentInParent<FixedCounter>(), fc);
  EXPECT_EQ(root->Find("a/a1"), a1);
  EXPECT_EQ(root->Find("a1"), a1);
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
}

TEST_F(CoreTest, InstanceIdsAreUniqueAndNonZero) {
  auto* a = engine->CreateGameObject("a");
  auto* r = a->AddComponent<Recorder>();
  EXPECT_NE(a->GetInstanceID(), 0);
  EXPECT_NE(r->GetInstanceID(), 0);
  EXPECT_NE(a->GetInstanceID(), r->GetInstanceID());
}

// The child keeps its world position although the new parent is moved and turned, so its local
// pose has to be worked out anew. Moving the parent later must change the child's world version.
// Making a parent the child of its own child is refused, as it would close a loop.
TEST_F(CoreTest, ReparentingKeepsTheWorldPoseByDefault) {
  auto* p = engine->CreateGameObject("p");
  p->GetTransform().SetPosition({10, 0, 0});
  p->GetTransform().SetEulerAngles({0, 90, 0});
  auto* c = engine->CreateGameObject("c");
  c->GetTransform().SetPosition({10, 0, 5});
  c->SetParent(p);
  EXPECT_NEAR(c->GetTransform().GetPosition().z, 5, 1e-4);
  EXPECT_NEAR(c->GetTransform().GetPosition().x, 10, 1e-4);
  uint64_t v = c->GetTransform().WorldVersion();
  p->GetTransform().SetPosition({0, 0, 0});
  EXPECT_NE(c->GetTransform().WorldVersion(), v);
  EXPECT_THROW(p->SetParent(c), pb::InvalidOperationError);
}

// Items are numbered as they are created, so a is 1 and b is 2. The pool keeps at most one free
// item: a stays, b is destroyed, and the next Get hands out a again without creating a third.
TEST(ObjectPoolTest, ReusesReleasedItemsAndRefusesADoubleRelease) {
  int created = 0, destroyed = 0;
  pb::ObjectPool<int> pool([&] { return ++created; }, {}, {}, [&](int&) { ++destroyed; }, 2, 1);
  int a = pool.Get();
  int b = pool.Get();
  pool.Release(a);
  EXPECT_THROW(pool.Release(a), pb::InvalidOperationError);
  pool.Release(b);  // over the maximum of 1: destroyed
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(created, 2);
}

}  // namespace
