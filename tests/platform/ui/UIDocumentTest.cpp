/*
 * Opens documents from content files and checks the element tree, the layout and the panel's unit
 * conversions that come of them. Styles and parts can be read as soon as a document is open, but
 * bounds exist only after a frame or a layout pass. The driver stands in for the device: it
 * changes the screen and safe area, clicks, and finds elements by name. Faulty content is expected
 * to end in logged errors and a document that can still be used.
 */
#include "UIFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/ParticleElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIDocument.h"

namespace uitest {
namespace {

using namespace pb;

TEST_F(UITest, DocumentBuildsItsTreeWithSheetsAndTemplates) {
  auto& doc = Open("UI/Popup.xml");
  VisualElement& root = doc.RootVisualElement();
  auto title = root.Q<Label>("title");
  ASSERT_TRUE(title);
  // The markup is kept as written; GetText doesn't strip the tags.
  EXPECT_EQ(title->GetText(), "Shop<br><color=#BAF7FF>Unlocked</color>");
  EXPECT_FLOAT_EQ(title->Resolved().FontSize, 40);
  EXPECT_TRUE(root.Q("popup-view")->HasClass("view"));
  EXPECT_FALSE(root.Q("leave-button")->EnabledSelf());
  EXPECT_EQ(root.Q("button-row")->Resolved().FlexDirection, FlexDirectionStyle::Row);

  auto slider = root.Q<Slider>("music-slider");
  ASSERT_TRUE(slider);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);

  // Two instances of the card template, each with its own parts and its own sheet's rules.
  auto list = root.Q<ScrollView>("card-list");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->ChildCount(), 2);
  auto cardA = root.Q("card-a");
  ASSERT_TRUE(cardA);
  // Q searches below the element it is called on, so both cards can hold a part of the same name
  // and each finds its own.
  EXPECT_NE(cardA->Q("upgrade-button"), root.Q("card-b")->Q("upgrade-button"));
  EXPECT_EQ(cardA->Q<Label>("card-title")->Resolved().TextColor, (Color{1, 0, 0, 1}));
  EXPECT_EQ(title->Resolved().TextColor, (Color{1, 1, 1, 1}));  // the card sheet stays inside cards
  EXPECT_EQ(root.Q<ParticleElement>("coins-particles")->Count, 12);
}

TEST_F(UITest, ASceneFileOpensItsDocument) {
  ASSERT_TRUE(engine->Scenes().LoadScene("Scenes/Popup", pb::LoadSceneMode::Single));
  Frame();
  // The test never opens the document itself; loading the scene creates it, along with the sorting
  // order and match value checked below.
  auto* doc = engine->FindObjectOfType<UIDocument>();
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Panel().SortingOrder, 3);
  EXPECT_FLOAT_EQ(doc->Panel().Settings.Match, 1);
  EXPECT_TRUE(driver->Click("close-button"));
  EXPECT_EQ(driver->Text("title"), "Shop<br><color=#BAF7FF>Unlocked</color>");
}

TEST_F(UITest, BadContentIsReportedAndSkipped) {
  // One capture covers all the documents opened here, so each check looks for words that belong to
  // one kind of fault.
  LogCapture log;
  auto& odd = Open("UI/Odd.xml");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Missing.sheet"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Odd.xml:3: unknown element kind <Gizmo>"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown attribute \"colour\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"opacity\" is not a number"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "names no template"));
  auto attr = odd.RootVisualElement().Q("odd-attr");
  ASSERT_TRUE(attr);
  EXPECT_EQ(attr->Resolved().Width, StyleLength::Px(20));  // the good part of the style stays
  EXPECT_TRUE(odd.RootVisualElement().Q("odd-kind"));

  auto& broken = Open("UI/Broken.xml");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not well-formed XML"));
  // A file that can't be parsed, or doesn't exist, still gives a document, with an empty root that
  // is safe to query.
  EXPECT_EQ(broken.RootVisualElement().ChildCount(), 0);
  auto& missing = Open("UI/Nothing.xml");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"UI/Nothing.xml\" does not exist"));
  EXPECT_EQ(missing.RootVisualElement().ChildCount(), 0);
  auto& loop = Open("UI/Loop.xml");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "includes itself"));
  // Only the inclusion that would recurse is cut; the elements around it are built.
  EXPECT_TRUE(loop.RootVisualElement().Q("outer"));
}

