/*
 * Drives pointer input through a document's element tree and checks which element is hit, which
 * listeners hear of it and how sliders and scroll views react. The driver can click an element by
 * name or press, move and release at panel positions, where the topmost element that takes
 * pointers is picked. Listeners are called on the element and then on its ancestors. Changes to
 * style or tree need a layout or a frame before new positions can be relied on.
 */
#include "UIFixture.h"
#include "platform/ui/ParticleElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace uitest {
namespace {

using namespace pb;

class PointerTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    doc = &Open("UI/Popup.xml");
    Frame();
    root = &doc->RootVisualElement();
  }
  UIDocument* doc = nullptr;
  VisualElement* root = nullptr;
};

TEST_F(PointerTest, ClickByNameReachesTheElementAndItsAncestors) {
  std::vector<std::string> told;
  auto onButton = root->Q("close-button")->OnClick.Subscribe([&](const ClickEvent& e) {
    // Target is the element that was clicked, while CurrentTarget in the row's listener is the
    // element being told.
    told.push_back("button:" + e.Target->GetName());
  });
  auto onRow = root->Q("button-row")->OnClick.Subscribe([&](const ClickEvent& e) {
    told.push_back("row:" + e.CurrentTarget->GetName());
  });
  EXPECT_TRUE(driver->Click("close-button"));
  EXPECT_EQ(told, (std::vector<std::string>{"button:close-button", "row:button-row"}));
}

TEST_F(PointerTest, ListenersMayTearTheTreeDownWhileTheyAreTold) {
  int rowTold = 0;
  // This empties the tree while the click is still on its way to the row, whose listener must run
  // all the same.
  auto onButton = root->Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) { root->Clear(); });
  auto onRow = root->Q("button-row")->OnClick.Subscribe([&](const ClickEvent&) { ++rowTold; });
  EXPECT_TRUE(driver->Click("close-button"));
  EXPECT_EQ(rowTold, 1);  // the path was fixed when the click began
  EXPECT_EQ(root->ChildCount(), 0);
  // Stepping once more shows that the engine copes with the emptied tree.
  Frame();
}

TEST_F(PointerTest, DisabledHiddenOrUndisplayedElementsTakeNoClicks) {
  int clicks = 0;
  auto sub = root->Q("leave-button")->OnClick.Subscribe([&](const ClickEvent&) { ++clicks; });
  auto close = root->Q("close-button");
  auto closeSub = close->OnClick.Subscribe([&](const ClickEvent&) { ++clicks; });
  EXPECT_FALSE(driver->Click("leave-button"));  // disabled in the document
  root->Q("leave-button")->SetEnabled(true);
  EXPECT_TRUE(driver->Click("leave-button"));
  // The button's own flag stays enabled; the disabled ancestor is enough to block it.
  root->Q("button-row")->SetEnabled(false);  // disables its buttons
  EXPECT_FALSE(driver->Click("leave-button"));
  root->Q("button-row")->SetEnabled(true);
  close->SetVisibility(VisibilityStyle::Hidden);
  EXPECT_FALSE(driver->Click("close-button"));
  // Visibility is restored first, so that the next refusal comes from the row's display setting
  // alone.
  close->ClearStyle(StyleProperty::Visibility);
  root->Q("button-row")->SetDisplay(DisplayStyle::None);
  EXPECT_FALSE(driver->Click("close-button"));
  // Of all the attempts only the one on the enabled leave-button counted.
  EXPECT_EQ(clicks, 1);
  // An unknown name throws, whereas a known element that takes no clicks gives false.
  EXPECT_THROW(driver->Click("no-such-button"), ArgumentError);
}

