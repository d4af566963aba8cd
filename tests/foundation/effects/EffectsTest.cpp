/*
 * Tests the small visual and input effects one at a time, each on a fresh engine with frames of
 * 0.1 s. Components are added straight to objects from Make, or built from JSON where fields must
 * refer to other objects by id. Between runs a test sets input, time scale or screen by hand, then
 * reads transforms, materials, particle counts or the shaker's state. Device settings live outside
 * the engine, so SetUp resets them before creating it.
 */
#include <gmock/gmock.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/effects/AnimateGradient.h"
#include "foundation/effects/Billboard.h"
#include "foundation/effects/CameraDrag.h"
#include "foundation/effects/CameraRotate.h"
#include "foundation/effects/OnPressDo.h"
#include "foundation/effects/ProjectileMuzzleVfx.h"
#include "foundation/effects/UiVfxHelper.h"
#include "foundation/effects/VisualElementShaker.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneReader.h"
#include "platform/input/InputSystem.h"

namespace effectstest {

using pb::Vector3;

struct EffectsTest : ::testing::Test {
  std::unique_ptr<pb::Engine> engine;
  void SetUp() override {
    pb::Device::Reset();
    engine = std::make_unique<pb::Engine>();
    engine->Scenes().CreateScene("Level");
  }
  void TearDown() override { engine.reset(); }
  pb::GameObject* Make(const char* name) { return engine->CreateGameObject(name); }
  void Run(float seconds) { engine->StepSeconds(seconds, 0.1f); }
};

TEST_F(EffectsTest, AMuzzleFlashEmitsTwoToFiveParticlesAndNeverSix) {
  pb::Json scene = {{"objects",
                     {{{"id", "flash"}, {"name", "Flash"}, {"components", {{{"type", "ParticleSystem"}}}}},
                      {{"id", "sparks"}, {"name", "Sparks"}, {"components", {{{"type", "ParticleSystem"}}}}},
                      {{"name", "Muzzle"},
                       {"components",
                        {{{"type", "ProjectileMuzzleVfx"},
                          {"fields", {{"_muzzleFlash", "flash"}, {"_muzzleParticles", "sparks"}}}}}}}}}};
  ASSERT_TRUE(
      pb::SceneReader::BuildScene(*engine, scene, "test", *engine->Scenes().GetActiveScene()).empty());
  auto* muzzle = engine->Find("Muzzle")->GetComponent<planetbot::ProjectileMuzzleVfx>();
  auto* flash = engine->Find("Flash")->GetComponent<pb::ParticleSystem>();
  auto* sparks = engine->Find("Sparks")->GetComponent<pb::ParticleSystem>();
  std::set<int> counts;
  // With four roughly equally likely counts, the chance that 400 plays miss one of them is
  // practically nil, so the set can be compared exactly.
  for (int i = 0; i < 400; ++i) {
    muzzle->Play();
    counts.insert(sparks->LastEmitCount());
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(flash->PlayCount(), 400);
}

// The muzzle keeps a reference to a flash that is later destroyed. Play has to notice this and
// still go on to the sparks.
TEST_F(EffectsTest, AMuzzleWhoseFlashIsGoneStillEmitsItsSparks) {
  pb::Json scene = {{"objects",
                     {{{"id", "flash"}, {"name", "Flash"}, {"components", {{{"type", "ParticleSystem"}}}}},
                      {{"id", "sparks"}, {"name", "Sparks"}, {"components", {{{"type", "ParticleSystem"}}}}},
                      {{"name", "Muzzle"},
                       {"components",
                        {{{"type", "ProjectileMuzzleVfx"},
                          {"fields", {{"_muzzleFlash", "flash"}, {"_muzzleParticles", "sparks"}}}}}}}}}};
  ASSERT_TRUE(
      pb::SceneReader::BuildScene(*engine, scene, "test", *engine->Scenes().GetActiveScene()).empty());
  auto* muzzle = engine->Find("Muzzle")->GetComponent<planetbot::ProjectileMuzzleVfx>();
  auto* sparks = engine->Find("Sparks")->GetComponent<pb::ParticleSystem>();
  pb::Object::Destroy(engine->Find("Flash"));
  // A frame lets the destruction take effect; the assertion after it makes sure the flash is
  // really gone before Play.
  Run(0.1f);
  ASSERT_EQ(engine->Find("Flash"), nullptr);
  muzzle->Play();
  EXPECT_GE(sparks->LastEmitCount(), 2);
  EXPECT_LE(sparks->LastEmitCount(), 5);
}

// Gives the shaker a bare element, so no UI document is needed. The base SetUp must run first, as
// Make uses the engine.
struct ShakerTest : EffectsTest {
  planetbot::VisualElementShaker* shaker = nullptr;
  void SetUp() override {
    EffectsTest::SetUp();
    shaker = Make("shaker")->AddComponent<planetbot::VisualElementShaker>();
    shaker->Element = std::make_shared<pb::VisualElement>();
  }
};

// At 0.9 s the shake is still on; at 1.1 s it is over and the ease back has begun. Shaking and
// easing back are separate states.
TEST_F(ShakerTest, AShakeLastsASecondOfGameTimeThenEasesBackToRest) {
  Run(0.1f);
  shaker->Shake();
  Run(0.9f);
  EXPECT_TRUE(shaker->Shaking());
  Run(0.2f);
  EXPECT_FALSE(shaker->Shaking());
  EXPECT_TRUE(shaker->EasingBack());
  Run(2.5f);  // the offset is at most 1 % and eases back at 1 % per second
  EXPECT_FALSE(shaker->EasingBack());
  EXPECT_LT(pb::Vec3::Magnitude(shaker->ShakePosition()), 0.011f);
}

// The second shake starts 1.2 s after the first and is still on 0.9 s later, so it gets its whole
// second and does not carry on from what the first had left.
TEST_F(ShakerTest, ASecondShakeDuringTheEaseBackRestartsAtFullTrauma) {
  Run(0.1f);
  shaker->Shake();
  Run(1.2f);
  ASSERT_TRUE(shaker->EasingBack());
  shaker->Shake();
  EXPECT_TRUE(shaker->Shaking());
  EXPECT_FALSE(shaker->EasingBack());
  Run(0.9f);
  EXPECT_TRUE(shaker->Shaking());  // a full second again
}

// Both waits, 5 s at scale zero and 2 s without an element, are longer than the one-second shake.
// It is still on after each, so its time runs only when game time moves and there is an element to
// shake.
TEST_F(ShakerTest, StandsStillAtTimeScaleZeroAndWithoutAnElement) {
  Run(0.1f);
  shaker->Shake();
  engine->SetTimeScale(0);
  Run(5);
  EXPECT_TRUE(shaker->Shaking());
  engine->SetTimeScale(1);
  shaker->Element.reset();
  Run(2);
  EXPECT_TRUE(shaker->Shaking());
}

// With a swing of 2 s the first colour pair shows at 0 s, the second at 2 s and the first again at
// 4 s.
TEST_F(EffectsTest, AGradientSwingsBetweenItsColourPairs) {
  auto* obj = Make("gradient");
  auto* image = obj->AddComponent<pb::Renderer>();
  auto shared = std::make_shared<pb::Material>();
  image->SharedMaterial = shared;
  auto* gradient = obj->AddComponent<planetbot::AnimateGradient>();  // _duration 2
  // Compares the four channels of both colours with a small tolerance, since the times are sums of
  // 0.1 s frames.
  auto expect = [&](pb::Color start, pb::Color end) {
    ASSERT_NE(gradient->GetMaterial(), nullptr);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(gradient->GetMaterial()->GetColor("_ColorStart")[i], start[i], 1e-3f);
      EXPECT_NEAR(gradient->GetMaterial()->GetColor("_ColorEnd")[i], end[i], 1e-3f);
    }
  };
  // A step of zero length lets the component set up its material without moving the clock off the
  // start of the swing.
  engine->Step(0);  // game time 0
  expect({1, 0, 0, 1}, {0, 1, 0, 1});
  Run(2);
  expect({0, 0, 1, 1}, {1, 0.92156863f, 0.015686275f, 1});
  Run(2);
  expect({1, 0, 0, 1}, {0, 1, 0, 1});
  EXPECT_FALSE(shared->HasColor("_ColorStart"));  // the shared material is left alone
}

// The panel's size is read, not assumed, so the test holds for any panel scale. Panel y runs down
// and screen y runs up: the top edge, 0, becomes 1920. The middle is the same either way up, so it
// checks the scale alone.
TEST_F(EffectsTest, PanelToScreenMapsThePanelsCornersToTheScreensAndFlipsY) {
  pb::Device::SetScreen(1080, 1920);
  pb::UIPanel panel;
  pb::Vector2 size = panel.Size();
  pb::Vector2 topLeft = planetbot::UiVfxHelper::PanelToScreen(panel, {0, 0});
  pb::Vector2 bottomRight = planetbot::UiVfxHelper::PanelToScreen(panel, size);
  pb::Vector2 middle = planetbot::UiVfxHelper::PanelToScreen(panel, size / 2.0f);
  EXPECT_NEAR(topLeft.x, 0, 1e-2f);
  EXPECT_NEAR(topLeft.y, 1920, 1e-2f);
  EXPECT_NEAR(bottomRight.x, 1080, 1e-2f);
  EXPECT_NEAR(bottomRight.y, 0, 1e-2f);
  EXPECT_NEAR(middle.x, 540, 1e-2f);
  EXPECT_NEAR(middle.y, 960, 1e-2f);
}

// Compares forward directions: the board takes over the camera's direction and is not turned
// towards the camera's position.
TEST_F(EffectsTest, ABillboardFacesTheWayTheMainCameraLooks) {
  auto* camera = Make("camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<pb::Camera>();
  camera->GetTransform().SetEulerAngles(Vector3(30, 45, 0));
  auto* board = Make("board");
  board->GetTransform().SetPosition(Vector3(5, 0, 5));
  board->AddComponent<planetbot::Billboard>();
  Run(0.1f);
  Vector3 a = board->GetTransform().Forward(), b = camera->GetTransform().Forward();
  EXPECT_NEAR(pb::Vec3::Angle(a, b), 0, 0.1f);
}

TEST_F(EffectsTest, CameraRotateTurnsByItsSpeedsOnTheGameClock) {
  auto* obj = Make("rotor");
  auto* rotate = obj->AddComponent<planetbot::CameraRotate>();
  rotate->speedY = 90;
  Run(0.1f);  // starts
  // Measured after the first frame, so whatever that frame turned drops out of the difference. 90
  // degrees per second for 1 s gives 90, well short of wrapping at 360.
  float before = obj->GetTransform().GetEulerAngles().y;
  Run(1);
  EXPECT_NEAR(obj->GetTransform().GetEulerAngles().y - before, 90, 0.1f);
}

// Holding the key for 0.3 s spans several frames but invokes once; it takes a release and a new
// press to invoke again. Enter is not the component's key and adds nothing, even with space still
// held.
TEST_F(EffectsTest, OnPressDoInvokesOncePerPressOfItsKey) {
  auto* obj = Make("tool");
  auto* press = obj->AddComponent<planetbot::OnPressDo>();
  int invoked = 0;
  press->OnPress.AddListener([&] { ++invoked; });
  Run(0.1f);
  auto& input = pb::InputSystem::Current();
  input.SetKey("space", true);
  Run(0.3f);
  EXPECT_EQ(invoked, 1);
  input.SetKey("space", false);
  Run(0.1f);
  input.SetKey("space", true);
  Run(0.1f);
  EXPECT_EQ(invoked, 2);
  input.SetKey("enter", true);
  Run(0.1f);
  EXPECT_EQ(invoked, 2);
}

TEST_F(EffectsTest, CameraDragMovesWhileTheButtonIsHeldAwayFromWhereItWentDown) {
  pb::Device::SetScreen(1080, 1920);
  auto* camera = Make("camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<pb::Camera>();
  auto* rig = Make("rig");
  rig->AddComponent<planetbot::CameraDrag>();  // DragSpeed 2
  Run(0.1f);
  auto& input = pb::InputSystem::Current();
  // The pointer goes down a frame before it moves, so the drag has (100, 100) as its starting
  // point.
  input.PointerDown(0, {100, 100});
  Run(0.1f);
  input.PointerMove(0, {208, 292});  // a tenth of the screen each way
  // The move is 108 / 1080 = 0.1 and 192 / 1920 = 0.1 of the screen. Times the speed of 2 that is
  // 0.2 a frame, so two frames give 0.4. Screen y drives the rig's z.
  Run(0.2f);
  EXPECT_NEAR(rig->GetTransform().GetPosition().x, 0.4f, 1e-3f);
  EXPECT_NEAR(rig->GetTransform().GetPosition().z, 0.4f, 1e-3f);
  input.PointerUp(0, {208, 292});
  // After the release further frames must not move the rig, although the pointer is still away
  // from its start.
  Run(0.5f);
  EXPECT_NEAR(rig->GetTransform().GetPosition().x, 0.4f, 1e-3f);
}

}  // namespace effectstest
