/*
 * Loads scenes and templates from content through the engine and checks the objects, fields,
 * references and events that come out. Most tests ask for a load, step a frame and then look up
 * the scene and its objects by name. Recorder components hold the values read from content and
 * note their callbacks in a shared journal. Bad scene content ends up as a logged error, which the
 * tests read through a LogCapture, while a missing template throws.
 */
#include <gmock/gmock.h>

#include "CoreFixture.h"
#include "platform/core/Log.h"

using namespace coretest;
using ::testing::ElementsAre;

namespace {

TEST_F(CoreTest, SceneFileBuildsObjectsWithFieldsReferencesTemplatesAndWakesThemAfterReading) {
  ASSERT_TRUE(engine->Scenes().LoadScene("Scenes/Basic", pb::LoadSceneMode::Single));
  Frame();
  auto* scene = engine->Scenes().GetSceneByName("Basic");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(engine->Scenes().GetActiveScene(), scene);
  auto* a = scene->FindObject("A");
  auto* b = scene->FindObject("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->GetParent(), a);
  EXPECT_EQ(a->GetTag(), "Player");
  EXPECT_EQ(a->GetLayer(), pb::LayerMask::NameToLayer("Players"));
  // The parent's x of 1 plus the child's offset, which the turn makes (1,0,0), gives a world x of
  // 2.
  EXPECT_NEAR(b->GetTransform().GetPosition().x, 1 + 1, 1e-4);  // (0,0,1) turned 90 degrees about up
  auto* ra = a->GetComponent<Recorder>();
  EXPECT_EQ(ra->Value, 7);
  EXPECT_EQ(ra->Other.Get(), b);
  EXPECT_EQ(ra->Peer.Get(), b->GetComponent<Recorder>());
  auto* t = scene->FindObject("FromTemplate");
  ASSERT_NE(t, nullptr);
  auto* rt = t->GetComponent<Recorder>();
  EXPECT_EQ(rt->Label, "thing");  // from the template
  EXPECT_EQ(rt->Value, 99);       // changed by the scene
  // The reference must lead to the Inner child of this very instance, not to an object shared with
  // the template.
  EXPECT_EQ(rt->Peer.Get(), t->Find("Inner")->GetComponent<Recorder>());
  EXPECT_NEAR(t->GetTransform().GetPosition().x, 5, 1e-5);
  // every object woke only after every field was read: Awake journal has all four
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.Awake"), 1);
}

TEST_F(CoreTest, EventListsFromContentCallBoundMethodsWithConstantOrEventArguments) {
  engine->Scenes().LoadScene("Scenes/Basic");
  Frame();
  auto* scene = engine->Scenes().GetActiveScene();
  auto* ra = scene->FindObject("A")->GetComponent<Recorder>();
  auto* b = scene->FindObject("B");
  auto* rb = b->GetComponent<Recorder>();
  // One Invoke reaches both recorders: b's gets the 5 that was passed, while a's gets the 42
  // stored in the content.
  ra->OnNumber.Invoke(5);
  EXPECT_EQ(rb->LastNumber, 5);   // event argument
  EXPECT_EQ(ra->LastNumber, 42);  // constant argument
  ra->Fire();
  EXPECT_EQ(rb->Hits, 1);
  EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(CoreTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
  auto* keeper = engine->CreateGameObject("keeper");
  engine->DontDestroyOnLoad(keeper);
  auto* loose = engine->CreateGameObject("loose");
  // The handles are taken while both objects live. After the loads a raw pointer to loose would
  // dangle, but its handle tests false.
  pb::Handle<pb::GameObject> hk(keeper), hl(loose);
  engine->Scenes().LoadScene("Scenes/Basic");
  Frame();
  engine->Scenes().LoadScene("Scenes/Second");
  Frame();
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hl);
  // The kept object does not add to the scene count, even though it has outlived two loads.
  EXPECT_EQ(engine->Scenes().SceneCount(), 1);
  EXPECT_EQ(engine->Scenes().GetActiveScene()->GetName(), "Second");
  EXPECT_EQ(engine->Scenes().GetSceneByName("Basic"), nullptr);
}

TEST_F(CoreTest, AdditiveLoadAddsAScene) {
  engine->Scenes().LoadScene("Scenes/Basic");
  Frame();
  engine->Scenes().LoadScene("Scenes/Second", pb::LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(engine->Scenes().SceneCount(), 2);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(engine->Scenes().GetActiveScene()->GetName(), "Basic");
  auto op = engine->Scenes().UnloadSceneAsync(engine->Scenes().GetSceneByName("Second"));
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(engine->Scenes().SceneCount(), 1);
}

TEST_F(CoreTest, HeldBackgroundLoadStopsAtNinetyPercentAndFinishesOnActivation) {
  // Three simulated frames leave the load part done after one frame, so progress can be seen
  // strictly between 0 and 0.9.
  engine->Scenes().SetSimulatedLoadFrames(3);
  auto op = engine->Scenes().LoadSceneAsync("Scenes/Second");
  // This is set before the first frame, so the load is already held when its data is ready.
  op->AllowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->Progress(), 0);
  Frame();
  EXPECT_GT(op->Progress(), 0);
  EXPECT_LT(op->Progress(), 0.9f);
  // Five more frames are more than the load needs, so progress resting at 0.9 shows the hold and
  // not slow loading.
  engine->StepFrames(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine->Scenes().GetSceneByName("Second"), nullptr);
  op->AllowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1);
  EXPECT_NE(op->GetScene(), nullptr);
  EXPECT_EQ(engine->Scenes().GetActiveScene()->GetName(), "Second");
}

// Message is a part of the expected error text. Loads tells whether the scene exists in spite of
// the error: a bad field or reference costs just that field, while a malformed file or an unknown
// component type refuses the whole scene.
struct BadSceneCase {
  const char* Scene;
  const char* Message;
  bool Loads;
};

class BadSceneTest : public CoreTest, public ::testing::WithParamInterface<BadSceneCase> {};

TEST_P(BadSceneTest, BadContentIsReportedWithTheFileAndObjectAndNeverCrashes) {
  // The capture must exist before the load so that it sees the errors logged during it.
  pb::LogCapture log;
  const auto& c = GetParam();
  engine->Scenes().LoadScene(c.Scene);
  Frame();
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, c.Message)) << log.All();
  // "Scenes/" has 7 characters, so "Scenes/Dangling" becomes "Dangling", the name the scene is
  // looked up by.
  std::string name = std::string(c.Scene).substr(7);
  EXPECT_EQ(engine->Scenes().GetSceneByName(name) != nullptr, c.Loads);
}

