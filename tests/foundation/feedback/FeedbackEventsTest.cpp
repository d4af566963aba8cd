/*
 * Plays feedback events and compares play counts, so that an event wired to the wrong player shows
 * up as a wrong number. The base fixture builds a scene from JSON, in which the hub's fields name
 * their player objects by id, and Plays then looks those objects up by name. One group of tests
 * walks the event macro table, another spells out operation and field pairs by hand, and the last
 * builds a full player with vibration, hit flash and haptic source. Preferences, the haptics
 * switch and the vibration record are static state, so SetUp resets them before the engine is
 * made.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/feedback/HapticEngine.h"
#include "foundation/settings/SettingsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneReader.h"
#include "platform/presentation/AudioSystem.h"
#include "platform/presentation/Haptics.h"
#include "platform/presentation/Vibration.h"

namespace feedbacktest {

using planetbot::FeedbackEvents;
using planetbot::FeedbackPlayer;

/// Stands in for the HUD's hit flash.
class TestHitFlash : public planetbot::HitFlashOverlay {
 public:
  void Play() override { ++Plays; }
  int Plays = 0;
};
// The scene JSON names this type as a string, so it has to be registered for the scene reader to
// create it.
PB_REGISTER_COMPONENT(TestHitFlash);

// One table row: the operation's name, the hub field that holds its player, and a call that runs
// the operation on a given hub.
struct Operation {
  std::string Name;
  std::string Member;
  std::function<void(FeedbackEvents&)> Play;
};

// Expands the event table with a local macro that turns both columns into strings. The row
// (Barrel_Exploded, X) would become "Play_Barrel_Exploded", "X" and a lambda calling
// h.Play_Barrel_Exploded(), so a new row is picked up here without an edit.
std::vector<Operation> TableOperations() {
  return {
#define PLANETBOT_FEEDBACK_ROW(Op, Member) {"Play_" #Op, #Member, [](FeedbackEvents& h) { h.Play_##Op(); }},
      PLANETBOT_FEEDBACK_EVENTS(PLANETBOT_FEEDBACK_ROW)
#undef PLANETBOT_FEEDBACK_ROW
  };
}

struct FeedbackEventsTest : ::testing::Test {
  std::unique_ptr<pb::Engine> engine;
  // Not owned: it points into the engine's scene, is null until Build has run and must not be used
  // after the engine is reset.
  FeedbackEvents* hub = nullptr;

  void SetUp() override {
    pb::Preferences::DeleteAll();
    pb::Haptics::SetEnabled(true);
    pb::Vibration::ClearPlayed();
    engine = std::make_unique<pb::Engine>();
    // Build dereferences the active scene, so one has to exist before it is called.
    engine->Scenes().CreateScene("Level");
  }
  void TearDown() override {
    // The engine goes first, so anything its components store while being destroyed is still wiped
    // by the next line.
    engine.reset();
    pb::Preferences::DeleteAll();
    pb::Haptics::SetEnabled(true);
  }

  /// A level scene with the hub and one player object per named field.
  void Build(const std::vector<std::string>& members, pb::Json extraObjects = pb::Json::array()) {
    // For the member _chestOpened, the player object gets the id "p_chestOpened" and the name
    // "_chestOpened", and the hub's field of that name holds the id. The id makes the reference;
    // the name is what Plays searches for.
    pb::Json fields = pb::Json::object();
    pb::Json objects = pb::Json::array();
    for (auto& m : members) {
      fields[m] = "p" + m;
      objects.push_back({{"id", "p" + m}, {"name", m}, {"components", {{{"type", "FeedbackPlayer"}}}}});
    }
    objects.push_back({{"id", "hub"},
                       {"name", "Feedback"},
                       {"components", {{{"type", "FeedbackEvents"}, {"fields", fields}}}}});
    for (auto& o : extraObjects) objects.push_back(o);
    auto problems = pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "test",
                                                *engine->Scenes().GetActiveScene());
    // Only the first problem is printed, and the build carries on to look up the hub even when
    // there was one.
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    hub = FeedbackEvents::Instance();
    ASSERT_NE(hub, nullptr);
  }
  // Returns -1 when no object has that name, so a player that was never built cannot pass for one
  // that has not played. An object that is found must carry a FeedbackPlayer, because the
  // component is used without a null check.
  int Plays(const std::string& member) {
    auto* obj = engine->Find(member);
    return obj ? obj->GetComponent<FeedbackPlayer>()->PlayCount() : -1;
  }
};

// The counts build up over the loop: after operation i, players 0 to i must stand at 1 and the
// rest at 0. With three rows, the second call must leave 1, 1, 0. An operation that plays nothing,
// plays twice or plays another row's player breaks the pattern at once.
TEST_F(FeedbackEventsTest, EveryOperationPlaysItsOwnPlayerOnce) {
  auto ops = TableOperations();
  // The table must hold 116 rows, so adding or removing an event means changing this total.
  ASSERT_EQ(ops.size() + 2, 118u);  // and the two with their own rules
  std::vector<std::string> members;
  for (auto& op : ops) members.push_back(op.Member);
  Build(members);
  for (size_t i = 0; i < ops.size(); ++i) {
    ops[i].Play(*hub);
    for (size_t k = 0; k < ops.size(); k += 1)
      if (Plays(ops[k].Member) != (k <= i ? 1 : 0)) {
        // Stops at the first mismatch, since a wrong count stays wrong and would be reported again
        // after each later operation.
        ADD_FAILURE() << ops[i].Name << " left " << ops[k].Member << " at " << Plays(ops[k].Member);
        return;
      }
  }
}

// Pairs written out by hand. The table test takes both names from the macro and would follow a
// rename without failing; these literals would not.
struct NameCase {
  const char* Operation;
  const char* Member;
};

class FeedbackNameTest : public FeedbackEventsTest, public ::testing::WithParamInterface<NameCase> {};

// Finds the operation by its string name in the component registry, as content does, instead of
// calling the C++ method. Renaming a method that is listed below therefore fails here.
TEST_P(FeedbackNameTest, ContentNamesThePlayerOfEachEvent) {
  Build({GetParam().Member});
  const pb::MethodInfo* m = pb::ComponentRegistry::FindMethod(*hub, GetParam().Operation);
  ASSERT_NE(m, nullptr);
  pb::ReadContext ctx("test");
  m->Invoke(hub, {}, {}, ctx);
  EXPECT_EQ(Plays(GetParam().Member), 1);
}

// The two names do not always mirror each other: Play_Loot_PowerCore_Collected plays
// _collectPowerCore, and Play_SniperEnemy_ProjectileHit plays _sniperDroidProjectileHit.
INSTANTIATE_TEST_SUITE_P(
    Names, FeedbackNameTest,
    ::testing::Values(NameCase{"Play_Enemy_DetectedPlayer", "_enemyDetectedPlayer"},
                      NameCase{"Play_Player_Jetpack_TakeOff", "_playerJetpackTakeOff"},
                      NameCase{"Play_LaserBoss_Melee_Start", "_laserBossMeleeStart"},
                      NameCase{"Play_TeslaBoss_ShootLightning", "_teslaBossLightningShoot"},
                      NameCase{"Play_MeleeEnemy_Attack_Hit", "_enemyMeleeAttackHit"},
                      NameCase{"Play_MeleeEnemy_Attack_Started", "_enemyMeleeAttackStarted"},
                      NameCase{"Play_RangedEnemy_Shoot", "_enemyShoot"},
                      NameCase{"Play_SniperEnemy_ProjectileHit", "_sniperDroidProjectileHit"},
                      NameCase{"Play_Loot_PowerCore_Collected", "_collectPowerCore"},
                      NameCase{"Play_Chest_Open", "_chestOpened"},
                      NameCase{"Play_LaserWall_Hit", "_laserWallHit"},
                      NameCase{"Play_LaserWall_On", "_laserWallOn"},
                      NameCase{"Play_Player_Falling", "_playerFalling"}));

struct LootCase {
  int Count;
  const char* Member;
};

class LootCollectedTest : public FeedbackEventsTest, public ::testing::WithParamInterface<LootCase> {};

// All four players are built for each count, so a wrong choice shows twice: 0 on the expected
// player and 1 on another. For a count of 5, only _collect5 may stand at 1.
TEST_P(LootCollectedTest, PlaysThePlayerOfTheBundleSize) {
  Build({"_collect4", "_collect5", "_collect6", "_collect7"});
  hub->Play_Loot_Collected(GetParam().Count);
  for (const char* m : {"_collect4", "_collect5", "_collect6", "_collect7"})
    EXPECT_EQ(Plays(m), std::string(m) == GetParam().Member ? 1 : 0) << m;
}

// Counts 4 to 7 have their own player. The counts outside that range, both below (0, 1, 3) and
// above (12), fall back to _collect4.
INSTANTIATE_TEST_SUITE_P(Counts, LootCollectedTest,
                         ::testing::Values(LootCase{4, "_collect4"}, LootCase{5, "_collect5"},
                                           LootCase{6, "_collect6"}, LootCase{7, "_collect7"},
                                           LootCase{1, "_collect4"}, LootCase{3, "_collect4"},
                                           LootCase{12, "_collect4"}, LootCase{0, "_collect4"}));

// The final count is 1, not 2, so a fall muted during the respawn is dropped rather than played
// later.
TEST_F(FeedbackEventsTest, FallingIsMutedWhileRespawning) {
  Build({"_playerFalling"});
  hub->OnRespawnStart();
  hub->Play_Player_Falling();
  EXPECT_EQ(Plays("_playerFalling"), 0);
  hub->OnRespawnFinish();
  hub->Play_Player_Falling();
  EXPECT_EQ(Plays("_playerFalling"), 1);
}

TEST_F(FeedbackEventsTest, RespawnHandlersAreBindableFromContent) {
  Build({"_playerFalling"});
  pb::ReadContext ctx("test");
  pb::ComponentRegistry::FindMethod(*hub, "OnRespawnStart")->Invoke(hub, {}, {}, ctx);
  EXPECT_TRUE(hub->Respawning());
  pb::ComponentRegistry::FindMethod(*hub, "OnRespawnFinish")->Invoke(hub, {}, {}, ctx);
  EXPECT_FALSE(hub->Respawning());
}

// With no members the hub's fields stay unset. Both a plain event and the one that picks its
// player by count must accept that without throwing.
TEST_F(FeedbackEventsTest, AnEventWithoutAPlayerPlaysNothing) {
  Build({});
  EXPECT_NO_THROW(hub->Play_Barrel_Exploded());
  EXPECT_NO_THROW(hub->Play_Loot_Collected(5));
}

/// One player with every part: a haptic source, a feedback effect (sound and vibration)
/// and the hit flash.
struct FeedbackPlayerTest : FeedbackEventsTest {
  // These three pointers are filled by BuildPlayer and belong to the engine's scene.
  FeedbackPlayer* player = nullptr;
  planetbot::HapticSource* haptics = nullptr;
  TestHitFlash* flash = nullptr;

  void BuildPlayer(bool withSettings) {
    pb::Json objects = pb::Json::array();
    objects.push_back({{"id", "engine"}, {"name", "Haptics"}, {"components", {{{"type", "HapticEngine"}}}}});
    if (withSettings)
      objects.push_back({{"name", "Settings"}, {"components", {{{"type", "SettingsManager"}}}}});
    objects.push_back({{"id", "flash"}, {"name", "Flash"}, {"components", {{{"type", "TestHitFlash"}}}}});
    // The flash is referenced by its object id, "flash". The single effect is a vibration whose
    // preset, "Heavy", is the string that Vibration::Played reports when the effect runs.
    objects.push_back({{"id", "hit"},
                       {"name", "Hit"},
                       {"components",
                        {{{"type", "AudioSource"}},
                         {{"type", "HapticSource"}},
                         {{"type", "FeedbackEffectPlayer"},
                          {"fields", {{"Effects", {{{"Kind", "Vibration"}, {"Preset", "Heavy"}}}}}}},
                         {{"type", "FeedbackPlayer"}, {"fields", {{"_hitOverlayUI", "flash"}}}}}}});
    pb::SceneReader::BuildScene(*engine, pb::Json{{"objects", objects}}, "test",
                                *engine->Scenes().GetActiveScene());
    engine->Step(0.1f);  // first run: the haptic source reads the setting
    auto* hit = engine->Find("Hit");
    player = hit->GetComponent<FeedbackPlayer>();
    haptics = hit->GetComponent<planetbot::HapticSource>();
    flash = engine->Find("Flash")->GetComponent<TestHitFlash>();
  }
};

// A HapticEngine component is in the scene, yet the haptic source ends up without a player. Play
// must still reach the other two parts.
TEST_F(FeedbackPlayerTest, PlaysItsEffectAndFlashWithoutAPatternEngine) {
  BuildPlayer(false);
  EXPECT_FALSE(haptics->HasPlayer());
  player->Play();
  EXPECT_EQ(flash->Plays, 1);
  // ElementsAre demands exactly one entry, which relies on SetUp having cleared the record of
  // earlier tests.
  EXPECT_THAT(pb::Vibration::Played(), ::testing::ElementsAre("Heavy"));
}

TEST_F(FeedbackPlayerTest, HapticSourcesFollowTheSettingWhileEnabled) {
  BuildPlayer(true);
  EXPECT_TRUE(haptics->HapticsEnabled());
  planetbot::SettingsManager::Instance()->SetHapticsEnabled(false);
  EXPECT_FALSE(haptics->HapticsEnabled());
  // The effect obeys the library's switch the settings set; the flash still plays.
  player->Play();
  EXPECT_TRUE(pb::Vibration::Played().empty());
  EXPECT_EQ(flash->Plays, 1);

  // A disabled source keeps its last value: the setting goes back to true, but the source still
  // answers false.
  haptics->SetEnabled(false);
  planetbot::SettingsManager::Instance()->SetHapticsEnabled(true);
  EXPECT_FALSE(haptics->HapticsEnabled());  // not listening while disabled
  haptics->SetEnabled(true);
  // The stored setting is already true by now, so the event is raised directly instead of going
  // through the manager.
  planetbot::SettingsManager::OnHapticsEnabledChanged.Raise(true);
  EXPECT_TRUE(haptics->HapticsEnabled());
}

TEST_F(FeedbackPlayerTest, AHapticSourceReadsTheStoredSettingWhenItFirstRuns) {
  // Has to be written before BuildPlayer, whose single step is the moment the source reads the
  // setting.
  pb::Preferences::SetInt("SettingsHapticsEnabled", 0);
  BuildPlayer(true);
  EXPECT_FALSE(haptics->HapticsEnabled());
}

TEST_F(FeedbackPlayerTest, ThePatternEngineRefusesOnThisDevice) {
  BuildPlayer(false);
  auto* engineComponent = planetbot::HapticEngine::Instance();
  ASSERT_NE(engineComponent, nullptr);
  EXPECT_FALSE(engineComponent->DeviceSupportsHaptics());
  // A try block is used because the message is checked as well as the type. FAIL covers the case
  // where nothing is thrown.
  try {
    engineComponent->CreatePlayer(std::make_shared<pb::HapticPattern>());
    FAIL();
  } catch (const pb::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Device does not support haptics.");
  }
}

}  // namespace feedbacktest
