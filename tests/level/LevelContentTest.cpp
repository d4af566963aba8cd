// The game's own level content: every stage of the campaign assembles, and the tutorial
// level is played to its win through the Game scene.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "backend/run/PlayerLoot.h"
#include "hud/JoystickUI.h"
#include "level/Fence.h"
#include "level/Lift.h"
#include "level/MechanicalBridge.h"
#include "level/MovingPlatform.h"
#include "level/RespawnPoint.h"
#include "level/SnowBridge.h"
#include "level/TarenBridge.h"
#include "level/Teleport.h"
#include "level/Valve.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/VirtualCamera.h"
#include "player/Player.h"
#include "rules/campaign/LevelConfig.h"
#include "rules/campaign/StoryConfig.h"

namespace leveltest {
namespace {

using planetbot::Gameplay;
using planetbot::LevelLoader;
using planetbot::StoryConfig;

class LevelContentTest : public LevelTest {
 protected:
  LevelContentTest() : LevelTest(true) {}

  /// A fresh engine with the stage of player level `level` built from the shipped campaign.
  void BuildStage(int level) {
    TearDown();
    SetUp();
    BuildLevel(level, "Config/StoryConfig", "Prefabs/Player/Robot");
  }

  /// Builds and assembles every stage of the shipped campaign in turn and runs `check` on it,
  /// with its player level and the campaign level it belongs to.
  template <class Check>
  void ForEveryStage(Check&& check) {
    auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
    int level = 0;
    for (const auto& config : story->Levels)
      for (size_t stage = 0; stage < config->Stages.size(); ++stage, ++level) {
        SCOPED_TRACE("player level " + std::to_string(level));
        BuildStage(level);
        ASSERT_TRUE(Assemble());
        check(level, *config);
      }
  }
};

TEST_F(LevelContentTest, EveryStageLoadsLinksAndBuildsItsNavigationMesh) {
  auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
  ASSERT_GE(story->GetMaxPlayerLevel(), 0);
  for (int level = 0; level <= story->GetMaxPlayerLevel(); ++level) {
    SCOPED_TRACE("player level " + std::to_string(level));
    TearDown();
    SetUp();
    pb::LogCapture log;
    BuildLevel(level, "Config/StoryConfig", "Prefabs/Player/Robot");
    ASSERT_TRUE(Assemble());
    auto* loader = LevelLoader::Instance();
    std::shared_ptr<const planetbot::LevelConfig> lc;
    std::shared_ptr<const planetbot::StageConfig> stage;
    ASSERT_TRUE(story->FindCurrentLevel(level, lc, stage));
    auto sections = loader->Sections();
    ASSERT_EQ(sections.size(), stage->Sections.size());
    for (size_t i = 1; i < sections.size(); ++i) {
      EXPECT_NEAR(sections[i]->PrevSectionLink().z, sections[i - 1]->NextSectionLink().z, 1e-3f);
      EXPECT_GT(sections[i]->NextSectionLink().z, sections[i]->PrevSectionLink().z);
    }
    EXPECT_EQ(sections.front()->PlayType(), planetbot::SectionPlayType::Start);
    EXPECT_TRUE(std::any_of(sections.begin(), sections.end(),
                            [](auto* s) { return s->GetStaticBatch()->Combined(); }));
    EXPECT_TRUE(pb::NavMesh::Get().IsBuilt());
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
    for (auto& e : log.Entries())
      EXPECT_EQ(e.Message.find("Missing StaticObject"), std::string::npos) << e.Message;
    // The wave content check: no wave section keeps its own valve, no release shares a pad.
    for (auto& e : log.Entries()) EXPECT_EQ(e.Message.find("Section scene"), std::string::npos) << e.Message;
    size_t chestPoints = 0;
    for (auto* s : sections) {
      chestPoints += s->GetChestSpawnPoints().size();
      if (level > 0 && s->PlayType() == planetbot::SectionPlayType::Shooting) {
        EXPECT_GT(s->TotalArenaWaves(), 0) << s->GetName();
      }
    }
    EXPECT_GE(chestPoints, 1u) << "every stage places a chest";
  }
}

TEST_F(LevelContentTest, NoPartOfAnAssembledStageBlocksALiftOrATeleport) {
  // A lift or pad counts anything inside its trigger as blocking it, so a floor or cover
  // reaching in would hold its waves back for good.
  ForEveryStage([&](int /*level*/, const planetbot::LevelConfig&) {
    Frame();
    Frame();
    for (auto* lift : engine->FindObjectsOfType<planetbot::Lift>())
      EXPECT_TRUE(lift->ReadyToSpawn())
          << lift->GetName() << " at z " << lift->GetTransform().GetPosition().z;
    for (auto* pad : engine->FindObjectsOfType<planetbot::Teleport>())
      EXPECT_TRUE(pad->ReadyToSpawn()) << pad->GetName() << " at z " << pad->GetTransform().GetPosition().z;
  });
}

/// Where a robot on the ground of an assembled level can walk off into the void: the
/// smallest z of a ground point next to a point with neither ground nor a cover, with no
/// cover between them. Sampled every half metre, off the half-metre lines that walls and
/// rails are laid on; infinity when the level has no open edge.
float FirstFallZ(float fromZ, float toZ) {
  constexpr float step = 0.5f;
  constexpr float halfWidth = 17.75f;
  const uint32_t ground = pb::LayerMask::GetMask({"Ground", "Ramps"});
  const uint32_t covers = pb::LayerMask::GetMask({"Covers"});
  auto below = [](float x, float z, uint32_t mask) {
    return pb::Physics::Raycast(pb::Vector3(x, 8, z), pb::Vector3(0, -1, 0), 10, mask,
                                pb::QueryTriggerInteraction::Ignore);
  };
  for (float z = std::floor(fromZ) + 0.25f; z <= toZ; z += step)
    for (float x = -halfWidth; x <= halfWidth; x += step) {
      if (!below(x, z, ground)) continue;
      for (auto [dx, dz] : {std::pair{step, 0.0f}, {-step, 0.0f}, {0.0f, step}, {0.0f, -step}}) {
        if (below(x + dx, z + dz, ground | covers)) continue;
        if (!pb::Physics::Linecast(pb::Vector3(x, 0.5f, z), pb::Vector3(x + dx, 0.5f, z + dz), covers,
                                   pb::QueryTriggerInteraction::Ignore))
          return z;
      }
    }
  return std::numeric_limits<float>::infinity();
}

TEST_F(LevelContentTest, EveryStageEndsAtAnEndMarkerAndARespawnPointComesBeforeItsFirstFall) {
  ForEveryStage([&](int /*level*/, const planetbot::LevelConfig&) {
    auto sections = LevelLoader::Instance()->Sections();
    ASSERT_FALSE(sections.empty());
    // A level is won only past the end marker of an end section, so the last one is that.
    EXPECT_EQ(sections.back()->PlayType(), planetbot::SectionPlayType::End);
    EXPECT_TRUE(sections.back()->HasGameEnd());
    Frame();  // the moved sections' colliders are where the robot meets them

    // A fall before any respawn point was reached ends the level, so one must come first.
    const float fall =
        FirstFallZ(sections.front()->PrevSectionLink().z - 6, sections.back()->NextSectionLink().z);
    float firstRespawn = std::numeric_limits<float>::infinity();
    for (auto* point : engine->FindObjectsOfType<planetbot::RespawnPoint>())
      firstRespawn = std::min(firstRespawn, point->GetTransform().GetPosition().z);
    EXPECT_LT(firstRespawn, fall) << "the robot can fall at z " << fall << " before any respawn point";
  });
}

/// Ground that is always there: no body moves it and no bridge or platform carries it.
bool IsFixedGround(pb::GameObject& object) {
  for (pb::Transform* t = &object.GetTransform(); t; t = t->GetParent()) {
    pb::GameObject& o = t->GetGameObject();
    if (o.GetComponent<pb::Rigidbody>() || o.GetComponent<planetbot::MovingPlatform>() ||
        o.GetComponent<planetbot::Lift>() || o.GetComponent<planetbot::MechanicalBridge>() ||
        o.GetComponent<planetbot::SnowBridge>() || o.GetComponent<planetbot::TarenBridge>())
      return false;
  }
  return true;
}

/// A stretch of the section chain with no fixed ground across its whole width: the robot
/// falls there unless it flies over (or rides a moving part across).
struct Gap {
  float From = 0;  ///< z where the ground ends
  float To = 0;    ///< z where it starts again
};

/// The gaps between `fromZ` and `toZ`, sampled every quarter metre along z and every half metre
/// across. Lifts, bridges and moving platforms are not fixed ground, since they are not always
/// there. A gap narrower than `minWidth` is a seam the robot walks over.
std::vector<Gap> Gaps(float fromZ, float toZ, float minWidth = 1) {
  constexpr float step = 0.25f;
  constexpr float halfWidth = 17.75f;
  const uint32_t ground = pb::LayerMask::GetMask({"Ground", "Ramps"});
  auto fixedGroundAt = [&](float z) {
    for (float x = -halfWidth; x <= halfWidth; x += 0.5f) {
      pb::RaycastHit hit;
      if (!pb::Physics::Raycast(pb::Vector3(x, 8, z), pb::Vector3(0, -1, 0), hit, 10, ground,
                                pb::QueryTriggerInteraction::Ignore))
        continue;
      if (hit.HitCollider && IsFixedGround(hit.HitCollider->GetGameObject())) return true;
    }
    return false;
  };
  std::vector<Gap> gaps;
  bool inGap = false;
  float gapFrom = fromZ;
  for (float z = fromZ; z <= toZ; z += step) {
    const bool solid = fixedGroundAt(z);
    if (!solid && !inGap) {
      inGap = true;
      gapFrom = z;
    } else if (solid && inGap) {
      if (z - gapFrom >= minWidth) gaps.push_back({gapFrom, z});
      inGap = false;
    }
  }
  return gaps;
}

TEST_F(LevelContentTest, AGapIsWhereNoFixedGroundSpansThePathAndAMovingPlatformDoesNotCloseIt) {
  // Ground from z 0 to 10, a seam of half a metre, ground to 20, a 6 m gap with a platform
  // riding in it, and ground from 26 to 36.
  Build(pb::Json::parse(R"([
    { "name": "A", "layer": "Ground", "position": [0, -0.5, 5],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [8, 1, 10] } } ] },
    { "name": "B", "layer": "Ground", "position": [3, -0.5, 15.25],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [4, 1, 9.5] } } ] },
    { "name": "Platform", "layer": "Ground", "position": [0, -0.5, 23],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [3, 1, 2] } },
                      { "type": "Rigidbody", "fields": { "IsKinematic": true, "UseGravity": false } } ] },
    { "name": "C", "layer": "Ground", "position": [-3, -0.5, 31],
      "components": [ { "type": "BoxCollider", "fields": { "Size": [4, 1, 10] } } ] } ])"));
  Frame();
  const auto gaps = Gaps(0, 36);
  ASSERT_EQ(gaps.size(), 1u) << "the seam is walked over; the platform's gap is one gap";
  EXPECT_NEAR(gaps[0].From, 20, 0.3f);
  EXPECT_NEAR(gaps[0].To, 26, 0.3f);
}

