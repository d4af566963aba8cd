// The pause view and the material toast as the Game scene holds them.

#include <gtest/gtest.h>

#include "LevelUIFixture.h"
#include "level/LootMaterial.h"
#include "player/PlayerFlyState.h"

namespace hudtest {
namespace {

using planetbot::PlayerLoadout;
using planetbot::PlayerLoot;

class PauseViewTest : public LevelUIFixture {
 protected:
  bool Displayed() {
    return Element(*pause, "pause-popup-view").Resolved().Display == pb::DisplayStyle::Flex;
  }
};

TEST_F(PauseViewTest, TheTutorialHasNoLeaveButtonAndLaterLevelsDo) {
  for (int level : {0, 4}) {
    // GoogleTest has already run `SetUp` and will run `TearDown` at the end, so this order keeps
    // the calls paired while each level gets a fresh setup.
    TearDown();
    SetUp();
    BuildUI(level, 0, 0, 0);
    pause->Show();
    EXPECT_TRUE(Displayed());
    EXPECT_EQ(pb::Time::TimeScale(), 0);
    EXPECT_EQ(In(*pause, "pause-popup-view", "leave-button").Resolved().Display,
              level <= 0 ? pb::DisplayStyle::None : pb::DisplayStyle::Flex)
        << level;
  }
}

TEST_F(PauseViewTest, TheApplicationGoingToTheBackgroundOpensItOnlyDuringUndisturbedPlay) {
  struct Case {
    const char* Name;
    bool Playing, AdPlaying;
    float TimeScale;
    bool Opens;
  };
  // The first row is undisturbed play; each later row changes one input, so a wrong result points
  // to a single condition.
  const Case cases[] = {{"play", true, false, 1, true},
                        {"the level not playing", false, false, 1, false},
                        {"a rewarded ad on screen", true, true, 1, false},
                        {"already paused", true, false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    BuildUI(3, 0, 0, 0, c.Playing);
    if (c.AdPlaying) {
      ads->RewardedAvailable = true;
      // Five seconds keep the ad on screen through the check, and the `Seconds(6)` closing the
      // loop lets it finish before the next `TearDown`.
      ads->PlaySeconds = 5;
      planetbot::AdPresenter::Instance().ShowRewardedAd([](bool) {}, true,
                                                        planetbot::RewardedVideoRequestSource::DefeatScreen);
    }
    pb::Time::SetTimeScale(c.TimeScale);
    engine->SetApplicationPaused(true);
    EXPECT_EQ(Displayed(), c.Opens);
    engine->SetApplicationPaused(false);
    // The button's binding reaches the same guard.
    pb::Time::SetTimeScale(1);
    if (!c.Playing) {
      pause->Show();
      EXPECT_FALSE(Displayed()) << "a leave after the level ended would throw its result away";
    }
    Seconds(6);
  }
}

// The time scale is 0 while the dismissal runs, so its delay cannot depend on scaled time. After
// 0.3 s the view is off and time runs again.
TEST_F(PauseViewTest, ResumeHidesAfterItsDelayAndAReopenWithinTheDismissStaysVisible) {
  BuildUI(3, 0, 0, 0);
  pause->Show();
  ASSERT_TRUE(driver->Click("close-button"));
  EXPECT_EQ(pb::Time::TimeScale(), 0) << "time stands still until the view is off";
  Seconds(0.3f);
  EXPECT_FALSE(Displayed());
  EXPECT_EQ(pb::Time::TimeScale(), 1);

  pause->Show();
  ASSERT_TRUE(driver->Click("close-button"));
  Seconds(0.1f);
  pause->Show();  // within the 0.5 s of the dismiss steps
  // One second outlasts the rest of the first dismissal; a step of it still live would hide the
  // view or set time running again.
  Seconds(1);
  EXPECT_TRUE(Displayed());
  EXPECT_EQ(Opacity(Element(*pause, "pause-popup-view")), 1);
  EXPECT_EQ(pb::Time::TimeScale(), 0);
}

// The 40 collected coins drop to 0, but one of the two skip-ad tokens was spent during the run and
// still counts as used.
TEST_F(PauseViewTest, LeaveDropsTheRunButChargesItsSpentTokensAndRestoresTimeBeforeLeaving) {
  BuildUI(3, 40, 10, 0);
  PlayerLoadout::Instance().SkipAds = 2;
  PlayerLoot::Instance().UseSkipAd();  // at the workbench
  // -1 is a marker no running game uses, so the check also fails if the event never reaches the
  // listener.
  float scaleAtLeave = -1;
  gameplay->OnReturnToMainMenu.AddListener([&] { scaleAtLeave = pb::Time::TimeScale(); });
  pause->Show();
  ASSERT_TRUE(driver->Click("leave-button"));
  EXPECT_EQ(scaleAtLeave, 1);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(PlayerLoot::Instance().State(), planetbot::PlayerLootState::Abandoned);
  EXPECT_EQ(PlayerLoot::Instance().UsedSkipAds(), 1);
  EXPECT_EQ(PlayerLoot::Instance().CollectedCoins(), 0);
}

class MaterialToastTest : public LevelUIFixture {
 protected:
  // Raises the pick-up event directly, so no loot object is needed. `ARMOR` gets the title `Title
  // of ARMOR`, which the toast shows in capitals.
  void Collect(const char* type, int count) {
    planetbot::InventoryItem item;
    item.Type = type;
    item.Title = std::string("Title of ") + type;
    item.Thumbnail = std::string("Thumb/") + type;
    planetbot::LootMaterial::OnMaterialCollected.Raise(item, count);
  }
  pb::VisualElement& View() { return Element(*toast, "material-notification"); }
  bool Shown() { return !toast->Hidden(); }
};

TEST_F(MaterialToastTest, AToastStaysThreeSecondsAndASecondPickUpKeepsTheFirstTimer) {
  BuildUI(3, 0, 0, 0);
  Collect("ARMOR", 2);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(View().Resolved().Display, pb::DisplayStyle::Flex);
  // Halves of 11 and 14 characters are the closest split; a break after `TITLE` would give 8 and
  // 17.
  EXPECT_EQ(Text(In(*toast, "material-notification", "label")), "2X TITLE OF<br>ARMOR MATERIAL");
  Seconds(2);
  Collect("BOOTS", 5);
  EXPECT_EQ(Text(In(*toast, "material-notification", "label")), "5X TITLE OF<br>BOOTS MATERIAL");
  // This is 3.1 s after the first pick-up but only 1.1 s after the second, so a restarted timer
  // would still show the toast.
  Seconds(1.1f);
  EXPECT_FALSE(Shown()) << "the first pick-up's 3 s";
  EXPECT_EQ(Opacity(View()), 0);
  Seconds(1);  // the fade's transition ends: the view resets
  EXPECT_EQ(View().Resolved().Display, pb::DisplayStyle::None);
  EXPECT_EQ(Opacity(View()), 1);
}

TEST_F(MaterialToastTest, AJetpackTakeOffDismissesTheToastAtTheNextFrame) {
  BuildUI(3, 0, 0, 0);
  Collect("ARMOR", 1);
  Frame();
  planetbot::PlayerFlyState::OnJetpackTakeOff.Raise();
  EXPECT_TRUE(Shown());
  Frame();
  EXPECT_FALSE(Shown());
}

TEST_F(MaterialToastTest, APickUpDuringTheFadeShowsAVisibleToast) {
  BuildUI(3, 0, 0, 0);
  Collect("ARMOR", 1);
  Seconds(3.05f);
  ASSERT_FALSE(Shown());
  Collect("BOOTS", 1);  // the fade is still running
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Opacity(View()), 1);
  // Long enough for the old fade to end; its reset sets the display to `None` and must not reach
  // the new toast.
  Seconds(1);
  EXPECT_EQ(View().Resolved().Display, pb::DisplayStyle::Flex);
  EXPECT_NEAR(View().Resolved().Opacity, 1, 1e-4);
}

// The lengths of the halves decide: `2X KNEE PADS` and `MATERIAL` are 12 and 8, closer than the 7
// and 13 of a break after `KNEE`. A single word gets the break behind it. The double space in `A
// B` allows 1 and 2 or 2 and 1, and the earlier break wins.
TEST(BalancedWrapTest, TheBreakGoesWhereTheHalvesBalanceTheEarlierOnATie) {
  struct Case {
    const char* Text;
    const char* Wrapped;
  };
  const Case cases[] = {
      {"2X ARMOR MATERIAL", "2X ARMOR<br>MATERIAL"},
      {"2X KNEE PADS MATERIAL", "2X KNEE PADS<br>MATERIAL"},
      {"WORD", "WORD<br>"},
      {"AB CD", "AB<br>CD"},  // a tie keeps the earlier break
      {"A  B", "A<br> B"},    // an empty word counts as a word
  };
  for (const Case& c : cases)
    EXPECT_EQ(planetbot::MaterialsNotificationController::BalancedWrap(c.Text), c.Wrapped) << c.Text;
}

}  // namespace
}  // namespace hudtest
