/*
 * Checks how a camera projects points, how the main camera is found, and how a brain moves its
 * camera between virtual cameras by priority. The rig tests change priorities or switches, run
 * frames, and then compare the pose shown and the log of the brain's events. A change takes effect
 * in the next frame, so a Run comes between a change and its check.
 */
#include <gmock/gmock.h>

#include "PresentationFixture.h"
#include "platform/presentation/Camera.h"
#include "platform/presentation/CameraBrain.h"
#include "platform/presentation/CameraRig.h"
#include "platform/presentation/VirtualCamera.h"

using namespace presentationtest;
using pb::Vector3;
using ::testing::ElementsAre;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Screen holds pixels in x and y and the distance along the view direction in z, negative behind
// the camera.
struct ProjectionCase {
  const char* Name;
  float Yaw;  // degrees about up
  Vector3 World;
  Vector3 Screen;
};

class CameraProjectionTest : public PresentationTest, public ::testing::WithParamInterface<ProjectionCase> {};

// The 90 degree field of view is vertical: at depth 10 the half height is 10 units for 250 pixels,
// so 25 pixels a unit. The point (10, 5, 10) therefore lands at 500 + 250 and 250 + 125.
TEST_P(CameraProjectionTest, MapsWorldToScreenWithASignedDepthAndBack) {
  const auto& c = GetParam();
  auto* obj = Make("camera");
  obj->GetTransform().SetEulerAngles(Vector3(0, c.Yaw, 0));
  auto* camera = obj->AddComponent<pb::Camera>();
  camera->Width = 1000;
  camera->Height = 500;
  camera->FieldOfView = 90;
  Vector3 screen = camera->WorldToScreenPoint(c.World);
  ExpectNear(screen, c.Screen);
  // Only points in front of the camera are mapped back to the world.
  if (c.Screen.z > 0) ExpectNear(camera->ScreenToWorldPoint(screen), c.World);
}