TEST_F(UITest, DocumentsNestedTooDeeplyAreCutWithAReport) {
  std::string xml = "<Document>";
  // Names count from 0, so e199 is the 200th level and the last one kept, and e200 is the first
  // one cut.
  for (int i = 0; i < 300; ++i) xml += "<Element name=\"e" + std::to_string(i) + "\">";
  for (int i = 0; i < 300; ++i) xml += "</Element>";
  xml += "</Document>";
  LogCapture log;
  auto tree = UITemplate::Parse(xml, "deep")->Instantiate();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "deeper than 200 levels"));
  EXPECT_TRUE(tree->Q("e199"));
  EXPECT_FALSE(tree->Q("e200"));
}

TEST_F(UITest, LayoutGivesTheBoundsScreensRead) {
  auto& doc = Open("UI/Popup.xml");
  Frame();
  VisualElement& root = doc.RootVisualElement();
  EXPECT_EQ(root.Layout(), (UIRect{0, 0, 1080, 1920}));
  EXPECT_EQ(root.Q("popup-view")->Layout(), (UIRect{0, 0, 1080, 1920}));
  auto title = root.Q("title");
  EXPECT_FLOAT_EQ(title->Layout().Y, 0);  // the safe-area spacer has no height yet
  EXPECT_FLOAT_EQ(title->Layout().Height, 100);
  auto row = root.Q("button-row");
  EXPECT_FLOAT_EQ(row->Layout().Y, 100);
  // Buttons in a row: half the row wide each, with their margins.
  auto close = root.Q("close-button"), leave = root.Q("leave-button");
  // Layout is relative to the parent: x is the 20 of left margin and y the 10 of top margin.
  EXPECT_EQ(close->Layout(), (UIRect{20, 10, 540, 120}));
  EXPECT_EQ(leave->Layout(), (UIRect{20 + 540 + 20 + 20, 10, 540, 120}));
  // WorldBound adds the row's own position: 100 + 10 = 110.
  EXPECT_EQ(leave->WorldBound(), (UIRect{600, 110, 540, 120}));

  // Translations move the bounds, by per cent of the element's own size.
  close->SetTranslatePercent(-110, 0);
  // 110 per cent of the width of 540 is 594. The bound follows the style at once, with no new
  // layout pass.
  EXPECT_FLOAT_EQ(close->WorldBound().X, 20 - 594);
  close->SetScale(2);
  EXPECT_FLOAT_EQ(close->WorldBound().Width, 1080);
}

