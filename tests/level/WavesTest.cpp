/*
 * Tests how a section releases its enemy waves and how lifts and teleports deliver them. The first
 * half pairs a real Section with scripted spawners that record the delays they are given, so a
 * test can tell which entries were released, in what order and how often. Enemies there are bare
 * ids that die when the test reports them to the section. The second half drives Lift and Teleport
 * directly and follows doors, pod and enemies along their timelines. Frame lengths are mostly
 * binary fractions, so that summed times meet the limits exactly.
 */
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "TestMarkers.h"
#include "level/ArenaWave.h"
#include "level/BossWave.h"
#include "level/ISectionEnemy.h"
#include "level/Lift.h"
#include "level/Plate.h"
#include "level/Section.h"
#include "level/Teleport.h"
#include "level/WaveSpawnPoint.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "player/Player.h"

namespace leveltest {

/// An enemy as the level sees it, counting what the level asks of it.
class WaveTestEnemy : public pb::Component, public planetbot::ISectionEnemy {
 public:
  // Counted rather than flagged, so a test can see that an enemy was woken exactly once.
  void Activate() override { ++Activations; }
  void SetPatrolPoints(std::vector<pb::Vector3> points) override { Patrol = std::move(points); }
  // Keeps the argument, not the mere call: detection without feedback leaves the enemy not
  // alerted.
  void DetectPlayer(bool playFeedback) override { Alerted = playFeedback; }
  static void Describe(pb::Fields<WaveTestEnemy>&) {}

  int Activations = 0;
  bool Alerted = false;
  std::vector<pb::Vector3> Patrol;
};

/// A spawner that answers a scripted number of fresh enemy objects, or nothing while busy,
/// and remembers the stagger delays it was given.
class ScriptedSpawner : public planetbot::WaveSpawner {
 public:
  std::vector<pb::InstanceId> Spawn(const pb::Prefab&, float delay) override {
    // Recorded before the readiness check, so even a refused request leaves a trace. An empty list
    // therefore proves that the section did not ask at all.
    Delays.push_back(delay);
    if (!Ready) return {};
    std::vector<pb::InstanceId> ids;
    for (int i = 0; i < Enemies; ++i)
      ids.push_back(
          pb::Engine::Current().CreateGameObject(GetGameObject().GetName() + "Enemy")->GetInstanceID());
    Spawned.insert(Spawned.end(), ids.begin(), ids.end());
    return ids;
  }
  bool ReadyToSpawn() const override { return Ready; }
  static void Describe(pb::Fields<ScriptedSpawner>& f) {
    // Makes both settings available to scene JSON as well. Most tests change them directly after
    // building.
    f.Field("Enemies", &ScriptedSpawner::Enemies).Field("Ready", &ScriptedSpawner::Ready);
  }

