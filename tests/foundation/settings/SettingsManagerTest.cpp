/*
 * Checks that settings are stored in preferences, applied to the frame rate, mixer and haptics
 * switch, and announced through static events. Create adds the manager and steps one frame, in
 * which the stored values are applied. A preference written before Create therefore tests
 * start-up, and one written after it tests what a getter reads. The fixture also collects the
 * section names raised by the manager, so tests can tell which changes are recorded and in what
 * order.
 */
#include <gtest/gtest.h>

#include "foundation/settings/SettingsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/Time.h"
#include "platform/presentation/AudioMixer.h"
#include "platform/presentation/Haptics.h"

namespace planetbot {
namespace {

class SettingsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pb::Preferences::DeleteAll();
    // Subscribed before a manager exists, so a section raised during start-up would be caught as
    // well.
    _sectionsChanged = SettingsManager::OnSettingsSectionChanged.Subscribe(
        [this](const std::string& section) { _sections.push_back(section); });
    pb::Haptics::SetEnabled(true);
  }
  void TearDown() override {
    pb::Preferences::DeleteAll();
    pb::Haptics::SetEnabled(true);
  }

  // Stored values a test wants applied at start must be in preferences before this call. The
  // engine owns the returned manager.
  SettingsManager* Create() {
    SettingsManager* settings = _engine.CreateGameObject("Settings")->AddComponent<SettingsManager>();
    _engine.StepFrames(1);
    return settings;
  }

  static float Mixer(const char* name) {
    // A value no test expects, so a lookup that writes nothing cannot pass for a real level.
    float value = 12345;
    EXPECT_TRUE(pb::AudioMixer::Main().GetFloat(name, value)) << name;
    return value;
  }

  pb::Engine _engine;
  std::vector<std::string> _sections;  // the sections the analytics would record, in order
  // Declared last and so destroyed first, while the vector its handler writes to still exists.
  pb::Subscription _sectionsChanged;
};

TEST_F(SettingsManagerTest, FreshInstallReadsTheDefaultsAndAppliesThemAtStart) {
  // Both switches are moved away from their defaults first; otherwise the later checks could pass
  // without start-up doing anything.
  pb::Application::SetTargetFrameRate(30);
  pb::Haptics::SetEnabled(false);
  SettingsManager* s = Create();
  EXPECT_EQ(SettingsManager::Instance(), s);
  EXPECT_EQ(s->GetFps(), 60);
  EXPECT_EQ(s->GetMusicVolume(), 1.0f);
  EXPECT_EQ(s->GetSfxVolume(), 1.0f);
  EXPECT_TRUE(s->GetHapticsEnabled());
  EXPECT_EQ(s->GetButtonsPosition(), SettingsButtonsPosition::RightHanded);
  EXPECT_EQ(pb::Application::TargetFrameRate(), 60);
  // Full volume is 0 decibels on the mixer, meaning no change in level.
  EXPECT_FLOAT_EQ(Mixer("MusicVolume"), 0.0f);
  EXPECT_FLOAT_EQ(Mixer("SfxVolume"), 0.0f);
  EXPECT_TRUE(pb::Haptics::Enabled());
  EXPECT_TRUE(_sections.empty());
}

// Out-of-range volumes are limited on reading: 2.5 becomes 1 and -1 becomes 0. A volume of 0 has
// no finite decibel value, so the mixer gets -80 instead.
TEST_F(SettingsManagerTest, StoredValuesAreClampedWhenReadAndApplied) {
  pb::Preferences::SetInt("SettingsFps", 30);
  pb::Preferences::SetFloat("SettingsMusicVolume", 2.5f);
  pb::Preferences::SetFloat("SettingsSfxVolume", -1.0f);
  pb::Preferences::SetInt("SettingsHapticsEnabled", 0);
  pb::Preferences::SetInt("SettingsButtonsPositionNew", 0);
  SettingsManager* s = Create();
  EXPECT_EQ(pb::Application::TargetFrameRate(), 30);
  EXPECT_EQ(s->GetMusicVolume(), 1.0f);
  EXPECT_EQ(s->GetSfxVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Mixer("MusicVolume"), 0.0f);
  EXPECT_FLOAT_EQ(Mixer("SfxVolume"), -80.0f);
  EXPECT_FALSE(pb::Haptics::Enabled());
  EXPECT_EQ(s->GetButtonsPosition(), SettingsButtonsPosition::LeftHanded);
}

