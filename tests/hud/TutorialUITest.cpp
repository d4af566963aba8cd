/*
 * Tests the tutorial banner as it comes from the shipped prefab: its text and plates, its fades,
 * the slowing of game time and the events it raises. The fixture points the content root at the
 * source tree, creates the banner and notes each event by name, so a test can compare the order of
 * calls as a list. Time moves only through Run, in frames of 0.01 s. The banner ignores a Show
 * while it is open, so tests that show several hints must close each one first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hud/TutorialUI.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"

namespace planetbot {
namespace {

/// The shipped banner, with its five event lists written down, on frames of 0.01 s.
class TutorialUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the assertions below, because TearDown also runs after a failed SetUp and puts
    // this path back.
    _savedRoot = pb::Content::Root();
    pb::Content::SetRoot(PLANETBOT_SOURCE_DIR "/content");
    // The root and the template cache are shared by the process. A template read under another
    // root could otherwise be used here, and TearDown clears the cache again for the same reason.
    pb::SceneReader::ClearTemplateCache();
    _canvas = _engine.Instantiate(pb::Prefab{"Prefabs/HUD/TutorialBanner"});
    ASSERT_NE(_canvas, nullptr);
    banner = TutorialUI::Instance();
    ASSERT_NE(banner, nullptr);
    banner->OnShow.AddListener([this] { events.push_back("show"); });
    banner->OnHide.AddListener([this] { events.push_back("hide"); });
    banner->OnComplete.AddListener([this] { events.push_back("complete"); });
    banner->OnPause.AddListener([this] { events.push_back("pause"); });
    banner->OnResume.AddListener([this] { events.push_back("resume"); });
    // Gives the banner one frame to start before a test uses it.
    Run(0.01f);
  }
  void TearDown() override {
    pb::Content::SetRoot(_savedRoot);
    pb::SceneReader::ClearTemplateCache();
  }

  template <class T>
  T* Part(const char* path) {
    return _canvas->Find(path)->GetComponent<T>();
  }
  float Alpha() { return Part<pb::CanvasGroup>("TutorialBanner")->Alpha; }
  pb::CanvasText* Line(int i) {
    return Part<pb::CanvasText>(i == 1 ? "TutorialBanner/Plate1/Line1" : "TutorialBanner/Plate2/Line2");
  }
  void Run(float seconds) { _engine.StepSeconds(seconds, 0.01f); }

  pb::Engine _engine;
  TutorialUI* banner = nullptr;
  std::vector<std::string> events;

 private:
  std::filesystem::path _savedRoot;
  pb::GameObject* _canvas = nullptr;
};

const pb::Color Yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
const pb::Color Blue{0, 0, 1, 1};

TEST_F(TutorialUITest, APausingHintEasesTimeToAStopInRealTimeSteps) {
  EXPECT_EQ(Alpha(), 0) << "hidden at start";
  pb::LogCapture log;
  banner->Show("Hit enemies", "with ELECTRIC BLAST", true);
  EXPECT_TRUE(log.Contains("Tutorial hint: Hit enemies / with ELECTRIC BLAST"));
  // Read right after Show, so the first entry is already the first step of the slowdown, 0.9, and
  // not 1.
  std::vector<float> scales{pb::Time::TimeScale()};
  float stoppedAt = -1;
  // The limit of 250 frames, 2.5 s, ends the loop if time never stops. In that case stoppedAt
  // stays at -1 and the check below fails.
  for (int frame = 1; frame <= 250 && stoppedAt < 0; ++frame) {
    Run(0.01f);
    // Only changes are kept, so the list holds the steps and not one entry for each frame.
    if (pb::Time::TimeScale() != scales.back()) scales.push_back(pb::Time::TimeScale());
    if (pb::Time::TimeScale() == 0) stoppedAt = frame * 0.01f;
  }
  // The steps shrink by 0.005 each time: 0.1, 0.095, 0.09 and so on down to 0.025. These 16 steps
  // add up to 1. The first falls in Show and the other 15 come 0.1 s apart, which gives the 1.5 s
  // below.
  const std::vector<float> expected{0.9f,  0.805f, 0.715f, 0.63f, 0.55f, 0.475f, 0.405f, 0.34f,
                                    0.28f, 0.225f, 0.175f, 0.13f, 0.09f, 0.055f, 0.025f, 0};
  ASSERT_EQ(scales.size(), expected.size()) << ::testing::PrintToString(scales);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4f) << i;
  EXPECT_NEAR(stoppedAt, 1.5f, 0.02f);
  EXPECT_TRUE(log.Contains("Time scale 0"));
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "show"}));

  // The completion runs on real time: time at once, then colour, then fade.
  banner->Complete();
  // Time is back with no frame in between, while the colour change and the fade still have to run.
  EXPECT_EQ(pb::Time::TimeScale(), 1);
  EXPECT_TRUE(log.Contains("Time scale 1"));
  Run(0.5f);
  EXPECT_EQ(Line(1)->Color, Blue);
  EXPECT_EQ(Line(2)->GlowColor, Blue);
  Run(0.2f);
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "show", "resume", "complete"}));
}

TEST_F(TutorialUITest, ShowPutsTheLinesOnPlatesWiderByTheMarginInTheOpenColours) {
  banner->Show("Use your THUMB", "to move", false);
  auto* plate1 = Part<pb::RectTransform>("TutorialBanner/Plate1");
  auto* plate2 = Part<pb::RectTransform>("TutorialBanner/Plate2");
  // Each plate is measured against its own line. The two texts differ in length, so a width shared
  // by both plates would fail.
  EXPECT_FLOAT_EQ(plate1->SizeDelta.x, Line(1)->PreferredWidth() + 54);
  EXPECT_FLOAT_EQ(plate2->SizeDelta.x, Line(2)->PreferredWidth() + 54);
  EXPECT_GT(plate1->SizeDelta.x, plate2->SizeDelta.x);
  EXPECT_EQ(Line(1)->Text, "Use your THUMB");
  EXPECT_EQ(Line(1)->Color, Yellow);
  EXPECT_EQ(Line(1)->GlowColor, Yellow);
  Run(0.1f);
  EXPECT_NE(plate1->AnchoredPosition.x, 0) << "the plates shake";
  Run(0.5f);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(plate1->AnchoredPosition.x, 0);
  EXPECT_EQ(pb::Time::TimeScale(), 1) << "no pause asked";
}

TEST_F(TutorialUITest, CompleteDuringTheTimeStopRestoresTimeAndTheStepsStop) {
  banner->Show("Launch a MISSILE", "to destroy the enemy", true);
  // The steps at 0, 0.1, 0.2 and 0.3 s have brought the scale to 0.63, in the middle of the
  // slowdown.
  Run(0.35f);
  ASSERT_LT(pb::Time::TimeScale(), 0.8f);
  ASSERT_GT(pb::Time::TimeScale(), 0);
  banner->Complete();
  EXPECT_EQ(pb::Time::TimeScale(), 1);
  EXPECT_FALSE(banner->Paused());
  // Longer than the whole slowdown, so a step left running would show as a scale below 1.
  Run(2);
  EXPECT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(TutorialUITest, ShowWhileOpenChangesNothingAndItsPauseIsLost) {
  banner->Show("Use your THUMB", "to move", false);
  // The second call asks for a pause, but the banner is open: text, time and events must all stay
  // as the first call left them.
  banner->Show("Hit enemies", "with ELECTRIC BLAST", true);
  Run(1);
  EXPECT_EQ(Line(1)->Text, "Use your THUMB");
  EXPECT_EQ(pb::Time::TimeScale(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"show"}));
}

TEST_F(TutorialUITest, HideFadesOutRaisingOnHideOnlyWhenAskedAndKeepsThePause) {
  struct Case {
    bool ShowIndicatorUI;
    std::vector<std::string> Events;
  };
  const Case cases[] = {{false, {"show"}}, {true, {"show", "hide"}}};
  for (const Case& c : cases) {
    // The same banner serves both rows, so the events of the row before must go first.
    events.clear();
    banner->Show("Activate JETPACK", "and fly across the gap", false);
    Run(0.3f);
    banner->Hide(c.ShowIndicatorUI);
    Run(0.3f);
    EXPECT_EQ(Alpha(), 0) << c.ShowIndicatorUI;
    EXPECT_EQ(events, c.Events) << c.ShowIndicatorUI;
  }
  banner->Show("Use ELECTRIC BLAST", "to ignite the barrel", true);
  // At 0.25 s the slowdown is under way at 0.715. After Hide it must go on falling, and only
  // Resume brings time back to 1.
  Run(0.25f);
  float scale = pb::Time::TimeScale();
  banner->Hide(false);
  EXPECT_TRUE(banner->Paused()) << "hiding does not end a pause";
  Run(2);
  EXPECT_LT(pb::Time::TimeScale(), scale);
  banner->Resume();
  EXPECT_EQ(pb::Time::TimeScale(), 1);
}

TEST_F(TutorialUITest, CompleteAndHideOnAClosedBannerDoNothing) {
  // Neither call may raise an event or begin a fade, even though Hide is asked to report itself.
  banner->Complete();
  banner->Hide(true);
  Run(1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(TutorialUITest, ANewHintDuringTheLastOnesFadeOutStaysOnScreen) {
  struct Case {
    const char* Name;
    void (*Close)(TutorialUI&);
  };
  const Case cases[] = {
      {"completed", [](TutorialUI& b) { b.Complete(); }},
      {"hidden", [](TutorialUI& b) { b.Hide(true); }},
  };
  for (const Case& c : cases) {
    banner->Show("Use your THUMB", "to move", false);
    Run(0.3f);
    c.Close(*banner);
    // Short enough that the closing is still running when the next hint opens. Its leftover fade
    // or colour change would end within the following second and leave the new hint invisible or
    // blue.
    Run(0.05f);
    banner->Show("RELEASE and stand still", "to fire at enemies", false);
    Run(1);
    EXPECT_EQ(Alpha(), 1) << c.Name;
    EXPECT_EQ(Line(1)->Color, Yellow) << c.Name << ": the old colour change no longer runs";
    // Closes the hint for the next row, whose first Show would be ignored on an open banner.
    banner->Hide(false);
    Run(0.3f);
  }
}

}  // namespace
}  // namespace planetbot