  // Zero is a valid setting: the spawner then accepts the request but answers no enemy, which
  // looks to the section like a refusal.
  int Enemies = 1;
  bool Ready = true;
  std::vector<float> Delays;
  // Ids stay here after their enemies are reported dead.
  std::vector<pb::InstanceId> Spawned;
};

// Registered outside the unnamed namespace, next to the types, so the JSON below can create these
// components by name.
PB_REGISTER_COMPONENT(WaveTestEnemy);
PB_REGISTER_COMPONENT(ScriptedSpawner);

namespace {

using planetbot::ArenaWave;
using planetbot::BossWave;
using planetbot::Lift;
using planetbot::Section;
using planetbot::Teleport;
using planetbot::WaveSpawner;

/// A wave of entries on the named spawners (each with the one-enemy group).
pb::Json Wave(std::vector<std::string> spawners, pb::Json extra = pb::Json::object()) {
  pb::Json spawns = pb::Json::array();
  // Naming a spawner twice makes two entries on it, as in {"A", "A"}.
  for (auto& s : spawners) spawns.push_back({{"Lift", s}, {"SpawnTemplate", "Prefabs/Waves/One"}});
  pb::Json fields = {{"_spawns", spawns}};
  // Adds settings such as _plate or _secondsToSpawn. An extra field of the same name replaces the
  // one above.
  fields.update(extra);
  return {{"type", "ArenaWave"}, {"fields", fields}};
}

/// A section with waves and scripted spawners "A", "B", "C" beside it, and the robot.
class WavesTest : public LevelTest {
 protected:
  Section& MakeSection(const pb::Json& sectionFields, const std::vector<pb::Json>& waves,
                       const pb::Json& children = {}) {
    // The section is component 0 and the waves follow in the given order, which is also their
    // order as first, second and third wave.
    pb::Json components = pb::Json::array({{{"type", "Section"}, {"fields", sectionFields}}});
    for (auto& w : waves) components.push_back(w);
    pb::Json kids = pb::Json::array({{{"id", "spawns"}, {"name", "SpawnPoints"}}});
    // The default argument is JSON null and not an array, so leaving the children out adds
    // nothing.
    if (children.is_array())
      for (auto& c : children) kids.push_back(c);
    pb::Json fields = sectionFields;
    fields["SpawnPoints"] = "spawns";
    // Puts in the fields completed with the spawn point reference. The caller's JSON stays
    // untouched.
    components[0]["fields"] = fields;
    // The spawners are siblings of the section, not its children; the waves reach them by id.
    Build(pb::Json::array({{{"id", "A"}, {"name", "A"}, {"components", {{{"type", "ScriptedSpawner"}}}}},
                           {{"id", "B"}, {"name", "B"}, {"components", {{{"type", "ScriptedSpawner"}}}}},
                           {{"id", "C"}, {"name", "C"}, {"components", {{{"type", "ScriptedSpawner"}}}}},
                           {{"name", "Arena"}, {"components", components}, {"children", kids}},
                           {{"name", "Robot"}, {"tag", "Player"}, {"components", {{{"type", "Player"}}}}}}));
    Frame(0.125f);  // a whole binary fraction keeps the clocks exact
    return *scene->FindObject("Arena")->GetComponent<Section>();
  }
  ScriptedSpawner& Spawner(const std::string& name) {
    return *scene->FindObject(name)->GetComponent<ScriptedSpawner>();
  }
  /// Kills every enemy the spawners made so far.
  void KillAll(Section& s) {
    // Includes enemies reported dead before, so a second KillAll repeats old ids. The section has
    // to ignore those for the counts to stay right.
    for (auto* name : {"A", "B", "C"})
      for (auto id : Spawner(name).Spawned) s.OnEnemyDestroyed(id);
  }
  pb::LogCapture log;
};

TEST_F(WavesTest, ClearFirstReleasesTheFirstWaveOnlyOncePlacedEnemiesAreDead) {
  Section& s = MakeSection({{"PlayType", 0}}, {Wave({"A", "B"}), Wave({"C"})});
  // An invented id without an object behind it, since the section tracks enemies by id.
  s.TrackEnemy(11);  // a placed enemy
  s.Activate();
  Frames(3);
  EXPECT_TRUE(Spawner("A").Delays.empty());
  s.OnEnemyDestroyed(11);
  Frame();
  // The entries of one wave are staggered by a quarter second: 0 for the first, 0.25 for the
  // second. A single entry in each list also shows that the three frames before released nothing.
  EXPECT_EQ(Spawner("A").Delays, std::vector<float>{0});
  EXPECT_EQ(Spawner("B").Delays, std::vector<float>{0.25f});
  EXPECT_TRUE(log.Contains(pb::LogLevel::Info, "Wave 1/2 released in Arena"));
  EXPECT_EQ(s.SpawnedArenaWaves(), 1);
  Frames(3);
  EXPECT_TRUE(Spawner("C").Delays.empty()) << "the second wave waits for the first one's enemies";
  KillAll(s);
  // Nobody is alive at this moment, but the second wave is still to come, so the section must not
  // count as clear.
  EXPECT_FALSE(s.IsClear());
  Frame();
  EXPECT_EQ(Spawner("C").Delays.size(), 1u);
  EXPECT_TRUE(s.WavesComplete());
  KillAll(s);
  EXPECT_TRUE(s.IsClear());
}

TEST_F(WavesTest, TheWaveStartMarkerHoldsWavesUntilTheRobotReachesIt) {
  Section& s =
      MakeSection({{"PlayType", 0}, {"WaveStart", "start"}}, {Wave({"A"})},
                  pb::Json::parse(R"([ { "id": "start", "name": "WaveStart", "position": [0, 0, 4] } ])"));
  s.Activate();
  Frames(2);
  // The robot starts at the origin, four units short of the marker. The section is active, yet
  // holds its wave.
  EXPECT_TRUE(Spawner("A").Delays.empty());
  scene->FindObject("Robot")->GetTransform().SetPosition(pb::Vector3(0, 0, 4));
  Frame();
  EXPECT_EQ(Spawner("A").Delays.size(), 1u);
}

TEST_F(WavesTest, ContinuousKeepsThreeAliveOneEntryAtATimeSkippingABusyWave) {
  Section& s =
      MakeSection({{"PlayType", 0}, {"MinEnemies", 3}}, {Wave({"A", "A"}), Wave({"B", "B", "B", "B"})});
  Spawner("A").Ready = false;
  s.Activate();
  Frames(5);
  // A is busy: its wave is skipped and B's entries come one per frame until three live.
  EXPECT_TRUE(Spawner("A").Delays.empty());
  // Entries released singly have no stagger, hence three zeros. The fourth entry of B waits
  // because three enemies are alive.
  EXPECT_EQ(Spawner("B").Delays, (std::vector<float>{0, 0, 0}));
  // Down to two alive, so B's last entry follows and its wave is used up.
  s.OnEnemyDestroyed(Spawner("B").Spawned[0]);
  Frame();
  EXPECT_EQ(Spawner("B").Delays.size(), 4u);
  Spawner("A").Ready = true;
  s.OnEnemyDestroyed(Spawner("B").Spawned[1]);
  Frames(3);
  // The death leaves two alive and A's first entry makes it three again. A's second entry stays
  // back.
  EXPECT_EQ(Spawner("A").Delays.size(), 1u) << "one entry of A's wave, back to three alive";
  // B's wave is fully released, and A's, with an entry left, does not count yet.
  EXPECT_EQ(s.SpawnedArenaWaves(), 1);
}

TEST_F(WavesTest, AnEntryWhoseSpawnerIsBusyAtItsTurnIsUsedUp) {
  Section& s = MakeSection({{"PlayType", 0}, {"MinEnemies", 1}}, {Wave({"A", "B"})});
  // The spawner stays ready here, so the section does ask it and gets an empty answer.
  Spawner("A").Enemies = 0;  // answers no enemy: the release goes on to the next entry
  s.Activate();
  Frame();
  EXPECT_EQ(Spawner("A").Delays, std::vector<float>{0});
  // The stagger goes by the entry's place in the wave: B gets 0.25 although A produced nobody.
  // Both happen within a single frame.
  EXPECT_EQ(Spawner("B").Delays, std::vector<float>{0.25f});
  EXPECT_EQ(s.SpawnedArenaWaves(), 1);
}

TEST_F(WavesTest, TimedWavesFollowTheSecondWavesSecondsAndCountOnceMoreAfterTheLast) {
  Section& s = MakeSection({{"PlayType", 0}, {"TimedSpawning", true}},
                           {Wave({"A"}, {{"_secondsToSpawn", 9}}), Wave({"B"}, {{"_secondsToSpawn", 4}}),
                            Wave({"C"}, {{"_secondsToSpawn", 7}})});
  s.Activate();
  Frame(0.25f);
  EXPECT_EQ(Spawner("A").Delays.size(), 1u);
  // The first wave comes at once and its own 9 s are not used. The countdown to B is the second
  // wave's 4 s.
  EXPECT_EQ(s.SecondsToSpawn(), 4);
  Seconds(1.5f, 0.25f);
  EXPECT_EQ(s.SecondsToSpawn(), 2) << "2.5 s left: halves go to the even neighbour";
  Seconds(2.25f, 0.25f);
  // 3.75 s of the 4 have passed, so a quarter second is left.
  EXPECT_TRUE(Spawner("B").Delays.empty());
  // Steps frame by frame until B is released, which makes that frame the zero point for the times
  // below. The cap of eight frames, one second, keeps a missing release from looping forever.
  int frames = 0;
  while (Spawner("B").Delays.empty() && frames++ < 8) Frame(0.125f);
  ASSERT_EQ(Spawner("B").Delays.size(), 1u);
  EXPECT_TRUE(Spawner("C").Delays.empty()) << "timed waves neither wait for kills nor come early";
  Seconds(0.5f, 0.25f);
  // C has 7 s set, but the interval is again the second wave's 4 s. The half of 3.5 goes to the
  // even neighbour, this time upwards.
  EXPECT_EQ(s.SecondsToSpawn(), 4) << "3.5 s left";
  Seconds(3.125f, 0.125f);
  EXPECT_EQ(s.SecondsToSpawn(), 0) << "0.375 s left";
  Seconds(0.5f, 0.125f);
  EXPECT_EQ(Spawner("C").Delays.size(), 1u);
  EXPECT_GT(s.SecondsToSpawn(), 0) << "the last release starts the timer once more";
}

TEST_F(WavesTest, ATimedSectionWithOneWaveStartsNoTimer) {
  Section& s = MakeSection({{"PlayType", 0}, {"TimedSpawning", true}}, {Wave({"A"})});
  s.Activate();
  Frame();
  EXPECT_EQ(Spawner("A").Delays.size(), 1u);
  // -1 stands for no running timer, as opposed to 0, which a timer close to its end shows.
  EXPECT_EQ(s.SecondsToSpawn(), -1);
}

TEST_F(WavesTest, APlateReleasesItsWaveFromTheStartEachTimeItTurnsOn) {
  // The link is made twice: the section lists its plates, and each wave names the plate that
  // releases it.
  Section& s = MakeSection({{"PlayType", 0}, {"Plates", {"plateA", "plateB"}}},
                           {Wave({"A", "B"}, {{"_plate", "plateA"}}), Wave({"C"}, {{"_plate", "plateB"}})},
                           pb::Json::parse(R"([
        { "id": "plateA", "name": "PlateA", "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true } }, { "type": "Plate" } ] },
        { "id": "plateB", "name": "PlateB", "components": [ { "type": "BoxCollider", "fields": { "IsTrigger": true } }, { "type": "Plate" } ] } ])"));
  s.Activate();
  Frames(3);
  EXPECT_TRUE(Spawner("A").Delays.empty()) << "a plate section releases nothing by itself";
  EXPECT_TRUE(s.WavesComplete()) << "a plate section's waves count as complete";
  auto& plateA = *scene->FindObject("PlateA")->GetComponent<planetbot::Plate>();
  // Called directly instead of moving the robot onto the plate. No frame follows, so the release
  // happens within the call.
  s.OnPlateActivated(plateA);
  s.OnPlateActivated(plateA);
  // The second activation starts again at the first entry, with the same stagger, and does not
  // wait for the enemies of the first.
  EXPECT_EQ(Spawner("A").Delays, (std::vector<float>{0, 0}));
  EXPECT_EQ(Spawner("B").Delays, (std::vector<float>{0.25f, 0.25f}));
  EXPECT_TRUE(Spawner("C").Delays.empty());
}

TEST_F(WavesTest, ABossWaveComesOnceAtHalfTheBossHealth) {
  Build(pb::Json::parse(R"([ { "name": "Markers", "components": [ { "type": "TestMarkers" } ] } ])"));
  auto* markers = scene->FindObject("Markers")->GetComponent<TestMarkers>();
  ASSERT_NE(markers, nullptr);
  int raised = 0;
  // Sums the ids over all announcements, so two can only be reached by naming both enemies and not
  // repeating them.
  auto sub =
      BossWave::OnSpawned.Subscribe([&](const std::vector<pb::InstanceId>& ids) { raised += ids.size(); });
  Section& s =
      MakeSection({{"PlayType", 0}}, {{{"type", "BossWave"},
                                       {"fields",
                                        {{"_bossHealthPercent", 0.5},
                                         {"_spawns",
                                          {{{"Lift", "A"}, {"SpawnTemplate", "Prefabs/Waves/One"}},
                                           {{"Lift", "B"}, {"SpawnTemplate", "Prefabs/Waves/One"}}}}}}}});
  s.TrackEnemy(77);  // the boss
  s.Activate();
  Frame();
  // The markers report no boss health yet. The wave is still outstanding and does not fire on the
  // missing value.
  EXPECT_FALSE(s.WavesComplete());
  markers->BossHealth = 0.6f;
  Frame();
  EXPECT_TRUE(Spawner("A").Delays.empty());
  // Exactly half is enough; the limit itself counts as reached.
  markers->BossHealth = 0.5f;
  // One busy spawner holds back the whole boss wave, so A must not start alone.
  Spawner("B").Ready = false;
  Frame();
  EXPECT_TRUE(Spawner("A").Delays.empty()) << "every spawner must be ready";
  Spawner("B").Ready = true;
  Frame();
  EXPECT_EQ(Spawner("A").Delays, std::vector<float>{0});
  EXPECT_EQ(Spawner("B").Delays, std::vector<float>{0.25f});
  EXPECT_EQ(raised, 2);
  // Health stays under the limit from here on, which must not bring the wave a second time.
  markers->BossHealth = 0.1f;
  Frames(3);
  EXPECT_EQ(Spawner("A").Delays.size(), 1u);
  EXPECT_TRUE(s.WavesComplete());
  s.OnEnemyDestroyed(77);
  EXPECT_FALSE(s.IsClear()) << "the reinforcements are the section's own";
  KillAll(s);
  EXPECT_TRUE(s.IsClear());
}

TEST_F(WavesTest, TheContentCheckWarnsOfAWaveSectionWithAValveAndOfASharedTeleport) {
  struct Case {
    pb::Json Fields;
    std::vector<std::string> Entries;
    // Pieces of text the check has to log. An empty list means that no section warning is
    // expected.
    std::vector<std::string> Warnings;
  };
  int i = 0;
  // The valve exists in each scene, but only the first case refers to it. T is a real teleport and
  // A a scripted spawner, so the doubled A in the last case shows that sharing is reported for
  // teleports, not for spawners in general.
  for (const Case& c : {
           Case{{{"Valve", "valve"}}, {"A"}, {"has arena waves and its own valve"}},
           Case{pb::Json::object(), {"T", "A", "T"}, {"arena wave 1 has two entries on the teleport \"T"}},
           Case{{{"MinEnemies", 2}}, {"T", "T"}, {}},  // one entry at a time: the pad is free again
           Case{pb::Json::object(), {"A", "A", "T"}, {}},
       }) {
    // Created anew in each round, so a warning from one case cannot satisfy or spoil the next.
    pb::LogCapture capture;
    // Sections of earlier rounds are not removed here, so the number keeps the lookup by name on
    // the current one.
    std::string name = "Checked" + std::to_string(i++);
    pb::Json fields = c.Fields;
    fields["PlayType"] = 0;
    pb::Json spawns = pb::Json::array();
    for (auto& e : c.Entries) spawns.push_back({{"Lift", e}, {"SpawnTemplate", "Prefabs/Waves/One"}});
    Build(pb::Json::array({{{"name", name},
                            {"components",
                             {{{"type", "Section"}, {"fields", fields}},
                              {{"type", "ArenaWave"}, {"fields", {{"_spawns", spawns}}}}}},
                            {"children",
                             {{{"id", "valve"},
                               {"name", "Valve"},
                               {"components", {{{"type", "BoxCollider"}}, {{"type", "Valve"}}}}},
                              {{"id", "A"}, {"name", "A"}, {"components", {{{"type", "ScriptedSpawner"}}}}},
                              {{"id", "T"}, {"name", "T"}, {"components", {{{"type", "Teleport"}}}}}}}}}));
    scene->FindObject(name)->GetComponent<Section>()->CheckWaves(name);
    for (auto& w : c.Warnings)
      EXPECT_TRUE(capture.Contains(pb::LogLevel::Warning, w)) << name << ": " << capture.All();
    if (c.Warnings.empty()) {
      // Looks for section warnings alone; an unrelated warning does not fail the case.
      EXPECT_FALSE(capture.Contains(pb::LogLevel::Warning, "Section scene")) << capture.All();
    }
  }
}

/// A lift with its doors and platform, or a teleport, over a floor at height 0.
class SpawnerTest : public LevelTest {
 protected:
  // The elevator starts three units below the floor, so a group has to rise to height 0 before it
  // can be woken.
  Lift& MakeLift() {
    Build(pb::Json::parse(R"([ { "id": "lift", "name": "Lift", "position": [0, 0, 10], "components": [
        { "type": "BoxCollider", "fields": { "IsTrigger": true, "Size": [3, 3, 3] } },
        { "type": "Lift", "fields": { "_leftDoor": "left", "_rightDoor": "right", "_elevator": "elevator" } } ],
      "children": [ { "id": "left", "name": "LeftDoor" }, { "id": "right", "name": "RightDoor" },
                    { "id": "elevator", "name": "Elevator", "position": [0, -3, 0] } ] } ])"));
    return *scene->FindObject("Lift")->GetComponent<Lift>();
  }
  Teleport& MakeTeleport() {
    Build(pb::Json::parse(R"([ { "name": "Teleport", "position": [4, 0, 10], "components": [
        { "type": "BoxCollider", "fields": { "IsTrigger": true, "Size": [3, 3, 3] } },
        { "type": "Teleport", "fields": { "_spawnPodTemplate": "Prefabs/Waves/Pod" } } ] } ])"));
    return *scene->FindObject("Teleport")->GetComponent<Teleport>();
  }
  WaveTestEnemy* EnemyOf(pb::InstanceId id) {
    // Searches the whole engine for the component whose object has the id that Spawn returned.
    // Null means the id belongs to no test enemy.
    for (auto* e : engine->FindObjectsOfType<WaveTestEnemy>())
      if (e->GetGameObject().GetInstanceID() == id) return e;
    return nullptr;
  }
  float X(const char* name) { return scene->FindObject(name)->GetTransform().GetLocalPosition().x; }
  // An eighth of a second adds up without rounding error, so times such as 0.375 or 1.625 s are
  // met exactly.
  static constexpr float Dt = 0.125f;
};

