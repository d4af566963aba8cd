// The rank-up sheet and the full-screen reveal after it (or after an unlock from a card), and
// the background canvas behind the reveal.

#include <gtest/gtest.h>

#include "GearFixture.h"
#include "foundation/audio/MainMenuMusic.h"
#include "menu/Alerts.h"
#include "menu/ChestCanvasAnimator.h"
#include "menu/RankUpPopupController.h"
#include "menu/RankUpPopupElements.h"
#include "menu/RankUpViewAnimator.h"
#include "menu/RankUpViewController.h"
#include "platform/canvas/CanvasRawImage.h"
#include "platform/presentation/Tweens.h"

namespace menutest {
namespace {

using planetbot::BatchCommandType;
using planetbot::InventoryItemDTO;
using planetbot::RankUpPopupController;

// Drives the real screens by taps and stepped frames. A test seeds the profile with Gear and then
// calls BuildRankUp, which looks up every component again; OpenPopup does both and stops with the
// sheet open.
class RankUpTest : public GearFixture {
 protected:
  void BuildRankUp() {
    // The table tests run TearDown and SetUp on one fixture object, so the closings of the
    // previous case would still be here and upset the check for exactly one entry.
    closed.clear();
    BuildGear();
    pb::GameObject* root = scene->FindObject("MainMenu");
    rankUpPopup = root->Find("Overlay/RankUpPopup")->GetComponent<RankUpPopupController>();
    reveal = root->Find("RankUpView")->GetComponent<planetbot::RankUpViewController>();
    revealAnimator = root->Find("RankUpView")->GetComponent<planetbot::RankUpViewAnimator>();
    canvas = root->Find("ChestCanvas")->GetComponent<planetbot::ChestCanvasAnimator>();
    alertMaterials =
        root->Find("Overlay/AlertMaterials")->GetComponent<planetbot::AlertMaterialsController>();
    // Checked before the next line uses `reveal`. A failed assertion returns from this function
    // only, not from the test that called it.
    ASSERT_TRUE(rankUpPopup && reveal && revealAnimator && canvas && alertMaterials);
    // Each closing leaves the two numbers given to Show and a flag that is true when the item was
    // unlocked rather than ranked up.
    reveal->OnRankUpViewClosed.AddListener([this](int o, int n, bool u) { closed.emplace_back(o, n, u); });
  }
  /// The blaster at `rank` (level 1) with `materials`, its rank-up sheet opened from its card.
  void OpenPopup(int rank, int64_t materials) {
    Gear({{"BLASTER", 1, rank}}, 0, 0, {{"BLASTER", materials}});
    BuildRankUp();
    OpenInventory();
    ASSERT_TRUE(ClickIn("BLASTER", "rank-up-button"));
    Seconds(0.1f);  // past the tap sound's cooldown
    ASSERT_FALSE(rankUpPopup->Hidden());
    Sounds();
  }
  // The cast is unchecked, so `name` must be that of a label.
  std::string Text(const char* name) { return static_cast<pb::Label&>(In("rank-up-popup", name)).GetText(); }
  pb::DisplayStyle Shown(const char* name) { return In("rank-up-popup", name).Resolved().Display; }
  std::string RevealText(const char* name) {
    return static_cast<pb::Label&>(In("rank-up-confirm-view", name)).GetText();
  }
  /// Game seconds until the reveal can be closed (-1 past `limit`).
  float UntilComplete(float limit = 5) {
    // Counts 1/60 s per default frame, so the result can lie up to a frame past the true moment. A
    // sequence that is already complete gives 0, which is why callers test for a negative value
    // and not for zero.
    float t = 0;
    while (!revealAnimator->RevealComplete && t < limit) {
      Frame();
      t += 1.0f / 60.0f;
    }
    return revealAnimator->RevealComplete ? t : -1;
  }

