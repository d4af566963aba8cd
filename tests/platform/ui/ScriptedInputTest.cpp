// Input scripts that wait for and tap document elements by name, through the input system.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIPanel.h"

namespace uitest {
namespace {

using namespace pb;

/// A document with a button, a label inside a box, and a popup over the button that a script
/// can be told to wait for.
class ScriptedInputTest : public UITest {
 protected:
  // Builds root > box > button "go", with the label "status" as a second child of the root. The
  // box and button have fixed pixel sizes, so with the box at the panel's top left the button
  // covers (0, 0) to (200, 100) and its centre is known.
  void SetUp() override {
    UITest::SetUp();
    doc = &Open("UI/Empty.xml");
    auto& root = *doc->Panel().Root();
    box = std::make_shared<VisualElement>();
    box->SetName("box");
    box->SetStyle(StyleProperty::Width, StyleLength::Px(400));
    box->SetStyle(StyleProperty::Height, StyleLength::Px(200));
    root.Add(box);
    auto button = std::make_shared<Button>();
    button->SetName("go");
    button->SetText("GO");
    button->SetStyle(StyleProperty::Width, StyleLength::Px(200));
    button->SetStyle(StyleProperty::Height, StyleLength::Px(100));
    box->Add(button);
    label = std::make_shared<Label>();
    label->SetName("status");
    label->SetText("idle");
    label->SetStyle(StyleProperty::Height, StyleLength::Px(50));
    root.Add(label);
    // The handle goes into a member so that the subscription outlives this method; the lambda
    // counts through `this`.
    clicks = button->OnClick.Subscribe([this](const ClickEvent&) { ++clicked; });
    // Lays the new tree out, so that the button has bounds before a script aims at it.
    Frame();
  }

  // Takes the steps as comma-separated JSON objects and wraps them in the "steps" array that the
  // parser reads. Every call adds a new object with its own source, so a second script in one test
  // doesn't reuse the first one's state. The caller gets a reference to a component that its game
  // object holds.
  ScriptedInputSource& Run(const std::string& steps) {
    auto* source = engine->CreateGameObject("Script")->AddComponent<ScriptedInputSource>();
    source->Play(ScriptedInputSource::Parse(Json::parse("{\"steps\": [" + steps + "]}"), "Input/Test"));
    return *source;
  }
  // Runs s seconds in steps of 0.1, so a script gets several frames in which to look at its
  // elements again.
  void Seconds(float s) { engine->StepSeconds(s, 0.1f); }

  UIDocument* doc = nullptr;
  std::shared_ptr<VisualElement> box;
  std::shared_ptr<Label> label;
  Subscription clicks;
  int clicked = 0;
  // Created with the fixture, before SetUp runs, so it covers the whole test. Tests that must tell
  // one script's messages from another's open a further capture of their own.
  LogCapture log;
};

TEST_F(ScriptedInputTest, ATapPressesTheNamedElementsCentreAndLogsWhatItReached) {
  // One frame is enough for a step due at 0: press and release both happen in it, and the click is
  // counted.
  Run(R"({"At": 0, "Action": "Tap", "Element": "box/go"})");
  Frame();
  EXPECT_EQ(clicked, 1);
  // The button's centre (100, 50) in panel units is (100, 1870) on the 1080 x 1920 screen.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Input script: tapped \"box/go\" at (100, 1870), reached \"go\"."))
      << log.All();
  // The scale is 1 here and the screen's y runs upwards from the bottom, so panel y 50 becomes
  // 1920 - 50 = 1870.
  EXPECT_EQ(doc->Panel().PanelToScreen({100, 50}), Vector2(100, 1870));
  EXPECT_EQ(doc->Panel().ScreenToPanel(doc->Panel().PanelToScreen({321, 654})), Vector2(321, 654));
}

TEST_F(ScriptedInputTest, WaitsHoldTheStepsAfterThemAndTheirTimesCountFromTheWaitsEnd) {
  label->SetDisplay(DisplayStyle::None);
  auto& source = Run(R"({"At": 0, "Action": "WaitElement", "Element": "status"},
                        {"At": 0.5, "Action": "Tap", "Element": "go"})");
  // Two seconds are well past the tap's 0.5, so a tap timed from the script's start would already
  // have fired.
  Seconds(2);
  EXPECT_EQ(clicked, 0) << "the label is not shown yet";
  label->SetDisplay(DisplayStyle::Flex);
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Input script: reached \"status\", text \"idle\".")) << log.All();
  // The 0.5 s start when the wait ends: 0.3 s later the tap is still due, and 0.4 s more carry the
  // clock past it.
  Seconds(0.3f);
  EXPECT_EQ(clicked, 0);
  Seconds(0.4f);
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(source.Finished());
}

TEST_F(ScriptedInputTest, AWaitForTextEndsWhenTheLabelReadsIt) {
  // The label is shown from the start but reads "idle", so being visible doesn't satisfy this
  // wait. The tap after it is due at 0 and follows as soon as the text matches.
  Run(R"({"At": 0, "Action": "WaitText", "Element": "status", "Text": "ready"},
         {"At": 0, "Action": "Tap", "Element": "go"})");
  Seconds(1);
  EXPECT_EQ(clicked, 0);
  label->SetText("ready");
  Seconds(0.2f);
  EXPECT_EQ(clicked, 1);
}