TEST_F(SpawnerTest, ALiftOpensAtOnceWhateverTheDelayAndWakesItsGroupAlertedOnArrival) {
  Lift& lift = MakeLift();
  Frame(Dt);
  auto ids = lift.Spawn(pb::Prefab{"Prefabs/Waves/Two"}, 0.5f);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_FALSE(lift.ReadyToSpawn());
  // The refusal is an empty list, not an error, so the caller has to treat the entry as used.
  EXPECT_TRUE(lift.Spawn(pb::Prefab{"Prefabs/Waves/One"}, 0).empty()) << "an open lift takes nothing";
  Seconds(0.5f, Dt);
  // The doors are fully open after half a second. Had the lift waited out the 0.5 s delay it was
  // given, they would only start to move now.
  EXPECT_FLOAT_EQ(X("LeftDoor"), -1.75f);
  EXPECT_FLOAT_EQ(X("RightDoor"), 1.75f);
  auto* enemy = EnemyOf(ids[0]);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->Activations, 0) << "still rising";
  // This reaches 0.875 s, past the end of the rise at 0.75 s. With the given delay added, the rise
  // would last until 1.25 s and the checks below would fail.
  Seconds(0.375f, Dt);  // 0.25 s delay + 0.5 s rise are over
  EXPECT_NEAR(enemy->GetTransform().GetPosition().y, 0, 1e-4);
  EXPECT_EQ(enemy->Activations, 1);
  EXPECT_TRUE(enemy->Alerted);
  EXPECT_EQ(EnemyOf(ids[1])->Activations, 1);
}

