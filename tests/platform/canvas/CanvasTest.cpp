/*
 * Checks where canvas widgets land on the screen or in the world, which of them a pointer hits,
 * and which events reach them afterwards. The fixture builds one canvas of 540 x 960 units over a
 * 1080 x 1920 screen, so expected pixels are twice the canvas units. Tests place widgets with
 * Widget and Box, then either ask for geometry and hits directly or feed pointers to the input
 * system and compare what a Recorder logged. Text measuring needs no canvas and runs on an engine
 * of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasButton.h"
#include "platform/canvas/CanvasEventSystem.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/IDragHandler.h"
#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerEnterHandler.h"
#include "platform/canvas/IPointerExitHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/input/InputSystem.h"

namespace pb {
namespace {

/// Records every pointer event it is told, as "down 1", "drag 1"...
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
 public:
  // One list takes all six kinds of event, so comparing it checks their order as well as their
  // number.
  std::vector<std::string> Events;
  void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
  void OnDrag(const PointerEventData& e) override { Add("drag", e); }
  void OnPointerEnter(const PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(const PointerEventData& e) override { Add("exit", e); }
  void OnPointerClick(const PointerEventData& e) override { Add("click", e); }

 private:
  // The pointer id is part of the entry, so an event delivered for the wrong finger fails the
  // comparison even when its kind is right.
  void Add(const char* what, const PointerEventData& e) {
    Events.push_back(std::string(what) + " " + std::to_string(e.PointerId));
  }
};

// Gives each test a fresh engine with one canvas. Objects are created through the engine and held
// by plain pointers that the tests never delete.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device is reached through static calls, so a screen size set in one test would outlive
    // it. It is put back both before and after each test.
    Device::Reset();  // 1080 x 1920
    _canvasObject = _engine.CreateGameObject("Canvas");
    _canvas = _canvasObject->AddComponent<Canvas>();
    // Two pixels to the unit keeps the two measures apart: a conversion that forgot the scale
    // would miss every expected size by half.
    _canvas->ScaleFactor = 2;  // 540 x 960 canvas units
    _root = _canvasObject->AddComponent<RectTransform>();
  }
  void TearDown() override { Device::Reset(); }

  /// A widget under `parent` laid out by anchors, pivot, position and size.
  RectTransform* Widget(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* o = _engine.CreateGameObject(name, parent);
    auto* r = o->AddComponent<RectTransform>();
    r->AnchorMin = anchorMin;
    r->AnchorMax = anchorMax;
    r->Pivot = pivot;
    r->AnchoredPosition = position;
    r->SizeDelta = size;
    return r;
  }
  /// A 100 x 100 unit image centred at canvas point `center` (from the canvas centre).
  CanvasImage* Box(GameObject* parent, const std::string& name, Vector2 center) {
    // Anchors and pivot all sit in the middle, so `center` is an offset from the parent's centre.
    // With the scale of 2, a box at (20, 0) directly on the canvas is centred on pixel (580, 960)
    // and covers x 480 to 680 and y 860 to 1060.
    auto* r = Widget(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, {100, 100});
    return r->GetGameObject().AddComponent<CanvasImage>();
  }
  // Turns the hit graphic into its game object so that tests can compare objects. It gives null
  // where the raycast finds nothing, which the tests use to check for a miss.
  GameObject* HitAt(Vector2 screen) {
    CanvasGraphic* g = CanvasEventSystem::Raycast(screen);
    return g ? &g->GetGameObject() : nullptr;
  }
  InputSystem& Input() { return _engine.GetSystem<InputSystem>(); }

  Engine _engine;
  GameObject* _canvasObject = nullptr;
  Canvas* _canvas = nullptr;
  RectTransform* _root = nullptr;
};

// Each case goes from layout fields to the pixels of two opposite corners. For the top right case
// the right edge is 10 units inside the screen, 1080 - 20 = 1060, and the left edge is 100 units
// further in, 1060 - 200 = 860.
TEST_F(CanvasTest, RectsFollowAnchorsPivotPositionSizeAndScale) {
  struct Case {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, Position, Size;
    Vector2 ScreenMin, ScreenMax;  // pixels (scale factor 2, screen 1080 x 1920)
  };
  // Where the anchors are apart, the size is added to the span between them, so a negative size
  // makes margins. In the stretched case 540 - 40 = 500 units, or 1000 pixels, leaves 40 pixels on
  // each side.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {440, 910}, {640, 1010}},
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}, {20, 40}, {220, 240}},
      {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-10, 0}, {100, 100}, {860, 1720}, {1060, 1920}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {40, 60}, {1040, 1860}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0}, {1080, 160}},
  };
  for (const Case& c : cases) {
    RectTransform* r = Widget(_canvasObject, c.Name, c.AnchorMin, c.AnchorMax, c.Pivot, c.Position, c.Size);
    // The rect is in the widget's own space, measured from its pivot. The centred case has its
    // minimum at (-50, -25), which becomes pixel (440, 910).
    CanvasRect local = r->GetRect();
    Vector2 min = r->LocalPointToScreenPoint(local.Min());
    Vector2 max = r->LocalPointToScreenPoint(local.Max());
    EXPECT_NEAR(min.x, c.ScreenMin.x, 1e-3) << c.Name;
    EXPECT_NEAR(min.y, c.ScreenMin.y, 1e-3) << c.Name;
    EXPECT_NEAR(max.x, c.ScreenMax.x, 1e-3) << c.Name;
    EXPECT_NEAR(max.y, c.ScreenMax.y, 1e-3) << c.Name;
  }
}

// Converts through a scaled parent in both directions, then covers the two situations in which no
// local point can be given and the call returns false.
TEST_F(CanvasTest, ScreenPointsBecomeLocalPointsThroughNestedScaledRects) {
  RectTransform* panel = Widget(_canvasObject, "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
  panel->GetTransform().SetLocalScale({2, 2, 1});
  RectTransform* child =
      Widget(&panel->GetGameObject(), "Child", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20});
  Vector2 local;
  // Child pivot sits at canvas (100 + 2 x 50) = (200, 200), screen (400, 400).
  ASSERT_TRUE(child->ScreenPointToLocalPoint({400, 400}, local));
  EXPECT_NEAR(local.x, 0, 1e-4);
  ASSERT_TRUE(child->ScreenPointToLocalPoint({408, 396}, local));
  EXPECT_NEAR(local.x, 2, 1e-4);  // 8 px = 4 canvas units = 2 child units
  EXPECT_NEAR(local.y, -1, 1e-4);
  // `local` still holds (2, -1) from the conversion above, so this is a full round trip back to
  // the starting pixel.
  EXPECT_EQ(child->LocalPointToScreenPoint(local), Vector2(408, 396));

  // A parent scaled to zero flattens the child to a point. The mapping then has no inverse, and
  // the call has to report failure.
  panel->GetTransform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(child->ScreenPointToLocalPoint({400, 400}, local));
  // The scale goes back to a usable value first, so that the next failure can only come from the
  // render mode.
  panel->GetTransform().SetLocalScale({1, 1, 1});
  _canvas->RenderMode = CanvasRenderMode::WorldSpace;
  EXPECT_FALSE(child->ScreenPointToLocalPoint({400, 400}, local));
}

// In world space the scale factor is units to the metre instead of pixels to the unit. The root is
// 200 x 100 units, so its top right corner is (100, 50) from the centre; the marker's pivot is 10
// units inside that at (90, 40), or 0.9 m and 0.4 m from the canvas position.
TEST_F(CanvasTest, AWorldSpaceCanvasPlacesItsWidgetsInTheWorldAndTakesNoPointers) {
  _canvas->RenderMode = CanvasRenderMode::WorldSpace;
  _canvas->ScaleFactor = 100;  // 100 canvas units to the metre
  _root->SizeDelta = {200, 100};
  _canvasObject->GetTransform().SetLocalPosition({5, 2, 0});
  RectTransform* marker = Widget(_canvasObject, "Marker", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {20, 20});
  marker->GetGameObject().AddComponent<CanvasImage>();
  Vector3 world = marker->LocalPointToWorldPoint({0, 0});
  EXPECT_NEAR(world.x, 5 + 0.9f, 1e-4);  // the root's right edge is 1 m right of its centre
  EXPECT_NEAR(world.y, 2 + 0.4f, 1e-4);
  EXPECT_EQ(HitAt(Canvas::ScreenSize() * 0.5f), nullptr);
}

// Below covers x 440 to 640 and Above covers 480 to 680, so pixel 560 lies in both and 460 in
// Below alone.
TEST_F(CanvasTest, TheHitTesterTakesTheTopmostRaycastTargetInDrawOrder) {
  CanvasImage* below = Box(_canvasObject, "Below", {0, 0});
  CanvasImage* above = Box(_canvasObject, "Above", {20, 0});  // drawn later: on top
  Vector2 overlap{560, 960}, onlyBelow{460, 960};
  EXPECT_EQ(HitAt(overlap), &above->GetGameObject());
  EXPECT_EQ(HitAt(onlyBelow), &below->GetGameObject());
  EXPECT_EQ(HitAt({10, 10}), nullptr);

  // Each of the three ways to take a graphic out of the hit test is undone before the next is
  // tried, so each one is checked by itself.
  above->RaycastTarget = false;
  EXPECT_EQ(HitAt(overlap), &below->GetGameObject());
  above->RaycastTarget = true;
  above->SetEnabled(false);
  EXPECT_EQ(HitAt(overlap), &below->GetGameObject());
  above->SetEnabled(true);
  auto* group = above->GetGameObject().AddComponent<CanvasGroup>();
  group->BlocksRaycasts = false;
  EXPECT_EQ(HitAt(overlap), &below->GetGameObject());
  group->BlocksRaycasts = true;

  // A canvas with a higher sorting order lies over this one whatever the creation order.
  GameObject* overlay = _engine.CreateGameObject("Overlay");
  overlay->AddComponent<Canvas>()->SortingOrder = 5;
  overlay->AddComponent<RectTransform>();
  CanvasImage* top = Box(overlay, "Top", {0, 0});
  // The overlay stays at 5 while this canvas moves from 10 to 0, which reverses the winner without
  // touching any widget.
  _canvas->SortingOrder = 10;
  EXPECT_EQ(HitAt(overlap), &above->GetGameObject());
  _canvas->SortingOrder = 0;
  EXPECT_EQ(HitAt({540, 960}), &top->GetGameObject());
}

// A press is offered to the object that was hit and then to its parents until one handles it. Once
// the finger is lifted the pointer no longer hovers, which is why an exit follows the click.
TEST_F(CanvasTest, APressReleaseWithoutDragClicksAndBubblesToTheNearestHandler) {
  auto* button = Box(_canvasObject, "Button", {0, 0})->GetGameObject().AddComponent<Recorder>();
  CanvasImage* icon = Box(&button->GetGameObject(), "Icon", {0, 0});  // a child without handlers
  // Makes sure that the icon takes the hit. Otherwise the events could reach the button directly
  // and prove nothing about bubbling.
  ASSERT_EQ(HitAt({540, 960}), &icon->GetGameObject());
  Input().PointerDown(1, {540, 960});
  Input().PointerMove(1, {545, 960});  // within the 10 px threshold
  Input().PointerUp(1, {545, 960});
  EXPECT_EQ(button->Events, (std::vector<std::string>{"enter 1", "down 1", "up 1", "click 1", "exit 1"}));
}

// The distance is measured from the press: 549 is 9 px away and gives no drag, 551 is 11 px away
// and does. Leaving the widget sends its exit before the drag of the same move, and the release
// brings an up without a click.
TEST_F(CanvasTest, MovingPastTheDragThresholdDragsOnEveryMoveAndCancelsTheClick) {
  auto* r = Box(_canvasObject, "Stick", {0, 0})->GetGameObject().AddComponent<Recorder>();
  Input().PointerDown(2, {540, 960});
  Input().PointerMove(2, {549, 960});
  Input().PointerMove(2, {551, 960});   // 11 px: drags from here on
  Input().PointerMove(2, {900, 1500});  // off the widget: still its drag
  Input().PointerUp(2, {900, 1500});
  EXPECT_EQ(r->Events, (std::vector<std::string>{"enter 2", "down 2", "drag 2", "exit 2", "drag 2", "up 2"}));
}

TEST_F(CanvasTest, ButtonsClickOnlyWhenReleasedOverThemAndInteractable) {
  auto* button = Box(_canvasObject, "Button", {0, 0})->GetGameObject().AddComponent<CanvasButton>();
  int clicks = 0;
  button->OnClick.AddListener([&] { ++clicks; });
  // Presses and releases with no move in between, so the release position alone tells the button
  // whether the pointer is still over it.
  auto tap = [&](Vector2 down, Vector2 up) {
    Input().PointerDown(0, down);
    Input().PointerUp(0, up);
  };
  tap({540, 960}, {540, 960});
  EXPECT_EQ(clicks, 1);
  tap({540, 960}, {100, 100});  // released elsewhere
  EXPECT_EQ(clicks, 1);
  button->Interactable = false;
  tap({540, 960}, {540, 960});
  EXPECT_EQ(clicks, 1);
}

// A press already under way keeps its drag and up after the group is switched off, so the pressed
// widget can finish cleanly. A new press is delivered to nobody, neither to the button nor to the
// widget beneath the panel.
TEST_F(CanvasTest, ANonInteractableGroupSwallowsNewTouchesButLetsAStartedPressEnd) {
  CanvasImage* under = Box(_canvasObject, "Under", {0, 0});
  auto* underRecorder = under->GetGameObject().AddComponent<Recorder>();
  // The panel fills the canvas but has no graphic, so the hit comes from the button inside it,
  // which is drawn over Under.
  RectTransform* panel = Widget(_canvasObject, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
  auto* button = Box(&panel->GetGameObject(), "Button", {0, 0})->GetGameObject().AddComponent<Recorder>();

  Input().PointerDown(0, {540, 960});
  group->Interactable = false;  // the panel hides while the finger is on it
  // Pixel 600 is still inside the button, which ends at 640. The exit therefore comes from the
  // group being switched off, not from the finger leaving.
  Input().PointerMove(0, {600, 960});
  Input().PointerUp(0, {600, 960});
  EXPECT_EQ(button->Events, (std::vector<std::string>{"enter 0", "down 0", "exit 0", "drag 0", "up 0"}));

  button->Events.clear();
  Input().PointerDown(1, {540, 960});
  Input().PointerUp(1, {540, 960});
  EXPECT_TRUE(button->Events.empty());
  EXPECT_TRUE(underRecorder->Events.empty());  // the touch did not fall through
}

// The boxes are centred on pixels 540 - 300 = 240 and 540 + 300 = 840. Pointer 0 ends over the
// right box but was pressed on the left one, so the left gets the up without a click and the right
// hears nothing of pointer 0.
TEST_F(CanvasTest, EachPointerKeepsItsOwnPress) {
  auto* left = Box(_canvasObject, "Left", {-150, 0})->GetGameObject().AddComponent<Recorder>();
  auto* right = Box(_canvasObject, "Right", {150, 0})->GetGameObject().AddComponent<Recorder>();
  Input().PointerDown(0, {240, 960});
  Input().PointerDown(1, {840, 960});
  Input().PointerUp(0, {840, 960});  // lifted over the other widget
  Input().PointerUp(1, {840, 960});
  EXPECT_EQ(left->Events, (std::vector<std::string>{"enter 0", "down 0", "up 0", "exit 0"}));
  EXPECT_EQ(right->Events, (std::vector<std::string>{"enter 1", "down 1", "up 1", "click 1", "exit 1"}));
}

// The image's colour, its own group and the panel's group all count: 0.8 x 0.5 x 0.5 = 0.2. Fill
// amounts outside 0 to 1 are clamped to the nearer end.
TEST_F(CanvasTest, GroupAlphasMultiplyDownTheTree) {
  RectTransform* panel = Widget(_canvasObject, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel->GetGameObject().AddComponent<CanvasGroup>()->Alpha = 0.5f;
  CanvasImage* image = Box(&panel->GetGameObject(), "Image", {0, 0});
  image->GetGameObject().AddComponent<CanvasGroup>()->Alpha = 0.5f;
  image->Color.w = 0.8f;
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.2f);
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->FillAmount, 1.0f);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->FillAmount, 0.0f);
}

TEST(CanvasTextTest, PreferredWidthIsTheLongestLineByTheCharacterRule) {
  struct Case {
    const char* Text;
    float Width, Height;
  };
  const Case cases[] = {
      {"", 0, 36},
      {"Wave 1/3", 8 * 18, 36},
      {"Workbench unlocks<br>at stage 1", 17 * 18, 72},
      {"ab\nabcd", 4 * 18, 72},
      {"\xC3\xA9t\xC3\xA9", 3 * 18, 36},  // three characters in five bytes
      {"Skip Ads: <sprite name=\"Workbench-Icon-Ads\"><color=#BAF7FF>2</color>", 12 * 18, 36},
      {"<color=#BAF7FF>ab</color><br><sprite name=\"x\">", 2 * 18, 72},
      {"a <color=#BAF7FF", 16 * 18, 36},  // a tag never closed is plain text
      {"<b>", 3 * 18, 36},                // only the tags the labels know take no width
  };
  Engine engine;
  auto* text = engine.CreateGameObject("Label")->AddComponent<CanvasText>();
  for (const Case& c : cases) {
    text->Text = c.Text;
    EXPECT_FLOAT_EQ(text->PreferredWidth(), c.Width) << c.Text;
    EXPECT_FLOAT_EQ(text->PreferredHeight(), c.Height) << c.Text;
  }
}

// Match weighs the width ratio against the height ratio: 0 takes the width, 1 the height. On 2160
// x 1920 the ratios are 2 and 1, and a match of 0.5 gives their geometric mean, the square root of
// 2, not 1.5.
TEST_F(CanvasTest, AScalerFitsTheReferenceResolutionToTheScreenByItsMatchAndFollowsTheScreen) {
  auto* scaler = _canvasObject->AddComponent<CanvasScaler>();  // reference 1080 x 1920
  struct Case {
    int width, height;
    float match, scale;
  };
  for (Case c : {Case{1080, 1920, 0.0f, 1.0f}, Case{540, 960, 0.5f, 0.5f}, Case{2160, 1920, 0.0f, 2.0f},
                 Case{2160, 1920, 1.0f, 1.0f}, Case{2160, 1920, 0.5f, 1.41421354f},
                 Case{1536, 2048, 1.0f, 1.0666667f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                 std::to_string(c.match));
    Device::SetScreen(c.width, c.height);
    scaler->Match = c.match;
    // The scaler works during a frame, so the new screen and match are in place before the step
    // and the result is read after it.
    _engine.Step(1.0f / 60);
    EXPECT_NEAR(_canvas->ScaleFactor, c.scale, 1e-5f);
    EXPECT_NEAR(_canvas->CanvasSize().y, c.height / c.scale, 1e-2f);
  }
}

// Both screen ratios are 0.5 here, so a scaler that acted would give 0.5 for any match. The 2 from
// the fixture has to survive the frame.
TEST_F(CanvasTest, AScalerLeavesAWorldSpaceCanvasAlone) {
  _canvas->RenderMode = CanvasRenderMode::WorldSpace;
  _canvasObject->AddComponent<CanvasScaler>();
  Device::SetScreen(540, 960);
  _engine.Step(1.0f / 60);
  EXPECT_EQ(_canvas->ScaleFactor, 2);
}

}  // namespace
}  // namespace pb
