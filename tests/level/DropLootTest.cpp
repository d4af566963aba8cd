/*
 * Checks which pickups a kill or an opened chest drops, and how many. Make starts a run, builds
 * the drop component and announces the robot; Kill then raises the enemy-destroyed event and
 * returns the bundles that appeared. Common kills advance one counter for medpacks and one for
 * power cores towards randomly drawn targets, so tests overwrite count and target to fix the kill
 * that pays out. Amounts that stay random are checked against ranges.
 */
#include <set>

#include "LootFixture.h"
#include "backend/run/PlayerLoadout.h"
#include "level/DropLoot.h"
#include "level/LootGold.h"
#include "level/LootHealth.h"
#include "level/LootMaterial.h"
#include "level/LootPowerCore.h"
#include "level/LootScrap.h"
#include "platform/core/Random.h"

namespace planetbot {

// Writes a count and its target as a pair, which takes the random draw out of a test: count 0 with
// target 3 makes the third common kill the one that drops.
class DropLootTestAccess {
 public:
  static void SetMedpack(DropLoot& d, int count, int target) {
    d._medpackEnemyCount = count;
    d._medpackTargetEnemyCount = target;
  }
  static void SetPowerCore(DropLoot& d, int count, int target) {
    d._powerCoreEnemyCount = count;
    d._powerCoreTargetEnemyCount = target;
  }
};

}  // namespace planetbot

namespace leveltest {
namespace {

using planetbot::DropLoot;
using planetbot::DropLootTestAccess;
using planetbot::LootHealth;
using planetbot::LootMaterial;
using planetbot::LootPoint;
using planetbot::LootPowerCore;
using planetbot::LootScrap;

/// The Game scene's drop component over the game's configuration (reward track from level 7).
class DropLootTest : public LootTest {
 protected:
  void Make(int playerLevel) {
    StartRun(playerLevel);
    Build(pb::Json::parse(R"([ { "name": "DropLoot", "components": [ { "type": "DropLoot", "fields": {
        "_lockingConfig": "Config/LockingConfig", "_lootConfig": "Config/Level/LootConfig",
        "_lootPointTemplate": "Prefabs/Loot/LootPoint" } } ] } ])"));
    drop = scene->FindObject("DropLoot")->GetComponent<DropLoot>();
    // The robot spawned before the drops existed; a respawned robot is announced the same way.
    planetbot::Player::OnPlayerSpawned.Raise(*robot);
    Frame();
  }

  /// Kills an enemy and answers the bundles it dropped.
  std::vector<LootPoint*> Kill(FakeEnemy* enemy) {
    // New bundles are found by comparing pointers before and after the event. No frame runs in
    // between, so a bundle counts when it is made while the event is being raised.
    auto before = Bundles();
    planetbot::ISectionEnemy::OnEnemyDestroyed.Raise(enemy->GetGameObject());
    std::vector<LootPoint*> made;
    for (auto* b : Bundles())
      if (std::find(before.begin(), before.end(), b) == before.end()) made.push_back(b);
    return made;
  }
  std::vector<LootPoint*> KillCommon() { return Kill(MakeEnemy({3, 0, 3})); }

  static int Count(const std::vector<LootPoint*>& points, auto counter) {
    int n = 0;
    for (auto* p : points) n += counter(*p);
    return n;
  }

  DropLoot* drop = nullptr;
};

TEST_F(DropLootTest, CountersStartWithinTheirTargets) {
  std::set<int> targets;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    pb::Random::InitState(seed);
    Make(8);
    EXPECT_GE(drop->PowerCoreTargetEnemyCount(), 4);
    EXPECT_LE(drop->PowerCoreTargetEnemyCount(), 6);
    EXPECT_GE(drop->PowerCoreEnemyCount(), 0);
    EXPECT_LT(drop->PowerCoreEnemyCount(), drop->PowerCoreTargetEnemyCount());
    EXPECT_GE(drop->MedpackTargetEnemyCount(), 8);
    EXPECT_LE(drop->MedpackTargetEnemyCount(), 12);
    targets.insert(drop->PowerCoreTargetEnemyCount());
    // The old component must be gone before the next pass, since Make looks it up by name.
    drop->GetGameObject().Destroy();
    Frame();
  }
  // Equality also demands that 4, 5 and 6 each turn up within the 40 seeds, so both ends of the
  // range are inclusive.
  EXPECT_EQ(targets, (std::set<int>{4, 5, 6}));
}