TEST_F(SpawnerTest, AFreeLiftClosesAfterOneAndAHalfSecondsAndIsReadyHalfASecondAfterItsDoors) {
  Lift& lift = MakeLift();
  Frame(Dt);
  lift.Spawn(pb::Prefab{"Prefabs/Waves/One"}, 0);
  // Still inside the 1.5 s the lift stays open.
  Seconds(1.375f, Dt);
  EXPECT_FALSE(lift.Closing());
  Seconds(0.25f, Dt);  // 1.625 s
  EXPECT_TRUE(lift.Closing());
  Seconds(0.75f, Dt);  // 2.375 s: doors shut at 1.5 + 0.25 + 0.5
  EXPECT_FLOAT_EQ(X("RightDoor"), 0);
  EXPECT_FALSE(lift.ReadyToSpawn());
  // Now at 2.875 s. The doors shut at 2.25 s and another half second of rest ended at 2.75 s.
  Seconds(0.5f, Dt);
  EXPECT_TRUE(lift.ReadyToSpawn());
}

TEST_F(SpawnerTest, ALiftStaysOpenWhileSomethingLiveIsInItsShaft) {
  Lift& lift = MakeLift();
  Build(pb::Json::parse(R"([ { "name": "E1", "components": [ { "type": "BoxCollider" } ] },
                             { "name": "E2", "components": [ { "type": "BoxCollider" } ] } ])"));
  auto& e1 = *scene->FindObject("E1")->GetComponent<pb::BoxCollider>();
  auto& e2 = *scene->FindObject("E2")->GetComponent<pb::BoxCollider>();
  Frame(Dt);
  lift.Spawn(pb::Prefab{"Prefabs/Waves/One"}, 0);
  lift.OnTriggerEnter(e1);
  lift.OnTriggerEnter(e2);
  lift.OnTriggerExit(e1);
  // Two seconds would be enough for an empty lift to start closing, so the remaining occupant is
  // what keeps it open.
  Seconds(2, Dt);
  EXPECT_FALSE(lift.Closing()) << "the first of two leaving does not free the shaft";
  // The other is killed inside: no exit reaches the lift, and it still closes.
  e2.GetGameObject().Destroy();
  Frames(2, Dt);
  EXPECT_TRUE(lift.Closing());
}