TEST_F(LevelContentTest, EveryGapOnAStagesPathHasARespawnPointOnTheGroundBeforeIt) {
  // A fall puts the robot back at the last respawn point it reached; one on the ground between
  // the previous gap and this one keeps a missed flight from sending it back over earlier gaps.
  int gapsSeen = 0;
  ForEveryStage([&](int /*level*/, const planetbot::LevelConfig&) {
    auto sections = LevelLoader::Instance()->Sections();
    ASSERT_FALSE(sections.empty());
    Frame();
    std::vector<float> respawns;
    for (auto* point : engine->FindObjectsOfType<planetbot::RespawnPoint>())
      respawns.push_back(point->GetTransform().GetPosition().z);
    float groundFrom = sections.front()->PrevSectionLink().z;
    for (const Gap& gap : Gaps(groundFrom, sections.back()->NextSectionLink().z)) {
      ++gapsSeen;
      const bool covered = std::any_of(respawns.begin(), respawns.end(),
                                       [&](float z) { return z >= groundFrom && z < gap.From; });
      EXPECT_TRUE(covered) << "no respawn point between z " << groundFrom << " and the gap from z "
                           << gap.From << " to " << gap.To;
      groundFrom = gap.To;
    }
  });
  EXPECT_GT(gapsSeen, 0) << "the campaign's obstacle sections have gaps to fly over";
}

