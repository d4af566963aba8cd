// What the constant-time hierarchy, the cached activity and the in-place hook and event
// walks must not change: callback order on nested objects, edits made from inside callbacks.

#include <gmock/gmock.h>

#include <functional>

#include "CoreFixture.h"
#include "platform/core/EventList.h"

using namespace coretest;
using ::testing::ElementsAre;

namespace {

/// Runs the given code from its Update or its OnDestroy.
class Scripted : public pb::Component {
 public:
  // Either function may stay unset, and Update and OnDestroy then do nothing; calling an empty
  // std::function would throw.
  std::function<void()> OnUpdate;
  std::function<void()> WhenDestroyed;

 protected:
  void Update() override {
    if (OnUpdate) OnUpdate();
  }
  void OnDestroy() override {
    if (WhenDestroyed) WhenDestroyed();
  }
};

/// root (r1, r2) > mid (m) > leaf (l), plus a second child of root (s), made inactive.
class NestedTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    root = engine->CreateGameObject("root");
    // Inactive before anything is attached, so no component wakes during the set-up. The journal
    // stays empty and the labels are in place before the first Awake is recorded.
    root->SetActive(false);
    Add(root, "r1");
    Add(root, "r2");
    mid = engine->CreateGameObject("mid", root);
    Add(mid, "m");
    leaf = engine->CreateGameObject("leaf", mid);
    Add(leaf, "l");
    side = engine->CreateGameObject("side", root);
    Add(side, "s");
  }
  static void Add(pb::GameObject* go, const char* label) { go->AddComponent<Recorder>()->Label = label; }

  pb::GameObject* root = nullptr;
  pb::GameObject* mid = nullptr;
  pb::GameObject* leaf = nullptr;
  pb::GameObject* side = nullptr;
};

// The journal shows the walk going depth first and, within an object, component by component: r1
// is awake and enabled before r2 wakes. The frame after it works by phase instead, with the Starts
// done before the first Update.
TEST_F(NestedTest, ActivationWakesAndEnablesEachObjectBeforeItsChildrenInHierarchyOrder) {
  EXPECT_TRUE(Journal().empty());
  root->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("r1.Awake", "r1.OnEnable", "r2.Awake", "r2.OnEnable", "m.Awake",
                                     "m.OnEnable", "l.Awake", "l.OnEnable", "s.Awake", "s.OnEnable"));
  Journal().clear();
  Frame();
  EXPECT_THAT(Journal(),
              ElementsAre("r1.Start:0", "r2.Start:0", "m.Start:0", "l.Start:0", "s.Start:0", "r1.Update",
                          "r2.Update", "m.Update", "l.Update", "s.Update", "r1.LateUpdate", "r2.LateUpdate",
                          "m.LateUpdate", "l.LateUpdate", "s.LateUpdate"));
}

// No second Awake or Start comes with the reactivation. While mid is active again but leaf's own
// flag is off, only m is enabled; l.OnEnable waits for leaf's flag.
TEST_F(NestedTest, DeactivationAndReactivationOfAMiddleObjectReachOnlyItsSubtree) {
  root->SetActive(true);
  Frame();
  Journal().clear();
  mid->SetActive(false);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  EXPECT_TRUE(side->ActiveInHierarchy());
  leaf->SetActive(false);  // its own flag: no callback, the parent already hides it
  mid->SetActive(true);
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  leaf->SetActive(true);
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  EXPECT_THAT(Journal(), ElementsAre("m.OnDisable", "l.OnDisable", "m.OnEnable", "l.OnEnable"));
}