  RankUpPopupController* rankUpPopup = nullptr;
  planetbot::RankUpViewController* reveal = nullptr;
  planetbot::RankUpViewAnimator* revealAnimator = nullptr;
  planetbot::ChestCanvasAnimator* canvas = nullptr;
  planetbot::AlertMaterialsController* alertMaterials = nullptr;
  std::vector<std::tuple<int, int, bool>> closed;
};

// The first two cases sit on both sides of the rank 1 cost of 8. A player who is one short still
// sees the button; only its colour and that of the material count change.
TEST_F(RankUpTest, TheSheetShowsTheNextRankAndItsCost) {
  struct Case {
    const char* What;
    int Rank;
    int64_t Materials;
    bool Yellow;
    const char* MaxLevel2;  ///< null when there is no next rank
  };
  const Case cases[] = {
      {"materials equal to the cost", 1, 8, true, "12"},
      {"one material short", 1, 7, false, "12"},
      {"rank 6 offers rank 7", 6, 90, true, "70"},
      {"rank 7 offers nothing", 7, 500, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // The test framework has already run SetUp for the first case, so only the later ones rebuild.
    // Comparing addresses works because `c` is a reference into the array.
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    OpenPopup(c.Rank, c.Materials);
    if (c.MaxLevel2) {
      EXPECT_EQ(Text("subtitle-level-value-2"), c.MaxLevel2);
      EXPECT_EQ(Shown("cost"), pb::DisplayStyle::Flex);
      EXPECT_EQ(Shown("rank-up-button"), pb::DisplayStyle::Flex);
      EXPECT_EQ(In("rank-up-popup", "rank-up-button").HasClass(RankUpPopupController::yellowClass), c.Yellow);
      EXPECT_EQ(In("rank-up-popup", "rank-up-button").HasClass(RankUpPopupController::grayClass), !c.Yellow);
      EXPECT_EQ(In("rank-up-popup", "material-label-1").HasClass(RankUpPopupController::costRedClass),
                !c.Yellow);
      // The label shows the amount held, not the cost: 7 materials against a cost of 8 read "7".
      EXPECT_EQ(Text("material-label-1"), std::to_string(c.Materials));
    } else {
      // With no next rank there is nothing to pay for or compare with, so the arrows go together
      // with the second values.
      for (const char* hidden : {"cost", "rank-up-button", "subtitle-level-value-2", "subtitle-stat-value-2",
                                 "subtitle-level-arrow", "subtitle-stat-arrow"})
        EXPECT_EQ(Shown(hidden), pb::DisplayStyle::None) << hidden;
    }
  }
}

TEST_F(RankUpTest, UnlockRowsAreMarkedFromTheirRankAndRebuiltOnEachOpening) {
  // Rank 2 is the boundary: the row for rank 2 counts as reached, the one for rank 5 does not.
  OpenPopup(2, 0);  // the blaster's unlocks come at ranks 2 and 5
  pb::VisualElement& rows = In("rank-up-popup", "rarity-unlocks");
  ASSERT_EQ(rows.ChildCount(), 2);
  auto icon = [&](int i) { return rows.ChildAt(i)->Q("icon"); };
  EXPECT_TRUE(rows.ChildAt(0)->HasClass(planetbot::RankUpPopupElements::rowClass));
  EXPECT_TRUE(icon(0)->HasClass(planetbot::RankUpPopupElements::rarityUnlockedClass))
      << "reached at its rank";
  // A reached row is coloured by its class alone. An inline tint would override that class, so it
  // may be present only on rows still to come.
  EXPECT_FALSE(icon(0)->HasInlineStyle(pb::StyleProperty::BackgroundImageTint));
  EXPECT_FALSE(icon(1)->HasClass(planetbot::RankUpPopupElements::rarityUnlockedClass));
  EXPECT_TRUE(icon(1)->HasInlineStyle(pb::StyleProperty::BackgroundImageTint))
      << "tinted by the rank it needs";
  EXPECT_EQ(static_cast<pb::Label&>(*rows.ChildAt(0)->Q("description")).GetText(),
            "Ricochet shots are more likely.");
  ASSERT_TRUE(ClickIn("rank-up-popup", "close-button"));
  Frame();
  ASSERT_TRUE(ClickIn("BLASTER", "rank-up-button"));
  // Rows left over from the first opening would make this 4.
  EXPECT_EQ(In("rank-up-popup", "rarity-unlocks").ChildCount(), 2) << "no duplicates";
}

TEST_F(RankUpTest, ShortMaterialsShowTheAlertAndTheCostOpensTheInformation) {
  OpenPopup(1, 7);
  ASSERT_TRUE(ClickIn("rank-up-popup", "rank-up-button"));
  EXPECT_FALSE(alertMaterials->Hidden());
  // The refused tap must leave no command behind, unlike the confirmed one in the next test.
  EXPECT_TRUE(stack().Empty());
  EXPECT_FALSE(rankUpPopup->Hidden()) << "the sheet stays open";
  Frame();
  ASSERT_TRUE(ClickIn("alert-materials", "open-shop-button"));
  // Going to the shop from the alert closes the sheet underneath as well.
  EXPECT_TRUE(rankUpPopup->Hidden());
}

// The tap changes the record and queues the command at once, while the event and the reveal wait
// for the fill to end. The test follows that order.
TEST_F(RankUpTest, AConfirmedRankUpFillsThenHandsOverToTheRevealAndTheSheetVanishes) {
  OpenPopup(1, 8);
  std::vector<std::tuple<int, int>> confirmed;
  rankUpPopup->OnRankUpConfirmed.AddListener([&](auto, int o, int n) { confirmed.emplace_back(o, n); });
  int hp = 0, atk = 0, before = 0, after = 0;
  // Taken before the tap, because the tap itself already raises the rank. Only the third value,
  // the power, is compared later; `hp` and `atk` are merely overwritten.
  inventory->CalculatePlayerStats(hp, atk, before);
  ASSERT_TRUE(ClickIn("rank-up-popup", "rank-up-button"));
  inventory->CalculatePlayerStats(hp, atk, after);
  EXPECT_EQ(Queued(), std::vector<BatchCommandType>{BatchCommandType::RANK_UP});
  EXPECT_EQ(Record("BLASTER")->Rank, 2);
  EXPECT_FALSE(ClickIn("rank-up-popup", "close-button")) << "no taps during the fill";
  // Tapping beside the sheet is the other way to close it, and it must be refused during the fill
  // too.
  rankUpPopup->OnOverlayClicked();
  EXPECT_FALSE(rankUpPopup->Hidden());
  EXPECT_TRUE(confirmed.empty());
  // Long enough for the fill to end and the event to fire once.
  Seconds(0.35f);
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0], std::make_tuple(before, after));
  EXPECT_TRUE(rankUpPopup->Hidden());
  EXPECT_EQ(overlay->ShowCount(), 0);
  Frame();
  EXPECT_EQ(Display("rank-up-popup"), pb::DisplayStyle::None) << "at once, without sliding";
  EXPECT_TRUE(reveal->Shown());
  EXPECT_TRUE(menu->FullScreen());
}

// The same Show call serves both events, and the rank in the player's record decides which one is
// told: 1 is an unlock, anything higher here a rank-up.
TEST_F(RankUpTest, TheRevealTellsARankUpFromAnUnlock) {
  struct Case {
    const char* What;
    InventoryItemDTO After;
    const char* Before;
    const char* AfterTitle;
    const char* Stat2;
  };
  const Case cases[] = {
      {"unlock", {"BLASTER", 1, 1}, "UNLOCKING...", "GEAR UNLOCKED", "Maximum level increased to 5"},
      {"rank 2",
       {"BLASTER", 1, 2},
       "RANKING UP...",
       "RANK UP SUCCESSFUL",
       "Maximum level increased from 5 to 12"},
      {"rank 7",
       {"BLASTER", 1, 7},
       "RANKING UP...",
       "RANK UP SUCCESSFUL",
       "Maximum level increased from 55 to 70"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    Gear({c.After}, 0);
    BuildRankUp();
    // The first catalogue item has to be the blaster, the only item with a record here, since Show
    // does nothing for an item without one.
    auto item = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig")->Items[0];
    // The two numbers are arbitrary; they only have to come back unchanged in the closing event.
    reveal->Show(item, 100, 150);
    Frame();
    EXPECT_EQ(RevealText("title-label"), c.Before);
    EXPECT_EQ(static_cast<pb::Label&>(*In("rank-up-confirm-view", "stat-2").Q("text")).GetText(), c.Stat2);
    EXPECT_EQ(Display("rank-up-confirm-view"), pb::DisplayStyle::Flex);
    EXPECT_FALSE(canvas->Hidden());
    // With the frame above this is about 0.57 s, just short of the change of title; the next 0.1 s
    // step crosses it.
    Seconds(0.55f);
    EXPECT_EQ(RevealText("title-label"), c.Before);
    Seconds(0.1f);
    EXPECT_EQ(RevealText("title-label"), c.AfterTitle) << "the reveal moment at 0.6 s";
    const float rest = UntilComplete();
    // The sum leaves out the single frame stepped after Show, about 0.017 s, which the tolerance
    // covers.
    EXPECT_NEAR(0.65f + rest, 2.8f, 0.1f) << "closable about 2.8 s after opening";
    // The last rank must fill the progress bar completely, so its horizontal scale ends at exactly
    // 1.
    if (c.After.Rank == 7) {
      EXPECT_EQ(std::get<pb::Vector2>(
                    *In("rank-up-confirm-view", "progress").GetInlineStyle(pb::StyleProperty::Scale))
                    .x,
                1.0f);
    }
    reveal->OnCloseClick();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], std::make_tuple(100, 150, c.After.Rank == 1));
    EXPECT_FALSE(menu->FullScreen());
  }
}