TEST_F(ScriptedInputTest, ATimeoutOrATapOnWhatIsNotShownStopsTheScriptWithAnError) {
  // Steps is the script to run. Seen is a part of the error it must log, and the loop also reads
  // it to decide whether the box is hidden.
  struct Case {
    const char* Steps;
    const char* Seen;
  };
  const Case cases[] = {
      {R"({"At": 0, "Action": "WaitElement", "Element": "nowhere", "Timeout": 1},
          {"At": 0, "Action": "Tap", "Element": "go"})",
       "(\"nowhere\") timed out after 1 s; saw not found"},
      {R"({"At": 0, "Action": "Tap", "Element": "box", "Offset": [0, 0]},
          {"At": 0, "Action": "Tap", "Element": "go"})",
       "(\"box\") aims at what is not shown; saw display none"},
      {R"({"At": 0, "Action": "WaitText", "Element": "status", "Text": "ready", "Timeout": 1},
          {"At": 0, "Action": "Tap", "Element": "go"})",
       "timed out after 1 s; saw text \"idle\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Steps);
    // Sets the box anew for each case, so the hidden box of the second case is shown again for the
    // third.
    box->SetDisplay(std::string(c.Seen).find("display none") != std::string::npos ? DisplayStyle::None
                                                                                  : DisplayStyle::Flex);
    Frame();
    // A fresh capture per case keeps an earlier case's error from satisfying this one's checks.
    LogCapture caught;
    auto& source = Run(c.Steps);
    // Longer than the 1 s timeouts, with time left in which a script that went on would reach its
    // second step.
    Seconds(2);
    EXPECT_TRUE(caught.Contains(LogLevel::Error, "Input script (given in code): step 0")) << caught.All();
    EXPECT_TRUE(caught.Contains(LogLevel::Error, c.Seen)) << caught.All();
    EXPECT_FALSE(source.Playing());
    EXPECT_EQ(clicked, 0) << "the script stopped";
  }
}

TEST_F(ScriptedInputTest, AnElementFadedOutIsNotShown) {
  // Found, displayed, but at opacity 0: not shown until it is seen.
  label->SetOpacity(0);
  Frame();
  Run(R"({"At": 0, "Action": "WaitElement", "Element": "status", "Timeout": 5})");
  Seconds(0.5f);
  EXPECT_FALSE(log.Contains(LogLevel::Info, "reached \"status\""));
  // The wait has used about 0.5 s of its 5 s timeout, so it is still running when the label
  // becomes visible.
  label->SetOpacity(1);
  Seconds(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "reached \"status\"")) << log.All();
}

/// A canvas widget that counts the presses released on it.
class Releases : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  int Count = 0;
  // Does nothing, since the count goes by releases.
  void OnPointerDown(const PointerEventData&) override {}
  void OnPointerUp(const PointerEventData&) override { ++Count; }
};

TEST_F(ScriptedInputTest, ACanvasObjectIsFoundByItsPathAndTappedBesideTheDocuments) {
  auto* hud = engine->CreateGameObject("Hud");
  hud->AddComponent<Canvas>();
  hud->AddComponent<RectTransform>();
  auto* group = hud->AddComponent<CanvasGroup>();
  auto* widget = engine->CreateGameObject("Stick", hud);
  auto* rect = widget->AddComponent<RectTransform>();
  // The anchors span the full width and the lower half of the canvas with no extra size: 1080 x
  // 960 pixels on the test screen, centred on (540, 480), which is the point the log must name.
  rect->AnchorMin = {0, 0};
  rect->AnchorMax = {1, 0.5f};
  rect->SizeDelta = {0, 0};
  widget->AddComponent<CanvasImage>();
  auto* releases = widget->AddComponent<Releases>();
  Frame();

  // The alpha is set on the parent's group, yet it makes the child count as not shown: the tap
  // fails with an error and no release reaches the widget.
  group->Alpha = 0;
  LogCapture caught;
  Run(R"({"At": 0, "Action": "Tap", "Object": "Test/Hud/Stick"})");
  Frame();
  EXPECT_TRUE(caught.Contains(LogLevel::Error, "saw group alpha 0")) << caught.All();
  EXPECT_EQ(releases->Count, 0);

  group->Alpha = 1;
  // The failed script has stopped, so a new one is started. Its wait takes an object path just as
  // the tap does.
  Run(R"({"At": 0, "Action": "WaitElement", "Object": "Test/Hud/Stick"},
         {"At": 0, "Action": "Tap", "Object": "Test/Hud/Stick"})");
  Frame();
  Frame();
  EXPECT_EQ(releases->Count, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "tapped \"Test/Hud/Stick\" at (540, 480), reached \"Stick\"."))
      << log.All();
}

}  // namespace
}  // namespace uitest