TEST_F(NestedTest, DestructionDisablesEverythingAndThenDestroysParentsFirst) {
  root->SetActive(true);
  Frame();
  Journal().clear();
  pb::Handle<pb::GameObject> hLeaf(leaf);
  // The call takes effect at the end of the frame: the tree still gets its full Update and
  // LateUpdate, and is then disabled as a whole before the first OnDestroy.
  root->Destroy();
  Frame();
  EXPECT_FALSE(hLeaf);
  EXPECT_THAT(Journal(),
              ElementsAre("r1.Update", "r2.Update", "m.Update", "l.Update", "s.Update", "r1.LateUpdate",
                          "r2.LateUpdate", "m.LateUpdate", "l.LateUpdate", "s.LateUpdate", "r1.OnDisable",
                          "r2.OnDisable", "m.OnDisable", "l.OnDisable", "s.OnDisable", "r1.OnDestroy",
                          "r2.OnDestroy", "m.OnDestroy", "l.OnDestroy", "s.OnDestroy"));
  EXPECT_EQ(engine->Scenes().GetActiveScene()->RootCount(), 0);
}

// SetUp left root inactive, so no component ever woke, and one that never woke gets neither
// OnDisable nor OnDestroy.
TEST_F(NestedTest, ANeverActivatedSubtreeIsDestroyedWithoutCallbacks) {
  root->Destroy();
  Frame();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(NestedTest, DestroyingAMiddleObjectKeepsTheOrderOfTheRemainingChildren) {
  auto* last = engine->CreateGameObject("last", root);
  root->SetActive(true);
  mid->Destroy();
  Frame();
  ASSERT_EQ(root->ChildCount(), 2);
  // side moves from index 1 to 0 and last from 2 to 1, so removal closes the gap without swapping
  // the last child into it.
  EXPECT_EQ(root->GetChild(0), side);
  EXPECT_EQ(root->GetChild(1), last);
  EXPECT_EQ(side->GetSiblingIndex(), 0);
  EXPECT_EQ(last->GetSiblingIndex(), 1);
  EXPECT_EQ(root->Find("leaf"), nullptr);
}

TEST_F(NestedTest, ReparentingUnderAnInactiveParentDuringAFrameDisablesAtOnceAndSkipsTheLateUpdate) {
  auto* hidden = engine->CreateGameObject("hidden");
  hidden->SetActive(false);
  root->SetActive(true);
  Frame();
  Journal().clear();
  // The last component of the frame (components run in creation order) moves `mid` away:
  // its subtree is disabled at once and skips the late update, and is enabled again at
  // once when moved back.
  auto* mover = engine->CreateGameObject("mover")->AddComponent<Scripted>();
  engine->StepFrames(1);  // mover starts
  Journal().clear();
  mover->OnUpdate = [&] { mid->SetParent(hidden); };
  Frame();
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  EXPECT_EQ(mid->GetParent(), hidden);
  EXPECT_EQ(root->ChildCount(), 1);
  EXPECT_THAT(Journal(),
              ElementsAre("r1.Update", "r2.Update", "m.Update", "l.Update", "s.Update", "m.OnDisable",
                          "l.OnDisable", "r1.LateUpdate", "r2.LateUpdate", "s.LateUpdate"));
  Journal().clear();
  // The move back happens after m and l would have had their Update, so they miss it but get the
  // LateUpdate of the same frame. They run before s again although mid is now the last child: the
  // order follows creation, not siblings.
  mover->OnUpdate = [&] { mid->SetParent(root); };
  Frame();
  EXPECT_TRUE(leaf->ActiveInHierarchy());
  EXPECT_EQ(root->GetChild(1), mid);  // back at the end of the children
  EXPECT_THAT(Journal(),
              ElementsAre("r1.Update", "r2.Update", "s.Update", "m.OnEnable", "l.OnEnable", "r1.LateUpdate",
                          "r2.LateUpdate", "m.LateUpdate", "l.LateUpdate", "s.LateUpdate"));
}

// root's callback comes before those of its children, so this holds only if activity is settled
// for the whole subtree before the first callback runs.
TEST_F(NestedTest, AnEnableCallbackSeesTheWholeSubtreeAlreadyActive) {
  bool leafActiveSeen = false;
  class Probe : public pb::Component {
   public:
    std::function<void()> Fn;

   protected:
    void OnEnable() override { Fn(); }
  };
  auto* p = root->AddComponent<Probe>();
  // Must be set before the activation, since OnEnable calls Fn without a check.
  p->Fn = [&] { leafActiveSeen = leaf->ActiveInHierarchy(); };
  root->SetActive(true);
  EXPECT_TRUE(leafActiveSeen);
}

// ---- roots ----

TEST_F(CoreTest, RootsKeepTheirOrderWhileManyComeAndGo) {
  pb::Scene* scene = engine->Scenes().GetActiveScene();
  std::vector<pb::GameObject*> roots;
  for (int i = 0; i < 100; ++i) roots.push_back(engine->CreateGameObject("r" + std::to_string(i)));
  std::vector<pb::GameObject*> kept;
  for (int i = 0; i < 100; ++i) {
    // Keeping one in five leaves gaps throughout the list: r0, r5 and so on to r95, 20 roots in
    // all.
    if (i % 5 == 0) {
      kept.push_back(roots[static_cast<size_t>(i)]);
    } else {
      roots[static_cast<size_t>(i)]->Destroy();
    }
  }
  Frame();
  EXPECT_EQ(scene->GetRootGameObjects(), kept);
  EXPECT_EQ(scene->RootCount(), 20);
  // The sibling indexes must follow the removals as well: r15 goes from index 15 to 3.
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->GetSiblingIndex(), static_cast<int>(i));
  // One more root after the squeeze goes at the end; a root moved under another leaves.
  auto* late = engine->CreateGameObject("late");
  kept[3]->SetParent(kept[0]);
  EXPECT_EQ(scene->GetRootGameObjects().back(), late);
  EXPECT_EQ(scene->RootCount(), 20);
  EXPECT_EQ(kept[0]->GetChild(0), kept[3]);
  // r15 is kept[3], now a child, so the search by name reaches below the roots.
  EXPECT_EQ(engine->Find("r15"), kept[3]);
  EXPECT_EQ(scene->FindObject("r95"), kept[19]);
}

