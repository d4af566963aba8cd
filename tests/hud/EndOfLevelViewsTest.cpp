// The victory and defeat views as the Game scene holds them, through their document.

#include <gtest/gtest.h>

#include "LevelUIFixture.h"
#include "backend/notifications/StoreReviewManager.h"
#include "hud/GlobalColors.h"
#include "platform/core/Log.h"
#include "rules/profile/ProfileJson.h"
#include "tests/rules/ProfileFixtures.h"

namespace hudtest {
namespace {

using planetbot::PlayerLoadout;
using planetbot::PlayerLoot;
using planetbot::PlayerLootState;

class VictoryViewTest : public LevelUIFixture {};

TEST_F(VictoryViewTest, ThePresentationRunsOnItsTimelineAndTheBurstsCountIntoTheBar) {
  struct Case {
    int Coins, Parts;
    float CoinBurst, PartBurst;  // seconds after Show; < 0: none
  };
  // Coins burst at 2 s and parts follow at 3.25 s. Without coins the parts do not wait for them
  // and take the 2 s slot; a currency with a zero amount gets no burst.
  const Case cases[] = {{120, 40, 2.0f, 3.25f}, {0, 40, -1, 2.0f}, {120, 0, 2.0f, -1}, {0, 0, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Coins) + " coins, " + std::to_string(c.Parts) + " parts");
    // The framework has already run SetUp once for the test. Tearing down and setting up again
    // gives each row a fresh level and clock.
    TearDown();
    SetUp();
    BuildUI(3, c.Coins, c.Parts, 0);
    // The balance is set before Show, since the bar displays it from that moment. The sums at the
    // end build on it: 1,000 + 120 = 1,120 coins and 500 + 40 = 540 parts.
    PlayerLoadout::Instance().Coins = 1000;
    PlayerLoadout::Instance().Parts = 500;
    pb::LogCapture log;
    victory->Show();
    EXPECT_EQ(BarCoins(), "1,000");  // the balance at the level's start
    EXPECT_EQ(Opacity(In(*victory, "victory-view", "title-view")), 0);
    Frame();  // the title step ends the first frame
    EXPECT_EQ(Opacity(In(*victory, "victory-view", "title-view")), 1);
    EXPECT_EQ(Opacity(In(*victory, "victory-view", "open-chest-button")), 0);
    Seconds(0.5f);
    EXPECT_EQ(Opacity(In(*victory, "victory-view", "open-chest-button")), 1);
    Seconds(0.8f);  // 1.3 s: the counters run
    EXPECT_EQ(Opacity(In(*victory, "victory-view", "currency-coins-text")), 1);
    // Brings the total to about 1.98 s, so the next 0.1 s step crosses the 2 s mark and pins the
    // burst to that window.
    Seconds(0.68f);  // just before 2 s
    EXPECT_EQ(Bursts("coins-particles"), 0);
    EXPECT_EQ(Bursts("parts-particles"), 0);
    Seconds(0.1f);
    EXPECT_EQ(Bursts("coins-particles") > 0 || log.Contains("Particles: coins"), c.CoinBurst == 2.0f);
    // True only for the row with parts and no coins; with both, the parts are still to come at
    // this point.
    EXPECT_EQ(log.Contains("Particles: parts"), c.PartBurst == 2.0f);
    Seconds(0.9f);  // 2.98 s: the counters are done
    EXPECT_EQ(Text(In(*victory, "victory-view", "currency-coins-text")), std::to_string(c.Coins));
    EXPECT_EQ(Text(In(*victory, "victory-view", "currency-parts-text")), std::to_string(c.Parts));
    Seconds(0.4f);  // 3.38 s
    // The capture keeps everything since before Show, so this accepts a burst at 2 s as well as
    // one at 3.25 s.
    EXPECT_EQ(log.Contains("Particles: parts"), c.PartBurst > 0);
    Seconds(3);  // the bar has counted, after its hold-back
    EXPECT_EQ(BarCoins(), c.Coins ? "1,120" : "1,000");
    EXPECT_EQ(BarParts(), c.Parts ? "540" : "500");
    if (c.Coins && c.Parts) {
      // Compares positions in the log to prove the order. A missing coins line would give npos,
      // the largest value, and fail; the parts line was already checked above.
      EXPECT_LT(log.All().find("Particles: coins"), log.All().find("Particles: parts"));
    }
  }
}

TEST_F(VictoryViewTest, TheLootRowTintsOwnedMaterialsSkipsUnknownTypesAndHidesWhenEmpty) {
  pb::Json profile = planetbot::test::LoadFixture("profile_full.json");
  planetbot::PlayerStateManager::Instance().UpdateData(planetbot::ProfileJson::DecodeProfile(profile));
  BuildUI(3, 10, 0, 0);
  auto* colors = Find<planetbot::GlobalColors>("LevelUI");
  std::shared_ptr<const planetbot::InventoryItemDTO> owned;
  // An ASSERT, because the record is dereferenced below for its rank.
  ASSERT_TRUE(planetbot::PlayerStateManager::Instance().FindInventoryItem("BLASTER", owned));
  PlayerLoot::Instance().CollectMaterial("BLASTER", 3);
  PlayerLoot::Instance().CollectMaterial("NoSuchGear", 2);
  victory->Show();
  auto& materials = In(*victory, "victory-view", "materials");
  ASSERT_EQ(materials.ChildCount(), 1) << "the unknown type gets no tile";
  auto tile = materials.ChildAt(0);
  // The expected tint is looked up by the owned item's rank, so the check follows the palette and
  // the profile instead of a fixed colour.
  EXPECT_EQ(std::get<pb::Color>(*tile->GetInlineStyle(pb::StyleProperty::BackgroundImageTint)),
            colors->GetRarityColor(owned->Rank));
  EXPECT_EQ(Text(*tile->ChildAt(0)), "3");
  EXPECT_EQ(In(*victory, "victory-view", "loot-row").Resolved().Display, pb::DisplayStyle::Flex);
  EXPECT_EQ(In(*victory, "victory-view", "power-cores").Resolved().Display, pb::DisplayStyle::None);
  // The tile is animated in; by 1.3 s it has to have reached its full size.
  Seconds(1.3f);
  EXPECT_EQ(std::get<pb::Vector2>(*tile->GetInlineStyle(pb::StyleProperty::Scale)), pb::Vector2(1, 1));

  // Without a profile record the common colour; no loot at all hides the row.
  TearDown();
  SetUp();
  // Loaded again after the reset, so the empty row is due to the missing loot and not to a missing
  // profile.
  planetbot::PlayerStateManager::Instance().UpdateData(planetbot::ProfileJson::DecodeProfile(profile));
  BuildUI(3, 0, 0, 0);
  victory->Show();
  EXPECT_EQ(In(*victory, "victory-view", "loot-row").Resolved().Display, pb::DisplayStyle::None);
}

TEST_F(VictoryViewTest, AHeldRankOutsideThePaletteTakesTheCommonColourAndThePaletteStillRefusesIt) {
  // The decoder refuses such a rank; a cached record can still carry one.
  auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
  // Changes the decoded data in place before it is handed over, so the rank reaches the view
  // without passing the decoder's check. Empty inventory slots are skipped.
  for (auto& item : data->Inventory)
    if (item && item->Type == "BLASTER") item->Rank = 9;
  planetbot::PlayerStateManager::Instance().UpdateData(data);
  BuildUI(3, 0, 0, 0);
  auto* colors = Find<planetbot::GlobalColors>("LevelUI");
  PlayerLoot::Instance().CollectMaterial("BLASTER", 1);
  victory->Show();
  auto& materials = In(*victory, "victory-view", "materials");
  ASSERT_EQ(materials.ChildCount(), 1);
  EXPECT_EQ(
      std::get<pb::Color>(*materials.ChildAt(0)->GetInlineStyle(pb::StyleProperty::BackgroundImageTint)),
      colors->CommonColor());
  // The fallback belongs to the view: the palette itself keeps throwing for a rank it does not
  // have, so other callers cannot rely on getting the common colour.
  EXPECT_THROW(colors->GetRarityColor(9), pb::ArgumentError);
}

TEST_F(VictoryViewTest, TheReviewIsPreparedOnlyAtTheReviewLevel) {
  // Read from the config asset, so the test still checks the right boundary when that level is
  // changed.
  const int reviewLevel =
      pb::Assets::Load<planetbot::LockingConfig>("Config/LockingConfig")->StoreReviewRequestLevel;
  auto& reviews = planetbot::StoreReviewManager::Instance();
  // The manager is a singleton. A request already pending would make the last check pass without
  // the view having done anything.
  ASSERT_FALSE(reviews.PendingStoreReview());
  BuildUI(reviewLevel - 1, 0, 0, 0);
  victory->Show();
  EXPECT_FALSE(reviews.PendingStoreReview());
  TearDown();
  SetUp();
  BuildUI(reviewLevel, 0, 0, 0);
  victory->Show();
  EXPECT_TRUE(reviews.PendingStoreReview());
}

TEST_F(VictoryViewTest, TheOpenChestClickMarksTheRunWonThenLeavesAndASecondClickDoesNothingMore) {
  BuildUI(3, 5, 0, 0);
  victory->Show();
  Seconds(1);
  ASSERT_TRUE(driver->Click("open-chest-button"));
  EXPECT_EQ(PlayerLoot::Instance().State(), PlayerLootState::Victory);
  EXPECT_EQ(returned, 1);
  // Starts after the first click, so the error found below belongs to the second one.
  pb::LogCapture log;
  // The button still accepts the click and its handler still runs. The run is no longer playing,
  // so the attempt ends in a logged error and the loader is not asked again.
  EXPECT_TRUE(driver->Click("open-chest-button"));
  EXPECT_EQ(returned, 1) << "the loader is asked once";
  EXPECT_TRUE(log.Contains(pb::LogLevel::Error, "The level is not currently playing.")) << log.All();
}

class DefeatViewTest : public LevelUIFixture {
 protected:
  bool ClaimShown() {
    return In(*defeat, "defeat-view", "claim-coins-button").Resolved().Display == pb::DisplayStyle::Flex;
  }
  // Yellow and outline are alternatives. Both are checked so that a button carrying the two
  // classes at once does not pass.
  bool ResumeYellow() {
    auto& resume = In(*defeat, "defeat-view", "resume-button");
    return resume.HasClass("game-over-view__button--yellow") &&
           !resume.HasClass("game-over-view__button--outline");
  }
};

TEST_F(DefeatViewTest, AClaimIsPaidByTheAdFreeFlagATokenLeftOrARewardedAd) {
  struct Case {
    const char* Name;
    bool SkipAllAds;
    int Tokens, SpentBefore;
    bool AdAvailable, AdRewards;
    bool Granted;
    int SpentAfter;
  };
  // The ways to pay are tried in order: the ad-free flag, then a token, then an ad. Tokens left
  // are the owned ones minus those spent: 2 - 1 leaves one, which the claim uses, while 1 - 1
  // leaves none and leads to the ad. With no ad to show the claim is granted anyway, and no token
  // is counted.
  const Case cases[] = {
      {"ad-free", true, 0, 0, true, false, true, 0},
      {"two tokens, one spent at the workbench", false, 2, 1, true, false, true, 2},
      {"no token, the ad rewards", false, 1, 1, true, true, true, 1},
      {"no token, the ad is declined", false, 0, 0, true, false, false, 0},
      {"no token, no ad to show", false, 0, 0, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TearDown();
    SetUp();
    BuildUI(3, 50, 20, 0);
    auto& loadout = PlayerLoadout::Instance();
    loadout.SkipAllAds = c.SkipAllAds;
    loadout.SkipAds = c.Tokens;
    // Spends tokens through the same counter the claim uses, as if they had gone earlier in the
    // level.
    for (int i = 0; i < c.SpentBefore; ++i) PlayerLoot::Instance().UseSkipAd();
    ads->RewardedAvailable = c.AdAvailable;
    ads->RewardOnClose = c.AdRewards;
    ads->PlaySeconds = 0.5f;
    defeat->Show();
    EXPECT_TRUE(ClaimShown());
    EXPECT_FALSE(ResumeYellow());
    EXPECT_EQ(Text(In(*defeat, {"defeat-view", "currency-coins", "description"})), "UNCOLLECTED COINS");
    ASSERT_TRUE(driver->Click("claim-coins-button"));
    // Longer than the 0.5 s ad, so its answer has arrived before the checks.
    Seconds(1);
    EXPECT_EQ(defeat->LootCollected(), c.Granted);
    EXPECT_EQ(PlayerLoot::Instance().UsedSkipAds(), c.SpentAfter);
    // A declined ad leaves the claim on offer. Only a grant removes it and passes the yellow
    // highlight on to the resume button.
    EXPECT_EQ(ClaimShown(), !c.Granted);
    EXPECT_EQ(ResumeYellow(), c.Granted);
    EXPECT_EQ(Text(In(*defeat, {"defeat-view", "currency-parts", "description"})),
              c.Granted ? "COLLECTED PARTS" : "UNCOLLECTED PARTS");
    EXPECT_EQ(In(*defeat, "defeat-view", "currency-box").HasClass("chest-currency-container--defeat"),
              !c.Granted);
  }
}

TEST_F(DefeatViewTest, WhileTheAdIsOutClaimAndResumeDoNothingAndAnAnswerAfterTheViewIsGoneIsIgnored) {
  BuildUI(3, 50, 0, 0);
  ads->RewardedAvailable = true;
  ads->PlaySeconds = 2;
  defeat->Show();
  Frame();
  ASSERT_TRUE(driver->Click("claim-coins-button"));
  EXPECT_TRUE(defeat->AdPending());
  // Taken after the first click, so it already includes that request; an unchanged count after the
  // second click means no new ad was asked for.
  const size_t requested = analytics->Events().size();
  ASSERT_TRUE(driver->Click("claim-coins-button"));  // a double tap asks for no second ad
  EXPECT_EQ(analytics->Events().size(), requested);
  ASSERT_TRUE(driver->Click("resume-button"));  // no run finished under the pending grant
  EXPECT_EQ(PlayerLoot::Instance().State(), PlayerLootState::Playing);
  EXPECT_EQ(returned, 0);
  // Outlasts the 2 s ad; the grant arrives now, and only now are the coins collected.
  Seconds(2.5f);
  EXPECT_FALSE(defeat->AdPending());
  EXPECT_TRUE(defeat->LootCollected());

  // An answer for a view that was taken off meanwhile changes nothing.
  TearDown();
  SetUp();
  BuildUI(3, 50, 0, 0);
  ads->RewardedAvailable = true;
  ads->PlaySeconds = 1;
  defeat->Show();
  Frame();
  ASSERT_TRUE(driver->Click("claim-coins-button"));
  // Taken off while the 1 s ad is still playing, so the answer comes in during the wait below and
  // finds the view gone.
  defeat->Hide();
  Seconds(1.5f);
  EXPECT_FALSE(defeat->LootCollected());
}

TEST_F(DefeatViewTest, AGrantBurstsAt0_1And1_35SecondsAndResumeKeepsOrDropsTheLoot) {
  BuildUI(3, 50, 20, 4);
  // The ad-free flag grants the claim at once, so the burst times count from the click with no ad
  // in between.
  PlayerLoadout::Instance().SkipAllAds = true;
  PlayerLoot::Instance().CollectMaterial("ARMOR", 2);
  pb::LogCapture log;
  defeat->Show();
  EXPECT_EQ(In(*defeat, "defeat-view", "materials").ChildCount(), 0) << "the row is bound only after a claim";
  ASSERT_TRUE(driver->Click("claim-coins-button"));
  EXPECT_EQ(In(*defeat, "defeat-view", "materials").ChildCount(), 1);
  EXPECT_EQ(Text(In(*defeat, {"defeat-view", "power-cores", "quantity"})), "4");
  Seconds(0.05f);
  EXPECT_FALSE(log.Contains("Particles: coins"));
  Seconds(0.1f);
  EXPECT_TRUE(log.Contains("Particles: coins"));
  EXPECT_FALSE(log.Contains("Particles: parts"));
  // The steps add up to 0.05, 0.15 and 1.40 s, which bracket the coins burst at 0.1 s and put the
  // parts burst at 1.35 s before the last check.
  Seconds(1.25f);
  EXPECT_TRUE(log.Contains("Particles: parts"));
  ASSERT_TRUE(driver->Click("resume-button"));
  EXPECT_EQ(PlayerLoot::Instance().State(), PlayerLootState::Defeat);
  // Defeat does not empty the loot by itself: after a claim the coins survive the resume.
  EXPECT_EQ(PlayerLoot::Instance().CollectedCoins(), 50);
  EXPECT_EQ(returned, 1);
  EXPECT_TRUE(driver->Click("resume-button"));
  EXPECT_EQ(returned, 1) << "a second resume does nothing more";

  // Without a claim the level's loot goes.
  TearDown();
  SetUp();
  BuildUI(3, 50, 20, 4);
  PlayerLoot::Instance().CollectMaterial("ARMOR", 2);
  defeat->Show();
  // Resuming without a claim drops the whole loot, materials included, not just the two
  // currencies.
  ASSERT_TRUE(driver->Click("resume-button"));
  EXPECT_EQ(PlayerLoot::Instance().CollectedCoins(), 0);
  EXPECT_TRUE(PlayerLoot::Instance().CollectedMaterials().empty());
}

TEST_F(DefeatViewTest, ALevelWithoutCoinsOrPartsOffersNoClaim) {
  // The last argument is power cores. Two of them are there to show that cores alone do not
  // justify a claim; with nothing to claim, resume is highlighted from the start.
  BuildUI(3, 0, 0, 2);
  defeat->Show();
  EXPECT_FALSE(ClaimShown());
  EXPECT_TRUE(ResumeYellow());
  EXPECT_EQ(Text(In(*defeat, {"defeat-view", "currency-coins", "description"})), "UNCOLLECTED COINS");
}

}  // namespace
}  // namespace hudtest