TEST_F(PointerTest, PressAndReleaseOnTheSameElementClick) {
  int clicks = 0;
  auto sub = root->Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) { ++clicks; });
  Vector2 onClose = driver->PointOf("close-button");
  Vector2 onLeave = driver->PointOf("leave-button");
  EXPECT_EQ(driver->PointerDown(onClose), root->Q("close-button").get());
  driver->PointerUp(onClose);
  EXPECT_EQ(clicks, 1);
  driver->PointerDown(onClose);
  // The press began on another element, so the release makes no click and the count stays at 1.
  driver->PointerUp(onLeave);  // slid off before the release
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, PointerEventsCarryLocalPositions) {
  auto row = root->Q("button-row");
  std::vector<Vector2> local;
  auto down = row->OnPointerDown.Subscribe([&](const PointerEvent& e) { local.push_back(e.LocalPosition); });
  auto move = row->OnPointerMove.Subscribe([&](const PointerEvent& e) { local.push_back(e.LocalPosition); });
  auto up = row->OnPointerUp.Subscribe([&](const PointerEvent& e) { local.push_back(e.LocalPosition); });
  // The row lies at y 100 of the panel.
  driver->Drag({30, 130}, {70, 150}, 2);
  // A drag in two steps gives one press, two moves and one release. With the row at y 100, panel
  // point (30, 130) is local (30, 30), the halfway point (50, 140) is (50, 40), and the release at
  // (70, 150) is (70, 50).
  ASSERT_EQ(local.size(), 4u);
  EXPECT_EQ(local[0], (Vector2{30, 30}));
  EXPECT_EQ(local[1], (Vector2{50, 40}));
  EXPECT_EQ(local[3], (Vector2{70, 50}));
}

TEST_F(PointerTest, PickingIgnoreLetsInputThroughAndCatchersCanTakeIt) {
  auto overlay = root->Q("overlay");
  Vector2 onClose = driver->PointOf("close-button");
  overlay->SetDisplay(DisplayStyle::Flex);  // a full-screen catcher above everything
  // The overlay was not displayed until now, so it needs a layout before it can be picked by
  // position.
  driver->Layout();
  EXPECT_EQ(driver->PointerDown(onClose), overlay.get());
  driver->PointerUp(onClose);
  // The overlay stays displayed, but the press now falls through to the button under it.
  overlay->SetPickingMode(PickingMode::Ignore);
  EXPECT_EQ(driver->PointerDown(onClose), root->Q("close-button").get());
  driver->PointerUp(onClose);
  // Opacity 0 still catches input, as on the device.
  overlay->ClearStyle(StyleProperty::PickingMode);
  overlay->SetOpacity(0);
  EXPECT_EQ(driver->PointerDown(onClose), overlay.get());
}

TEST_F(PointerTest, ACapturedPointerKeepsItsElement) {
  auto title = root->Q("title");
  int moves = 0;
  auto sub = title->OnPointerMove.Subscribe([&](const PointerEvent&) { ++moves; });
  // Capturing on the press ties the pointer to the title until the release.
  auto down =
      title->OnPointerDown.Subscribe([&](const PointerEvent& e) { title->CapturePointer(e.PointerId); });
  driver->PointerDown(driver->PointOf("title"));
  // The point is away from the title, which still receives the move because it holds the pointer.
  EXPECT_EQ(driver->PointerMove({500, 1500}), title.get());
  driver->PointerUp({500, 1500});
  EXPECT_FALSE(title->HasPointerCapture(0));
  driver->PointerMove({500, 1500});
  // The release ended the capture, so the second move to the same point is not counted.
  EXPECT_EQ(moves, 1);
}

TEST_F(PointerTest, SliderFollowsTheDragAndReportsChanges) {
  auto slider = root->Q<Slider>("music-slider");
  ASSERT_TRUE(slider);
  std::vector<float> values;
  auto sub =
      slider->OnValueChanged.Subscribe([&](const ValueChangedEvent& e) { values.push_back(e.NewValue); });
  UIRect track = slider->DragContainer().WorldBound();
  EXPECT_FLOAT_EQ(track.Width, 1080);
  // The slider starts at a quarter of the track: 0.25 of 1080 puts the handle at 270.
  EXPECT_FLOAT_EQ(slider->Dragger().Layout().X, 0.25f * 1080);  // the handle has no width here
  float y = track.Y + 1;
  // The press at 540 of 1080 gives 0.5, the first value reported. The drag ends at 2000, beyond
  // the track, and the value stops at 1 with the handle at 1080.
  driver->Drag({track.X + 540, y}, {track.X + 2000, y}, 2);  // past the end: clamped
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.front(), 0.5f);
  EXPECT_FLOAT_EQ(slider->GetValue(), 1);
  EXPECT_FLOAT_EQ(slider->Dragger().Layout().X, 1080);
  values.clear();
  // This stores 0.1 without an event, and setting the same value again is no change, so neither
  // call is reported.
  slider->SetValueWithoutNotify(0.1f);
  slider->SetValue(0.1f);
  EXPECT_TRUE(values.empty());
  slider->SetValue(-3);
  // The event carries the clamped value 0, not the -3 that was asked for.
  EXPECT_EQ(values, (std::vector<float>{0}));
}