TEST_F(SpawnerTest, AnEnemyDisabledInTheShaftNoLongerHoldsTheLift) {
  Lift& lift = MakeLift();
  Build(pb::Json::parse(R"([ { "name": "E1", "components": [ { "type": "BoxCollider" } ] } ])"));
  auto& e1 = *scene->FindObject("E1")->GetComponent<pb::BoxCollider>();
  Frame(Dt);
  lift.OnTriggerEnter(e1);
  // No group was spawned here, so the occupant alone makes the lift unready.
  EXPECT_FALSE(lift.ReadyToSpawn());
  e1.SetEnabled(false);
  // No frame and no exit call lie between, so readiness has to look at the occupant's present
  // state.
  EXPECT_TRUE(lift.ReadyToSpawn());
  e1.SetEnabled(true);
  // The test reports the entry again after enabling the collider, as for an enemy newly in the
  // shaft.
  lift.OnTriggerEnter(e1);
  EXPECT_FALSE(lift.ReadyToSpawn());
}

TEST_F(SpawnerTest, LootDroppedInAShaftOrOnAPadDoesNotKeepTheNextGroupOut) {
  // Enemies killed as they come out drop their loot in the shaft or on the pad; a robot that
  // does not walk over it must still meet the arena's next wave.
  Lift& lift = MakeLift();
  Teleport& teleport = MakeTeleport();
  Build(
      pb::Json::parse(R"([ { "name": "Scrap", "layer": "Loot", "components": [ { "type": "BoxCollider" } ] },
                             { "name": "Enemy", "layer": "Enemies", "components": [ { "type": "BoxCollider" } ] } ])"));
  auto& scrap = *scene->FindObject("Scrap")->GetComponent<pb::BoxCollider>();
  auto& enemy = *scene->FindObject("Enemy")->GetComponent<pb::BoxCollider>();
  Frame(Dt);
  // The casts give both spawners a common type for the list, and the same rule is checked through
  // the shared base.
  for (WaveSpawner* spawner : {static_cast<WaveSpawner*>(&lift), static_cast<WaveSpawner*>(&teleport)}) {
    SCOPED_TRACE(spawner->GetGameObject().GetName());
    spawner->OnTriggerEnter(scrap);
    EXPECT_TRUE(spawner->ReadyToSpawn());
    // The loot has not left, so this also shows that ignoring it does not hide an enemy arriving
    // later.
    spawner->OnTriggerEnter(enemy);
    EXPECT_FALSE(spawner->ReadyToSpawn()) << "an enemy still holds it";
    // Frees the spawner again; otherwise the lift would refuse the group spawned after the loop.
    spawner->OnTriggerExit(enemy);
  }
  // A lift with loot in its shaft still closes after a group and is ready again.
  lift.Spawn(pb::Prefab{"Prefabs/Waves/One"}, 0);
  lift.OnTriggerEnter(scrap);
  // A lift with an empty shaft is ready after 2.75 s, so loot must not delay it beyond 3 s.
  Seconds(3, Dt);
  EXPECT_TRUE(lift.ReadyToSpawn());
}