/// A bridge kind: the planet that teaches it and whether one of its bridges carries the robot now.
struct BridgeKind {
  planetbot::PlanetName Planet;
  std::string Component;
  std::function<std::vector<pb::Component*>(pb::Engine&)> Find;
  std::function<bool(pb::Component&)> Carries;
};

template <class T>
std::vector<pb::Component*> BridgesOfKind(pb::Engine& engine) {
  std::vector<pb::Component*> found;
  for (T* c : engine.FindObjectsOfType<T>(true)) found.push_back(c);
  return found;
}

/// The event lists of a section's own objects that content binds to other objects.
std::vector<const pb::EventList<>*> SectionEventLists(pb::Engine& engine) {
  std::vector<const pb::EventList<>*> lists;
  for (auto* v : engine.FindObjectsOfType<planetbot::Valve>(true))
    lists.insert(lists.end(), {&v->OnPassed, &v->OnEnter, &v->OnExit});
  for (auto* f : engine.FindObjectsOfType<planetbot::Fence>(true)) lists.push_back(&f->OnOpen);
  for (auto* s : engine.FindObjectsOfType<planetbot::Section>(true)) lists.push_back(&s->OnSectionActivated);
  for (auto* r : engine.FindObjectsOfType<planetbot::RespawnPoint>(true)) lists.push_back(&r->OnRespawn);
  return lists;
}