TEST_F(PointerTest, ScrollViewRangeOffsetAndValueChanges) {
  auto list = root->Q<ScrollView>("card-list");
  ASSERT_TRUE(list);
  Scroller& scroller = list->VerticalScroller();
  // Two cards of 200 in a 300 high view.
  EXPECT_FLOAT_EQ(scroller.GetLowValue(), 0);
  // The content is 400 high and the view 300, which leaves 100 to scroll.
  EXPECT_FLOAT_EQ(scroller.GetHighValue(), 100);
  std::vector<float> values;
  auto sub =
      scroller.OnValueChanged.Subscribe([&](const ValueChangedEvent& e) { values.push_back(e.NewValue); });
  float cardY = root->Q("card-b")->WorldBound().Y;
  list->SetScrollOffset({0, 60});
  EXPECT_EQ(values, (std::vector<float>{60}));
  EXPECT_FLOAT_EQ(root->Q("card-b")->WorldBound().Y, cardY - 60);
  // What is scrolled out of the viewport is not hit.
  auto cardA = root->Q("card-a");
  // After scrolling by 60 the first card reaches 60 above the list's top edge, so a point 20 above
  // that edge lies within the card's bounds but outside the viewport.
  Vector2 aboveList{540, list->WorldBound().Y - 20};
  ASSERT_TRUE(cardA->WorldBound().Contains(aboveList));
  VisualElement* hit = driver->PointerDown(aboveList);
  // The press is released so that it does not run into the drag below.
  driver->PointerUp(aboveList);
  ASSERT_NE(hit, nullptr);
  EXPECT_FALSE(hit == cardA.get() || cardA->IsAncestorOf(*hit)) << hit->GetName();
  Vector2 inList = driver->PointOf("card-list");
  // From offset 60 a pull of 100 would lead to -40, so the scroller stops at 0.
  driver->Drag(inList, inList + Vector2{0, 100}, 1);  // pulling down scrolls back up, clamped at 0
  EXPECT_FLOAT_EQ(scroller.GetValue(), 0);
  root->Q("card-b")->RemoveFromHierarchy();
  Frame();
  // One card of 200 fits the 300 high view, so the range shrinks to 0 and does not go negative.
  EXPECT_FLOAT_EQ(scroller.GetHighValue(), 0);
}

TEST_F(PointerTest, ParticleBurstsAreRecordedAtTheElement) {
  auto particles = root->Q<ParticleElement>("coins-particles");
  ASSERT_TRUE(particles);
  particles->SetStyle(StyleProperty::Position, static_cast<int>(PositionStyle::Absolute));
  particles->SetLeft(StyleLength::Px(100));
  particles->SetTop(StyleLength::Px(200));
  Frame();
  particles->Burst();
  ASSERT_EQ(particles->Bursts().size(), 1u);
  // With left 100 and top 200 the burst is recorded 5 further in on both axes, not at the
  // element's corner.
  EXPECT_EQ(particles->Bursts()[0].Origin, (Vector2{105, 205}));
  EXPECT_EQ(particles->Bursts()[0].Count, 12);
}

TEST_F(PointerTest, TheTopmostDocumentTakesInputFirst) {
  // The same document is opened again with the higher order 5, so both buttons lie at the same
  // point.
  auto& over = Open("UI/Popup.xml", 5);
  Frame();
  int below = 0, above = 0;
  auto a = root->Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) { ++below; });
  auto b = over.RootVisualElement().Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) { ++above; });
  Vector2 p = driver->PointOf("close-button");
  driver->PointerDown(p);
  driver->PointerUp(p);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  // Looking up by name follows the same order and finds the upper document's button.
  EXPECT_EQ(driver->Find("close-button"), over.RootVisualElement().Q("close-button"));
}

}  // namespace
}  // namespace uitest
