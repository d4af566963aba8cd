// The missiles: volleys and muzzles, the arc, the first half's pass-through, the explosion
// and its order, the storms, and the pool's missiles.

#include <cmath>

#include "WeaponsFixture.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/feedback/FeedbackPlayer.h"
#include "player/PlayerMissile.h"

namespace playertest {
namespace {

using planetbot::EnemyDamageSource;
using planetbot::PlayerLoot;
using planetbot::PlayerMissile;
using planetbot::PlayerMissileArea;
using planetbot::PlayerMissileData;
using planetbot::PlayerMissileSpawner;
using planetbot::UniqueEffect;
using planetbot::WorkbenchUpgrade;

struct MissileTest : WeaponsTest {
  PlayerMissileSpawner* spawner = nullptr;
  std::vector<pb::Vector3> explosions;
  pb::Subscription explodeSub;
  void SetUp() override {
    WeaponsTest::SetUp();
    spawner = robotObject->GetComponentInChildren<PlayerMissileSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The event is static and the callback writes into this fixture, which is why TearDown drops
    // the subscription before the base class cleans up.
    explodeSub = PlayerMissile::OnExplode.Subscribe([this](pb::Vector3 p) { explosions.push_back(p); });
  }
  void TearDown() override {
    explodeSub.Reset();
    WeaponsTest::TearDown();
  }
  /// A missile from the pool launched from `from` to `to` with the launcher's numbers.
  PlayerMissile* Launch(const pb::Vector3& from, const pb::Vector3& to, bool area = false,
                        bool confuse = false) {
    // Taken from the spawner and not created directly, so the missile can go back to the pool by
    // Release or at the end of its life.
    PlayerMissile* m = spawner->Spawn();
    PlayerMissileData d;
    d.Origin = from;
    d.Destination = to;
    d.Damage = 150;
    d.AoEEnabled = area;
    d.AoEData.RegularDamage = 7;
    d.AoEData.BossDamage = 3.5f;
    d.ConfuseEnabled = confuse;
    m->Launch(d);
    return m;
  }
  std::vector<pb::Vector3> Origins(const std::vector<PlayerMissile*>& ms) {
    std::vector<pb::Vector3> out;
    for (auto* m : ms) out.push_back(m->Data().Origin);
    return out;
  }
};

TEST_F(MissileTest, AVolleyFliesFromMuzzlesABAAtEachTargetWithTheSplitNumbers) {
  StartRun({UniqueEffect::TripleRockets});
  crafting->OnUpgradeSelected(WorkbenchUpgrade::MissileSplit);
  for (float x : {-3.0f, 0.0f, 3.0f}) {
    TestEnemy* e = Enemy("Droid" + std::to_string(static_cast<int>(x)), {x, 0, 10});
    targets->Missiles.emplace_back(&e->GetGameObject());
  }
  int launches = 0;
  // Counts volleys, not missiles: the three missiles launched below raise this event once and use
  // up one missile of the loot's count.
  auto sub = planetbot::PlayerMissileAttack::OnPlayerMissileAttack.Subscribe([&] { ++launches; });
  TestButton button;
  planetbot::PlayerControls::OnMissileAttack.Raise(button);
  EXPECT_EQ(targets->Scans, 1) << "the targets are refreshed first";
  EXPECT_EQ(button.Confirmed, (std::vector<float>{10}));
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(PlayerLoot::Instance().UsedMissiles(), 1);
  std::vector<PlayerMissile*> flying;
  for (auto* m : engine->FindObjectsOfType<PlayerMissile>())
    if (m->Flying()) flying.push_back(m);
  ASSERT_EQ(flying.size(), 3u);
  // Sorted by target from left to right, which is the order in which the targets were added, so
  // the check of the muzzles does not depend on the order in which the engine finds objects.
  std::sort(flying.begin(), flying.end(),
            [](auto* a, auto* b) { return a->Data().Destination.x < b->Data().Destination.x; });
  ASSERT_NE(robotObject->Find("MissileMuzzleA"), nullptr);
  pb::Vector3 a = robotObject->Find("MissileMuzzleA")->GetTransform().GetPosition();
  pb::Vector3 b = robotObject->Find("MissileMuzzleB")->GetTransform().GetPosition();
  EXPECT_EQ(Origins(flying), (std::vector<pb::Vector3>{a, b, a}));
  for (auto* m : flying) {
    // The split takes a quarter off each missile: 7.5 * 20 = 150 becomes 112.5.
    EXPECT_FLOAT_EQ(m->Data().Damage, 7.5f * 0.75f * 20);
    EXPECT_FLOAT_EQ(m->Data().Knockback, 0.25f);
  }
  // The next volley starts from B.
  targets->Missiles.resize(1);
  planetbot::PlayerControls::OnMissileAttack.Raise(button);
  PlayerMissile* next = nullptr;
  // The first three are still in the air, so the new missile is the flying one that is not among
  // them. It leaves from B because the alternation goes on across volleys and the third shot used
  // A.
  for (auto* m : engine->FindObjectsOfType<PlayerMissile>())
    if (m->Flying() && std::find(flying.begin(), flying.end(), m) == flying.end()) next = m;
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Data().Origin, b);
}

TEST_F(MissileTest, APressWithoutTargetsOrAfterTheRunIsNeitherConfirmedNorCounted) {
  TestButton button;
  planetbot::PlayerControls::OnMissileAttack.Raise(button);
  EXPECT_EQ(button.Cancelled, 1);
  EXPECT_TRUE(button.Confirmed.empty());
  targets->Missiles.emplace_back(&Enemy("Droid", {0, 0, 10})->GetGameObject());
  PlayerLoot::Instance().Victory();
  // After the victory the press is dropped without any answer, even with a target present: the one
  // cancellation counted is still that of the first press.
  planetbot::PlayerControls::OnMissileAttack.Raise(button);
  EXPECT_TRUE(button.Confirmed.empty());
  EXPECT_EQ(button.Cancelled, 1);
  EXPECT_EQ(PlayerLoot::Instance().UsedMissiles(), 0);
}

TEST_F(MissileTest, TheArcRisesWithTheDistanceUnclamped) {
  // The height grows in a straight line, 2 + distance * 5 / 16: a distance of 8 gives 4.5, 16
  // gives 7 and 32 gives 12. The last case would fail if the height were capped at that of 16.
  for (auto [distance, height] : {std::pair{16.0f, 7.0f}, {8.0f, 4.5f}, {32.0f, 12.0f}}) {
    PlayerMissile* m = Launch({0, 1, 0}, {0, 1, distance});
    EXPECT_FLOAT_EQ(m->Height(), height) << distance;
    spawner->Release(*m);
  }
}

TEST_F(MissileTest, ACoverOnTheFirstHalfIsFlownThroughAndOneOnTheSecondHalfStopsIt) {
  // The path from z 0 to 16 (about 1.1 s): a cover at z 3 is met on the first half, high up
  // in the arc's way, then one at z 12 on the second half.
  Cover("Near", {0, 3, 3}, {4, 6, 0.4f});
  Cover("Far", {0, 3, 12}, {4, 6, 0.4f});
  PlayerMissile* m = Launch({0, 1, 0}, {0, 0, 16});
  Seconds(2);
  ASSERT_EQ(explosions.size(), 1u);
  // The far cover is 0.4 thick around z 12, so its near face is at 11.8. A single explosion there
  // also proves that the near cover caused none.
  EXPECT_NEAR(explosions[0].z, 11.8f, 0.3f);
  EXPECT_FALSE(m->Flying());
}

TEST_F(MissileTest, TheExplosionHurtsConfusesAndPushesBeforeItIsAnnouncedAtHeightZeroOrAbove) {
  std::vector<std::string> journal;
  crafting->OnUpgradeSelected(WorkbenchUpgrade::MissileConfuse);
  // A pit beyond the floor's far end (z 50): the missile goes off below the height 0.
  Cover("PitFloor", {0, -3.5f, 55}, {6, 1, 6}, "Ground");
  TestEnemy* near = Enemy("Near", {0, -3, 55});
  TestEnemy* side = Enemy("Side", {1, -3, 55});
  TestEnemy* hidden = Enemy("Hidden", {0, -3, 57.2f});
  Cover("Wall", {0, -1, 56.5f}, {4, 4, 0.3f});
  TestBarrel* barrel = Barrel("Barrel", {2, -3, 55});
  // All of them write into one list, so the order between different objects can be compared,
  // including the entry made by the explosion's own announcement.
  for (auto* e : {near, side, hidden}) e->Journal = &journal;
  barrel->Journal = &journal;
  auto sub = PlayerMissile::OnExplode.Subscribe([&](pb::Vector3) {
    // The storms are counted while the event is being raised, so "storms 1" means the storm
    // already exists when listeners hear of the explosion.
    journal.push_back("explode, storms " +
                      std::to_string(engine->FindObjectsOfType<PlayerMissileArea>().size()));
  });
  // One confusion feedback per explosion.
  auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", pb::Json::parse(R"([
      { "name": "Feedback", "components": [ { "type": "FeedbackEvents", "fields": { "_playerMissileConfuse": "fp" } } ] },
      { "id": "fp", "name": "Confuse", "components": [ { "type": "FeedbackPlayer" } ] } ])")}},
                                              "test", *scene);
  ASSERT_TRUE(problems.empty()) << problems.front();
  auto* player = engine->Find("Confuse")->GetComponent<planetbot::FeedbackPlayer>();
  PlayerMissile* m = Launch({0, 1, 50}, {0, -3, 55}, true, true);
  m->Launch({0, 1, 0}, {0, 0, 0}, 14, 2);  // ignored: it flies
  for (int i = 0; i < 120 && explosions.empty(); ++i) Frame();
  ASSERT_EQ(explosions.size(), 1u);
  // The blast reaches enemies standing at -3, but the announced position and the storm are lifted
  // to height 0.
  EXPECT_EQ(explosions[0].y, 0);
  auto storms = engine->FindObjectsOfType<PlayerMissileArea>();
  ASSERT_EQ(storms.size(), 1u);
  EXPECT_EQ(storms[0]->GetTransform().GetPosition().y, 0);
  // Damage goes to every enemy reached before the first one is confused, barrels follow, and the
  // announcement comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"damage Near", "damage Side", "confuse Near", "confuse Side",
                                               "barrel Barrel", "explode, storms 1"}));
  EXPECT_EQ(player->PlayCount(), 1);
  ASSERT_EQ(near->Hits.size(), 1u);
  EXPECT_EQ(near->Hits[0].Source, EnemyDamageSource::Missile);
  EXPECT_EQ(near->Hits[0].Direction, pb::Vector3(0, 1, 0));
  // Side stands one unit along x from the blast, so its push lies along x. The height is left out
  // of the direction, so the push does not lift it.
  EXPECT_NEAR(pb::Vec3::Magnitude(side->Hits[0].Knockback), 0.5f, 1e-4f);
  EXPECT_GT(side->Hits[0].Knockback.x, 0.4f) << "away from the blast, in the ground plane";
  EXPECT_EQ(side->Hits[0].Knockback.y, 0);
}