// The preference changes after the manager has started, so the getter has to read it on each call
// rather than keep a copy.
TEST_F(SettingsManagerTest, HapticsAreOnForAnyStoredValueAboveZero) {
  SettingsManager* s = Create();
  for (auto [stored, on] : {std::pair{-3, false}, {0, false}, {1, true}, {2, true}}) {
    pb::Preferences::SetInt("SettingsHapticsEnabled", stored);
    EXPECT_EQ(s->GetHapticsEnabled(), on) << stored;
  }
}

// Stored and announced values differ on purpose here: setting 1.5 stores 1.0, but the event
// carries 1.5. The mixer level for 0.5 is 20 * log10(0.5), about -6.02 decibels.
TEST_F(SettingsManagerTest, VolumesStoreClampedRaiseTheGivenValueAndRecordNothing) {
  SettingsManager* s = Create();
  std::vector<float> music, sfx;
  auto m = SettingsManager::OnMusicVolumeChanged.Subscribe([&](float v) { music.push_back(v); });
  auto x = SettingsManager::OnSfxVolumeChanged.Subscribe([&](float v) { sfx.push_back(v); });
  s->SetMusicVolume(1.5f);
  EXPECT_EQ(pb::Preferences::GetFloat("SettingsMusicVolume"), 1.0f);
  EXPECT_FLOAT_EQ(Mixer("MusicVolume"), 0.0f);
  s->SetMusicVolume(0.5f);
  EXPECT_NEAR(Mixer("MusicVolume"), -6.0206f, 1e-3);
  s->SetSfxVolume(0.0f);
  EXPECT_FLOAT_EQ(Mixer("SfxVolume"), -80.0f);
  EXPECT_EQ(music, (std::vector<float>{1.5f, 0.5f}));
  EXPECT_EQ(sfx, (std::vector<float>{0.0f}));
  EXPECT_TRUE(_sections.empty());
}

TEST_F(SettingsManagerTest, FrameRateHapticsAndButtonsStoreApplyRaiseAndRecord) {
  SettingsManager* s = Create();
  std::vector<std::string> order;
  // The checks run inside the handler because order is what matters. The empty section list holds
  // only because SetFps is the first setter called in this test.
  auto fps = SettingsManager::OnFpsChanged.Subscribe([&](SettingsFps v) {
    EXPECT_EQ(pb::Application::TargetFrameRate(), static_cast<int>(v));  // applied before the event
    EXPECT_TRUE(_sections.empty());                                      // recorded after it
    order.push_back("fps");
  });
  auto haptics = SettingsManager::OnHapticsEnabledChanged.Subscribe([&](bool on) {
    EXPECT_EQ(pb::Haptics::Enabled(), on);
    order.push_back("haptics");
  });
  auto buttons = SettingsManager::OnButtonsPositionChanged.Subscribe([&](SettingsButtonsPosition p) {
    EXPECT_EQ(p, SettingsButtonsPosition::LeftHanded);
    order.push_back("buttons");
  });
  s->SetFps(SettingsFps::Fps30);
  EXPECT_EQ(pb::Preferences::GetInt("SettingsFps"), 30);
  s->SetHapticsEnabled(false);
  // The fallback of 7 differs from the expected 0, so a missing key cannot pass for a stored
  // false.
  EXPECT_EQ(pb::Preferences::GetInt("SettingsHapticsEnabled", 7), 0);
  s->SetButtonsPosition(SettingsButtonsPosition::LeftHanded);
  EXPECT_EQ(pb::Preferences::GetInt("SettingsButtonsPositionNew", 7), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"fps", "haptics", "buttons"}));
  // One section per setter, in call order, with names that differ from the preference keys.
  EXPECT_EQ(_sections, (std::vector<std::string>{"FPS", "Haptics Enabled", "Controls"}));
}

// Copying the id is recorded as a section even though no setting changes.
TEST_F(SettingsManagerTest, CopyPlayerIdPutsItOnTheClipboard) {
  SettingsManager* s = Create();
  s->CopyPlayerId("player-42");
  EXPECT_EQ(pb::Clipboard::GetText(), "player-42");
  EXPECT_EQ(_sections, (std::vector<std::string>{"Player ID"}));
}

TEST_F(SettingsManagerTest, InstanceIsClearedWhenItsObjectGoes) {
  SettingsManager* s = Create();
  ASSERT_EQ(SettingsManager::Instance(), s);
  // The static instance pointer has to be cleared with the object, or it would dangle. The check
  // comes one frame after the destroy call.
  pb::Object::Destroy(&s->GetGameObject());
  _engine.StepFrames(1);
  EXPECT_EQ(SettingsManager::Instance(), nullptr);
}

}  // namespace
}  // namespace planetbot
