// The resource bar, particles, rarity palette, badge clock and panel match of the in-level UI.

#include <gtest/gtest.h>

#include "LevelUIFixture.h"
#include "hud/BadgeAnimationState.h"
#include "hud/GlobalColors.h"
#include "hud/MatchWidthOrHeight.h"
#include "hud/ParticlesController.h"
#include "hud/ResourceBarController.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/core/Format.h"
#include "platform/core/Preferences.h"
#include "platform/ui/UIDocument.h"

namespace hudtest {
namespace {

using planetbot::PlayerLoadout;
using planetbot::PlayerLoot;

class ResourceBarTest : public LevelUIFixture {
 protected:
  // Reads the scale set on the element itself and takes 1 when none is set. Only x is looked at.
  float IconScale(pb::VisualElement& icon) {
    auto* v = icon.GetInlineStyle(pb::StyleProperty::Scale);
    return v ? std::get<pb::Vector2>(*v).x : 1;
  }
  planetbot::ResourceBarController* controller = nullptr;
  // Builds the level UI with the given loot of coins and parts and finds the bar's controller. The
  // balances are separate and are set on the loadout by the test that needs them.
  void Build(int coins, int parts) {
    BuildUI(3, coins, parts, 0);
    controller = Find<planetbot::ResourceBarController>("LevelUI/EndOfLevel");
  }
};

TEST_F(ResourceBarTest, TheBarShowsTheStartBalancesAndAddsTheLevelsLootInSixtyFourBits) {
  Build(2'000'000'000, 5);
  auto& loadout = PlayerLoadout::Instance();
  // The sum is 4,000,000,000, while a 32-bit int ends at 2,147,483,647.
  loadout.Coins = 2'000'000'000;  // with the loot, past the int range
  loadout.Parts = 10;
  loadout.SkipAds = 1;
  // One skip is owned and two are used, which comes to -1; the label must show 0.
  PlayerLoot::Instance().UseSkipAd();
  PlayerLoot::Instance().UseSkipAd();  // more spent than the loadout reports
  controller->Show();
  EXPECT_EQ(BarCoins(), "2,000,000,000");
  EXPECT_EQ(bar->SkipAdsLabel->GetText(), "0") << "never below none";
  // Only the coins are added. The 5 looted parts stay out, so the parts still read 10 a second
  // later.
  controller->IncrementCoins();
  Seconds(1);
  EXPECT_EQ(BarCoins(), "4,000,000,000");
  EXPECT_EQ(BarParts(), "10");
  controller->Show();  // a new show starts from the balances again
  EXPECT_EQ(BarCoins(), "2,000,000,000");
}

TEST_F(ResourceBarTest, TheAnimatorCountsOverItsDurationHoldsBackForABurstAndEnlargesOnlyCountingUp) {
  Build(0, 0);
  // Without animation the values are taken at once, which gives the counts below a known start of
  // 1000 coins.
  bar->BindValues(false, 3, 1000, 50, false);
  // Unchanged and animated: nothing counts, the icon stays.
  bar->BindValues(false, 3, 1000, 50, true);
  Frame();
  EXPECT_EQ(IconScale(*bar->CoinsIcon), 1);

  // Half the duration (0.75 s) brings half the way; a new target then continues from there.
  bar->BindValues(false, 3, 1600, 50, true);
  Seconds(0.375f);
  // Halfway from 1000 to 1600 is 1300; the tolerance of 20 allows for the last frame's share of
  // the count.
  EXPECT_NEAR(bar->CurrentCoins(), 1300, 20);
  EXPECT_FLOAT_EQ(IconScale(*bar->CoinsIcon), 1.35f);
  bar->BindValues(false, 3, 2000, 50, true);
  // The new target starts a fresh 0.75 s from the figure on show, so 0.8 s is enough to arrive at
  // 2,000 and let the icon shrink back.
  Seconds(0.8f);
  EXPECT_EQ(BarCoins(), "2,000");
  EXPECT_EQ(IconScale(*bar->CoinsIcon), 1);

  // A burst holds the count back 1.4 s; counting down keeps the icon at 1.
  bar->OnCoinsParticles();
  bar->BindValues(false, 3, 500, 50, true);
  // At 1.3 s the hold still has 0.1 s to go. At 1.8 s the count has run for 0.4 of its 0.75 s, and
  // by 2.8 s it is long over.
  Seconds(1.3f);
  EXPECT_EQ(BarCoins(), "2,000");
  Seconds(0.5f);
  EXPECT_LT(bar->CurrentCoins(), 2000);
  EXPECT_EQ(IconScale(*bar->CoinsIcon), 1);
  Seconds(1);
  EXPECT_EQ(BarCoins(), "500");

  // Ad-free: the infinity shows instead of the count, whose text still follows.
  bar->BindValues(true, 7, 500, 50, false);
  EXPECT_EQ(bar->SkipAdsLabel->Resolved().Display, pb::DisplayStyle::None);
  EXPECT_EQ(bar->SkipAdsInfinity->Resolved().Display, pb::DisplayStyle::Flex);
  EXPECT_EQ(bar->SkipAdsLabel->GetText(), "7");
}

TEST_F(ResourceBarTest, FiguresAboveTwoToTheTwentyFourStayExact) {
  Build(0, 0);
  // This is 16,777,217, the first whole number a 32-bit float cannot hold. A count kept in floats
  // would end on 16,777,216.
  const int64_t big = (int64_t{1} << 24) + 1;
  bar->BindValues(false, 0, big - 10, 0, false);
  bar->BindValues(false, 0, big, 0, true);
  Seconds(1);
  EXPECT_EQ(BarCoins(), pb::Format::N0(big));
}

TEST_F(ResourceBarTest, ABurstStartsAtItsOriginsCentreOneFrameAfterItsEvent) {
  Build(0, 0);
  auto* particles = Find<planetbot::ParticlesController>("LevelUI/EndOfLevel");
  int told = 0;
  particles->OnCoinsParticles.AddListener([&] { ++told; });
  auto& origin = In(*particles, "victory-view", "currency-coins");
  particles->PlayCoins(&origin);
  // The event is raised inside the call, while the burst itself waits for the next frame.
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(particles->CoinsParticles->Bursts().empty());
  Frame();
  ASSERT_EQ(particles->CoinsParticles->Bursts().size(), 1u);
  auto& spawner = Element(*particles, "coins-spawner");
  EXPECT_EQ(std::get<pb::StyleLength>(*spawner.GetInlineStyle(pb::StyleProperty::Left)).Value,
            origin.WorldBound().Center().x);
  particles->PlayParts();  // no origin: the centre of the spawner's parent
  auto& parts = Element(*particles, "parts-spawner");
  // Read with no frame after PlayParts, so the spawner has to be placed during the call.
  EXPECT_EQ(std::get<pb::StyleLength>(*parts.GetInlineStyle(pb::StyleProperty::Top)),
            pb::StyleLength::Percent(50));
}

TEST(GlobalColorsTest, RanksMapToTheirRarityAndOthersAreRefused) {
  pb::Engine engine;
  auto* colors = engine.CreateGameObject("UI")->AddComponent<planetbot::GlobalColors>();
  const pb::Color white{1, 1, 1, 1}, green{0, 1, 0, 1};
  // A palette just added has green for rank 2 and white for the rest, and the same colours in all
  // three forms. Both ends of the valid range, 0 and 7, are covered.
  for (int rank = 0; rank <= 7; ++rank) {
    const pb::Color expected = rank == 2 ? green : white;
    EXPECT_EQ(colors->GetRarityColor(rank), expected) << rank;
    EXPECT_EQ(colors->GetTranslucentRarityColor(rank), expected) << rank;
    EXPECT_EQ(colors->GetGradientRarityColor(rank), expected) << rank;
  }
  // These are the nearest ranks outside the range on each side. They must throw and not fall back
  // to some colour.
  for (int rank : {-1, 8}) {
    EXPECT_THROW(colors->GetRarityColor(rank), pb::ArgumentError);
    EXPECT_THROW(colors->GetTranslucentRarityColor(rank), pb::ArgumentError);
    EXPECT_THROW(colors->GetGradientRarityColor(rank), pb::ArgumentError);
  }
  auto* child =
      engine.CreateGameObject("Screen", &colors->GetGameObject())->AddComponent<planetbot::GlobalColors>();
  // Both the child and its parent carry a palette, so a search that began at the parent would
  // return the wrong one.
  EXPECT_EQ(planetbot::GlobalColors::Find(*child), child) << "the nearest one";
}

TEST(BadgeAnimationStateTest, TheStateFlipsEveryHalfSecondOfGameTime) {
  pb::Engine engine;
  auto* badge = engine.CreateGameObject("Menu")->AddComponent<planetbot::BadgeAnimationState>();
  engine.StepFrames(1);
  EXPECT_FALSE(badge->BadgeState());
  // Slightly more than half a second, so that the flip has surely happened despite the frame steps
  // of 1/60 s. After another 0.5 s the clock is just past the second flip, which is why the offset
  // is near 1 first and near 0 then.
  engine.StepSeconds(0.52f, 1.0f / 60);
  EXPECT_TRUE(badge->BadgeState());
  EXPECT_GT(badge->RelativeOffset(), 0.9f);
  engine.StepSeconds(0.5f, 1.0f / 60);
  EXPECT_FALSE(badge->BadgeState());
  EXPECT_LT(badge->RelativeOffset(), 0.1f);
}

TEST(MatchWidthOrHeightTest, PhonesBlendAndTabletsFollowTheHeight) {
  pb::Engine engine;
  auto* match = engine.CreateGameObject("Doc")->AddComponent<planetbot::MatchWidthOrHeight>();
  EXPECT_EQ(match->MatchFor(1080, 1920), 0.5f);  // 1.78
  EXPECT_EQ(match->MatchFor(1536, 2048), 1.0f);  // 1.33
  // 1700 / 1000 is 1.7, and the bound itself still counts as a tablet.
  EXPECT_EQ(match->MatchFor(1000, 1700), 1.0f);  // exactly the tablet bound
}

TEST(MatchWidthOrHeightTest, BothFormsSetTheirMatchOnceAtStart) {
  // The screen size is shared by the whole process and must be set before the first step, in which
  // both components read it.
  pb::Device::SetScreen(1536, 2048);  // tablet-like
  pb::Engine engine;
  pb::GameObject* doc = engine.CreateGameObject("Doc");
  auto* document = doc->AddComponent<pb::UIDocument>();
  doc->AddComponent<planetbot::MatchWidthOrHeight>();
  pb::GameObject* canvasObject = engine.CreateGameObject("Canvas");
  canvasObject->AddComponent<pb::Canvas>();
  auto* scaler = canvasObject->AddComponent<pb::CanvasScaler>();
  canvasObject->AddComponent<planetbot::MatchWidthOrHeightCanvas>();
  engine.Step(1.0f / 60);
  EXPECT_EQ(document->Panel().Settings.Match, 1.0f);
  EXPECT_EQ(scaler->Match, 1.0f);

  pb::Device::SetScreen(1080, 1920);  // a phone now: not followed
  engine.Step(1.0f / 60);
  EXPECT_EQ(document->Panel().Settings.Match, 1.0f);
  EXPECT_EQ(scaler->Match, 1.0f);
  // Puts the real screen back for later tests. The checks above are EXPECTs, which do not leave
  // the function; a failing ASSERT would skip this line.
  pb::Device::Reset();
}

}  // namespace
}  // namespace hudtest