TEST_F(RankUpTest, EarlyTapsAreIgnoredAndAReopenedRevealStartsFromTheReset) {
  Gear({{"BLASTER", 1, 2}}, 0);
  BuildRankUp();
  auto item = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig")->Items[0];
  reveal->Show(item, 1, 2);
  // Well inside the sequence, which takes about 2.8 s.
  Seconds(1);
  ASSERT_TRUE(ClickIn("rank-up-confirm-view", "rank-up-container"));
  EXPECT_TRUE(reveal->Shown()) << "a tap during the sequence does nothing";
  EXPECT_TRUE(closed.empty());
  ASSERT_GE(UntilComplete(), 0);
  // The breathing tween belongs to the finished reveal, so it is given time to start after the
  // sequence is complete.
  Seconds(1);
  EXPECT_TRUE(revealAnimator->Breathing());
  ASSERT_TRUE(ClickIn("rank-up-confirm-view", "rank-up-container"));
  EXPECT_FALSE(reveal->Shown());
  EXPECT_FALSE(revealAnimator->Breathing()) << "the endless tween dies with the hide";
  EXPECT_TRUE(canvas->Hidden());
  EXPECT_EQ(closed.size(), 1u);
  // The reset: stats above, close label invisible, no animated class until the sequence starts.
  EXPECT_EQ(
      std::get<float>(*In("rank-up-confirm-view", "close-label").GetInlineStyle(pb::StyleProperty::Opacity)),
      0);
  EXPECT_FALSE(
      In("rank-up-confirm-view", "progress").HasClass(planetbot::RankUpViewAnimator::progressAnimatedClass));
  reveal->Show(item, 1, 2);
  EXPECT_EQ(RevealText("title-label"), "RANKING UP...");
  // Checked without a frame in between: Show itself puts the class back and clears the completion
  // flag.
  EXPECT_TRUE(
      In("rank-up-confirm-view", "progress").HasClass(planetbot::RankUpViewAnimator::progressAnimatedClass));
  EXPECT_FALSE(revealAnimator->RevealComplete);
}