TEST_F(MissileTest, StormsTickTwelveTimesOrFourteenWhenExtendedSparingNoOneBehindCover) {
  for (auto [effects, ticks] :
       {std::pair{std::vector<UniqueEffect>{}, 12},
        {std::vector<UniqueEffect>{UniqueEffect::IncreaseDurationOfElectricStorm}, 14}}) {
    StartRun(effects);
    TestEnemy* inside = Enemy("Inside", {2, 0, 20});
    TestEnemy* boss = Enemy("Boss", {0, 0, 22});
    boss->Boss = true;
    // Unlike the explosion, the storm ignores cover: the enemy behind this wall must be hit at
    // every tick.
    Cover("Wall", {1, 1, 20}, {0.3f, 2, 3});  // between the storm and "Inside"
    auto* storm =
        engine->Instantiate(pb::Prefab{"Prefabs/Player/PlayerMissileArea"}, {0, 0, 20}, pb::Quat::Identity);
    auto* area = storm->GetComponent<PlayerMissileArea>();
    planetbot::PlayerMissileAreaData data;
    data.RegularDamage = 7;
    data.BossDamage = 3.5f;
    area->SetData(data);
    Seconds(0.99f);
    EXPECT_EQ(area->Ticks(), 0) << "warming up";
    // The storm warms up for 1 s and then ticks every half second, so 12 ticks end at 7 s and the
    // storm is gone at 10 s. This check falls at 9.49 s and the later one at 10.09 s. Two more
    // ticks shift everything by a second, to 10.49 s and 11.09 s around 11 s.
    Seconds(ticks == 12 ? 8.5f : 9.5f);  // its active time is over, the fading not yet
    ASSERT_EQ(engine->FindObjectsOfType<PlayerMissileArea>().size(), 1u);
    EXPECT_EQ(area->Ticks(), ticks);
    EXPECT_EQ(static_cast<int>(inside->Hits.size()), ticks);
    ASSERT_FALSE(boss->Hits.empty());
    EXPECT_FLOAT_EQ(boss->Hits[0].Damage, 3.5f);
    EXPECT_EQ(inside->Hits[0].Source, EnemyDamageSource::StatusEffect);
    Seconds(0.6f);
    EXPECT_TRUE(engine->FindObjectsOfType<PlayerMissileArea>().empty()) << "gone 3 s after its active time";
    // Both rounds share one engine, so the enemies and the wall have to go before the next round
    // sets up its own under the same names. The frame lets the destruction take effect.
    inside->GetGameObject().Destroy();
    boss->GetGameObject().Destroy();
    engine->Find("Wall")->Destroy();
    Frame();
  }
}