TEST_F(SpawnerTest, ATeleportDropsItsPodAndIsBusySixSecondsAfterTheStagger) {
  Teleport& teleport = MakeTeleport();
  Frame(Dt);
  int landed = 0;
  teleport.OnLanded.AddListener([&] { ++landed; });
  auto ids = teleport.Spawn(pb::Prefab{"Prefabs/Waves/One"}, 0.25f);
  ASSERT_EQ(ids.size(), 1u);
  auto* enemy = EnemyOf(ids[0]);
  ASSERT_NE(enemy, nullptr);
  // The enemy exists from the moment of the call and is kept out of sight until the pod lands.
  EXPECT_FLOAT_EQ(enemy->GetTransform().GetPosition().y, -3) << "waiting under the floor";
  EXPECT_TRUE(teleport.Spawn(pb::Prefab{"Prefabs/Waves/One"}, 0).empty()) << "a busy pad uses up the entry";
  // Unlike the lift, the teleport honours the given delay: the pod appears after 0.25 s, at a
  // height of 20.
  Seconds(0.375f, Dt);
  auto* pod = scene->FindObject("Pod");
  ASSERT_NE(pod, nullptr) << "the pod appears after the stagger";
  EXPECT_NEAR(pod->GetTransform().GetPosition().y, 20, 1e-4);
  Seconds(2, Dt);  // 2.375 s: fell from 1.25 to 2.25
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(enemy->GetTransform().GetPosition().y, 0, 1e-4);
  // Landing brings the enemy up to the floor but does not wake it yet; that follows within the
  // next half second.
  EXPECT_EQ(enemy->Activations, 0);
  Seconds(0.5f, Dt);
  EXPECT_EQ(enemy->Activations, 1);
  EXPECT_TRUE(enemy->Alerted);
  Seconds(3.25f, Dt);  // 6.125 s
  // The pad is busy until 0.25 + 6 = 6.25 s. The checks at 6.125 and 6.375 s lie on either side of
  // that.
  EXPECT_FALSE(teleport.ReadyToSpawn());
  Seconds(0.25f, Dt);
  EXPECT_TRUE(teleport.ReadyToSpawn());
  // The pod must be gone once the pad can take the next group.
  EXPECT_EQ(scene->FindObject("Pod"), nullptr);
}

}  // namespace
}  // namespace leveltest
