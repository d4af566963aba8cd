/*
 * Drives a horizontal scroll view with pointers and frames, and checks when layout groups rebuild,
 * when size watchers are told and when an image gets a material of its own. The fixture nests a
 * page in a content strip in a view; presses land on the page and bubble up to the view, where the
 * scroll component and the drag recorder both sit. Pixels equal canvas units here, so finger
 * distances compare directly with the content's travel of 3240 - 1080 = 2160.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasEventSystem.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasLayoutGroup.h"
#include "platform/canvas/CanvasLayoutSystem.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/input/InputSystem.h"

namespace pb {
namespace {

/// Lays its children side by side, each `Width` wide, and records the passes it was run in.
class RowGroup : public CanvasLayoutGroup {
 public:
  float Width = 100;
  // Borrowed, and null when nothing is to be recorded. Two groups given the same list show how
  // their passes interleave.
  std::vector<std::string>* Passes = nullptr;
  std::string Tag;

  void CalculateLayoutInputHorizontal() override { Note("input-x"); }
  void CalculateLayoutInputVertical() override { Note("input-y"); }
  // Axis 0 is horizontal and axis 1 vertical. With a left padding of 20 and a width of 1080, the
  // first child starts at 20 and the second at 1100.
  void SetLayoutHorizontal() override {
    Note("set-x");
    float x = Padding.Left;
    for (RectTransform* child : RectChildren()) {
      SetChildAlongAxis(*child, 0, x, Width);
      x += Width;
    }
  }
  void SetLayoutVertical() override {
    Note("set-y");
    for (RectTransform* child : RectChildren()) SetChildAlongAxis(*child, 1, Padding.Top, 50);
  }

 private:
  void Note(const char* pass) {
    if (Passes) Passes->push_back(Tag + " " + pass);
  }
};

class DragRecorder : public Component, public IBeginDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> Events;
  void OnBeginDrag(const PointerEventData&) override { Events.push_back("begin"); }
  void OnEndDrag(const PointerEventData&) override { Events.push_back("end"); }
};

/// A 1080 x 1920 screen, canvas scale 1: a full-screen scroll view over content three
/// screens wide, and a page image in the content that a drag starts on.
class ScrollAndLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Device::Reset();
    _canvasObject = _engine.CreateGameObject("Canvas");
    _canvasObject->AddComponent<Canvas>();
    _canvasObject->AddComponent<RectTransform>();
    _engine.GetSystem<InputSystem>();
    view = Rect(_canvasObject, "View", {0, 0}, {1, 1}, {0, 0});
    view->GetGameObject().AddComponent<CanvasImage>();
    // Anchored to the view's left edge and stretched over its height. With the pivot on the left
    // edge too, the content's position is that of its left edge, and an untouched content rests at
    // normalized position 0.
    content = Rect(&view->GetGameObject(), "Content", {0, 0}, {0, 1}, {3240, 0});
    content->Pivot = {0, 0.5f};
    page = Rect(&content->GetGameObject(), "Page", {0, 0}, {1, 1}, {0, 0});
    page->GetGameObject().AddComponent<CanvasImage>();
    scroll = view->GetGameObject().AddComponent<CanvasScrollRect>();
    scroll->Content = content;
    recorder = view->GetGameObject().AddComponent<DragRecorder>();
    // One frame gets the components started before a test sends its first pointer.
    _engine.Step(1.0f / 60);
  }
  void TearDown() override { Device::Reset(); }

  RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 min, Vector2 max, Vector2 size) {
    auto* r = _engine.CreateGameObject(name, parent)->AddComponent<RectTransform>();
    r->AnchorMin = min;
    r->AnchorMax = max;
    r->SizeDelta = size;
    return r;
  }
  InputSystem& Input() { return _engine.GetSystem<InputSystem>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) _engine.Step(1.0f / 60);
  }

  Engine _engine;
  GameObject* _canvasObject = nullptr;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  RectTransform* page = nullptr;
  CanvasScrollRect* scroll = nullptr;
  DragRecorder* recorder = nullptr;
};

TEST_F(ScrollAndLayoutTest, TheNormalizedPositionIsSetAndReadOverTheContentsTravel) {
  // Positions below 0 and above 1 are kept as given, not clamped. No frame is stepped in between,
  // so nothing has a chance to pull the content back.
  for (float position : {0.0f, 0.25f, 0.5f, 1.0f, -0.1f, 1.2f}) {
    scroll->SetHorizontalNormalizedPosition(position);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), position, 1e-5f) << position;
  }
  scroll->SetHorizontalNormalizedPosition(0.5f);
  // Half of the 2160 units of travel: the content's left edge 1080 left of the view's.
  EXPECT_NEAR(content->LocalPositionInParent().x, -540 - 1080, 1e-3f);
}

// The move of 10 px starts the drag, and the content follows from that point, not from the press.
// From 790 to 574 is 216 units, 216 / 2160 = 0.1, which takes the position from 0.5 to 0.6.
TEST_F(ScrollAndLayoutTest, ADragStartingOnAPageMovesTheContentAndTellsBeginAndEndOnce) {
  scroll->SetHorizontalNormalizedPosition(0.5f);
  Input().PointerDown(0, {800, 900});
  Input().PointerMove(0, {790, 900});  // past the 10 px threshold: the drag begins here
  EXPECT_TRUE(scroll->Dragging());
  Input().PointerMove(0, {574, 900});  // 216 units further left: a tenth of the travel
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.6f, 1e-4f);
  Input().PointerUp(0, {574, 900});
  EXPECT_FALSE(scroll->Dragging());
  EXPECT_EQ(recorder->Events, (std::vector<std::string>{"begin", "end"}));
}

// The content starts at its left end, so a pull to the right goes straight past it. Following the
// finger fully would give -900 / 2160, about -0.417; the resisted value must lie between that and
// 0.
TEST_F(ScrollAndLayoutTest, PulledPastAnEndItResistsAndSpringsBackOnceReleased) {
  Input().PointerDown(0, {100, 900});
  Input().PointerMove(0, {110, 900});
  Input().PointerMove(0, {1010, 900});  // 900 units right of where the drag began
  const float pulled = scroll->HorizontalNormalizedPosition();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -900.0f / 2160);  // resisted: less than the finger moved
  Frames(3);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), pulled);  // held while dragging
  Input().PointerUp(0, {1010, 900});
  // Three frames are enough to see the content moving back but not yet home, so the return is
  // gradual and not a jump.
  Frames(3);
  const float returning = scroll->HorizontalNormalizedPosition();
  EXPECT_GT(returning, pulled);
  EXPECT_LT(returning, 0);
  Frames(60);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-4f);
}

// The finger moves left, so the velocity is negative while the normalized position grows.
TEST_F(ScrollAndLayoutTest, WithInertiaAReleasedFlickGlidesAndSlowsWithinTheEnds) {
  scroll->Inertia = true;
  scroll->SetHorizontalNormalizedPosition(0.5f);
  Input().PointerDown(0, {800, 900});
  Input().PointerMove(0, {780, 900});
  // A frame runs after each move so that the view sees the finger travel over time, which is what
  // a velocity needs.
  Frames(1);
  Input().PointerMove(0, {700, 900});
  Frames(1);
  Input().PointerUp(0, {700, 900});
  const float released = scroll->HorizontalNormalizedPosition();
  EXPECT_LT(scroll->Velocity(), 0);
  Frames(2);
  EXPECT_GT(scroll->HorizontalNormalizedPosition(), released);
  // Ten seconds of frames: the glide must come to a full stop, with a velocity of exactly 0, and
  // not run past the right end.
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), 0);
  EXPECT_LE(scroll->HorizontalNormalizedPosition(), 1);
}

// Inputs are gathered from the children up and positions set from the parents down, and the
// horizontal pair of passes is finished before the vertical one. The page therefore already has
// its width of 1080 when the inner group places the icon.
TEST_F(ScrollAndLayoutTest, MarkedLayoutsRebuildOncePerFrameInPassOrderBeforeAHitTest) {
  std::vector<std::string> passes;
  auto* outer = content->GetGameObject().AddComponent<RowGroup>();
  outer->Passes = &passes;
  outer->Tag = "outer";
  outer->Width = 1080;
  outer->Padding.Left = 20;
  auto* inner = page->GetGameObject().AddComponent<RowGroup>();
  inner->Passes = &passes;
  inner->Tag = "inner";
  Rect(&page->GetGameObject(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
  Frames(1);
  // Adding the groups causes a rebuild of its own. The count is taken and the list cleared after
  // that frame, so only the marks below are measured.
  const int before = _engine.GetSystem<CanvasLayoutSystem>().RebuildCount();
  passes.clear();

  // Marking the inner group twice rebuilds the whole chain of groups once, deepest input first.
  CanvasLayoutSystem::MarkLayoutForRebuild(*page);
  inner->SetDirty();
  Input().PointerDown(0, {540, 900});  // the hit test comes after the rebuild
  Input().PointerUp(0, {540, 900});
  Frames(2);
  EXPECT_EQ(_engine.GetSystem<CanvasLayoutSystem>().RebuildCount(), before + 1);
  EXPECT_EQ(passes,
            (std::vector<std::string>{"inner input-x", "outer input-x", "outer set-x", "inner set-x",
                                      "inner input-y", "outer input-y", "outer set-y", "inner set-y"}));
  // Placed along each axis from the left and top edges.
  EXPECT_EQ(page->AnchorMin, Vector2(0, 1));
  EXPECT_EQ(page->AnchorMax, Vector2(0, 1));
  // The position is that of the page's pivot, and adding the rect's own X gives its left edge.
  // That must lie 20, the left padding, inside the content's left edge.
  EXPECT_NEAR(page->LocalPositionInParent().x + page->GetRect().X, content->GetRect().X + 20, 1e-3f);
  EXPECT_EQ(page->SizeDelta, Vector2(1080, 50));
}

// Changes are noticed while frames run, and one change is reported once even over two frames.
// After the subscription is reset, a further change goes unreported.
TEST_F(ScrollAndLayoutTest, ASizeWatcherIsToldOnlyWhenTheRectChangesSize) {
  int told = 0;
  Subscription watch = _engine.GetSystem<CanvasLayoutSystem>().WatchSize(*content, [&] { ++told; });
  Frames(2);
  EXPECT_EQ(told, 0);
  content->AnchoredPosition.x += 50;  // moved, same size
  Frames(1);
  EXPECT_EQ(told, 0);
  content->SizeDelta.x = 2000;
  Frames(2);
  EXPECT_EQ(told, 1);
  watch.Reset();
  content->SizeDelta.x = 1000;
  Frames(1);
  EXPECT_EQ(told, 1);
}

// Reading the drawn material makes no copy; asking for the image's own one does. The second
// request must return the same copy, or the green start colour set by the first would be lost.
TEST_F(ScrollAndLayoutTest, AnImagesOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>();
  shared->SetColor("_ColorStart", Color(1, 0, 0, 1));
  auto* a = page->GetGameObject().GetComponent<CanvasImage>();
  auto* b = view->GetGameObject().GetComponent<CanvasImage>();
  a->SharedMaterial = shared;
  b->SharedMaterial = shared;
  EXPECT_EQ(a->DrawnMaterial(), shared.get());
  a->GetMaterial().SetColor("_ColorStart", Color(0, 1, 0, 1));
  a->GetMaterial().SetColor("_ColorEnd", Color(0, 0, 1, 1));
  EXPECT_EQ(a->DrawnMaterial()->GetColor("_ColorStart"), Color(0, 1, 0, 1));
  EXPECT_EQ(shared->GetColor("_ColorStart"), Color(1, 0, 0, 1));
  EXPECT_FALSE(shared->HasColor("_ColorEnd"));
  EXPECT_EQ(b->DrawnMaterial(), shared.get());
}

}  // namespace
}  // namespace pb