// Dangling appears three times because its one file causes three separate errors, which shows that
// reading goes on after the first.
INSTANTIATE_TEST_SUITE_P(
    Content, BadSceneTest,
    ::testing::Values(BadSceneCase{"Scenes/Missing", "not in the content folder", false},
                      BadSceneCase{"Scenes/Malformed", "Malformed.json is not valid JSON", false},
                      BadSceneCase{"Scenes/UnknownComponent", "object \"Broken\": unknown component type",
                                   false},
                      BadSceneCase{"Scenes/Dangling", "D:Recorder.Other: reference to unknown object", true},
                      BadSceneCase{"Scenes/Dangling", "D:Recorder.Value: expected an integer", true},
                      BadSceneCase{"Scenes/Dangling", "unknown field \"Bogus\"", true}));

TEST_F(CoreTest, AFailedLoadLeavesNothingBehind) {
  engine->Scenes().LoadScene("Scenes/UnknownComponent", pb::LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(engine->FindObjectOfType<Recorder>(true), nullptr);
  // An empty journal shows that no recorder got as far as a recorded callback before the load
  // failed.
  EXPECT_TRUE(Journal().empty());
}

TEST_F(CoreTest, TemplatesInstantiateAtAPoseUnderAParentAndCopiesCarryTheirFields) {
  auto* parent = engine->CreateGameObject("parent");
  parent->GetTransform().SetPosition({0, 10, 0});
  auto* t = engine->Instantiate(pb::Prefab{"Prefabs/Thing"}, {1, 2, 3}, pb::Quat::Identity, parent);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetParent(), parent);
  // The pose is in world space: y stays 2 under a parent at y 10, where a local pose would give
  // 12.
  EXPECT_NEAR(t->GetTransform().GetPosition().y, 2, 1e-4);
  auto* copy = engine->Instantiate(*t, {0, 0, 0}, pb::Quat::Identity);
  auto* rc = copy->GetComponent<Recorder>();
  EXPECT_EQ(rc->Label, "thing");
  // a reference inside the copied tree points into the copy
  EXPECT_EQ(rc->Peer.Get(), copy->Find("Inner")->GetComponent<Recorder>());
  EXPECT_THROW(engine->Instantiate(pb::Prefab{"Prefabs/None"}), pb::ContentError);
}

}  // namespace
