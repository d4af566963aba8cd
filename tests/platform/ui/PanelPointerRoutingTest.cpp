// Fingers from the input system reach document panels before the canvases under them.

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/canvas/IPointerUpHandler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/InputSystem.h"

namespace uitest {
namespace {

using namespace pb;

/// A full-screen canvas widget that records what reaches it.
class CanvasRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<std::string> Events;
  void OnPointerDown(const PointerEventData&) override { Events.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { Events.push_back("up"); }
};

class PanelPointerRoutingTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    auto* canvasObject = engine->CreateGameObject("Hud");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<RectTransform>();
    auto* widget = engine->CreateGameObject("Background", canvasObject);
    auto* rect = widget->AddComponent<RectTransform>();
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    rect->SizeDelta = {0, 0};
    widget->AddComponent<CanvasImage>();
    hud = widget->AddComponent<CanvasRecorder>();
  }

  InputSystem& Input() { return engine->GetSystem<InputSystem>(); }
  /// The screen point (pixels, origin bottom left) of a panel point on the 1080 x 1920 screen.
  static Vector2 Screen(Vector2 panel) { return {panel.x, 1920 - panel.y}; }
  void Tap(Vector2 screen, int pointer = 0) {
    Input().PointerDown(pointer, screen);
    Input().PointerUp(pointer, screen);
  }

  CanvasRecorder* hud = nullptr;
};

TEST_F(PanelPointerRoutingTest, ATapOnAPanelElementClicksItAndNeverReachesTheCanvasUnderIt) {
  auto& doc = Open("UI/Popup.xml");
  Frame();
  int clicks = 0;
  auto sub =
      doc.RootVisualElement().Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) { ++clicks; });
  Tap(Screen(driver->PointOf("close-button")));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(hud->Events.empty());

  // Where no element takes pointers (the full-screen view lets them through), the canvas gets it.
  doc.RootVisualElement().Q("popup-view")->SetPickingMode(PickingMode::Ignore);
  Frame();
  Tap({540, 20});
  EXPECT_EQ(hud->Events, (std::vector<std::string>{"down", "up"}));

  // A closed document takes nothing any more.
  hud->Events.clear();
  const Vector2 button = Screen(driver->PointOf("close-button"));
  doc.GetGameObject().SetActive(false);
  Tap(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(hud->Events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PanelPointerRoutingTest, TheTopmostPanelTakesThePressAndKeepsItsMovesAndRelease) {
  auto& low = Open("UI/Popup.xml", 0);
  auto& high = Open("UI/Popup.xml", 5);
  Frame();
  std::vector<std::string> told;
  auto onLow = low.RootVisualElement().Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) {
    told.push_back("low");
  });
  auto onHigh = high.RootVisualElement().Q("close-button")->OnClick.Subscribe([&](const ClickEvent&) {
    told.push_back("high");
  });
  auto upHigh =
      high.RootVisualElement().OnPointerUp.Subscribe([&](const PointerEvent&) { told.push_back("high up"); });
  const Vector2 button = Screen(driver->PointOf("close-button"));
  Tap(button);
  EXPECT_EQ(told, (std::vector<std::string>{"high up", "high"}));

  // Sliding off every element of both panels before the release: the press stays the high
  // panel's (its button, holding the pointer, hears the release), and the canvas hears none.
  told.clear();
  high.RootVisualElement().Q("popup-view")->SetPickingMode(PickingMode::Ignore);
  low.RootVisualElement().Q("popup-view")->SetPickingMode(PickingMode::Ignore);
  auto capture =
      high.RootVisualElement().Q("close-button")->OnPointerDown.Subscribe([](const PointerEvent& e) {
        e.Target->CapturePointer(e.PointerId);
      });
  Frame();
  Input().PointerDown(0, button);
  Input().PointerMove(0, {540, 20});
  Input().PointerUp(0, {540, 20});
  EXPECT_EQ(told, (std::vector<std::string>{"high up"}));  // no click: released elsewhere
  EXPECT_TRUE(hud->Events.empty());
}

TEST_F(PanelPointerRoutingTest, ADisabledElementBlocksTheCanvasWithoutReacting) {
  auto& doc = Open("UI/Popup.xml");
  Frame();
  int clicks = 0;
  auto sub =
      doc.RootVisualElement().Q("leave-button")->OnClick.Subscribe([&](const ClickEvent&) { ++clicks; });
  Tap(Screen(driver->PointOf("leave-button")));  // disabled in the document
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(hud->Events.empty());
}

}  // namespace
}  // namespace uitest
