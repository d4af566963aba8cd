// The popup overlay's counted requests and the alert layer, and the locked alert on them.

#include <gtest/gtest.h>

#include "MenuFixture.h"

namespace menutest {
namespace {

class OverlayTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Profile(8);
    BuildMenu();
    overlay->OnOverlayShown.AddListener([this] { ++shown; });
    overlay->OnOverlayHidden.AddListener([this] { ++hidden; });
    overlay->OnOverlayClicked.AddListener([this] { ++popupTaps; });
    overlay->OnAlertOverlayClicked.AddListener([this] { ++alertTaps; });
  }
  bool PopupLayerVisible() { return HasClass("overlay-popup", "overlay--visible"); }
  int shown = 0, hidden = 0, popupTaps = 0, alertTaps = 0;
};

TEST_F(OverlayTest, TheResourceBarIsDarkFromTheFirstFrame) {
  EXPECT_TRUE(HasClass("resource-bar", "header--dark"));
  EXPECT_FALSE(HasClass("resource-bar", "header--light"));
  EXPECT_EQ(Display("overlay-popup"), pb::DisplayStyle::None);
}

TEST_F(OverlayTest, RequestsApplyAtTheOverlaysFrameSoAShowAndHideInOneFrameDoNothing) {
  overlay->Show();
  overlay->Hide();
  overlay->Hide();  // below zero stays at zero
  EXPECT_EQ(overlay->ShowCount(), 0);
  Frame();
  EXPECT_FALSE(PopupLayerVisible());
  EXPECT_EQ(shown + hidden, 0);
  EXPECT_TRUE(Sounds().empty());

  // Two popups: one open sound, one close sound, the layer until the second closes.
  overlay->Show();
  Frame();
  overlay->Show();
  Frame();
  EXPECT_TRUE(PopupLayerVisible());
  EXPECT_EQ(Display("overlay-popup"), pb::DisplayStyle::Flex);
  EXPECT_EQ(driver->Style("overlay-popup").Picking, pb::PickingMode::Position);
  overlay->Hide();
  Frame();
  EXPECT_TRUE(PopupLayerVisible());
  overlay->Hide();
  Frame();
  EXPECT_FALSE(PopupLayerVisible());
  EXPECT_EQ(driver->Style("overlay-popup").Picking, pb::PickingMode::Ignore);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Popup", "Popup"}));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);

  // Asked for again while fading out: the end of the fade leaves it displayed.
  Seconds(0.05f);
  overlay->Show();
  Frame();
  Seconds(0.5f);
  EXPECT_EQ(Display("overlay-popup"), pb::DisplayStyle::Flex);
  EXPECT_TRUE(PopupLayerVisible());
  overlay->Hide();
  Seconds(0.5f);
  EXPECT_EQ(Display("overlay-popup"), pb::DisplayStyle::None) << "gone once the fade ended";
}

TEST_F(OverlayTest, TheAlertLayerStandsApartFromTheCountAndItsTapsCloseTheAlertSilently) {
  overlay->Show();
  Frame();
  Sounds();
  alert->ShowComingSoon();
  Frame();
  EXPECT_TRUE(overlay->AlertVisible());
  EXPECT_EQ(alert->HeaderTitle->GetText(), "COMING SOON");
  // A tap beside the alert box lands on the alert layer, not the popup layer under it.
  driver->SetScreen(1080, 1920);
  driver->PointerDown({540, 1800});
  driver->PointerUp({540, 1800});
  EXPECT_EQ(alertTaps, 1);
  EXPECT_EQ(popupTaps, 0);
  EXPECT_TRUE(alert->Hidden()) << "the scene wires the layer's taps to the alert";
  EXPECT_TRUE(Sounds().empty()) << "closing by the layer plays no sound";
  EXPECT_EQ(overlay->ShowCount(), 1) << "the alert never touches the popup count";
  Frame();
  EXPECT_TRUE(PopupLayerVisible());
}

TEST_F(OverlayTest, HidingOneAlertTurnsTheSharedLayerOff) {
  // Kept as designed: the layer is switched, not counted, so any alert closing turns it off.
  alert->ShowLocked("Unlocks during stage 7.");
  overlay->ShowAlert(true);  // a second alert's request
  alert->Hide();
  EXPECT_FALSE(overlay->AlertVisible());
  EXPECT_FALSE(HasClass("overlay-alert", "overlay--visible"));
}

TEST_F(OverlayTest, TheLockedAlertsTextsAndPictures) {
  struct Case {
    void (*Show)(planetbot::AlertLockedController&);
    const char* Title;
    bool InfoPicture;
  };
  const Case cases[] = {
      {[](planetbot::AlertLockedController& a) { a.ShowLowPower(); }, "LOW POWER", false},
      {[](planetbot::AlertLockedController& a) { a.ShowComingSoon(); }, "COMING SOON", false},
      {[](planetbot::AlertLockedController& a) { a.ShowPowerCoreExplainer(); }, "VANTOREL'S PATH", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    c.Show(*alert);
    EXPECT_EQ(alert->HeaderTitle->GetText(), c.Title);
    EXPECT_FALSE(driver->Text("info-text-label").empty());
    EXPECT_EQ(alert->Icon->Resolved().Display,
              c.InfoPicture ? pb::DisplayStyle::None : pb::DisplayStyle::Flex);
    EXPECT_EQ(alert->InfoIcon->Resolved().Display,
              c.InfoPicture ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
    alert->Hide();
    Seconds(0.5f);
  }
  alert->ShowLowPower();
  EXPECT_EQ(driver->Text("info-text-label"),
            "Your power is below recommended. Enemies will be tough. Upgrade your inventory to boost power.");
}

}  // namespace
}  // namespace menutest
