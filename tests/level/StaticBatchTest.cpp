/*
 * Combines a small section scene and checks how the hierarchy looks afterwards. The fixture builds
 * one tree in SetUp with at least one object for each outcome: batched, flattened, kept, destroyed
 * or reported. A test then calls Combine on the section's StaticBatch, runs a frame where it looks
 * at the settled hierarchy, and compares parents, remaining components and captured warnings.
 * Because warnings are caught by a LogCapture, the capture has to exist before Combine is called.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "level/DynamicObject.h"
#include "level/StaticBatch.h"
#include "level/StaticBatchingUtility.h"
#include "level/StaticContainer.h"
#include "level/StaticGroup.h"
#include "level/StaticObject.h"
#include "platform/presentation/Renderer.h"

namespace leveltest {
namespace {

using planetbot::StaticBatch;
using planetbot::StaticBatchingUtility;

/// A section root with static objects of two materials, a group, a kept group, an empty
/// group, a dynamic object and an unmarked rendered object.
class StaticBatchTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Ice appears under the root and inside Group, so sharing a container has to work across
    // parents. Bare has the marker but no renderer, while Stray has the renderer but no marker.
    // These are the two cases that get reported.
    Build(pb::Json::parse(R"([
      { "id": "root", "name": "Section", "components": [ { "type": "StaticBatch" } ], "children": [
        { "name": "IceA", "components": [ { "type": "Renderer", "fields": { "SharedMaterial": "Materials/Ice" } },
                                           { "type": "StaticObject" } ] },
        { "name": "Group", "components": [ { "type": "StaticGroup" } ], "children": [
          { "name": "IceB", "components": [ { "type": "Renderer", "fields": { "SharedMaterial": "Materials/Ice" } },
                                             { "type": "StaticObject" } ] },
          { "name": "Inner", "components": [ { "type": "StaticGroup", "fields": { "DoNotDestroy": true } } ],
            "children": [ { "name": "RockA", "components": [
                { "type": "Renderer", "fields": { "SharedMaterial": "Materials/Rock" } }, { "type": "StaticObject" } ] } ] },
          { "name": "Lamp", "components": [ { "type": "Renderer" }, { "type": "DynamicObject" } ] } ] },
        { "name": "EmptyGroup", "components": [ { "type": "StaticGroup" } ] },
        { "name": "Bare", "components": [ { "type": "StaticObject" } ] },
        { "name": "Stray", "components": [ { "type": "Renderer", "fields": { "SharedMaterial": "Materials/Ice" } } ] } ] } ])"));
    root = scene->FindObject("Section");
    batch = root->GetComponent<StaticBatch>();
  }
  // Gives "none" both for a missing object and for one without a parent, so a failed lookup shows
  // up as a mismatch in the comparison instead of a null dereference.
  std::string ParentOf(const char* name) {
    auto* o = scene->FindObject(name);
    return o && o->GetParent() ? o->GetParent()->GetName() : "none";
  }

  pb::GameObject* root = nullptr;
  StaticBatch* batch = nullptr;
};

TEST_F(StaticBatchTest, ObjectsSharingAMaterialShareANumberedContainer) {
  pb::LogCapture log;
  batch->Combine();
  Frame();
  // Two materials give two containers: both Ice objects go to Batch_1 although IceB started inside
  // Group, and the single Rock object gets Batch_2.
  EXPECT_EQ(ParentOf("IceA"), "Batch_1");
  EXPECT_EQ(ParentOf("IceB"), "Batch_1");
  EXPECT_EQ(ParentOf("RockA"), "Batch_2");
  EXPECT_EQ(ParentOf("Batch_1"), "Section");
  EXPECT_TRUE(
      StaticBatchingUtility::IsPartOfStaticBatch(*scene->FindObject("IceA")->GetComponent<pb::Renderer>()));
  EXPECT_FALSE(log.Contains("Failed to combine"));
}

TEST_F(StaticBatchTest, EveryMarkerIsGoneAfterwards) {
  batch->Combine();
  Frame();
  EXPECT_TRUE(root->GetComponentsInChildren<planetbot::StaticObject>(true).empty());
  EXPECT_TRUE(root->GetComponentsInChildren<planetbot::StaticContainer>(true).empty());
  EXPECT_TRUE(root->GetComponentsInChildren<planetbot::StaticGroup>(true).empty());
  // The dynamic marker is removed as well, but its object stays. A destroyed Lamp would make this
  // lookup dereference null.
  EXPECT_EQ(scene->FindObject("Lamp")->GetComponent<planetbot::DynamicObject>(), nullptr);
}

TEST_F(StaticBatchTest, GroupsAreFlattenedKeptWhileTheyHoldSomethingOrAreMarkedAndOtherwiseDestroyed) {
  batch->Combine();
  Frame();
  EXPECT_EQ(ParentOf("Group"), "Section");  // still holds the lamp
  EXPECT_EQ(ParentOf("Lamp"), "Group");
  EXPECT_EQ(ParentOf("Inner"), "Section");  // emptied but kept
  EXPECT_EQ(scene->FindObject("EmptyGroup"), nullptr);
}

TEST_F(StaticBatchTest, UnmarkedAndRendererlessObjectsAreReportedWithTheirPath) {
  pb::LogCapture log;
  batch->Combine();
  // No frame runs before these checks, so the warnings must be written during Combine itself.
  EXPECT_TRUE(
      log.Contains(pb::LogLevel::Warning, "Missing StaticObject or StaticGroup on Test/Section/Stray"));
  EXPECT_TRUE(
      log.Contains(pb::LogLevel::Warning, "Renderer not found for a static object Test/Section/Bare"));
  EXPECT_EQ(ParentOf("Stray"), "Section");
}

TEST_F(StaticBatchTest, CombinesOnlyOnce) {
  batch->Combine();
  Frame();
  batch->Combine();
  Frame();
  // The first pass uses up the names Batch_1 and Batch_2, so a Batch_3 would be the sign of a
  // second pass.
  EXPECT_EQ(scene->FindObject("Batch_3"), nullptr);
  EXPECT_TRUE(batch->Combined());
}

TEST_F(StaticBatchTest, AHiddenRendererFailsToCombineAndIsReported) {
  scene->FindObject("IceB")->GetComponent<pb::Renderer>()->SetEnabled(false);
  pb::LogCapture log;
  batch->Combine();
  // The path shows that IceB was already moved under its container when combining it failed.
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "Failed to combine Test/Section/Batch_1/IceB"));
}

TEST_F(StaticBatchTest, AContainerWithoutBatchIdRefusesToCombine) {
  auto* o = engine->CreateGameObject("Loose");
  // Added by hand rather than through StaticBatch, so nothing has given this container an id.
  auto* container = o->AddComponent<planetbot::StaticContainer>();
  EXPECT_THROW(container->Combine(), pb::InvalidOperationError);
}

}  // namespace
}  // namespace leveltest