TEST_F(RankUpTest, OnlyAShownRevealLeavesFullScreenModeAndTheMusicFollowsIt) {
  Gear({{"BLASTER", 1, 2}}, 0);
  engine->CreateGameObject("Music")->AddComponent<planetbot::MainMenuMusic>();
  BuildRankUp();
  // Another screen holds full-screen mode (the unlock reveal); a hide of a reveal that was
  // never shown must leave it.
  menu->ShowFullScreen(false);
  // This reveal did not enter full-screen mode, so its Hide has no right to end it.
  reveal->Hide();
  EXPECT_TRUE(menu->FullScreen());
  menu->HideFullScreen();
  auto* music = planetbot::MainMenuMusic::Instance();
  auto item = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig")->Items[0];
  reveal->Show(item, 1, 2);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->MusicScene, planetbot::MainMenuMusicScene::RankUp);
  // Taps are ignored while the sequence runs, so it is played to its end before the close.
  UntilComplete();
  reveal->OnCloseClick();
  EXPECT_EQ(music->MusicScene, planetbot::MainMenuMusicScene::MainMenu);
  EXPECT_FALSE(menu->FullScreen());
  EXPECT_EQ(menu->TabIndex(), 1) << "back to the tab it came from";
}

TEST_F(RankUpTest, TheFrameRateReadoutSkipsAFrameOfNoTime) {
  Gear({{"BLASTER", 1, 2}}, 0);
  BuildRankUp();
  reveal->SetShowFps(true);
  // A rate is one over the frame time, so a zero frame has to be skipped. It also leaves the
  // smoothed time at zero, which the next frame's value of 100 relies on.
  Frame(0);
  EXPECT_EQ(RevealText("rank-title"), "RARITY") << "no rate from a frame of no time";
  Frame(0.1f);
  EXPECT_EQ(RevealText("rank-title"), "100");  // smoothed from zero: 1 / (0.1 * 0.1)
}