TEST_F(MissileTest, AMissileBackFromItsPoolLaunchesAgainAndAZeroLengthFlightArrivesAtOnce) {
  // No ground below its end: its life runs out in flight.
  PlayerMissile* m = Launch({0, 1, 0}, {0, 1, 200});
  // Just past a life of 15 s. The missile then goes back to the pool inactive and without
  // exploding, as the single explosion counted at the end shows.
  Seconds(15.1f);
  EXPECT_FALSE(m->GetGameObject().ActiveSelf());
  PlayerMissile* again = spawner->Spawn();
  // The pool hands out the same object again, so whatever the first flight left behind would still
  // be on it. It must come back as not flying, or the launch below would be ignored.
  ASSERT_EQ(again, m);
  EXPECT_FALSE(again->Flying());
  // Ends on one spot (within 1e-5): there at the first step with its trigger on.
  TestEnemy* droid = Enemy("Droid", {0, 0, 5});
  again->Launch({0, 1, 5}, {0, 1, 5.000001f}, 14, 3);
  EXPECT_TRUE(again->Flying());
  Frames(2);
  // The flight is about a millionth of a unit long. Progress worked out by dividing by such a
  // length could turn infinite or NaN, and the missile would then not arrive properly.
  EXPECT_TRUE(std::isfinite(again->Progress()));
  EXPECT_EQ(explosions.size(), 1u);
  EXPECT_EQ(droid->Hits.size(), 1u);
}

TEST_F(MissileTest, MissilesOutWhenTheLevelGoesAreLeftToTheScene) {
  Launch({0, 1, 0}, {0, 0, 10});
  Frames(3);
  // The scene goes while a missile is still out of the pool. It belongs to the scene and has to
  // vanish with it, so none may be found a frame later.
  engine->Scenes().UnloadSceneAsync(scene);
  Frame();
  EXPECT_TRUE(engine->FindObjectsOfType<PlayerMissile>(true).empty());
}

}  // namespace
}  // namespace playertest