// The sweep has to pick up objects marked while it runs. b still gets its Update and LateUpdate,
// since a goes only at the end of the frame, and then follows a within the same Frame call.
TEST_F(CoreTest, DestructionRequestedFromOnDestroyHappensInTheSameSweep) {
  auto* a = engine->CreateGameObject("a");
  auto* b = engine->CreateGameObject("b");
  b->AddComponent<Recorder>()->Label = "b";
  pb::Handle<pb::GameObject> hb(b);
  auto* s = a->AddComponent<Scripted>();
  s->WhenDestroyed = [&] { hb->Destroy(); };
  Frame();
  Journal().clear();
  a->Destroy();
  Frame();
  EXPECT_FALSE(hb);
  EXPECT_THAT(Journal(), ElementsAre("b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(CoreTest, AnObjectDestroyedDuringUpdateStillRunsTheFrameAndOthersCanStillBeMade) {
  auto* doomed = engine->CreateGameObject("doomed");
  doomed->AddComponent<Recorder>()->Label = "d";
  auto* killer = engine->CreateGameObject("killer")->AddComponent<Scripted>();
  pb::Handle<pb::GameObject> hd(doomed);
  Frame();
  Journal().clear();
  // Update is already under way when "born" is made: its component wakes at once but gets no
  // Start, Update or LateUpdate until the next frame. The destroyed object, by contrast, keeps its
  // place through LateUpdate.
  killer->OnUpdate = [&] {
    if (hd) hd->Destroy();
    killer->GetGameObject().Destroy();
    engine->CreateGameObject("born")->AddComponent<Recorder>()->Label = "n";
    killer->OnUpdate = nullptr;
  };
  Frame();
  EXPECT_FALSE(hd);
  // The new component wakes inside the call that made it, before its label is set.
  EXPECT_THAT(Journal(),
              ElementsAre("d.Update", "r.Awake", "r.OnEnable", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"));
  Journal().clear();
  Frame();
  EXPECT_THAT(Journal(), ElementsAre("n.Start:0", "n.Update", "n.LateUpdate"));
}

// ---- hooks ----

TEST_F(CoreTest, HooksAddedOrRemovedWhileHooksRunTakeEffectAfterTheRun) {
  std::vector<std::string> calls;
  int b = 0, self = 0;
  engine->AddHook(pb::FramePhase::Update, 0, [&] {
    calls.push_back("a");
    // b holds an id only until the first run, so the block runs once; without the check another c
    // would be added on each frame.
    if (b != 0) {
      engine->RemoveHook(b);  // later in this run: not called
      b = 0;
      engine->AddHook(pb::FramePhase::Update, 0, [&] { calls.push_back("c"); });         // from the next run
      engine->AddHook(pb::FramePhase::LateUpdate, 0, [&] { calls.push_back("late"); });  // this frame
    }
  });
  b = engine->AddHook(pb::FramePhase::Update, 1, [&] { calls.push_back("b"); });
  self = engine->AddHook(pb::FramePhase::Update, 2, [&] {
    calls.push_back("self");
    engine->RemoveHook(self);  // removes itself while running
  });
  engine->AddHook(pb::FramePhase::Update, -1, [&] { calls.push_back("first"); });
  Frame();
  EXPECT_THAT(calls, ElementsAre("first", "a", "self", "late"));
  calls.clear();
  Frame();
  // c shares order 0 with a and was added later, so it follows a. b and self are gone.
  EXPECT_THAT(calls, ElementsAre("first", "a", "c", "late"));
}

TEST_F(CoreTest, AHookRemovedBeforeItsPhaseRunsIsNotCalled) {
  std::vector<std::string> calls;
  int late = engine->AddHook(pb::FramePhase::LateUpdate, 0, [&] { calls.push_back("late"); });
  engine->AddHook(pb::FramePhase::Update, 0, [&] {
    calls.push_back("update");
    // The second frame passes an id that is already removed, and that must do no harm.
    engine->RemoveHook(late);
  });
  Frame();
  Frame();
  EXPECT_THAT(calls, ElementsAre("update", "update"));
}

// ---- event lists ----

TEST(EventListEditTest, ListenersAddedOrRemovedDuringAnInvokeTakeEffectSafely) {
  pb::EventList<int> list;
  std::vector<std::string> calls;
  int b = 0, self = 0;
  list.AddListener([&](int v) {
    calls.push_back("a" + std::to_string(v));
    if (b != 0) {
      list.RemoveListener(b);
      b = 0;
      list.AddListener([&](int w) { calls.push_back("c" + std::to_string(w)); });
    }
  });
  b = list.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
  self = list.AddListener([&](int v) {
    calls.push_back("self" + std::to_string(v));
    list.RemoveListener(self);
  });
  list.Invoke(1);
  list.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("a1", "self1", "a2", "c2"));
}

// The inner raise runs to its end before the outer one goes on, so a2 and b2 come between a1 and
// b1. Clearing in raise 3 stops b at once, and raise 4 finds nobody.
TEST(EventEditTest, ARaiseFromInsideARaiseAndAClearDuringARaiseAreSafe) {
  pb::Event<int> ev;
  std::vector<std::string> calls;
  pb::Subscription a, b;
  a = ev.Subscribe([&](int v) {
    calls.push_back("a" + std::to_string(v));
    if (v == 1) ev.Raise(2);
    if (v == 3) ev.Clear();
  });
  b = ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  ev.Raise(1);
  ev.Raise(3);
  ev.Raise(4);
  EXPECT_THAT(calls, ElementsAre("a1", "a2", "b2", "b1", "a3"));
  EXPECT_EQ(ev.ListenerCount(), 0);
  // b was not reset by its holder; Clear alone ended it.
  EXPECT_FALSE(b.Active());
}

}  // namespace