TEST_F(LevelContentTest, EachPlanetMeetsItsOwnBridgeAndTheEventsBoundToItWorkIt) {
  using planetbot::PlanetName;
  const std::vector<BridgeKind> kinds = {
      {PlanetName::Frio, "SnowBridge", BridgesOfKind<planetbot::SnowBridge>,
       [](pb::Component& c) { return !static_cast<planetbot::SnowBridge&>(c).Collapsed(); }},
      {PlanetName::Taren, "TarenBridge", BridgesOfKind<planetbot::TarenBridge>,
       [](pb::Component& c) { return !static_cast<planetbot::TarenBridge&>(c).Collapsed(); }},
      {PlanetName::Sotaka, "MechanicalBridge", BridgesOfKind<planetbot::MechanicalBridge>,
       [](pb::Component& c) { return static_cast<planetbot::MechanicalBridge&>(c).IsOpen(); }}};
  // Whether the bridge carries the robot after each bound operation.
  const std::map<std::string, bool> carriesAfter = {{"Collapse", false}, {"Build", true}, {"Open", true}};
  const uint32_t ground = pb::LayerMask::GetMask({"Ground"});
  auto groundAt = [&](const pb::Vector3& at, float& y) {
    pb::RaycastHit hit;
    if (!pb::Physics::Raycast(at + pb::Vector3(0, 3, 0), pb::Vector3(0, -1, 0), hit, 6, ground,
                              pb::QueryTriggerInteraction::Ignore))
      return false;
    y = hit.Point.y;
    return true;
  };

  std::map<PlanetName, int> met;
  ForEveryStage([&](int /*level*/, const planetbot::LevelConfig& levelConfig) {
    Frame();
    for (const BridgeKind& kind : kinds) {
      const std::vector<pb::Component*> bridges = kind.Find(*engine);
      if (kind.Planet == levelConfig.Planet) met[kind.Planet] += static_cast<int>(bridges.size());
      for (pb::Component* bridge : bridges) {
        SCOPED_TRACE(kind.Component + " at z " + std::to_string(bridge->GetTransform().GetPosition().z));
        const pb::Vector3 at = bridge->GetTransform().GetPosition();
        // The lists that reach the bridge, and the operation each binding calls.
        std::vector<std::pair<const pb::EventList<>*, std::string>> calls;
        for (const pb::EventList<>* list : SectionEventLists(*engine))
          for (const pb::EventBinding& b : list->Bindings) {
            if (b.Target.Get() != &bridge->GetGameObject()) continue;
            EXPECT_EQ(b.Component, kind.Component);
            EXPECT_NE(pb::ComponentRegistry::FindMethod(*bridge, b.Method), nullptr) << b.Method;
            EXPECT_TRUE(carriesAfter.count(b.Method)) << b.Method;
            calls.emplace_back(list, b.Method);
          }
        EXPECT_FALSE(calls.empty()) << "no event of the level works the bridge";
        const bool raised = std::any_of(calls.begin(), calls.end(), [&](const auto& c) {
          return carriesAfter.count(c.second) && carriesAfter.at(c.second);
        });
        EXPECT_TRUE(kind.Carries(*bridge) || raised) << "a bridge that starts down must be brought up";
        // A bridge that carries the robot is walkable from one end to the other, flush with the
        // ground it joins (the top of every section's floor is at the height of its origin); one
        // that does not leaves its gap open.
        auto expectSpan = [&](const std::string& when) {
          float y = 0;
          const bool carries = kind.Carries(*bridge);
          EXPECT_EQ(groundAt(at, y), carries) << when << ": the middle of the span";
          if (!carries) return;
          for (float dz : {-2.5f, 2.5f}) {
            ASSERT_TRUE(groundAt(at + pb::Vector3(0, 0, dz), y)) << when << " at " << dz;
            EXPECT_NEAR(y, at.y, 0.05f) << when << " at " << dz;
          }
        };
        expectSpan("at the start");
        for (const auto& [list, method] : calls) {
          if (!carriesAfter.count(method)) continue;
          list->Invoke();
          Seconds(1.25f);
          EXPECT_EQ(kind.Carries(*bridge), carriesAfter.at(method)) << method;
          expectSpan("after " + method);
        }
      }
    }
  });
  for (const BridgeKind& kind : kinds)
    EXPECT_GT(met[kind.Planet], 0) << kind.Component << " is met on no stage of its planet";
}

