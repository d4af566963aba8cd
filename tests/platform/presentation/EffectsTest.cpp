/*
 * Checks the state that particles, lines, trails and renderers keep, without drawing anything.
 * Effects that age are stepped through time and then counted, while renderers are asked for the
 * colours and bounds they would show. Several cases are about ownership: what one renderer changes
 * must not reach the material it shares with others.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "PresentationFixture.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneReader.h"
#include "platform/presentation/LineRenderer.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/Renderer.h"
#include "platform/presentation/TrailRenderer.h"

using namespace presentationtest;

namespace {

// Duration limits emission, not the particles. 10 a second for 0.5 s gives about 5, with one
// either way for the frame in which emission starts or ends. The last of them is gone after its
// lifetime of 1 s, within the 1.1 s run next.
TEST_F(PresentationTest, AParticleSystemPlaysForItsDurationAndItsParticlesLiveOn) {
  auto* ps = Make("sparks")->AddComponent<pb::ParticleSystem>();
  ps->Duration = 0.5f;
  ps->EmissionRate = 10;
  ps->StartLifetime = 1;
  Run(0.1f);  // Start
  ps->Play();
  EXPECT_TRUE(ps->IsPlaying());
  Run(0.5f);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_NEAR(ps->ParticleCount(), 5, 1);
  Run(1.1f);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_EQ(ps->PlayCount(), 1);
}

TEST_F(PresentationTest, EmitAddsParticlesUpToTheMaximum) {
  auto* ps = Make("burst")->AddComponent<pb::ParticleSystem>();
  ps->MaxParticles = 4;
  ps->Emit(3);
  ps->Emit(3);
  EXPECT_EQ(ps->ParticleCount(), 4);
  // The counters hold what was asked for, 3 + 3 = 6, although only one particle of the second call
  // fitted under the maximum of 4.
  EXPECT_EQ(ps->EmittedCount(), 6);
  EXPECT_EQ(ps->LastEmitCount(), 3);
  // Emit adds particles at once without starting the system, so it is alive but not playing.
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_THROW(ps->Emit(-1), pb::ArgumentError);
  ps->Clear();
  EXPECT_FALSE(ps->IsAlive());
}

// A count of 2 allows the indexes 0 and 1, and a point not yet set is the origin. Index 2 throws;
// it does not make the line longer.
TEST_F(PresentationTest, ALineKeepsItsPointsAndRefusesMissingOnes) {
  auto* line = Make("laser")->AddComponent<pb::LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, pb::Vector3(0, 0, 5));
  EXPECT_EQ(line->GetPosition(1), pb::Vector3(0, 0, 5));
  EXPECT_EQ(line->GetPosition(0), pb::Vector3(0, 0, 0));
  EXPECT_THROW(line->SetPosition(2, pb::Vector3(0, 0, 0)), pb::ArgumentError);
  EXPECT_THROW(line->SetPositionCount(-1), pb::ArgumentError);
}

TEST_F(PresentationTest, ATrailFollowsItsObjectAndForgetsOldPoints) {
  auto* obj = Make("missile");
  auto* trail = obj->AddComponent<pb::TrailRenderer>();
  trail->Time = 0.35f;
  trail->MinVertexDistance = 0.5f;
  for (int i = 0; i < 10; ++i) {
    obj->GetTransform().SetPosition(pb::Vector3(0, 0, static_cast<float>(i)));
    engine->Step(0.1f);
  }
  auto points = trail->Positions();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points.back(), pb::Vector3(0, 0, 9));
  engine->Step(0.1f);  // standing still adds nothing; the oldest point runs out
  EXPECT_EQ(trail->PositionCount(), 3);
  EXPECT_EQ(trail->Positions().back(), pb::Vector3(0, 0, 9));
}

TEST_F(PresentationTest, PerInstanceColoursLeaveTheSharedMaterialAlone) {
  auto shared = std::make_shared<pb::Material>();
  shared->SetColor("_Color", pb::Color(1, 1, 1, 1));
  auto* one = Make("one")->AddComponent<pb::Renderer>();
  auto* two = Make("two")->AddComponent<pb::Renderer>();
  one->SharedMaterial = two->SharedMaterial = shared;
  pb::MaterialPropertyBlock block;
  block.SetColor("_Color", pb::Color(1, 0, 0, 1));
  // The block lies over the material for this renderer alone, so neither the shared material nor
  // the other renderer sees the red.
  one->SetPropertyBlock(block);
  EXPECT_EQ(one->GetVisibleColor("_Color"), pb::Color(1, 0, 0, 1));
  EXPECT_EQ(two->GetVisibleColor("_Color"), pb::Color(1, 1, 1, 1));
  // GetMaterial gives the renderer a copy of its own to write to; SharedMaterial would change the
  // colour for both.
  two->GetMaterial().SetColor("_Color", pb::Color(0, 0, 1, 1));
  EXPECT_EQ(two->GetVisibleColor("_Color"), pb::Color(0, 0, 1, 1));
  EXPECT_EQ(shared->GetColor("_Color"), pb::Color(1, 1, 1, 1));
}

// The centre is 0.5 above a model that stands 1 above its parent, and doubling gives y = 3. Half
// of the depth of 3, doubled, is the extent of 3 along x; the other extents are 0.5 * 2 = 1, so
// the bottom is at 3 - 1 = 2.
TEST_F(PresentationTest, RendererBoundsFollowTheLocalBoxThroughScaleRotationAndParents) {
  auto* parent = Make("parent");
  parent->GetTransform().SetPosition(pb::Vector3(10, 0, 0));
  parent->GetTransform().SetLocalScale(pb::Vector3(2, 2, 2));
  auto* model = Make("model");
  model->SetParent(parent, false);
  model->GetTransform().SetLocalPosition(pb::Vector3(0, 1, 0));
  model->GetTransform().SetLocalEulerAngles(pb::Vector3(0, 90, 0));
  auto* renderer = model->AddComponent<pb::Renderer>();
  renderer->LocalBoundsCenter = pb::Vector3(0, 0.5f, 0);
  renderer->LocalBoundsSize = pb::Vector3(1, 1, 3);
  pb::Bounds b = renderer->GetBounds();
  // Turned a quarter about up, the 3 m depth lies along x; the parent doubles everything.
  EXPECT_NEAR(b.Center.x, 10, 1e-4f);
  EXPECT_NEAR(b.Center.y, 3, 1e-4f);
  EXPECT_NEAR(b.Extents.x, 3, 1e-4f);
  EXPECT_NEAR(b.Extents.y, 1, 1e-4f);
  EXPECT_NEAR(b.Extents.z, 1, 1e-4f);
  EXPECT_NEAR(b.Min().y, 2, 1e-4f);
  // A model grown from nothing has a flat box at its origin.
  model->GetTransform().SetLocalScale(pb::Vector3(0, 0, 0));
  // The box's own offset of 0.5 shrinks away with the scale, and only the model's place remains: 1
  // * 2 = 2.
  b = renderer->GetBounds();
  EXPECT_NEAR(b.Min().y, 2, 1e-4f);
  EXPECT_NEAR(b.Max().y, 2, 1e-4f);
}

TEST_F(PresentationTest, EachMaterialSlotHasItsOwnCopyAndColourBesideTheFirst) {
  // A body in slot 0 and glowing blades in slot 1, as content states them.
  auto problems = pb::SceneReader::BuildScene(*engine, pb::Json::parse(R"({"objects": [
      { "name": "Model", "components": [ { "type": "Renderer", "fields": {
          "SharedMaterial": "Materials/Body", "SlotMaterials": ["Materials/Glow"] } } ] }]})"),
                                              "test", *engine->Scenes().GetActiveScene());
  EXPECT_THAT(problems, ::testing::IsEmpty());
  auto* model = engine->Find("Model");
  ASSERT_NE(model, nullptr);
  auto* renderer = model->GetComponent<pb::Renderer>();
  // Slot 0 is SharedMaterial and the list follows it, so SlotMaterials[0] is slot 1.
  ASSERT_EQ(renderer->MaterialCount(), 2);
  const pb::Color grey(0.5f, 0.5f, 0.5f, 1), white(1, 1, 1, 1), black(0, 0, 0, 1), red(1, 0, 0, 1);
  EXPECT_EQ(renderer->GetVisibleColor("_Color"), grey);
  EXPECT_EQ(renderer->GetVisibleColor("_Color", 1), white);

  // Asking for the material makes the copy for this slot only, and later calls return the same
  // one.
  renderer->GetMaterial(1).SetColor("_EmissionColor", red);
  EXPECT_EQ(renderer->GetVisibleColor("_EmissionColor", 1), red);
  EXPECT_EQ(renderer->SlotMaterials[0]->GetColor("_EmissionColor"), black) << "the shared glow is untouched";
  EXPECT_FALSE(renderer->HasOwnMaterial()) << "slot 0 keeps its shared material";
  // The body answers with all zeros for this colour, unlike the opaque black of the glow material.
  EXPECT_EQ(renderer->GetVisibleColor("_EmissionColor"), pb::Color(0, 0, 0, 0));
  EXPECT_EQ(&renderer->GetMaterial(1), &renderer->GetMaterial(1)) << "one copy per slot";

  // The property block covers every slot; a slot past the last is none.
  pb::MaterialPropertyBlock block;
  block.SetColor("_Color", red);
  renderer->SetPropertyBlock(block);
  EXPECT_EQ(renderer->GetVisibleColor("_Color", 0), red);
  EXPECT_EQ(renderer->GetVisibleColor("_Color", 1), red);
  // Reading past the last slot gives a clear colour even though the block sets this name, while
  // asking for such a material throws.
  EXPECT_EQ(renderer->GetVisibleColor("_Color", 2), pb::Color(0, 0, 0, 0));
  EXPECT_THROW(renderer->GetMaterial(2), pb::ArgumentError);
  EXPECT_THROW(renderer->GetMaterial(-1), pb::ArgumentError);

  // A renderer of one material has slot 0 only.
  auto* plain = Make("plain")->AddComponent<pb::Renderer>();
  EXPECT_EQ(plain->MaterialCount(), 1);
  EXPECT_THROW(plain->GetMaterial(1), pb::ArgumentError);
}

}  // namespace