TEST_F(RankUpTest, NoRecordNoReveal) {
  Gear({}, 0);
  BuildRankUp();
  auto item = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig")->Items[0];
  // The item exists in the catalogue but the player holds no record of it, so there is no rank to
  // tell of and the menu must stay out of full-screen mode.
  reveal->Show(item, 1, 2);
  EXPECT_FALSE(reveal->Shown());
  EXPECT_FALSE(menu->FullScreen());
}

TEST_F(RankUpTest, TheCanvasPatternTilesAtItsPixelSizeAndBurstsItsSpeed) {
  Gear({{"BLASTER", 1, 2}}, 0);
  BuildRankUp();
  canvas->Show();
  Frame();
  auto* pattern =
      scene->FindObject("MainMenu")->Find("ChestCanvas/Pattern")->GetComponent<pb::CanvasRawImage>();
  ASSERT_NE(pattern, nullptr);
  Frame();
  const float offset = canvas->TextureOffset();
  EXPECT_LT(offset, 0) << "scrolling";
  // Both axes share one offset, so the pattern moves diagonally.
  EXPECT_EQ(pattern->UVRect.x, offset);
  EXPECT_EQ(pattern->UVRect.y, offset);
  // The width is counted in tiles: a rect 512 pixels wide would give 2.
  EXPECT_GT(pattern->UVRect.z, 1) << "the rect spans several 256-pixel tiles";
  canvas->AnimateBackgroundSpeed();
  EXPECT_EQ(canvas->Speed(), 60);
  // The steps add up to 0.45, 1.5 and 3 s after the burst began. The tolerance is widest at the
  // peak, where the speed changes fastest around a sample that may be a frame off.
  Seconds(0.45f);
  EXPECT_NEAR(canvas->Speed(), 60, 1) << "after a 0.5 s pause";
  Seconds(1.05f);
  EXPECT_NEAR(canvas->Speed(), 1000, 20) << "high at 1.5 s";
  Seconds(1.5f);
  EXPECT_NEAR(canvas->Speed(), 60, 5) << "low again at 3 s";
  canvas->Hide();
  // Hiding resets the scroll, so the next showing starts from zero.
  EXPECT_EQ(canvas->TextureOffset(), 0);
}

}  // namespace
}  // namespace menutest