INSTANTIATE_TEST_SUITE_P(
    Points, CameraProjectionTest,
    ::testing::Values(ProjectionCase{"Centre", 0, {0, 0, 10}, {500, 250, 10}},
                      ProjectionCase{"RightAndUp", 0, {10, 5, 10}, {750, 375, 10}},
                      ProjectionCase{"Behind", 0, {0, 0, -5}, {500, 250, -5}},
                      // Turned clockwise seen from above, the camera looks along +x; +z is on its left.
                      ProjectionCase{"TurnedRight", 90, {10, 0, 0}, {500, 250, 10}},
                      ProjectionCase{"TurnedRightLeftSide", 90, {10, 0, 10}, {250, 250, 10}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PresentationTest, MainIsTheCameraTaggedMainCamera) {
  Make("other")->AddComponent<pb::Camera>();
  // A camera without the tag is not taken as a substitute, so the result is null.
  EXPECT_EQ(pb::Camera::Main(), nullptr);
  auto* main = Make("main");
  main->SetTag("MainCamera");
  auto* camera = main->AddComponent<pb::Camera>();
  EXPECT_EQ(pb::Camera::Main(), camera);
  // A target texture's size takes the place of the camera's own when pixels are counted.
  camera->TargetTexture = std::make_shared<pb::RenderTexture>(256, 128);
  EXPECT_EQ(camera->PixelWidth(), 256);
  EXPECT_THROW(pb::RenderTexture(0, 10), pb::ArgumentError);
}

// A brain and two virtual cameras, of which a wins at first with priority 10 against 5. The blend
// time of 1 s lets seconds be read as fractions of a blend, and the 10 units between the cameras
// turn those into positions. The listeners note the live camera at the moment of the event.
struct RigTest : PresentationTest {
  pb::CameraBrain* brain = nullptr;
  pb::VirtualCamera* a = nullptr;
  pb::VirtualCamera* b = nullptr;
  std::vector<std::string> log;
  void SetUp() override {
    PresentationTest::SetUp();
    auto* main = Make("main");
    main->SetTag("MainCamera");
    main->AddComponent<pb::Camera>();
    brain = main->AddComponent<pb::CameraBrain>();
    brain->DefaultBlendTime = 1;
    brain->OnCameraActivated.AddListener([this] { log.push_back("activated " + Live()); });
    brain->OnBlendStarted.AddListener([this] { log.push_back("blend started"); });
    brain->OnBlendFinished.AddListener([this] { log.push_back("blend finished " + Live()); });
    a = Camera("a", Vector3(0, 0, 0), 10);
    b = Camera("b", Vector3(10, 0, 0), 5);
  }
  pb::VirtualCamera* Camera(const char* name, Vector3 at, int priority) {
    auto* obj = Make(name);
    obj->GetTransform().SetPosition(at);
    auto* v = obj->AddComponent<pb::VirtualCamera>();
    v->SetPriority(priority);
    return v;
  }
  std::string Live() {
    return brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->GetName() : "none";
  }
  Vector3 Shown() { return brain->GetTransform().GetPosition(); }
};

TEST_F(RigTest, CutsToTheFirstLiveCameraThenBlendsToTheHighest) {
  Run(0.1f);
  EXPECT_THAT(log, ElementsAre("activated a"));
  ExpectNear(Shown(), Vector3(0, 0, 0));
  b->SetPriority(20);
  // The frame that notices the new priority starts the blend at zero, so the 0.5 s that follow end
  // exactly halfway.
  Run(0.1f);
  EXPECT_TRUE(brain->IsBlending());
  Run(0.5f);  // halfway: sine in-out gives half the way
  ExpectNear(Shown(), Vector3(5, 0, 0), 1e-2f);
  Run(0.5f);
  EXPECT_THAT(log, ElementsAre("activated a", "activated b", "blend started", "blend finished b"));
  ExpectNear(Shown(), Vector3(10, 0, 0));
}

// No frame runs between the changes, so the order of raising must be kept when a priority is set.
// Here a is raised to 10 after b, and then b is raised again from 0.
TEST_F(RigTest, EqualPrioritiesGoToTheLatestRaised) {
  Run(0.1f);
  b->SetPriority(11);
  b->SetPriority(10);
  a->SetPriority(9);
  a->SetPriority(10);
  Run(0.1f);
  EXPECT_EQ(Live(), "a");
  b->SetPriority(0);
  b->SetPriority(10);
  Run(0.1f);
  EXPECT_EQ(Live(), "b");
}

TEST_F(RigTest, AChangeDuringABlendBlendsOnFromThePoseShown) {
  Run(0.1f);
  b->SetPriority(20);
  Run(0.6f);  // 0.5 s in
  // The pose is kept for comparison: the new blend has to start here, not jump to b's place or to
  // a's.
  Vector3 mid = Shown();
  b->SetPriority(0);  // back to a
  Run(0.1f);
  ExpectNear(Shown(), mid, 0.2f);
  Run(1.1f);
  ExpectNear(Shown(), Vector3(0, 0, 0));
  // The interrupted blend never reports its end, so there is no "blend finished b".
  EXPECT_THAT(log, ElementsAre("activated a", "activated b", "blend started", "activated a", "blend started",
                               "blend finished a"));
}

TEST_F(RigTest, BlendsStandStillAtTimeScaleZeroUnlessTheyIgnoreIt) {
  Run(0.1f);
  engine->SetTimeScale(0);
  b->SetPriority(20);
  // The blend does start, but its progress stays at zero and the pose remains that of a.
  Run(2);
  EXPECT_TRUE(brain->IsBlending());
  ExpectNear(Shown(), Vector3(0, 0, 0));
  brain->IgnoreTimeScale = true;
  Run(1.1f);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(Shown(), Vector3(10, 0, 0));
}

TEST_F(RigTest, DisablingTheLiveCameraFallsBackToTheNext) {
  // A blend time of zero makes the change a cut, so a single frame is enough to reach b.
  brain->DefaultBlendTime = 0;
  Run(0.1f);
  a->SetEnabled(false);
  Run(0.1f);
  EXPECT_EQ(Live(), "b");
  ExpectNear(Shown(), Vector3(10, 0, 0));
}

TEST_F(RigTest, AWarpedTargetMovesTheFollowingCameraAtOnce) {
  auto* target = Make("target");
  a->Follow = target;
  a->FollowOffset = Vector3(0, 5, -5);
  a->Damping = 1;
  Run(0.1f);
  ExpectNear(a->GetTransform().GetPosition(), Vector3(0, 5, -5));
  // Without the notice, a jump is damped.
  target->GetTransform().SetPosition(Vector3(0, 0, 100));
  Run(0.1f);
  // Undamped, the camera would stand at 100 - 5 = 95 after this frame. Below 90 it is still
  // catching up.
  EXPECT_LT(a->GetTransform().GetPosition().z, 90);
  // With it, the camera keeps its offset.
  Vector3 before = target->GetTransform().GetPosition();
  Vector3 camBefore = a->GetTransform().GetPosition();
  target->GetTransform().SetPosition(before + Vector3(50, 0, 0));
  a->OnTargetObjectWarped(*target, Vector3(50, 0, 0));
  Run(0.1f);
  // The camera has been moved by the same 50 units as its target. The 0.1 leaves room for
  // rounding, far less than damping would hold back.
  EXPECT_GT(a->GetTransform().GetPosition().x, camBefore.x + 49.9f);
}

}  // namespace
