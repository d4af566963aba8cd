/*
 * Checks how the HUD's edge pointers for enemies and plates are placed, faded, turned, hidden and
 * removed. A test picks a point of the canvas, WorldAt turns it into a world position for the main
 * camera, and EnemyAt or PlateAt puts a target there. At least one frame runs between placing a
 * target and reading its pointer. An enemy has its pointer after being created, while the tests
 * raise a plate's activation themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "hud/PointerUI.h"
#include "level/Plate.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Camera.h"

namespace hudtest {
namespace {

/// The HUD's pointer layer under a main camera at the origin looking along +z; targets are
/// placed where they project to chosen points of the HUD canvas.
class PointerUITest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BuildHud(1);
    Build(pb::Json::parse(
        R"([{ "name": "MainCamera", "tag": "MainCamera", "components": [ { "type": "Camera", "fields": { "FieldOfView": 60 } } ] }])"));
    layer = Part<planetbot::PointerUI>("HudCanvas/Pointers");
    canvas = Part<pb::RectTransform>("HudCanvas");
    // Canvas points are measured from the centre, so the edges lie at plus and minus half: {half.x
    // + 50, 0} is 50 units past the right edge, level with the middle.
    half = canvas->Size() * 0.5f;
    layer->Show();
    Frame();
  }

  /// The world point `depth` metres from the camera that shows at canvas point `p` (a negative
  /// depth: behind the camera, mirrored).
  pb::Vector3 WorldAt(pb::Vector2 p, float depth = 10) {
    pb::Vector2 screen = canvas->LocalPointToScreenPoint(p);
    if (depth > 0) return pb::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, depth});
    // Negating the point in front mirrors it through the origin, which is the camera's place. Both
    // x / z and y / z keep their values, so a plain division by depth gives the same canvas point
    // and only the sign of the depth tells the two apart.
    pb::Vector3 front = pb::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, -depth});
    return -front;
  }

  // The enemy is created first and moved afterwards, so its pointer must take the position from a
  // later frame.
  planetbot::MarkedEnemy* EnemyAt(const std::string& name, pb::Vector3 at) {
    auto* enemy = Enemy(name, planetbot::EnemyType::Minion);
    enemy->GetTransform().SetPosition(at);
    return enemy;
  }

  // The name goes into the JSON text unescaped and is then looked up by Find, so it must hold no
  // quotes or backslashes and be unique in the scene.
  planetbot::Plate* PlateAt(const std::string& name, pb::Vector3 at) {
    Build(pb::Json::parse(R"([{ "name": ")" + name + R"(", "components": [ { "type": "Plate" } ] }])"));
    auto* plate = engine->Find(name)->GetComponent<planetbot::Plate>();
    plate->GetTransform().SetPosition(at);
    return plate;
  }

  planetbot::PointerUI* layer = nullptr;
  pb::RectTransform* canvas = nullptr;
  pb::Vector2 half{0, 0};
};

TEST_F(PointerUITest, APointerStandsAtTheSideEdgeAndFadesByTheDistancePastIt) {
  using V = pb::Vector2;
  // The points are functions of half because the canvas size is known only at run time. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* Name;
    V (*At)(V half);  // canvas point of the target
    float Depth;      // metres in front of the camera; negative: behind it
    bool Shown;
    float Alpha;
    V (*Position)(V half);  // the pointer's anchored position
    float Angle;            // degrees, 0..360
  };
  // The expected alpha follows the distance past the side: 50 units give 0.5 and 150 give 1. In
  // the row near the top, 150 past the side would be opaque, but the pointer stands 50 below its
  // highest place, h.y - 20, and is expected at 0.5.
  const Case cases[] = {
      {"on screen",
       [](V) {
         return V{100, 50};
       },
       10, false, 0, nullptr, 0},
      {"50 past the right edge: faint",
       [](V h) {
         return V{h.x + 50, 0};
       },
       10, true, 0.5f,
       [](V h) {
         return V{h.x - 20, 0};
       },
       0},
      {"150 past the right edge: opaque, 20 inside",
       [](V h) {
         return V{h.x + 150, 0};
       },
       10, true, 1,
       [](V h) {
         return V{h.x - 20, 0};
       },
       0},
      {"past the left edge",
       [](V h) {
         return V{-h.x - 150, 0};
       },
       10, true, 1,
       [](V h) {
         return V{-h.x + 20, 0};
       },
       180},
      {"above the view, horizontally inside: no visible pointer",
       [](V h) {
         return V{0, h.y + 200};
       },
       10, true, 0,
       [](V h) {
         return V{0, h.y - 20};
       },
       90},
      {"past the right edge near the top margin",
       [](V h) {
         return V{h.x + 150, h.y - 70};
       },
       10, true, 0.5f,
       [](V h) {
         return V{h.x - 20, h.y - 70};
       },
       -1},
      {"behind the camera",
       [](V h) {
         return V{h.x + 150, 0};
       },
       -10, false, 0, nullptr, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Enemies of earlier rows stay in the scene, so each one needs its own name, and the row's
    // pointer is the last in the list. The target check below guards that assumption.
    auto* enemy = EnemyAt("Enemy" + std::to_string(n++), WorldAt(c.At(half), c.Depth));
    Frame();
    auto pointers = layer->EnemyPointers();
    ASSERT_FALSE(pointers.empty());
    planetbot::EnemyPointer* pointer = pointers.back();
    ASSERT_EQ(pointer->TargetEnemy.Get(), enemy);
    Frame();
    EXPECT_EQ(pointer->Image()->GetEnabled(), c.Shown);
    // Rows without a visible pointer have a null Position, so the loop must move on before calling
    // it.
    if (!c.Shown) continue;
    EXPECT_NEAR(pointer->Image()->Color.w, c.Alpha, 0.02f);
    V expected = c.Position(half);
    V at = pointer->GetComponent<pb::RectTransform>()->AnchoredPosition;
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
    // A negative angle marks a row whose rotation is not checked.
    if (c.Angle >= 0) {
      EXPECT_NEAR(pointer->GetTransform().GetLocalEulerAngles().z, c.Angle, 0.5f);
    }
  }
}

TEST_F(PointerUITest, ATargetLeavingTheViewGetsItsPointerTurnedTowardIt) {
  auto* enemy = EnemyAt("Walker", WorldAt({0, 0}));
  Frame();
  planetbot::EnemyPointer* pointer = layer->EnemyPointers().at(0);
  Frame();
  EXPECT_FALSE(pointer->Image()->GetEnabled());
  // The same pointer object is read before and after the move, so leaving the view has to bring
  // back the hidden pointer. Down and to the left is the third quarter turn counted from the
  // right, between 180 and 270 degrees.
  enemy->GetTransform().SetPosition(WorldAt({-half.x - 200, -200}));
  Frame();
  EXPECT_TRUE(pointer->Image()->GetEnabled());
  float angle = pointer->GetTransform().GetLocalEulerAngles().z;
  EXPECT_GT(angle, 180);
  EXPECT_LT(angle, 270) << "down and to the left";
  EXPECT_EQ(pointer->Image()->Sprite, "HUD/Pointers/Grey") << "not chasing";
}

TEST_F(PointerUITest, PointersComeAndGoWithTheirTargets) {
  auto* twice = EnemyAt("Twice", WorldAt({half.x + 200, 0}));
  planetbot::Enemy::OnActivated.Raise(*twice);
  auto* other = EnemyAt("Other", WorldAt({half.x + 200, 0}));
  Frame();
  ASSERT_EQ(layer->EnemyPointers().size(), 3u) << "an enemy activated twice gets two pointers";
  // The list is Twice, Twice, Other. The kill takes out the first entry, which leaves the spare
  // pointer with no target at index 0 and Other at index 1.
  Hit(*twice, 1e6f);
  Frame();
  auto left = layer->EnemyPointers();
  ASSERT_EQ(left.size(), 2u) << "its destruction removes only the first";
  EXPECT_EQ(left[0]->TargetEnemy.Get(), nullptr) << "the second reads its gone enemy as none";
  EXPECT_EQ(left[1]->TargetEnemy.Get(), other);
  Frames(2);  // the pointer of the gone enemy keeps its last state

  auto* plate = PlateAt("FloorPlate", WorldAt({half.x + 200, 0}));
  planetbot::Plate::OnActivate.Raise(*plate);
  planetbot::Plate::OnActivate.Raise(*plate);
  Frame();
  EXPECT_EQ(layer->PlatePointers().size(), 1u) << "a plate activated twice gets one pointer";
  plate->SwitchOff();
  Frame();
  EXPECT_TRUE(layer->PlatePointers().empty());
}

TEST_F(PointerUITest, APlatePointersIconStaysUprightAndShowsWithTheArrow) {
  auto* plate = PlateAt("FloorPlate", WorldAt({-half.x - 200, half.y / 2}));
  planetbot::Plate::OnActivate.Raise(*plate);
  Frame();
  planetbot::PlatePointer* pointer = layer->PlatePointers().at(0);
  Frame();
  // Icon and Progress are looked up below the pointer, so the arrow's turn would carry them along.
  // The icon's world angle is therefore compared with 0, while the arrow's own angle is over 90.
  auto* icon = pointer->GetGameObject().Find("Icon")->GetComponent<pb::CanvasImage>();
  auto* progress = pointer->GetGameObject().Find("Progress")->GetComponent<pb::CanvasImage>();
  EXPECT_TRUE(pointer->Image()->GetEnabled());
  EXPECT_GT(pointer->GetTransform().GetLocalEulerAngles().z, 90);
  EXPECT_TRUE(icon->GetEnabled());
  EXPECT_FALSE(progress->GetEnabled()) << "the plate is not on";
  pb::Vector3 upright = icon->GetTransform().GetEulerAngles();
  EXPECT_NEAR(upright.z, 0, 0.01f);
  EXPECT_FLOAT_EQ(icon->Color.w, pointer->Image()->Color.w);
  plate->GetTransform().SetPosition(WorldAt({0, 0}));
  Frame();
  EXPECT_FALSE(pointer->Image()->GetEnabled());
  EXPECT_FALSE(icon->GetEnabled()) << "hidden with the arrow";
}

}  // namespace
}  // namespace hudtest
