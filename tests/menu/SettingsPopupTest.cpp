/*
 * Opens the settings popup inside a built menu, taps its controls and checks what reaches the
 * stored preferences, the labels and the section events. A test sets any stored preference first,
 * then calls Build, then Open, because the controls take their values while the menu is built. The
 * settings events and the authentication service are reached through static members, so the
 * fixture connects them for each test and takes the service out again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "foundation/settings/SettingsManager.h"
#include "menu/settings/CustomSliderFiller.h"
#include "menu/settings/SettingsViewController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/ScriptedPlayerAuthentication.h"
#include "platform/ui/Slider.h"

namespace menutest {
namespace {

using planetbot::SettingsManager;

/// The menu with its settings popup and the scene's settings store, opened by the play tab.
class SettingsPopupTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    pb::PlayerAuthentication::Set(authentication);
  }
  // The menu is torn down while the service is still installed; only then is the shared slot
  // emptied.
  void TearDown() override {
    MenuFixture::TearDown();
    pb::PlayerAuthentication::Set(nullptr);
  }
  void Build() {
    engine->CreateGameObject("SettingsManager")->AddComponent<SettingsManager>();
    sections.clear();
    // Subscribed before BuildMenu, so that a write made while the controls are being filled would
    // be counted as well.
    _sections = SettingsManager::OnSettingsSectionChanged.Subscribe(
        [this](const std::string& section) { sections.push_back(section); });
    _volumes = SettingsManager::OnMusicVolumeChanged.Subscribe([this](float) { ++volumeChanges; });
    Profile(8);
    BuildMenu();
    popup = scene->FindObject("MainMenu")
                ->Find("SettingsPopup")
                ->GetComponent<planetbot::SettingsViewController>();
    ASSERT_NE(popup, nullptr);
  }
  // The half second lets the opening finish before a test taps a row.
  void Open() {
    EXPECT_TRUE(driver->Click("settings-button"));
    Seconds(0.5f);
  }
  bool Enabled(const char* name) { return driver->Get(name).EnabledSelf(); }

  std::shared_ptr<pb::ScriptedPlayerAuthentication> authentication =
      std::make_shared<pb::ScriptedPlayerAuthentication>();
  planetbot::SettingsViewController* popup = nullptr;
  std::vector<std::string> sections;
  int volumeChanges = 0;

 private:
  pb::Subscription _sections, _volumes;
};

TEST_F(SettingsPopupTest, StartsHiddenShowingTheStoredSettingsWithoutWritingAny) {
  // 0.25 stands apart from a default or an end of the slider, so reading it back shows that the
  // store was used.
  pb::Preferences::SetFloat("SettingsMusicVolume", 0.25f);
  Build();
  EXPECT_EQ(Display("settings-popup-view"), pb::DisplayStyle::None);
  EXPECT_FLOAT_EQ(static_cast<pb::Slider&>(driver->Get("music-slider")).GetValue(), 0.25f);
  // Filling the slider from the store must not come back as a change made by the player.
  EXPECT_EQ(volumeChanges, 0);
  // A setting never touched keeps no key, so its default is not written down just by looking at
  // it.
  EXPECT_FALSE(pb::Preferences::HasKey("SettingsSfxVolume"));
  EXPECT_TRUE(HasClass("haptic-switch", "settings-switch-on"));
  EXPECT_EQ(driver->Text("fps-value"), "60");
  EXPECT_EQ(driver->Text("controls-value"), "RIGHT HANDED");
  Open();
  EXPECT_EQ(Display("settings-popup-view"), pb::DisplayStyle::Flex);
  auto& filler = *driver->Get("music-slider").Q("custom-filler");
  EXPECT_GT(filler.Resolved().Width.Value, 0) << "the slider's filled part reaches the dragger";
}

TEST_F(SettingsPopupTest, EachRowStoresItsSettingAndSwapsItsArrows) {
  Build();
  Open();
  // 60 is the upper of the two values, so only the down arrow can be used; at 30 it is the other
  // way round.
  EXPECT_FALSE(Enabled("fps-up"));
  EXPECT_TRUE(Enabled("fps-down"));
  EXPECT_TRUE(driver->Click("fps-down"));
  EXPECT_EQ(pb::Preferences::GetInt("SettingsFps"), 30);
  EXPECT_EQ(pb::Application::TargetFrameRate(), 30);
  EXPECT_EQ(driver->Text("fps-value"), "30");
  EXPECT_TRUE(Enabled("fps-up"));
  EXPECT_FALSE(Enabled("fps-down"));

  EXPECT_TRUE(driver->Click("controls-down"));
  EXPECT_EQ(pb::Preferences::GetInt("SettingsButtonsPositionNew"), 0);
  EXPECT_EQ(driver->Text("controls-value"), "LEFT HANDED");
  EXPECT_FALSE(Enabled("controls-down"));
  EXPECT_TRUE(Enabled("controls-up"));
  EXPECT_TRUE(driver->Click("controls-up"));
  EXPECT_EQ(pb::Preferences::GetInt("SettingsButtonsPositionNew"), 1);
  EXPECT_EQ(driver->Text("controls-value"), "RIGHT HANDED");
  EXPECT_TRUE(Enabled("controls-down"));
  EXPECT_FALSE(Enabled("controls-up"));

  // Haptics twice: back where it started, with a record for each change.
  for (bool on : {false, true}) {
    // The switch starts on, so the first tap turns it off and the second on again.
    EXPECT_TRUE(driver->Click("haptic-switch"));
    EXPECT_EQ(pb::Preferences::GetInt("SettingsHapticsEnabled"), on ? 1 : 0);
    EXPECT_EQ(HasClass("haptic-switch", "settings-switch-on"), on);
    EXPECT_EQ(HasClass("haptic-switch", "settings-switch-off"), !on);
  }
  // One entry for each tap: one for the frame rate, two for the controls, two for the haptics.
  EXPECT_EQ(sections,
            (std::vector<std::string>{"FPS", "Controls", "Controls", "Haptics Enabled", "Haptics Enabled"}));
}

TEST_F(SettingsPopupTest, CopiesThePlayerIdOnlyWhenThereIsOne) {
  Build();
  Open();
  pb::LogCapture log;
  // Emptied so that the text found later can only come from the copy.
  pb::Clipboard::SetText("");
  EXPECT_TRUE(driver->Click("player-id-copy"));
  EXPECT_TRUE(log.Contains(pb::LogLevel::Warning, "Player ID is null or empty"));
  EXPECT_EQ(driver->Text("player-id-copy"), "COPY");
  EXPECT_TRUE(sections.empty());

  // The player signs in after the popup was opened, so the ID has to be read at the tap and not
  // kept from the opening.
  authentication->SignInAnonymouslyAsync();
  EXPECT_TRUE(driver->Click("player-id-copy"));
  EXPECT_EQ(pb::Clipboard::GetText(), "scripted-player");
  EXPECT_EQ(driver->Text("player-id-copy"), "COPIED");
  // Two taps but one entry: the failed copy reports nothing.
  EXPECT_EQ(sections, (std::vector<std::string>{"Player ID"}));
}

TEST_F(SettingsPopupTest, TheCloseSequenceRunsOnRealTimeWithTheGameStopped) {
  Build();
  Open();
  // Game time stands still from here, so whatever moves below runs on real time.
  engine->SetTimeScale(0);
  EXPECT_TRUE(driver->Click("close-button"));
  EXPECT_FALSE(Enabled("close-button"));
  EXPECT_FALSE(driver->Click("close-button")) << "no second close during the sequence";
  EXPECT_FLOAT_EQ(driver->Get("settings-label").TargetStyle().Opacity, 0) << "the rows leave at once";
  Seconds(0.2f);
  // The target style is the value a transition is heading for, so it flips the moment the fade
  // starts: still 1 at 0.2 s, 0 at 0.3 s.
  EXPECT_FLOAT_EQ(driver->Get("settings-popup-view").TargetStyle().Opacity, 1);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(driver->Get("settings-popup-view").TargetStyle().Opacity, 0) << "the view fades at 0.25 s";
  // The view has to stay displayed while it fades; it goes only when the sequence ends, checked at
  // 1.05 s.
  EXPECT_EQ(Display("settings-popup-view"), pb::DisplayStyle::Flex);
  Seconds(0.75f);
  EXPECT_EQ(Display("settings-popup-view"), pb::DisplayStyle::None) << "gone at 1 s";
  EXPECT_TRUE(Enabled("close-button"));
  engine->SetTimeScale(1);
}

}  // namespace
}  // namespace menutest