TEST_F(DropLootTest, ACommonKillDropsAPowerCoreOnTheKillThatReachesTheTarget) {
  Make(8);
  // Two kills bring the count to 2 without a drop. The third meets the target of 3, drops one
  // core, returns the count to 0 and draws a new target.
  DropLootTestAccess::SetPowerCore(*drop, 0, 3);
  EXPECT_EQ(Count(KillCommon(), CountOf<LootPowerCore>), 0);
  EXPECT_EQ(Count(KillCommon(), CountOf<LootPowerCore>), 0);
  EXPECT_EQ(drop->PowerCoreEnemyCount(), 2);
  EXPECT_EQ(Count(KillCommon(), CountOf<LootPowerCore>), 1);
  EXPECT_EQ(drop->PowerCoreEnemyCount(), 0);
  EXPECT_GE(drop->PowerCoreTargetEnemyCount(), 4);
  EXPECT_LE(drop->PowerCoreTargetEnemyCount(), 6);
}

TEST_F(DropLootTest, BelowTheRewardTrackLevelNoPowerCoreDropsAndTheCounterStands) {
  Make(6);
  // One more counted kill would meet the target of 4. At level 6 the count stays at 3 instead, and
  // a boss yields no core either.
  DropLootTestAccess::SetPowerCore(*drop, 3, 4);
  EXPECT_EQ(Count(KillCommon(), CountOf<LootPowerCore>), 0);
  EXPECT_EQ(Count(Kill(MakeEnemy({0, 0, 5}, true)), CountOf<LootPowerCore>), 0);
  EXPECT_EQ(drop->PowerCoreEnemyCount(), 3);
}

TEST_F(DropLootTest, ABossDropsItsOwnRanges) {
  Make(7);
  DropLootTestAccess::SetPowerCore(*drop, 1, 4);
  for (int i = 0; i < 10; ++i) {
    auto points = Kill(MakeEnemy({0, 0, 5}, true));
    ASSERT_EQ(points.size(), 1u);
    int cores = CountOf<LootPowerCore>(*points[0]);
    int parts = CountOf<LootScrap>(*points[0]);
    int coins = CountOf<planetbot::LootGold>(*points[0]);
    EXPECT_TRUE(cores == 2 || cores == 3) << cores;
    EXPECT_TRUE(parts >= 4 && parts <= 6) << parts;
    EXPECT_TRUE(coins >= 1 && coins <= 2) << coins;
  }
  EXPECT_EQ(drop->PowerCoreEnemyCount(), 1);  // bosses leave the common counter alone
}

TEST_F(DropLootTest, AMedpackTurnAtFullHealthIsLost) {
  Make(3);
  ASSERT_TRUE(robot->FullHealth());
  // The second kill meets the target of 2. With no health missing it gives nothing, yet the count
  // returns to 0 and a new target is drawn: the medpack is not saved for later.
  DropLootTestAccess::SetMedpack(*drop, 0, 2);
  EXPECT_EQ(Count(KillCommon(), CountOf<LootHealth>), 0);
  EXPECT_EQ(drop->MedpackEnemyCount(), 1);
  EXPECT_EQ(Count(KillCommon(), CountOf<LootHealth>), 0);  // the turn falls at full health
  EXPECT_EQ(drop->MedpackEnemyCount(), 0);
  EXPECT_GE(drop->MedpackTargetEnemyCount(), 8);
  robot->TakeDamage(50, planetbot::PlayerDamageSource::Default);
  DropLootTestAccess::SetMedpack(*drop, 0, 1);
  auto points = KillCommon();
  EXPECT_EQ(points.size(), 2u);
  EXPECT_EQ(Count(points, CountOf<LootHealth>), 1);
}

TEST_F(DropLootTest, BelowOptimalPowerTheMedpackTurnsAreLonger) {
  planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 400, 20, {}, false, true, false, false, 0);
  Build(pb::Json::parse(R"([ { "name": "DropLoot", "components": [ { "type": "DropLoot", "fields": {
      "_lootConfig": "Config/Level/LootConfig", "_lootPointTemplate": "Prefabs/Loot/LootPoint" } } ] } ])"));
  Frame();
  auto* d = scene->FindObject("DropLoot")->GetComponent<DropLoot>();
  EXPECT_GE(d->MedpackTargetEnemyCount(), 18);
  EXPECT_LE(d->MedpackTargetEnemyCount(), 22);
}