TEST_F(UITest, ScreenPixelsConvertToPanelUnits) {
  auto& doc = Open("UI/Popup.xml");
  UIPanel& panel = doc.Panel();
  EXPECT_FLOAT_EQ(panel.ScaleFactor(), 1);
  driver->SetScreen(540, 960);
  // 540 / 1080 and 960 / 1920 are both 0.5, so the match setting makes no difference yet. Panel
  // size stays 1080 x 1920, and 30 pixels become 30 / 0.5 = 60 units.
  EXPECT_FLOAT_EQ(panel.ScaleFactor(), 0.5f);
  EXPECT_EQ(panel.Size(), (Vector2{1080, 1920}));
  EXPECT_FLOAT_EQ(panel.ScreenToPanelLength(30), 60);
  EXPECT_EQ(panel.ScreenToPanel({10, 960}), (Vector2{20, 0}));  // screen origin bottom left
  driver->SetSafeArea({0, 20, 540, 900});
  // The safe area runs from y 20 to 920 on a screen 960 high. That leaves 40 pixels above and 20
  // below, which the scale of 0.5 turns into 80 and 40 units.
  EXPECT_FLOAT_EQ(panel.SafeAreaTopInset(), 80);
  EXPECT_FLOAT_EQ(panel.SafeAreaBottomInset(), 40);
  // A wider screen matched on height keeps the height in panel units.
  panel.Settings.Match = 1;
  driver->SetScreen(2160, 1920);
  EXPECT_FLOAT_EQ(panel.Size().y, 1920);
  EXPECT_FLOAT_EQ(panel.Size().x, 2160);
  panel.Settings.Match = 0.5f;
  // The width ratio is 2 and the height ratio 1. Half-way matching takes their geometric mean, the
  // square root of 2, and not the average 1.5.
  EXPECT_NEAR(panel.ScaleFactor(), std::sqrt(2.0f), 1e-4);
}

TEST_F(UITest, GeometryChangesReachListenersOnceTheyAreEnabled) {
  auto& doc = Open("UI/Popup.xml");
  VisualElement& root = doc.RootVisualElement();
  auto top = root.Q("safe-area-top");
  std::vector<GeometryChangedEvent> events;
  // A screen's safe-area rule, as the document screens apply it.
  auto sub = root.OnGeometryChanged.Subscribe([&](const GeometryChangedEvent& e) {
    events.push_back(e);
    top->SetHeight(StyleLength::Px(doc.Panel().SafeAreaTopInset()));
  });
  Frame();
  ASSERT_EQ(events.size(), 1u);
  // The first layout counts as a change from an empty rectangle, so a listener gets its starting
  // size without asking for it.
  EXPECT_EQ(events[0].OldRect, (UIRect{}));
  EXPECT_EQ(events[0].NewRect, (UIRect{0, 0, 1080, 1920}));
  EXPECT_EQ(events[0].Target, &root);
  Frame();
  EXPECT_EQ(events.size(), 1u);  // nothing changed

  // The root's rectangle stays the same, but the event is raised so that safe-area rules run
  // again. The listener sets the spacer to 1920 - 1800 = 120.
  driver->SetSafeArea({0, 0, 1080, 1800});  // same screen, new safe area
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(top->Layout().Height, 120);
  EXPECT_FLOAT_EQ(root.Q("title")->Layout().Y, 120);  // laid out again within the same call
  // Paddings and margins move the flow as the sheets' would.
  root.Q("popup-view")->SetPaddingTop(StyleLength::Px(10));
  root.Q("title")->SetMarginBottom(StyleLength::Px(5));
  // Lays out without running a frame. The title then stands at 120 + 10 = 130, and the row follows
  // its height of 100 and the new margin of 5.
  driver->Layout();
  EXPECT_FLOAT_EQ(root.Q("title")->Layout().Y, 130);
  EXPECT_FLOAT_EQ(root.Q("button-row")->Layout().Y, 130 + 100 + 5);

  // Ends the subscription, so the new screen size below adds no third event.
  sub.Reset();
  driver->SetScreen(720, 1280);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(UITest, DisabledDocumentsStopRunning) {
  auto& doc = Open("UI/Popup.xml");
  Frame();
  auto view = doc.RootVisualElement().Q("popup-view");
  view->SetOpacity(0);
  doc.SetEnabled(false);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 1);  // the panel does not run
  // The driver doesn't find elements of a disabled document.
  EXPECT_EQ(driver->Find("popup-view"), nullptr);
  doc.SetEnabled(true);
  Frame(0.25f);
  // The fade takes 0.5 s and resumes where it stood: the 0.25 s spent disabled don't count, so it
  // is half done and not finished.
  EXPECT_FLOAT_EQ(view->Resolved().Opacity, 0.5f);
}

}  // namespace
}  // namespace uitest