TEST_F(LevelContentTest, EveryMovingPlatformIsSetGoingByAnEventOfItsLevel) {
  // A platform travels only once something plays it; one left standing in its gap carries nobody.
  int platforms = 0;
  ForEveryStage([&](int /*level*/, const planetbot::LevelConfig&) {
    Frame();
    for (auto* platform : engine->FindObjectsOfType<planetbot::MovingPlatform>(true)) {
      ++platforms;
      const pb::Vector3 start = platform->GetTransform().GetPosition();
      int plays = 0;
      for (const pb::EventList<>* list : SectionEventLists(*engine))
        for (const pb::EventBinding& b : list->Bindings)
          if (b.Target.Get() == &platform->GetGameObject() && b.Component == "MovingPlatform" &&
              b.Method == "Play") {
            ++plays;
            list->Invoke();
          }
      EXPECT_GT(plays, 0) << "no event plays the platform at z " << start.z;
      Seconds(1);
      EXPECT_GT(pb::Vec3::Distance(platform->GetTransform().GetPosition(), start), 1) << "at z " << start.z;
    }
  });
  EXPECT_GT(platforms, 0);
}

TEST_F(LevelContentTest, TheTutorialIsWonByWalkingToTheEndMarker) {
  StartRun(0);
  pb::LogCapture log;
  // The tutorial walk script drives the scene's own joystick and jetpack button through the
  // input path a finger takes, replayed from the level's first frame as the game does.
  pb::Subscription onLoaded =
      engine->Scenes().OnSceneLoaded.Subscribe([&](pb::Scene& loaded, pb::LoadSceneMode) {
        if (loaded.GetPath() != "Game/Scenes/Game") return;
        engine->CreateGameObject("ScriptedInput")->AddComponent<pb::ScriptedInputSource>()->Script =
            "Input/TutorialWalk";
      });
  engine->Scenes().LoadScene("Game/Scenes/Game");
  int returned = 0;
  Gameplay* gameplay = nullptr;
  // Play starts once the level cover has faded out.
  for (int i = 0; i < 120 && !(gameplay && gameplay->Playing()); ++i) {
    Frame();
    gameplay = Gameplay::Instance();
  }
  ASSERT_NE(gameplay, nullptr);
  ASSERT_NE(gameplay->PlayerObject(), nullptr) << log.All();
  gameplay->OnReturnToMainMenu.AddListener([&] { ++returned; });
  EXPECT_TRUE(log.Contains("Level 0 loaded: 4 sections; navigation mesh built")) << log.All();
  EXPECT_TRUE(log.Contains("Level 0 play started."));
  EXPECT_TRUE(log.Contains("Level 0 ready."));
  EXPECT_TRUE(gameplay->Playing());
  for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;

  ASSERT_NE(planetbot::JoystickUI::Instance(), nullptr);
  pb::GameObject* robot = gameplay->PlayerObject();
  for (int frame = 0; frame < 60 * 60 && !gameplay->Won(); ++frame) {
    Frame();
    ASSERT_FALSE(gameplay->Lost()) << "the robot died at " << robot->GetTransform().GetPosition().z;
  }
  ASSERT_TRUE(gameplay->Won()) << "stuck at z " << robot->GetTransform().GetPosition().z;
  EXPECT_TRUE(log.Contains("Level 0 won."));
  // The outro blends over and the victory view presents the loot; the script's click on its
  // open-chest button marks the run and leaves for the loader.
  Seconds(1.5f);
  // The arena's droids dropped what they carried.
  EXPECT_TRUE(log.Contains("Victory view: ")) << log.All();
  EXPECT_EQ(returned, 0) << "the view waits for its button";
  for (int frame = 0; frame < 60 * 15 && returned == 0; ++frame) Frame();
  EXPECT_EQ(planetbot::PlayerLoot::Instance().State(), planetbot::PlayerLootState::Victory);
  EXPECT_EQ(returned, 1);
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

TEST_F(LevelContentTest, AboveTheTutorialTheGameSceneOpensOnTheIntroAndIsReadyAfterIt) {
  StartRun(1);
  pb::LogCapture log;
  engine->Scenes().LoadScene("Game/Scenes/Game");
  for (int i = 0; i < 120 && !log.Contains("intro started"); ++i) Frame();
  ASSERT_TRUE(log.Contains("Level 1 intro started.")) << log.All();
  EXPECT_FALSE(log.Contains("Level 1 ready."));
  // The single load replaced the fixture's scene.
  auto* intro = engine->Find("IntroCamera");
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->GetComponent<pb::VirtualCamera>()->GetPriority(), 0);
  Seconds(1.1f);
  EXPECT_TRUE(log.Contains("Level 1 ready."));
  EXPECT_TRUE(planetbot::LevelLoader::Instance()->Sections().front()->Activated());
}

}  // namespace
}  // namespace leveltest