TEST_F(DropLootTest, TheFinishingTouchAlwaysAddsAMedpackBundle) {
  Make(3);
  // The ordinary turn would need nine more kills after this one, so the second bundle comes from
  // the finishing touch. Nothing has hurt the robot in this test, so an undamaged robot gets it
  // too.
  DropLootTestAccess::SetMedpack(*drop, 0, 10);
  auto* enemy = MakeEnemy({2, 0, 2});
  enemy->FinishingTouch = true;
  auto points = Kill(enemy);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(CountOf<LootHealth>(*points[1]), 1);
  EXPECT_EQ(points[1]->Pickups().size(), 1u);
}

TEST_F(DropLootTest, TheDropRateBoostRoundsHalvesToEven) {
  struct Case {
    float Drawn;
    int Expected;
  };
  // The draw goes in unrounded and is rounded once, after the boost. A factor of 1.15 fits the
  // rows: 3.8 becomes 4.37 and gives 4, whereas rounding first would lead to 4.0, 4.6 and then 5.
  // The last row lands on 11.5 and goes to the even 12.
  for (Case c : {Case{3.8f, 4}, Case{4.0f, 5}, Case{3.0f, 3}, Case{1.0f, 1}, Case{10.0f, 12}})
    EXPECT_EQ(DropLoot::BoostedAmount(c.Drawn), c.Expected) << c.Drawn;
}

TEST_F(DropLootTest, BoostedPartsOfARangeOf3To4Are3To5) {
  planetbot::PlayerLoadout::Instance().SetLoadout(3, 0, 0, 0, 400, 20,
                                                  {planetbot::UniqueEffect::IncreaseDropRateOfTechParts},
                                                  false, false, false, false, 0);
  Build(pb::Json::parse(R"([ { "name": "DropLoot", "components": [ { "type": "DropLoot", "fields": {
      "_lootConfig": "Config/Level/LootConfig", "_lootPointTemplate": "Prefabs/Loot/LootPoint" } } ] } ])"));
  Frame();
  std::set<int> seen;
  // With that factor 5 needs a draw above about 3.91, a small part of the range, so it takes many
  // kills to see all three amounts.
  for (int i = 0; i < 60; ++i) {
    auto points = KillCommon();
    ASSERT_FALSE(points.empty());
    seen.insert(CountOf<LootScrap>(*points[0]));
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST_F(DropLootTest, AChestDropsItsTable1Point5MetresUp) {
  Make(3);
  auto* chest = engine->CreateGameObject("Chest");
  chest->GetTransform().SetPosition(pb::Vector3(4, 0, 6));
  auto before = Bundles().size();
  DropLoot::OnChestOpen.Raise(*chest, planetbot::LootTable{5, 2, 1, true, 3});
  auto all = Bundles();
  ASSERT_EQ(all.size(), before + 2);
  LootPoint* loot = all[all.size() - 2];
  LootPoint* medpack = all.back();
  EXPECT_EQ(loot->GetTransform().GetPosition(), pb::Vector3(4, 1.5f, 6));
  EXPECT_EQ(medpack->GetTransform().GetPosition(), pb::Vector3(4, 1.5f, 6));
  EXPECT_EQ(CountOf<LootScrap>(*loot), 5);
  EXPECT_EQ(CountOf<planetbot::LootGold>(*loot), 2);
  EXPECT_EQ(CountOf<LootPowerCore>(*loot), 1);
  ASSERT_EQ(CountOf<LootMaterial>(*loot), 1);
  // The table's 3 materials arrive as one pickup with an amount of 3, unlike parts and coins. It
  // is the last pickup in the bundle, which back() relies on.
  EXPECT_EQ(dynamic_cast<LootMaterial*>(loot->Pickups().back().Get())->LootAmount, 3);
  EXPECT_EQ(CountOf<LootHealth>(*medpack), 1);

  DropLoot::OnChestOpen.Raise(*chest, planetbot::LootTable{1, 0, 0, false, 0});
  EXPECT_EQ(CountOf<LootMaterial>(*Bundles().back()), 0);
  EXPECT_EQ(Bundles().size(), before + 3);
}

}  // namespace
}  // namespace leveltest
