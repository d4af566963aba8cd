// The workbench upgrades: the offer, its texts, the shipped record's check, and the robot's
// crafting pose.

#include <algorithm>
#include <set>

#include "WeaponsFixture.h"
#include "platform/core/Errors.h"
#include "player/PlayerWeapon.h"
#include "player/WorkbenchConfig.h"

namespace playertest {
namespace {

using planetbot::PlayerLoadout;
using planetbot::UniqueEffect;
using planetbot::WorkbenchConfig;
using planetbot::WorkbenchUpgrade;

// Each caller gets a record of its own, so a test can spoil its fields without touching another's.
WorkbenchConfig Shipped() {
  return pb::Assets::LoadCopy<WorkbenchConfig>("Config/WorkbenchConfig");
}

TEST_F(WeaponsTest, AtLevelEightTheOfferHoldsThreeOfTheFourOpenUpgradesNeverTwice) {
  // The code's unlock levels with the three content ones at 0.
  WorkbenchConfig config;
  const std::set<WorkbenchUpgrade> open = {WorkbenchUpgrade::PrimaryRicochet, WorkbenchUpgrade::MissileArea,
                                           WorkbenchUpgrade::MissileSplit, WorkbenchUpgrade::MissileConfuse};
  std::set<WorkbenchUpgrade> seen;
  // If the draw is even, an open upgrade is left out of one offer with a chance of 1 in 4, so
  // missing from all 200 is practically impossible and the comparison with the full set below is
  // dependable.
  for (int i = 0; i < 200; ++i) {
    auto offer = config.PickRandom(8);
    ASSERT_EQ(offer.size(), 3u);
    // A set drops repeats, so a size of 3 proves that the three offered are different.
    std::set<WorkbenchUpgrade> distinct(offer.begin(), offer.end());
    EXPECT_EQ(distinct.size(), 3u) << "no repeats";
    for (auto u : offer) EXPECT_TRUE(open.count(u)) << planetbot::WorkbenchUpgradeName(u);
    seen.insert(offer.begin(), offer.end());
  }
  EXPECT_EQ(seen, open) << "each open upgrade is drawn in turn";
  EXPECT_EQ(config.PickRandom(12).size(), 3u);
  // Raising two unlock levels to 5 closes those upgrades at level 1 and leaves a single one to
  // offer; the offer shrinks and is not padded out.
  config.PrimaryRicochetUnlockLevel = config.MissileAreaUnlockLevel = 5;
  EXPECT_EQ(config.PickRandom(1).size(), 1u) << "fewer when fewer are open";
}

TEST_F(WeaponsTest, TheRicochetAndSplitOffersShowTheirBoostTextsWithTheGearEffects) {
  WorkbenchConfig config = Shipped();
  EXPECT_EQ(config.GetName(WorkbenchUpgrade::PrimaryRicochet), config.PrimaryRicochetName);
  EXPECT_EQ(config.GetDescription(WorkbenchUpgrade::MissileSplit), config.MissileSplitDescription);
  // The same record answers differently from here on: the texts depend on the gear effects of the
  // run, not on anything changed in the record.
  StartRun({UniqueEffect::IncreaseChanceOfRicochet, UniqueEffect::TripleRockets});
  EXPECT_EQ(config.GetName(WorkbenchUpgrade::PrimaryRicochet), config.PrimaryRicochetBoostName);
  EXPECT_EQ(config.GetDescription(WorkbenchUpgrade::PrimaryRicochet), config.PrimaryRicochetBoostDescription);
  EXPECT_EQ(config.GetName(WorkbenchUpgrade::MissileSplit), config.MissileSplitBoostName);
  EXPECT_EQ(config.GetDescription(WorkbenchUpgrade::MissileSplit), config.MissileSplitBoostDescription);
  // Were the two names equal, the checks above would pass whichever one was shown.
  EXPECT_NE(config.PrimaryRicochetBoostName, config.PrimaryRicochetName);
  crafting->OnUpgradeSelected(WorkbenchUpgrade::PrimaryRicochet);
  EXPECT_FLOAT_EQ(crafting->PrimaryRicochetChance(), PlayerLoadout::IncreasedRicochetChance);
  // A number that matches no upgrade: the lookups and the selection throw for it and do not fall
  // back to a default.
  auto outside = static_cast<WorkbenchUpgrade>(7);
  EXPECT_THROW(config.GetName(outside), pb::NotImplementedError);
  EXPECT_THROW(config.GetUnlockLevel(outside), pb::NotImplementedError);
  EXPECT_THROW(crafting->OnUpgradeSelected(outside), pb::NotImplementedError);
}

TEST_F(WeaponsTest, TheShippedRecordPassesItsCheckAndABrokenOneIsNamed) {
  EXPECT_EQ(Shipped().Check(), std::vector<std::string>{});
  WorkbenchConfig config = Shipped();
  config.MissileSplitUnlockLevel = 2;
  config.PrimaryCriticalChance = 1.5f;
  config.MissileAreaIcon.clear();
  // The comparison covers the order of the messages too. Clearing the icon alone is enough for the
  // second one, and moving the split to level 2 leaves only two upgrades open at level 1.
  EXPECT_EQ(config.Check(), (std::vector<std::string>{
                                "The workbench's PrimaryCriticalChance must lie between 0 and 1.",
                                "The workbench's MissileArea has no title, description or icon.",
                                "The workbench offers only 2 upgrades at player level 1; it needs 3."}));
}

TEST_F(WeaponsTest, TheCraftingPoseHoldsWhileIdleAtTheWorkbenchOutOfCombatUntilAChoice) {
  auto* weapon = robotObject->GetComponent<planetbot::PlayerWeapon>();
  auto* bench = Workbench();
  Frames(3);
  EXPECT_TRUE(crafting->Crafting());
  EXPECT_TRUE(weapon->WeaponHidden());
  // Combat only suspends the pose: it returns a frame after the fight ends, whereas a choice ends
  // it for the rest of the stay.
  targets->Combat = true;  // a marked enemy chases the robot
  Frame();
  EXPECT_FALSE(crafting->Crafting());
  EXPECT_FALSE(weapon->WeaponHidden());
  targets->Combat = false;
  Frame();
  EXPECT_TRUE(crafting->Crafting());
  // The choice arrives through the controls' event, and must both end the pose and switch the
  // chosen upgrade on.
  planetbot::PlayerControls::OnUpgradeSelected.Raise(WorkbenchUpgrade::MissileArea);
  Frame();
  EXPECT_FALSE(crafting->Crafting()) << "the choice ends the pose while the robot still stands there";
  EXPECT_FALSE(weapon->WeaponHidden());
  EXPECT_TRUE(crafting->MissileAreaEnabled());
  // Leaving and coming back brings the pose back; abandoning the offer ends it too.
  bench->SetActive(false);
  // This frame runs with the bench switched off, so the robot counts as having left before the
  // bench comes back.
  Frame();
  bench->SetActive(true);
  Frames(2);
  EXPECT_TRUE(crafting->Crafting());
  planetbot::PlayerControls::OnUpgradeAbandoned.Raise();
  Frame();
  EXPECT_FALSE(crafting->Crafting());
}

}  // namespace
}  // namespace playertest
