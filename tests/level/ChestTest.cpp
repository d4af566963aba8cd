/*
 * Follows chests from planning to looting in three groups of tests. The first builds sections with
 * chest points and checks which point PlanChests chooses; the second takes one point through game
 * start, section clear and the robot's position to the placed chest; the third opens chests by
 * standing beside them, with skip-ad tokens, ads or nothing as the price. Trigger calls and the
 * move stick stand in for the robot's walking, and time is stepped in fixed frames. The ad
 * mediation is shared between tests, so its settings are put back in SetUp.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "LevelFixture.h"
#include "TestMarkers.h"
#include "backend/ads/AdPresenter.h"
#include "hud/WorldChestUI.h"
#include "level/Chest.h"
#include "level/ChestPlan.h"
#include "level/ChestSpawnPoint.h"
#include "level/DropLoot.h"
#include "level/Gameplay.h"
#include "level/Section.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/AdMediation.h"
#include "rules/campaign/StoryConfig.h"

namespace leveltest {
namespace {

using planetbot::Chest;
using planetbot::ChestSpawnPlan;
using planetbot::ChestSpawnPoint;
using planetbot::Section;

/// Sections in play order, each with chest points of the given priorities.
class ChestPlanTest : public LevelTest {
 protected:
  struct SectionSpec {
    int PlayType;
    std::vector<int> Priorities;
  };
  // Builds one object per section, named S plus prefix plus index, with its points under a child
  // that the section refers to by id. The caller has to pass a prefix not used before in the same
  // scene, because the sections are looked up by name afterwards.
  std::vector<Section*> MakeSections(const std::vector<SectionSpec>& specs, const std::string& prefix = "") {
    pb::Json objects = pb::Json::array();
    for (size_t i = 0; i < specs.size(); ++i) {
      std::string n = prefix + std::to_string(i);
      pb::Json points = pb::Json::array();
      for (size_t j = 0; j < specs[i].Priorities.size(); ++j)
        points.push_back({{"name", "Point" + n + "_" + std::to_string(j)},
                          {"components",
                           {{{"type", "ChestSpawnPoint"},
                             {"fields",
                              {{"_priority", specs[i].Priorities[j]},
                               {"_basicChestTemplate", "Prefabs/Waves/Chest"},
                               {"_rewardedChestTemplate", "Prefabs/Waves/RewardedChest"}}}}}}});
      objects.push_back({{"name", "S" + n},
                         {"components",
                          {{{"type", "Section"},
                            {"fields", {{"PlayType", specs[i].PlayType}, {"SpawnPoints", "sp" + n}}}}}},
                         {"children", {{{"id", "sp" + n}, {"name", "SpawnPoints"}, {"children", points}}}}});
    }
    Build(objects);
    std::vector<Section*> out;
    for (size_t i = 0; i < specs.size(); ++i)
      out.push_back(scene->FindObject("S" + prefix + std::to_string(i))->GetComponent<Section>());
    return out;
  }
  /// The one point given the chest, as "section_point", or "" when none.
  std::string Chosen(const std::vector<Section*>& sections) {
    // Call it after PlanChests: a point whose plan is anything but DestroyAfterStart has the
    // chest. The name is cut after "Point" and the prefix, so with prefix "c0_" the object
    // Pointc0_2_0 gives "2_0", section 2, point 0. _prefix must match the one given to
    // MakeSections.
    std::string chosen;
    for (auto* s : sections)
      for (auto* p : s->GetChestSpawnPoints())
        if (p->Plan() != ChestSpawnPlan::DestroyAfterStart) {
          EXPECT_TRUE(chosen.empty()) << "one chest per level";
          chosen = dynamic_cast<ChestSpawnPoint*>(p)->GetGameObject().GetName().substr(5 + _prefix.size());
        }
    return chosen;
  }
  std::string _prefix;
};

TEST_F(ChestPlanTest, PriorityThenPlaceDecideWhichPointGetsTheChest) {
  struct Case {
    std::vector<SectionSpec> Sections;
    std::string Chosen;
  };
  // Play types: Shooting 0, Obstacle 1, Start 2, End 3.
  int k = 0;
  // In the third case the shooting section has no points but still ends the start, so the point of
  // section 2 outranks that of section 0 although both carry priority 0.
  for (const Case& c : {
           Case{{{2, {1}}, {1, {}}, {0, {1}}}, "2_0"},  // priority 1 each: the later place wins
           Case{{{2, {2}}, {1, {}}, {0, {1}}}, "0_0"},  // the start's higher priority wins
           Case{{{2, {0}}, {0, {}}, {3, {0}}}, "2_0"},  // after the first shooting section all rank 0
           Case{{{2, {}}, {3, {}}}, ""},                // no points, no chest
       }) {
    _prefix = "c" + std::to_string(k++) + "_";
    auto sections = MakeSections(c.Sections, _prefix);
    planetbot::PlanChests(sections, false);
    EXPECT_EQ(Chosen(sections), c.Chosen);
  }
}

TEST_F(ChestPlanTest, PointsOfTheStartRankBelowLaterOnesAndTiesGoEitherWay) {
  // Up to and including the first shooting section the points rank -10, later ones 0.
  auto sections = MakeSections({{2, {5}}, {0, {5}}, {0, {5}}, {3, {5}}});
  planetbot::PlanChests(sections, false);
  std::vector<int> ranks;
  // UserPriority after planning is the rank, not the 5 written in the fields.
  for (auto* s : sections) ranks.push_back(s->GetChestSpawnPoints()[0]->UserPriority());
  EXPECT_EQ(ranks, (std::vector<int>{-10, -10, 0, 0}));
  std::set<std::string> winners;
  // Sections 2 and 3 tie, and the draw uses the shared random generator, so reseeding makes each
  // try repeatable. The loop stops once both have won. Planning the same points again has to
  // replace the old plan, or Chosen would find two chests.
  for (uint32_t seed = 1; seed <= 40 && winners.size() < 2; ++seed) {
    pb::Random::InitState(seed);
    planetbot::PlanChests(sections, false);
    winners.insert(Chosen(sections));
  }
  EXPECT_EQ(winners, (std::set<std::string>{"2_0", "3_0"}));
}

TEST_F(ChestPlanTest, AtPlayerLevelFourTheChosenPointGetsTheRewardedChest) {
  // The story config is read from the shipped content; the root then goes back to the test content
  // before the sections are built and the chest is placed.
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  auto story = pb::Assets::Load<planetbot::StoryConfig>("Config/StoryConfig");
  ASSERT_TRUE(story);
  EXPECT_FALSE(story->SpawnRewardedChest(3));
  EXPECT_TRUE(story->SpawnRewardedChest(4));
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/level/content");
  auto sections = MakeSections({{2, {1}}, {0, {0}}});
  planetbot::PlanChests(sections, story->SpawnRewardedChest(4));
  auto start = sections[0]->GetChestSpawnPoints();
  auto arena = sections[1]->GetChestSpawnPoints();
  EXPECT_EQ(start[0]->Plan(), ChestSpawnPlan::SpawnRewardedChest);
  EXPECT_EQ(arena[0]->Plan(), ChestSpawnPlan::DestroyAfterStart);
  // Planning only marks the points. The start event makes them act: the chosen one places its
  // chest, and both points are gone a frame later.
  planetbot::Gameplay::OnGameStart.Raise();
  Frame();
  EXPECT_EQ(scene->FindObject("S1")->Find("SpawnPoints/Point1_0"), nullptr)
      << "the other point goes at the start";
  EXPECT_NE(scene->FindObject("RewardedChest"), nullptr);
  EXPECT_EQ(scene->FindObject("S0")->Find("SpawnPoints/Point0_0"), nullptr)
      << "the chosen point goes once it placed";
}

/// One chest point (optionally dropping on its section's clear) and the robot's collider.
class ChestPointTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Build(pb::Json::parse(R"([
      { "name": "Arena", "components": [ { "type": "Section", "fields": { "PlayType": 0, "SpawnPoints": "spawns" } } ],
        "children": [ { "id": "spawns", "name": "SpawnPoints", "children": [
          { "name": "ChestPoint", "position": [1, 0, 5], "components": [
            { "type": "BoxCollider", "fields": { "IsTrigger": true } },
            { "type": "ChestSpawnPoint", "fields": { "_basicChestTemplate": "Prefabs/Waves/Chest",
                "_spawnOnSectionClear": true, "_model": "model" } } ],
            "children": [ { "id": "model", "name": "Placeholder" } ] } ] } ] },
      { "name": "Robot", "tag": "Player", "components": [ { "type": "BoxCollider" } ] } ])"));
    section = scene->FindObject("Arena")->GetComponent<Section>();
    point = dynamic_cast<ChestSpawnPoint*>(section->GetChestSpawnPoints().at(0));
    robot = scene->FindObject("Robot")->GetComponent<pb::BoxCollider>();
  }
  Section* section = nullptr;
  ChestSpawnPoint* point = nullptr;
  pb::BoxCollider* robot = nullptr;
};

TEST_F(ChestPointTest, ADroppingChestComesOnlyOnceTheSectionIsClearAndNobodyStandsThere) {
  // The chest waits until the section is clear and nobody stands on the point. Enemy 5 is tracked
  // before the section activates, so that it is not clear then, and the robot steps on before the
  // enemy goes, so that the clear happens while the point is occupied.
  planetbot::PlanChests({section}, false);
  section->TrackEnemy(5);
  planetbot::Gameplay::OnGameStart.Raise();
  Frames(2);
  EXPECT_EQ(scene->FindObject("ChestPoint/Placeholder"), nullptr);
  section->Activate();
  Frames(2);
  EXPECT_EQ(scene->FindObject("Chest"), nullptr) << "the section is not clear";
  point->OnTriggerEnter(*robot);
  section->OnEnemyDestroyed(5);
  Frames(2);
  EXPECT_EQ(scene->FindObject("Chest"), nullptr) << "the robot stands on the point";
  point->OnTriggerExit(*robot);
  Frame();
  auto* chest = scene->FindObject("Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_TRUE(chest->GetComponent<Chest>()->Drop());
  EXPECT_EQ(chest->GetTransform().GetPosition(), pb::Vector3(1, 0, 5));
}

TEST_F(ChestPointTest, APointLeftOutOfThePlanGoesAtTheStart) {
  planetbot::Gameplay::OnGameStart.Raise();
  Frame();
  EXPECT_EQ(scene->FindObject("Arena")->Find("SpawnPoints/ChestPoint"), nullptr);
}

/// A chest (basic or rewarded), the robot's collider beside it and a marker layer; ads come
/// from the stand-in network, which answers after `PlaySeconds`.
class ChestTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // A function-local static runs its initialiser once, so the presenter is set up with the
    // default mediation a single time per process. Tests change the fields below, which is why
    // they are set again before each one.
    static std::shared_ptr<pb::AdMediation> mediation = [] {
      auto m = std::make_shared<pb::AdMediation>();
      pb::AdMediation::SetDefault(m);
      planetbot::AdPresenter::Instance().ApplicationKey = "5b81e0d2a";
      planetbot::AdPresenter::Instance().Init();
      return m;
    }();
    ads = mediation.get();
    ads->PlaySeconds = 0;
    ads->RewardedAvailable = true;
    ads->RewardOnClose = true;
    Build(pb::Json::parse(R"([ { "name": "Markers", "components": [ { "type": "TestMarkers" } ] },
      { "name": "Robot", "tag": "Player", "components": [ { "type": "BoxCollider" } ] } ])"));
    markers = scene->FindObject("Markers")->GetComponent<TestMarkers>();
    robot = scene->FindObject("Robot")->GetComponent<pb::BoxCollider>();
    opened = planetbot::DropLoot::OnChestOpen.Subscribe(
        [this](pb::GameObject&, const planetbot::LootTable& loot) { loots.push_back(loot); });
  }
  void TearDown() override {
    Frames(2);  // let a pending ad answer while the engine lives
    LevelTest::TearDown();
  }
  Chest& Make(bool rewarded, bool drop = false) {
    auto* o =
        engine->Instantiate(pb::Prefab{rewarded ? "Prefabs/Waves/RewardedChest" : "Prefabs/Waves/Chest"},
                            pb::Vector3(0, 0, 3), pb::Quat::Identity);
    auto* chest = o->GetComponent<Chest>();
    chest->SetDrop(drop);
    return *chest;
  }
  /// Runs the loadout with skip-ad tokens or the ad-free flag, at player level 8.
  static void Loadout(int skipAds, bool skipAllAds) {
    // Besides giving the tokens, this starts the used-token count over, which lets one test run
    // several loadouts in turn.
    planetbot::PlayerLoadout::Instance().SetLoadout(8, 0, 0, skipAds, 400, 20, {}, skipAllAds, false, false,
                                                    false, 0);
    planetbot::PlayerLoot::Instance().StartLevel(8, false, false);
  }
  pb::AdMediation* ads = nullptr;
  TestMarkers* markers = nullptr;
  /// The chest's ring as the interface draws it.
  static planetbot::WorldChestUI& Ring(Chest& chest) {
    // The ring must exist and be of the interface's own type, because the cast result is
    // dereferenced at once; the tests run a frame after Make before they ask.
    return *dynamic_cast<planetbot::WorldChestUI*>(chest.Ring());
  }
  pb::BoxCollider* robot = nullptr;
  std::vector<planetbot::LootTable> loots;
  pb::Subscription opened;
  // One eighth has an exact binary form, so frame times add up without rounding and a limit such
  // as 0.75 s falls on a whole frame, the sixth.
  static constexpr float Dt = 0.125f;
};

TEST_F(ChestTest, ABasicChestOpensTheFirstFrameTheRobotStandsBesideItEvenInCombat) {
  Chest& chest = Make(false);
  markers->InCombat = true;
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  planetbot::MoveStick::Set(pb::Vector3(1, 0, 0));
  Frames(2, Dt);
  EXPECT_FALSE(chest.Used()) << "a moving robot does not open it";
  planetbot::MoveStick::Release();
  Frame(Dt);
  EXPECT_TRUE(chest.Used());
  EXPECT_TRUE(loots.empty());
  Seconds(0.625f, Dt);
  EXPECT_TRUE(loots.empty());
  Frame(Dt);  // 0.75 s after opening
  ASSERT_EQ(loots.size(), 1u);
  EXPECT_GE(loots[0].Parts, 3);
  EXPECT_LE(loots[0].Parts, 4);
  EXPECT_EQ(loots[0].PowerCores, 0) << "player level 0 is below the reward-track unlock";
  EXPECT_FALSE(loots[0].Health);
  Seconds(2, Dt);
  EXPECT_EQ(loots.size(), 1u) << "looted once";
}

TEST_F(ChestTest, ARewardedChestInCombatShowsItsLockAndNeitherFillsNorShakes) {
  Loadout(1, false);
  Chest& chest = Make(true);
  markers->InCombat = true;
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  // Longer than the 0.8 s fill, so the ring would be complete by now if combat did not hold it at
  // 0.
  Seconds(1, Dt);
  EXPECT_FALSE(chest.Used());
  EXPECT_FALSE(Ring(chest).LockedHidden());
  EXPECT_EQ(Ring(chest).Progress(), 0);
  markers->InCombat = false;
  Frame(Dt);
  EXPECT_TRUE(Ring(chest).LockedHidden());
  // Counting the frame that lifted the lock, 0.75 s have passed at the end of this, just under 0.8
  // s; the 0.25 s below carry it past.
  Seconds(0.625f, Dt);
  EXPECT_FALSE(chest.Used()) << "the ring takes 0.8 s of standing";
  Seconds(0.25f, Dt);
  EXPECT_TRUE(chest.Used());
  EXPECT_EQ(planetbot::PlayerLoot::Instance().UsedSkipAds(), 1);
}

TEST_F(ChestTest, MovingWhileTheRingFillsEmptiesIt) {
  Loadout(1, false);
  Chest& chest = Make(true);
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  Seconds(0.5f, Dt);
  EXPECT_GT(Ring(chest).Progress(), 0);
  planetbot::MoveStick::Set(pb::Vector3(0, 0, 1));
  Frame(Dt);
  EXPECT_EQ(Ring(chest).Progress(), 0);
  planetbot::MoveStick::Release();
  // If the first 0.5 s had been kept, the total would be 1.125 s and the chest open.
  Seconds(0.625f, Dt);
  EXPECT_FALSE(chest.Used());
  Seconds(0.375f, Dt);
  EXPECT_TRUE(chest.Used());
}

TEST_F(ChestTest, TokensPayOnePerChestThenAdsTakeOverAndAdFreeCostsNothing) {
  struct Case {
    int Tokens;
    bool AdFree;
    int TokensUsed;  // after three chests
    int AdsShown;
  };
  // With two tokens the first two chests take one each and the third shows an ad; the ad-free flag
  // avoids both.
  for (const Case& c : {Case{0, true, 0, 0}, Case{2, false, 2, 1}, Case{0, false, 0, 3}}) {
    Loadout(c.Tokens, c.AdFree);
    int adsShown = 0;
    auto sub = ads->OnRewardedAdOpened.Subscribe([&](const pb::AdInfo&) { ++adsShown; });
    for (int i = 0; i < 3; ++i) {
      Chest& chest = Make(true);
      Frame(Dt);
      chest.OnTriggerEnter(*robot);
      // The ring's 0.8 s take seven frames; the other three leave time for an ad that plays for 0
      // s to answer.
      Seconds(1.25f, Dt);
      EXPECT_TRUE(chest.Used()) << c.Tokens << " tokens, chest " << i;
      chest.GetGameObject().Destroy();
    }
    EXPECT_EQ(planetbot::PlayerLoot::Instance().UsedSkipAds(), c.TokensUsed);
    EXPECT_EQ(adsShown, c.AdsShown);
  }
}

TEST_F(ChestTest, ARefusedAdLeavesTheChestClosedUntilTheRobotComesBack) {
  Loadout(0, false);
  ads->RewardOnClose = false;
  Chest& chest = Make(true);
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  // The ring is full after about 0.875 s and the refusal comes soon after. The robot still stands
  // there for the rest, yet the ring does not start again.
  Seconds(1.5f, Dt);
  EXPECT_FALSE(chest.Used());
  EXPECT_EQ(Ring(chest).Progress(), 0) << "the robot has to step out and in again";
  ads->RewardOnClose = true;
  chest.OnTriggerExit(*robot);
  chest.OnTriggerEnter(*robot);
  Seconds(1.25f, Dt);
  EXPECT_TRUE(chest.Used());
}

TEST_F(ChestTest, NoAdToShowGrantsTheChest) {
  Loadout(0, false);
  // Unlike a refusal, having no ad available does not keep the player from the chest: it opens
  // with neither a token nor an ad.
  ads->RewardedAvailable = false;
  Chest& chest = Make(true);
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  Seconds(1.25f, Dt);
  EXPECT_TRUE(chest.Used());
}

TEST_F(ChestTest, AnAdAnsweredAfterTheChestIsGoneDoesNothing) {
  Loadout(0, false);
  ads->PlaySeconds = 2;
  Chest& chest = Make(true);
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  Seconds(1, Dt);
  // The ad started when the ring filled and runs for 2 s, so the chest is destroyed in the middle
  // of it and the 3 s below include its answer.
  EXPECT_TRUE(planetbot::AdPresenter::Instance().RewardedVideoPlaying());
  chest.GetGameObject().Destroy();
  Seconds(3, Dt);
  EXPECT_FALSE(planetbot::AdPresenter::Instance().RewardedVideoPlaying());
  EXPECT_TRUE(loots.empty());
}

TEST_F(ChestTest, ADroppedChestCannotBeUsedDuringItsDropIn) {
  Chest& chest = Make(false, true);
  Frame(Dt);
  EXPECT_FALSE(chest.GetComponent<pb::BoxCollider>()->GetEnabled());
  // With the frame above this makes 1 s, and the collider is still off; it comes on in the ninth
  // frame.
  Seconds(0.875f, Dt);
  EXPECT_FALSE(chest.GetComponent<pb::BoxCollider>()->GetEnabled());
  Frame(Dt);
  EXPECT_TRUE(chest.GetComponent<pb::BoxCollider>()->GetEnabled());
}

TEST_F(ChestTest, PowerCoresComeOnlyFromTheRewardTrackUnlockOnAndTheLogNamesTheRoll) {
  pb::LogCapture log;
  Loadout(3, false);  // player level 8, the unlock is at 7
  Chest& chest = Make(true);
  Frame(Dt);
  chest.OnTriggerEnter(*robot);
  Seconds(2, Dt);
  ASSERT_EQ(loots.size(), 1u);
  EXPECT_EQ(loots[0].PowerCores, 1);
  EXPECT_TRUE(log.Contains(pb::LogLevel::Info, "Chest opened: 6 parts, 2 coins, 3 materials")) << log.All();
}

}  // namespace
}  // namespace leveltest
