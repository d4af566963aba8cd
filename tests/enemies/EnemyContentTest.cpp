// Every enemy kind's content follows the template format: the template, its stats, its
// animation state machine and its wreck.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/common/EnemySwarmManager.h"
#include "enemies/common/MissileBossSpawner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/presentation/Renderer.h"

namespace enemiestest {
namespace {

using namespace planetbot;
using pb::Json;

/// What each kind's animation must offer besides the shared states: parameters, clip events
/// and state behaviours; and its sensor's range. A new kind (or variant template) declares its
/// needs here.
struct KindNeeds {
  std::vector<std::string> Parameters;
  std::vector<std::string> Events;
  std::vector<std::string> Behaviours;
  // Compared exactly with the sensor's _range, so a kind that sees farther has to state it, as the
  // snipers do with 14.
  double SensorRange = 10;
  std::string Host = "";  ///< the host component of a variant template (none: the kind itself)
};
// The key is the template's file name. The braces fill parameters, events, behaviours, range and
// host in that order, so a variant has to spell out the range before it can name its host, as
// RangedDroidFan does with 10.
const std::map<std::string, KindNeeds> Needs = {
    {"TrainingDroid", {{"Attack"}, {"AttackHit"}, {"EnemyAttackBehaviour"}}},
    {"MeleeDroid",
     {{"Attack", "KnockbackLarge", "KnockbackV1", "KnockbackV2"}, {"AttackHit"}, {"EnemyAttackBehaviour"}}},
    {"ExplosiveDroid", {{"Aim", "Attack", "KnockbackV1", "KnockbackV2"}, {}, {}}},
    {"ChargeMinion", {{"Charge"}, {}, {}}},
    {"ChemistMinion", {{"Attack"}, {}, {}}},
    {"TeslaCoilMinion", {{"Shoot"}, {"AttackHit"}, {}}},
    {"SplashDroid", {{"Attack"}, {"AttackHit"}, {}}},
    {"SeaUrchinDroid", {{}, {}, {}}},
    {"RangedMinion", {{"Shoot"}, {"AttackHit"}, {"EnemyAttackBehaviour"}}},
    {"RangedDroid", {{"Attack", "AttackV2"}, {"AttackHit"}, {"EnemyAttackBehaviour"}}},
    {"RangedDroidFan", {{"Attack", "AttackV2"}, {"AttackHit"}, {"EnemyAttackBehaviour"}, 10, "RangedDroid"}},
    {"SniperDroid", {{"Attack"}, {"AttackHit"}, {"EnemyAttackBehaviour"}, 14}},
    {"SniperDroidLaser", {{"Attack"}, {"AttackHit"}, {"EnemyAttackBehaviour"}, 14, "SniperDroid"}},
    // Bosses see the robot across their whole section.
    {"LaserBoss",
     {{"LaserShoot", "Melee", "WallShoot"}, {"AttackHit", "MeleeHit"}, {"LaserBossMeleeBehaviour"}, 40}},
    {"FlameDroid", {{"Aim", "Attack"}, {}, {}}},
    {"FlameMinion", {{"Aim", "Attack"}, {}, {}}},
    {"HomingTurret", {{}, {}, {}, 16}},
    {"HomingTurretEarly", {{}, {}, {}, 16, "HomingTurret"}},
    {"RocketDroid", {{}, {}, {}, 14}},
    {"TeslaCoilBoss",
     {{"Summon", "Fire", "Melee"}, {"AttackHit", "MeleeHit"}, {"TeslaBossMeleeBehaviour"}, 40}},
    {"ChemistBoss",
     {{"Bomb", "Melee", "Shoot"},
      {"AttackHit", "MeleeHit"},
      {"EnemyAttackBehaviour", "ChemistBossMeleeBehaviour"},
      40}},
    {"MissileBoss", {{"Charge", "Brake"}, {}, {}, 40}},
    {"SlasherMinion", {{}, {}, {}}},
    {"SlasherBoss", {{"Shoot"}, {"AttackHit"}, {"EnemyAttackBehaviour"}, 40}},
    {"FlameBoss", {{"Attack", "Shoot"}, {}, {}, 40}},
};

/// Kinds that never move have no agent.
const std::set<std::string> Stationary = {"HomingTurret"};

/// States whose behaviour a kind's code waits on: a shoot state whose attack flag never rises
/// would hold its boss in the shot for good.
const std::map<std::string, std::map<std::string, std::string>> StateBehaviours = {
    {"ChemistBoss", {{"Shoot", "EnemyAttackBehaviour"}, {"Melee", "ChemistBossMeleeBehaviour"}}},
};

/// The states of `anim` that lack the behaviour `needs` names for them (or are missing).
std::vector<std::string> MissingStateBehaviours(const Json& anim,
                                                const std::map<std::string, std::string>& needs) {
  std::vector<std::string> missing;
  for (auto& [state, behaviour] : needs) {
    // Stays false for a state that is absent, one without a Behaviours list and one whose list
    // lacks the name, so these three end as the same fault.
    bool found = false;
    for (auto& s : anim.value("States", Json::array()))
      if (s.value("Name", "") == state)
        for (auto& b : s.value("Behaviours", Json::array())) found |= b == behaviour;
    if (!found) missing.push_back(state + " without " + behaviour);
  }
  return missing;
}

// Takes the kinds from the files on disk, so a new template is tested without being registered
// anywhere but in Needs. The iterator does not descend, which keeps the wrecks, shots and effects
// in the subfolders out of the list.
std::vector<std::string> Kinds() {
  std::vector<std::string> kinds;
  for (auto& entry : std::filesystem::directory_iterator(pb::Content::Root() / "Prefabs/Enemies"))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      kinds.push_back(entry.path().stem().string());
  return kinds;
}

// Returns the first element of object[list] whose `key` equals `value`, or null if the list is
// absent or nothing matches. The pointer leads into `object`, so the caller must keep that
// document alive while using it.
const Json* Entry(const Json& object, const char* list, const char* key, const std::string& value) {
  auto it = object.find(list);
  if (it == object.end()) return nullptr;
  for (auto& c : *it)
    if (c.value(key, "") == value) return &c;
  return nullptr;
}
// Looks at the object's own components and not at its children's; CollectComponents is the one
// that searches a whole tree.
const Json* Component(const Json& object, const std::string& type) {
  return Entry(object, "components", "type", type);
}
// Finds direct children only, so deeper objects are reached by chaining calls, such as
// Child(*Child(root, "AimPivot"), "Muzzle").
const Json* Child(const Json& object, const std::string& name) {
  return Entry(object, "children", "name", name);
}

// Adds nothing to EnemyTest; it gives the content tests a suite name of their own.
class EnemyContentTest : public EnemyTest {};

// Checks a template's JSON first, then builds it in the engine, since wrong references and
// unreachable clip events show only on the live object.
TEST_F(EnemyContentTest, EveryKindFollowsTheTemplateFormat) {
  BuildArena();
  auto kinds = Kinds();
  ASSERT_FALSE(kinds.empty());
  // The copy owns its data, so the muzzle pointer taken from it below stays valid for the whole
  // test.
  const Json robot = pb::Content::ReadJson("Prefabs/Player/Robot")["object"];
  const Json* muzzle = Child(robot, "PrimaryMuzzle");
  ASSERT_NE(muzzle, nullptr);
  const double muzzleHeight = (*muzzle)["position"][1].get<double>();
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    // An undeclared kind stops the whole test here, because the checks below have nothing to
    // compare it with.
    auto need = Needs.find(kind);
    ASSERT_NE(need, Needs.end()) << "declare the kind's needs in this test";
    // A variant is held to its own file name, stats and sensor range but to its host's component:
    // RangedDroidFan must carry a RangedDroid.
    const std::string hostType = need->second.Host.empty() ? kind : need->second.Host;
    const Json root = pb::Content::ReadJson("Prefabs/Enemies/" + kind)["object"];
    EXPECT_EQ(root.value("name", ""), kind);
    EXPECT_EQ(root.value("tag", ""), "Enemy");
    EXPECT_EQ(root.value("layer", ""), "Enemies");

    // Components in their order: host, hit points, sensor, collider, agent (none for a kind
    // that never moves).
    std::vector<std::string> order;
    for (auto& c : root["components"]) order.push_back(c["type"]);
    // The comparison covers order as well as presence, so an extra component on the root fails
    // too.
    std::vector<std::string> expected{hostType, "EnemyHealth", "EnemySensor", "CapsuleCollider",
                                      "NavMeshAgent"};
    // Dropping the last element removes the agent only as long as NavMeshAgent stands at the end
    // of the list above.
    if (Stationary.count(hostType)) expected.pop_back();
    ASSERT_EQ(order, expected);
    const Json& capsule = *Component(root, "CapsuleCollider");
    EXPECT_FALSE(capsule["fields"].value("IsTrigger", false)) << "one solid capsule on the root";
    // The blaster's shots fly level at the height of the robot's muzzle: a shorter kind
    // would never be hit by them.
    const double top = capsule["fields"].value("Center", Json::array({0, 0, 0}))[1].get<double>() +
                       capsule["fields"].value("Height", 0.0) / 2;
    // The top is the centre's height plus half the capsule's. With a muzzle at 1.0, a capsule
    // centred at 0.6 and 1.2 high reaches 1.2 and passes the limit of 1.15.
    EXPECT_GE(top, muzzleHeight + 0.15) << "the capsule's top";
    // A stationary kind has no agent component, so Component would return null and must not be
    // dereferenced for it.
    if (!Stationary.count(hostType)) {
      const Json& agent = (*Component(root, "NavMeshAgent"))["fields"];
      EXPECT_EQ(agent.value("Radius", 0.0), 0.5);
      EXPECT_EQ(agent.value("Acceleration", 0.0), 40);
      EXPECT_EQ(agent.value("AngularSpeed", 0.0), 300);
    }
    const Json& sensor = (*Component(root, "EnemySensor"))["fields"];
    EXPECT_EQ(sensor.value("_range", 0.0), need->second.SensorRange);
    EXPECT_EQ(sensor.value("_scanFrequency", 0.0), 5);
    EXPECT_EQ(sensor.value("_scanLayerMask", Json::array()), Json::array({"Players"}));

    // Children: the model with its animator, relay and renderer, the pivot, the particles;
    // any other child carries the kind's triggers.
    const Json* model = Child(root, "Model");
    ASSERT_NE(model, nullptr);
    for (const char* type : {"Animator", "EnemyAnimationEvents", "Renderer"})
      EXPECT_NE(Component(*model, type), nullptr) << type;
    for (const char* name : {"AimPivot", "ShotgunParticles", "ConfuseParticles"})
      EXPECT_NE(Child(root, name), nullptr) << name;
    for (auto& c : root.value("children", Json::array())) {
      std::string name = c.value("name", "");
      if (name == "Model" || name == "AimPivot" || name == "ShotgunParticles" || name == "ConfuseParticles")
        continue;
      EXPECT_EQ(c.value("layer", ""), "Triggers") << name;
    }

    // Stats: each template (a variant too) has its own asset.
    EXPECT_EQ((*Component(root, hostType))["fields"].value("_stats", ""), "Config/Enemies/" + kind + "Stats");
    ASSERT_TRUE(pb::Content::Exists("Config/Enemies/" + kind + "Stats"));
    // A stats file that leaves BaseHP out is read as 30 and passes; a stated value below 1 fails.
    EXPECT_GE(pb::Content::ReadJson("Config/Enemies/" + kind + "Stats").value("BaseHP", 30), 1);

    // The animation (variants share their kind's): the shared parameters and states, then the
    // kind's own needs.
    const std::string controller = (*Component(*model, "Animator"))["fields"].value("Controller", "");
    // rfind with a start of 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(controller.rfind("Animation/Enemies/", 0), 0u) << controller;
    const Json anim = pb::Content::ReadJson(controller);
    // Indexing a missing name adds an empty string, so an absent parameter fails its comparison
    // below instead of throwing. The kind's own needs are looked up with count, which adds
    // nothing.
    std::map<std::string, std::string> parameters;
    for (auto& p : anim["Parameters"]) parameters[p["Name"]] = p["Type"];
    EXPECT_EQ(parameters["IdleOffset"], "Float");
    EXPECT_EQ(parameters["Knockback"], "Trigger");
    EXPECT_EQ(parameters["Move"], "Bool");
    std::map<std::string, Json> states;
    for (auto& s : anim["States"]) states[s["Name"]] = s;
    for (const char* loop : {"Idle", "Move"}) EXPECT_TRUE(states[loop].value("Loop", false)) << loop;
    // Reading the length as a float rounds the JSON's 0.4 to the same value as the literal 0.4f; a
    // double would not compare equal to it.
    EXPECT_EQ(states["Knockback"].value("Length", 0.0f), 0.4f);
    EXPECT_EQ(states["Knockback"]["Transitions"][0].value("To", ""), "Idle");
    bool anyToKnockback = false;
    for (auto& t : anim.value("AnyStateTransitions", Json::array()))
      anyToKnockback |= t.value("To", "") == "Knockback";
    EXPECT_TRUE(anyToKnockback);
    // Gathered over the whole machine, so a match shows that some state has the event or behaviour
    // but not which one. Where the state matters, StateBehaviours asks for it by name.
    std::set<std::string> events, behaviours;
    for (auto& [name, s] : states) {
      for (auto& e : s.value("Events", Json::array())) events.insert(e.value("Function", ""));
      for (auto& b : s.value("Behaviours", Json::array())) behaviours.insert(b.get<std::string>());
    }
    for (auto& p : need->second.Parameters) EXPECT_TRUE(parameters.count(p)) << p;
    for (auto& e : need->second.Events) EXPECT_TRUE(events.count(e)) << e;
    for (auto& b : need->second.Behaviours) EXPECT_TRUE(behaviours.count(b)) << b;

    // The template builds cleanly; every clip event reaches a method of the model.
    pb::LogCapture log;
    // Built after the log capture starts, so the errors checked further down come from this kind
    // and not from the one before.
    auto* enemy = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/" + kind}, {0, 0, 0}, pb::Quat::Identity);
    ASSERT_NE(enemy, nullptr);
    auto* host = enemy->GetComponent<Enemy>();
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetAnimator(), nullptr);
    // Most kinds have no entry here and skip the check; only those whose code waits on a state's
    // behaviour are held to it.
    if (auto waits = StateBehaviours.find(kind); waits != StateBehaviours.end()) {
      EXPECT_EQ(MissingStateBehaviours(anim, waits->second), std::vector<std::string>{});
    }
    pb::GameObject* modelObject = enemy->Find("Model");
    for (auto& e : events) {
      bool found = false;
      // A clip event is satisfied by a method of that name on any component of the model object.
      // Methods on the root or on other children do not count.
      for (auto& c : modelObject->GetComponentList())
        found |= pb::ComponentRegistry::FindMethod(*c, e) != nullptr;
      EXPECT_TRUE(found) << e;
    }
    for (auto& entry : log.Entries()) EXPECT_NE(entry.Level, pb::LogLevel::Error) << entry.Message;

    // The wreck (variants share their kind's): the explosion with its usual values and three to
    // five rigid parts on "Debris".
    const std::string shatter = (*Component(root, hostType))["fields"].value("_shatterTemplate", "");
    EXPECT_EQ(shatter.rfind("Prefabs/Enemies/Debris/", 0), 0u) << shatter;
    const Json wreck = pb::Content::ReadJson(shatter)["object"];
    const Json* explode = Component(wreck, "EnemyExplode");
    ASSERT_NE(explode, nullptr);
    const Json& f = (*explode)["fields"];
    // The fallbacks equal the expected values, so a wreck may leave these fields out and fails
    // only by stating something different.
    EXPECT_EQ(f.value("_primaryModifier", 0.75), 0.75);
    EXPECT_EQ(f.value("_minForce", 8.0), 8);
    EXPECT_EQ(f.value("_maxForce", 10.0), 10);
    EXPECT_EQ(f.value("_minTorque", 1.5), 1.5);
    EXPECT_EQ(f.value("_maxTorque", 2.0), 2);
    const Json* parts = Child(wreck, "Model");
    ASSERT_NE(parts, nullptr);
    // A missing list of parts counts as 0 and is caught by the lower bound.
    size_t n = parts->value("children", Json::array()).size();
    EXPECT_GE(n, 3u);
    EXPECT_LE(n, 5u);
    for (auto& p : (*parts)["children"]) {
      EXPECT_EQ(p.value("layer", ""), "Debris");
      EXPECT_NE(Component(p, "Rigidbody"), nullptr);
    }
    // Destroyed and given a frame to disappear, because the next kind is built at the same spot.
    enemy->Destroy();
    Frame();
  }
}

TEST_F(EnemyContentTest, DebrisAndEnemyHazardsTouchOnlyTheirLayers) {
  // Debris rests on the level; a hazard (a laser wall, a bolt) is born on the floor and inside
  // its boss, so it passes both and meets only what it may hit or break on.
  struct Case {
    const char* layer;
    // The full list for the layer: a named layer that is not in it must be ignored.
    std::set<std::string> touches;
  };
  auto settings = pb::Assets::Load<pb::PhysicsSettings>("Settings/Physics");
  for (const Case& c : {Case{"Debris", {"Ground", "Covers"}},
                        Case{"EnemyHazards", {"Players", "Covers", "Ramps", "Barrels"}}}) {
    SCOPED_TRACE(c.layer);
    // A misspelt layer would appear in no ignored pair and seem to touch everything, so the name
    // is checked first.
    ASSERT_GE(pb::LayerMask::NameToLayer(c.layer), 0);
    std::set<std::string> ignored;
    for (auto& pair : settings->IgnoredPairs) {
      // The pairs have no direction, so the layer may stand on either side of one.
      if (pair.A == c.layer) ignored.insert(pair.B);
      if (pair.B == c.layer) ignored.insert(pair.A);
    }
    // Walks the engine's layers and not the expected set. A layer named later therefore fails for
    // both cases until the settings ignore it or `touches` lists it.
    for (int layer = 0; layer < pb::LayerMask::Count; ++layer) {
      std::string name = pb::LayerMask::LayerToName(layer);
      if (name.empty()) continue;
      bool touches = !ignored.count(name);
      EXPECT_EQ(touches, c.touches.count(name) > 0) << name;
    }
  }
}

TEST_F(EnemyContentTest, TheGameSceneHasTheLevelsScalerAndStrafing) {
  const Json scene = pb::Content::ReadJson("Game/Scenes/Game");
  std::map<std::string, const Json*> byName;
  // The pointers lead into `scene`, which must outlive the map. The two assertions below keep the
  // later lookups from dereferencing a null pointer.
  for (auto& o : scene["objects"]) byName[o.value("name", "")] = &o;
  ASSERT_TRUE(byName.count("EnemyScaler"));
  ASSERT_TRUE(byName.count("EnemyStrafing"));
  const Json* scaler = Component(*byName["EnemyScaler"], "EnemyScaler");
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ((*scaler)["fields"].value("_storyConfig", ""), "Config/StoryConfig");
  EXPECT_NE(Component(*byName["EnemyStrafing"], "EnemyStrafing"), nullptr);
}

}  // namespace
}  // namespace enemiestest

namespace enemiestest {
namespace {

using namespace planetbot;
using pb::Json;

// Unlike the test of debris and hazards, this one checks listed layers only, so a layer in neither
// list may be set either way.
TEST_F(EnemyContentTest, EnemyShotsPassEnemiesShotsLootAndTriggersAndMeetTheRobotAndTheLevel) {
  auto settings = pb::Assets::Load<pb::PhysicsSettings>("Settings/Physics");
  std::set<std::string> ignored;
  for (auto& pair : settings->IgnoredPairs) {
    if (pair.A == "EnemyProjectiles") ignored.insert(pair.B);
    if (pair.B == "EnemyProjectiles") ignored.insert(pair.A);
  }
  ASSERT_GE(pb::LayerMask::NameToLayer("EnemyProjectiles"), 0);
  // A shot starts inside its shooter's capsule: "Enemies" must let it out.
  for (const char* layer : {"Enemies", "EnemyProjectiles", "Projectiles", "Loot", "Triggers", "Debris"})
    EXPECT_TRUE(ignored.count(layer)) << layer;
  for (const char* layer : {"Players", "Covers", "Ramps", "Ground", "Barrels"})
    EXPECT_FALSE(ignored.count(layer)) << layer;
}

/// What is wrong with the lobbed-missile launchers of a template: none without tubes, one
/// muzzle particle system per tube.
std::vector<std::string> LauncherFaults(const Json& object) {
  std::vector<std::string> faults;
  for (auto& c : object.value("components", Json::array())) {
    if (c.value("type", "") != "MissileBossSpawner") continue;
    // One branch is a temporary, so the expression yields a copy that the reference keeps alive. A
    // component without fields reads as an empty object and so counts as a launcher without tubes.
    const Json& f = c.contains("fields") ? c["fields"] : Json::object();
    size_t tubes = f.value("_spawnPositions", Json::array()).size();
    // The key has to match the content's spelling, _muzzlePartices, to the letter; any other
    // spelling would read as an empty list.
    size_t particles = f.value("_muzzlePartices", Json::array()).size();
    if (tubes == 0) faults.push_back(object.value("name", "") + ": a launcher without tubes");
    // Checked apart from the tube count: no tubes and no particles give one fault, while no tubes
    // with one particle system give two.
    if (particles != tubes)
      faults.push_back(object.value("name", "") + ": muzzle particles unlike its tubes");
  }
  // Launchers usually sit on a child, so the search goes through the whole tree, and each fault
  // carries the name of the object it was found on.
  for (auto& child : object.value("children", Json::array()))
    for (auto& f : LauncherFaults(child)) faults.push_back(f);
  return faults;
}

// Tries the checker on made-up objects first, so that an empty fault list from the real files
// means something, and then runs it over every JSON file under Prefabs.
TEST_F(EnemyContentTest, LauncherTemplatesHaveTubesAndOneMuzzleParticleSystemEach) {
  struct Case {
    const char* name;
    const char* fields;
    size_t faults;
  };
  for (Case c : {Case{"no tubes", R"({})", 1},
                 Case{"fewer particles", R"({"_spawnPositions": ["a", "b"],
                     "_muzzlePartices": ["p"]})",
                      1},
                 Case{"matching", R"({"_spawnPositions": ["a", "b"], "_muzzlePartices": ["p", "q"]})", 0}}) {
    SCOPED_TRACE(c.name);
    // The spawner is placed one level down, so the cases also prove that the search reaches
    // children.
    Json object = {
        {"name", "Boss"},
        {"children", Json::array({{{"name", "Launcher"},
                                   {"components", Json::array({{{"type", "MissileBossSpawner"},
                                                                {"fields", Json::parse(c.fields)}}})}}})}};
    EXPECT_EQ(LauncherFaults(object).size(), c.faults);
  }
  for (auto& entry : std::filesystem::recursive_directory_iterator(pb::Content::Root() / "Prefabs")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    // Read straight from the path, since ReadJson is given names relative to the content root and
    // without the extension.
    std::ifstream in(entry.path());
    const Json file = Json::parse(in);
    EXPECT_EQ(LauncherFaults(file.value("object", Json::object())), std::vector<std::string>{});
  }
}

TEST_F(EnemyContentTest, TheMeleeDroidsCapsuleStatsAndAnimation) {
  const Json root = pb::Content::ReadJson("Prefabs/Enemies/MeleeDroid")["object"];
  const Json& capsule = (*Component(root, "CapsuleCollider"))["fields"];
  EXPECT_EQ(capsule.value("Radius", 0.0), 0.45);
  EXPECT_EQ(capsule.value("Height", 0.0), 1.8);
  EXPECT_EQ(pb::Content::ReadJson("Config/Enemies/MeleeDroidStats").value("BaseHP", 0), 90);

  const Json anim = pb::Content::ReadJson("Animation/Enemies/MeleeDroid");
  std::map<std::string, Json> states;
  for (auto& s : anim["States"]) states[s["Name"]] = s;
  const Json& attack = states["Attack"];
  EXPECT_EQ(attack.value("Length", 0.0f), 1.0f);
  EXPECT_EQ(attack["Events"][0].value("Function", ""), "AttackHit");
  EXPECT_EQ(attack["Events"][0].value("Time", 0.0f), 0.45f);
  EXPECT_EQ(attack["Behaviours"], Json::array({"EnemyAttackBehaviour"}));
  EXPECT_EQ(attack["Transitions"][0].value("To", ""), "Idle");
  EXPECT_EQ(attack["Transitions"][0].value("ExitTime", 0.0f), 1.0f);
  // The first element names std::pair and so fixes the type of the list; the bare braces after it
  // convert to that type.
  for (auto [name, length] :
       {std::pair{"KnockbackLarge", 0.8f}, {"KnockbackV1", 0.4f}, {"KnockbackV2", 0.4f}}) {
    EXPECT_EQ(states[name].value("Length", 0.0f), length) << name;
    EXPECT_EQ(states[name]["Transitions"][0].value("To", ""), "Idle") << name;
  }
}

TEST_F(EnemyContentTest, TheRobotCarriesBothTurnManagers) {
  BuildArena();
  const Json root = pb::Content::ReadJson("Prefabs/Player/Robot")["object"];
  // The intervals are read from the file, while the live robot below shows that both components
  // are really built from it.
  EXPECT_EQ((*Component(root, "MinionSwarmManager"))["fields"].value("_minionAttackInterval", 0.0), 2.5);
  EXPECT_EQ((*Component(root, "MeleeSwarmManager"))["fields"].value("_meleeAttackInterval", 0.0), 1.25);
  auto* robot = engine->Instantiate(pb::Prefab{"Prefabs/Player/Robot"}, {5, 0, 5}, pb::Quat::Identity);
  ASSERT_NE(robot, nullptr);
  EXPECT_NE(robot->GetComponent<MinionSwarmManager>(), nullptr);
  EXPECT_NE(robot->GetComponent<MeleeSwarmManager>(), nullptr);
}

/// Spawn points of a section file with their world positions and patrol point counts.
struct SpawnPoint {
  std::string Template;
  pb::Vector3 Position;
  size_t PatrolPoints;
  float Yaw = 0;  ///< degrees, the point's facing in the section
};
// Walks the tree with the parent's position and yaw, so that every spawn point ends up in the
// section's own space. Only turns about the vertical axis are followed; a tilt or a scale on a
// parent would not be taken into account.
void CollectSpawns(const Json& object, pb::Vector3 offset, float yaw, std::vector<SpawnPoint>& into) {
  pb::Vector3 local{0, 0, 0};
  if (object.contains("position"))
    local = {object["position"][0], object["position"][1], object["position"][2]};
  // The parent's yaw turns the local position, while the object's own yaw acts only on its
  // children. Under a parent at (0, 0, 20) turned by 180 degrees, a child at (2, 0, 5) lands at
  // (-2, 0, 15).
  pb::Vector3 at = offset + pb::Quat::Euler(0, yaw, 0) * local;
  float turned = yaw + (object.contains("rotation") ? object["rotation"][1].get<float>() : 0);
  if (const Json* point = Component(object, "EnemySpawnPoint")) {
    const Json& f = (*point)["fields"];
    // A point that names several templates gives one entry for each, all at the same place, so the
    // counts in the tests are of enemies and not of points.
    for (auto& t : f["_enemies"])
      into.push_back({t.get<std::string>(), at, f.value("_patrolPoints", Json::array()).size(), turned});
  }
  for (auto& child : object.value("children", Json::array())) CollectSpawns(child, at, turned, into);
}

/// Every enemy placed in a section scene (`section` under "Game/Scenes/").
std::vector<SpawnPoint> SpawnsOf(const std::string& section) {
  const Json scene = pb::Content::ReadJson("Game/Scenes/" + section);
  std::vector<SpawnPoint> spawns;
  for (auto& o : scene["objects"]) CollectSpawns(o, {0, 0, 0}, 0, spawns);
  return spawns;
}

TEST_F(EnemyContentTest, MeleeDroidsArePlacedInTheirArenasAwayFromTheValves) {
  struct Case {
    const char* section;
    size_t droids;
  };
  for (Case c : {Case{"Frio/Sections/Arena04Barrel", 3}, Case{"Frio/Sections/Arena04", 3},
                 Case{"Frio/Sections/Arena05", 2}, Case{"Sotaka/Sections/Arena03", 2}}) {
    SCOPED_TRACE(c.section);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    size_t droids = 0, patrols = 0;
    for (auto& s : spawns) {
      // Arenas mix kinds, as Frio's Arena05 does with its ranged minions, so anything that is not
      // a melee droid is passed over.
      if (s.Template != "Prefabs/Enemies/MeleeDroid") continue;
      ++droids;
      // Counts the droids with a two-point patrol; the check after the loop wants at least one of
      // them in every listed arena.
      patrols += s.PatrolPoints == 2 ? 1 : 0;
      EXPECT_TRUE(s.PatrolPoints == 0 || s.PatrolPoints == 2) << s.PatrolPoints;
      EXPECT_GT(s.Position.z, 15) << "in the far half, away from the valve";
      EXPECT_LT(std::abs(s.Position.x), 9);
    }
    EXPECT_EQ(droids, c.droids);
    EXPECT_GE(patrols, 1u);
  }
}

TEST_F(EnemyContentTest, TheSharedMarkerAndExplosionTemplates) {
  BuildArena();
  auto* marker = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Markers/Ground"});
  ASSERT_NE(marker, nullptr);
  pb::Handle<pb::GameObject> explosion = engine->Instantiate(pb::Prefab{"Prefabs/Enemies/Effects/Explosion"});
  ASSERT_TRUE(explosion);
  // 4.9 s and another 0.2 s bracket the 5 s life: the effect must still be there at 4.9 and be
  // gone by 5.1.
  Seconds(4.9f);
  EXPECT_TRUE(explosion);
  Seconds(0.2f);
  EXPECT_FALSE(explosion) << "gone after 5 s";
}

// Checks the missile's file first, then fires it from a launcher built for the test and follows it
// to the hit.
TEST_F(EnemyContentTest, TheLobbedMissileFliesToItsMarkerAndHurtsTheRobotThere) {
  const Json root = pb::Content::ReadJson("Prefabs/Enemies/Projectiles/LobbedMissile")["object"];
  EXPECT_EQ(root.value("layer", ""), "EnemyProjectiles");
  EXPECT_TRUE((*Component(root, "SphereCollider"))["fields"].value("IsTrigger", false));
  EXPECT_TRUE((*Component(root, "Rigidbody"))["fields"].value("IsKinematic", false));
  EXPECT_EQ((*Component(root, "MissileBossMissile"))["fields"].value("_groundSymbolTemplate", ""),
            "Prefabs/Enemies/Markers/Ground");

  // The launcher refers to its tube and muzzle by their ids, not by their names. One of each keeps
  // it within the rule that LauncherFaults checks.
  BuildArena(R"({ "name": "Launcher", "position": [0, 1, -10], "components": [
      { "type": "MissileBossSpawner", "fields": { "_missileTemplate": "Prefabs/Enemies/Projectiles/LobbedMissile",
        "_spawnPositions": ["tube"], "_muzzlePartices": ["muzzle"] } } ],
      "children": [ { "id": "tube", "name": "Tube", "position": [0, 0.5, 0] },
                    { "id": "muzzle", "name": "Muzzle", "components": [ { "type": "ParticleSystem" } ] } ] })");
  MoveRobot({0, 0, 0});
  auto* launcher = engine->FindObjectsOfType<MissileBossSpawner>().back();
  pb::LogCapture log;
  pb::Handle<MissileBossMissile> missile =
      launcher->SpawnMissile({25, 1.75f, 7, {0, 0, 0}, {0, 0, 0.5f}, 14});
  ASSERT_TRUE(missile);
  Frame();
  ASSERT_NE(missile->GroundSymbol(), nullptr);
  // The marker belongs at the aimed point, 0.5 away from the robot, so a marker placed under the
  // robot itself would fail.
  EXPECT_NEAR(pb::Vec3::Distance(missile->GroundSymbol()->GetTransform().GetPosition(), {0, 0, 0.5f}), 0,
              1e-4f);
  // Stops after 180 frames at the latest. The checks below still read the missile through its
  // handle, so the object has to outlast its own explosion.
  for (int i = 0; i < 60 * 3 && missile->Active(); ++i) Frame();
  EXPECT_FALSE(missile->Active());
  EXPECT_EQ(missile->GroundSymbol(), nullptr) << "the marker goes at the explosion";
  // The 25 is the first value handed to SpawnMissile, so the line shows that the missile's own
  // damage reached the robot.
  EXPECT_TRUE(log.Contains("Robot hit: 25 (Default)"));
  for (auto& entry : log.Entries()) EXPECT_NE(entry.Level, pb::LogLevel::Error) << entry.Message;
}

TEST_F(EnemyContentTest, TheDashingKindsArePlacedInTheirArenasAwayFromTheValves) {
  struct Case {
    const char* section;
    const char* kind;
    size_t count;
  };
  for (Case c :
       {Case{"Frio/Sections/Arena08", "ExplosiveDroid", 2},
        Case{"Frio/Sections/Arena15", "ExplosiveDroid", 2},
        Case{"Sotaka/Sections/Arena11", "ExplosiveDroid", 2},
        Case{"Frio/Sections/Arena02", "ChargeMinion", 3}, Case{"Frio/Sections/Arena04", "ChargeMinion", 3},
        Case{"Taren/Sections/ChemistMinionArena", "ChemistMinion", 3},
        Case{"Taren/Sections/CanyonAmbush", "ChemistMinion", 4},
        Case{"Taren/Sections/TeslaMinionArena", "TeslaCoilMinion", 3},
        Case{"Taren/Sections/SplashDroidArena", "SplashDroid", 2},
        Case{"Sotaka/Sections/Arena10", "TeslaCoilMinion", 3},
        Case{"Sotaka/Sections/Arena09", "SplashDroid", 3}, Case{"Sotaka/Sections/Arena17", "ChargeMinion", 2},
        Case{"Sotaka/Sections/Arena17", "ChemistMinion", 2}}) {
    // Names the kind as well as the section, because Sotaka's Arena17 is listed twice, once for
    // each of its kinds.
    SCOPED_TRACE(std::string(c.section) + " " + c.kind);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    size_t count = 0;
    for (auto& s : spawns) {
      if (s.Template != std::string("Prefabs/Enemies/") + c.kind) continue;
      ++count;
      // The section's entrance lies towards low z, so the limit keeps enemies out of the robot's
      // first steps; it applies to the position worked out through all parents.
      EXPECT_GT(s.Position.z, 15) << "in the far half, away from the valve";
      EXPECT_LT(std::abs(s.Position.x), 9.5f);
    }
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(EnemyContentTest, TheFlameKindsTurretsAndRocketDroidsContent) {
  struct Stats {
    const char* kind;
    int hp;
  };
  for (Stats c : {Stats{"FlameDroid", 90}, Stats{"FlameMinion", 30}, Stats{"HomingTurret", 150},
                  Stats{"HomingTurretEarly", 150}, Stats{"RocketDroid", 75}})
    EXPECT_EQ(pb::Content::ReadJson(std::string("Config/Enemies/") + c.kind + "Stats").value("BaseHP", 0),
              c.hp)
        << c.kind;
  // The fallback is the opposite of what is expected, so a file that leaves the flag out fails as
  // well. The early variant below is read the same way, with false.
  EXPECT_FALSE(
      pb::Content::ReadJson("Config/Enemies/HomingTurretStats").value("AttackBeforeActivation", true));
  EXPECT_TRUE(
      pb::Content::ReadJson("Config/Enemies/HomingTurretEarlyStats").value("AttackBeforeActivation", false));

  // The flame kinds: the area and the muzzle under the pivot, wired to the host.
  for (const char* kind : {"FlameDroid", "FlameMinion"}) {
    SCOPED_TRACE(kind);
    const Json root = pb::Content::ReadJson(std::string("Prefabs/Enemies/") + kind)["object"];
    // The host component has the same type name as the template, so `kind` serves for both
    // lookups.
    const Json& host = (*Component(root, kind))["fields"];
    const Json* pivot = Child(root, "AimPivot");
    ASSERT_NE(pivot, nullptr);
    const Json* area = Child(*pivot, "FlameArea");
    const Json* muzzle = Child(*pivot, "Muzzle");
    ASSERT_TRUE(area && muzzle);
    // The host finds its parts by id, so an id changed on the child alone breaks the wiring even
    // though the object keeps its name.
    EXPECT_EQ(host.value("_attackArea", ""), area->value("id", ""));
    EXPECT_EQ(host.value("_muzzle", ""), muzzle->value("id", ""));
    const Json& a = (*Component(*area, "FlameDroidArea"))["fields"];
    // The area reads its own stats reference, which has to name the same file as the host's;
    // otherwise the two would work from different figures.
    EXPECT_EQ(a.value("_stats", ""), std::string("Config/Enemies/") + kind + "Stats");
    EXPECT_NE(Component(*Child(*area, "ConeMarker"), "Renderer"), nullptr);
    EXPECT_EQ((*Component(*muzzle, "FlameDroidMuzzle"))["fields"]["_fireParticles"].size(), 2u);
    EXPECT_TRUE((*Component(*muzzle, "AudioSource"))["fields"].value("Loop", false));
  }

  // The turrets: the bone's up axis is the barrel, the launcher at the barrel's mouth.
  for (const char* kind : {"HomingTurret", "HomingTurretEarly"}) {
    SCOPED_TRACE(kind);
    const Json root = pb::Content::ReadJson(std::string("Prefabs/Enemies/") + kind)["object"];
    EXPECT_FALSE(root.contains("rotation"));
    const Json* bone = Child(*Child(root, "AimPivot"), "TurretBone");
    ASSERT_NE(bone, nullptr);
    // A quarter turn about x carries the bone's up axis onto forward, so a barrel along that axis
    // points level and straight ahead at rest.
    EXPECT_EQ((*bone)["rotation"], Json::array({90, 0, 0}));
    const Json* muzzle = Child(*Child(*bone, "BarrelBone"), "Muzzle");
    ASSERT_NE(muzzle, nullptr);
    const Json& spawner = (*Component(*muzzle, "HomingProjectileSpawner"))["fields"];
    EXPECT_EQ(spawner.value("_projectileTemplate", ""), "Prefabs/Enemies/Projectiles/HomingMissile");
    EXPECT_EQ(spawner.value("_barrelBone", ""), "barrelBone");
  }
  const Json missile = pb::Content::ReadJson("Prefabs/Enemies/Projectiles/HomingMissile")["object"];
  EXPECT_EQ(missile.value("layer", ""), "EnemyProjectiles");
  const Json& sphere = (*Component(missile, "SphereCollider"))["fields"];
  EXPECT_EQ(sphere.value("Radius", 0.0), 0.3);
  EXPECT_TRUE(sphere.value("IsTrigger", false));
  EXPECT_TRUE((*Component(missile, "Rigidbody"))["fields"].value("IsKinematic", false));

  // The rocket droid: the shared launcher with two tubes fires the lobbed missile.
  const Json rocket = pb::Content::ReadJson("Prefabs/Enemies/RocketDroid")["object"];
  const Json* launcher = Child(*Child(rocket, "AimPivot"), "Launcher");
  ASSERT_NE(launcher, nullptr);
  const Json& l = (*Component(*launcher, "MissileBossSpawner"))["fields"];
  EXPECT_EQ(l.value("_missileTemplate", ""), "Prefabs/Enemies/Projectiles/LobbedMissile");
  // Two tubes also mean two muzzle particle systems, which the launcher test demands of every
  // template.
  EXPECT_EQ(l["_spawnPositions"].size(), 2u);
  EXPECT_FALSE(l.value("_rocketLauncherBone", "").empty());
}

TEST_F(EnemyContentTest, TheFlameKindsTurretsAndRocketDroidsArePlacedInTheirArenas) {
  struct Case {
    const char* section;
    const char* kind;
    size_t count;
  };
  for (Case c :
       {Case{"Frio/Sections/Arena14", "HomingTurret", 2},
        Case{"Taren/Sections/FlameDroidArena", "FlameDroid", 2},
        Case{"Taren/Sections/FlameMinionArena", "FlameMinion", 2},
        Case{"Taren/Sections/RocketDroidArena", "RocketDroid", 2},
        Case{"Taren/Sections/TurretArena", "HomingTurretEarly", 1},
        Case{"Sotaka/Sections/Arena04", "RocketDroid", 1}, Case{"Sotaka/Sections/Arena05", "FlameDroid", 1},
        Case{"Sotaka/Sections/Arena16", "HomingTurret", 1},
        Case{"Sotaka/Sections/Arena18", "FlameMinion", 3}}) {
    SCOPED_TRACE(std::string(c.section) + " " + c.kind);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    size_t count = 0;
    for (auto& s : spawns) {
      // The comparison is on the full path, so HomingTurret and HomingTurretEarly are counted
      // apart although they share a host.
      if (s.Template != std::string("Prefabs/Enemies/") + c.kind) continue;
      ++count;
      EXPECT_GT(s.Position.z, 15) << "in the far half, away from the valve";
      EXPECT_LT(std::abs(s.Position.x), 9.5f);
    }
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(EnemyContentTest, TheExplosiveDroidsStatsAimAndBurst) {
  EXPECT_EQ(pb::Content::ReadJson("Config/Enemies/ExplosiveDroidStats").value("BaseHP", 0), 60);
  const Json root = pb::Content::ReadJson("Prefabs/Enemies/ExplosiveDroid")["object"];
  const Json& host = (*Component(root, "ExplosiveDroid"))["fields"];
  EXPECT_EQ(host.value("_explodeTemplate", ""), "Prefabs/Enemies/Debris/ExplosiveDroidBurst");
  const Json* pivot = Child(root, "AimPivot");
  ASSERT_NE(pivot, nullptr);
  const Json* line = Child(*pivot, "AimLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ((*line)["rotation"], Json::array({0, -90, 0})) << "its local x is the droid's forward";
  // With local points the line turns along with the pivot. The fallback is true, so the field has
  // to be set to false explicitly.
  EXPECT_FALSE((*Component(*line, "LineRenderer"))["fields"].value("UseWorldSpace", true));
  const Json* sound = Child(*pivot, "AimSound");
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(Component(*sound, "AudioSource"), nullptr);
  const Json& feedback = (*Component(*sound, "ExplosiveDroidFeedback"))["fields"];
  EXPECT_EQ(feedback.value("_minVolume", 0.0f), 0.7f);
  EXPECT_EQ(feedback.value("_maxVolume", 0.0f), 0.9f);
  const Json anim = pb::Content::ReadJson("Animation/Enemies/ExplosiveDroid");
  std::map<std::string, Json> states;
  for (auto& st : anim["States"]) states[st["Name"]] = st;
  for (const char* name : {"KnockbackV1", "KnockbackV2"}) {
    EXPECT_EQ(states[name].value("Length", 0.0f), 0.4f) << name;
  }

  const Json burst = pb::Content::ReadJson("Prefabs/Enemies/Debris/ExplosiveDroidBurst")["object"];
  EXPECT_NE(Component(burst, "EnemyExplode"), nullptr);
  const Json* model = Child(burst, "Model");
  ASSERT_NE(model, nullptr);
  // An assertion, because the loop below would pass without checking anything if the list were
  // empty.
  ASSERT_EQ((*model)["children"].size(), 4u);
  for (auto& part : (*model)["children"]) {
    SCOPED_TRACE(part.value("name", ""));
    EXPECT_EQ(part.value("layer", ""), "Debris");
    EXPECT_NE(Component(part, "Rigidbody"), nullptr);
    // The parts are bombs in their own right: each has to carry the component with its fuse time
    // and explosion, and takes its figures from the droid's stats.
    const Json& bomb = (*Component(part, "ExplosiveDroidBomb"))["fields"];
    EXPECT_EQ(bomb.value("_stats", ""), "Config/Enemies/ExplosiveDroidStats");
    EXPECT_EQ(bomb.value("_explodeTime", 0.0f), 1.5f);
    EXPECT_EQ(bomb.value("_explosionTemplate", ""), "Prefabs/Enemies/Effects/Explosion");
  }
}

/// What is wrong with the ranged droids of a template: a droid without muzzles would sound
/// its volleys and raise its shot event without firing.
std::vector<std::string> RangedDroidFaults(const Json& object) {
  std::vector<std::string> faults;
  for (auto& c : object.value("components", Json::array())) {
    if (c.value("type", "") != "RangedDroid") continue;
    const Json& f = c.contains("fields") ? c["fields"] : Json::object();
    // An absent field and an empty list are the same fault, as both leave the droid with nothing
    // to fire from.
    if (f.value("_muzzles", Json::array()).empty())
      faults.push_back(object.value("name", "") + ": a ranged droid without muzzles");
  }
  for (auto& child : object.value("children", Json::array()))
    for (auto& f : RangedDroidFaults(child)) faults.push_back(f);
  return faults;
}

TEST_F(EnemyContentTest, RangedDroidTemplatesHaveMuzzles) {
  struct Case {
    const char* name;
    const char* fields;
    size_t faults;
  };
  for (Case c : {Case{"no field", R"({})", 1}, Case{"empty", R"({"_muzzles": []})", 1},
                 Case{"two", R"({"_muzzles": ["a", "b"]})", 0}}) {
    SCOPED_TRACE(c.name);
    // Here the component sits on the root itself, so these cases cover the object's own list and
    // not the descent into children.
    Json object = {
        {"name", "Droid"},
        {"components", Json::array({{{"type", "RangedDroid"}, {"fields", Json::parse(c.fields)}}})}};
    EXPECT_EQ(RangedDroidFaults(object).size(), c.faults);
  }
  for (auto& entry : std::filesystem::recursive_directory_iterator(pb::Content::Root() / "Prefabs")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    const Json file = Json::parse(in);
    EXPECT_EQ(RangedDroidFaults(file.value("object", Json::object())), std::vector<std::string>{});
  }
}

/// Every component of `type` under `object`, its own included.
void CollectComponents(const Json& object, const std::string& type, std::vector<const Json*>& into) {
  // Uses contains and [] where the fault checkers use value(), which returns a copy: the pointers
  // collected here must lead into `object` and not into a temporary that is gone after the loop.
  if (object.contains("components"))
    for (auto& c : object["components"])
      if (c.value("type", "") == type) into.push_back(&c);
  if (object.contains("children"))
    for (auto& child : object["children"]) CollectComponents(child, type, into);
}

TEST_F(EnemyContentTest, TheShootersStatsClipsMuzzlesAndShots) {
  struct Case {
    const char* kind;
    // Kept apart from the kind because variants play their host's animation: RangedDroidFan uses
    // the RangedDroid machine.
    const char* controller;
    int hp;
    std::vector<std::tuple<const char*, float, float>> clips;  // state, length, hit time
    const char* projectile;
    size_t muzzles;
    // Degrees or not, 0 has a second use below: it marks the sniper kinds, which are expected to
    // carry the aim and laser lines.
    float dispersion;
  };
  const Case cases[] = {
      {"RangedMinion", "RangedMinion", 30, {{"Shoot", 0.5f, 0.2f}}, "RangedMinionProjectile", 1, 3},
      {"RangedDroid",
       "RangedDroid",
       75,
       {{"Attack", 0.7f, 0.3f}, {"AttackFan", 0.9f, 0.4f}},
       "RangedDroidProjectile",
       1,
       3},
      {"RangedDroidFan",
       "RangedDroid",
       75,
       {{"Attack", 0.7f, 0.3f}, {"AttackFan", 0.9f, 0.4f}},
       "RangedDroidProjectile",
       2,
       3},
      {"SniperDroid", "SniperDroid", 60, {{"Attack", 1.0f, 0.15f}}, "SniperDroidProjectile", 1, 0},
      {"SniperDroidLaser", "SniperDroid", 60, {{"Attack", 1.0f, 0.15f}}, "SniperDroidProjectile", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Json root = pb::Content::ReadJson(std::string("Prefabs/Enemies/") + c.kind)["object"];
    EXPECT_EQ(pb::Content::ReadJson(std::string("Config/Enemies/") + c.kind + "Stats").value("BaseHP", 0),
              c.hp);
    const Json anim = pb::Content::ReadJson(std::string("Animation/Enemies/") + c.controller);
    std::map<std::string, Json> states;
    for (auto& st : anim["States"]) states[st["Name"]] = st;
    // RangedDroid and its fan variant share one machine, so both of its attack clips are checked
    // for either of them.
    for (auto& [name, length, hit] : c.clips) {
      SCOPED_TRACE(name);
      const Json& clip = states[name];
      EXPECT_EQ(clip.value("Length", 0.0f), length);
      EXPECT_EQ(clip["Events"][0].value("Function", ""), "AttackHit");
      EXPECT_EQ(clip["Events"][0].value("Time", 0.0f), hit);
      EXPECT_EQ(clip["Behaviours"], Json::array({"EnemyAttackBehaviour"}));
    }
    // The muzzles sit under the aim pivot, fire the kind's shot and spread it as asked.
    std::vector<const Json*> spawners;
    // Starts at the aim pivot, so a muzzle placed elsewhere on the droid is not counted and shows
    // up as a missing one.
    CollectComponents(*Child(root, "AimPivot"), "EnemyProjectileSpawner", spawners);
    EXPECT_EQ(spawners.size(), c.muzzles);
    for (const Json* s : spawners) {
      const Json& f = (*s)["fields"];
      EXPECT_EQ(f.value("_projectile", ""), std::string("Prefabs/Enemies/Projectiles/") + c.projectile);
      // Real spreads start at 0, so a fallback of -1 makes a missing field fail even for the
      // snipers, whose expected value is 0.
      EXPECT_EQ(f.value("_dispersion", -1.0f), c.dispersion);
      EXPECT_EQ(f.value("_spin", -1.0f), 0);
    }
    const Json shot =
        pb::Content::ReadJson(std::string("Prefabs/Enemies/Projectiles/") + c.projectile)["object"];
    EXPECT_EQ(shot.value("layer", ""), "EnemyProjectiles");
    const Json& sphere = (*Component(shot, "SphereCollider"))["fields"];
    EXPECT_EQ(sphere.value("Radius", 0.0f), 0.2f);
    EXPECT_TRUE(sphere.value("IsTrigger", false));
    const Json& body = (*Component(shot, "Rigidbody"))["fields"];
    EXPECT_TRUE(body.value("IsKinematic", false));
    EXPECT_FALSE(body.value("UseGravity", true));
    // The shot's component type equals its template's file name, which lets one string find both.
    const Json& kind = (*Component(shot, c.projectile))["fields"];
    // Asks only that the particle fields are present; what they refer to is not looked at here.
    EXPECT_TRUE(kind.contains("_bulletParticles"));
    EXPECT_TRUE(kind.contains("_hitParticles"));
    // The snipers' lines draw in their own space on the muzzle.
    for (const char* line : {"SniperAimLine", "EnemyLaserLine"}) {
      std::vector<const Json*> lines;
      CollectComponents(root, line, lines);
      // One line of each type for a kind without dispersion and none for the others, so a stray
      // line on a ranged droid fails too.
      EXPECT_EQ(lines.size(), c.dispersion == 0 ? 1u : 0u) << line;
    }
    std::vector<const Json*> renderers;
    CollectComponents(root, "LineRenderer", renderers);
    for (const Json* r : renderers) EXPECT_FALSE((*r)["fields"].value("UseWorldSpace", true));
  }
  // The variants differ from their kind by their stats alone.
  EXPECT_FALSE(pb::Content::ReadJson("Config/Enemies/RangedDroidStats").value("AttackVersion2", true));
  // Here and for the snipers the fallback is again the opposite of the expected flag, so the field
  // must really be written in the file.
  EXPECT_TRUE(pb::Content::ReadJson("Config/Enemies/RangedDroidFanStats").value("AttackVersion2", false));
  EXPECT_FALSE(pb::Content::ReadJson("Config/Enemies/SniperDroidStats").value("ContinuousLaser", true));
  EXPECT_TRUE(pb::Content::ReadJson("Config/Enemies/SniperDroidLaserStats").value("ContinuousLaser", false));
}

TEST_F(EnemyContentTest, TheShootersArePlacedInTheirArenasAwayFromTheValves) {
  struct Case {
    const char* section;
    const char* kind;
    size_t count;
  };
  for (Case c :
       {Case{"Frio/Sections/Arena01", "RangedMinion", 3}, Case{"Frio/Sections/Arena06", "RangedDroid", 2},
        Case{"Frio/Sections/Arena09", "RangedDroidFan", 1}, Case{"Frio/Sections/Arena05", "RangedMinion", 3},
        Case{"Frio/Sections/Arena12", "SniperDroid", 2},
        Case{"Taren/Sections/SniperLaserArena", "SniperDroidLaser", 2},
        Case{"Sotaka/Sections/Arena06", "SniperDroid", 2},
        Case{"Sotaka/Sections/Arena05", "RangedDroidFan", 1},
        Case{"Sotaka/Sections/Arena15", "RangedDroid", 2},
        Case{"Sotaka/Sections/Arena14", "SniperDroidLaser", 1},
        Case{"Sotaka/Sections/Arena21", "RangedMinion", 2}}) {
    SCOPED_TRACE(std::string(c.section) + " " + c.kind);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    size_t count = 0;
    for (auto& s : spawns) {
      if (s.Template != std::string("Prefabs/Enemies/") + c.kind) continue;
      ++count;
      EXPECT_GT(s.Position.z, 15) << "in the far half, away from the valve";
      EXPECT_LT(std::abs(s.Position.x), 9.5f);
    }
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(EnemyContentTest, TheLastBossesStandAloneFacingTheValveInTheirBossSections) {
  struct Case {
    const char* section;
    const char* kind;
  };
  for (Case c :
       {Case{"Taren/Sections/Boss05", "LaserBoss"}, Case{"Taren/Sections/Boss06", "TeslaCoilBoss"},
        Case{"Sotaka/Sections/Boss02", "LaserBoss"}, Case{"Sotaka/Sections/Boss03", "TeslaCoilBoss"}}) {
    SCOPED_TRACE(c.section);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    // Asserted before spawns[0] is read. It also means that no other enemy may be placed in the
    // section file through a spawn point.
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].Template, std::string("Prefabs/Enemies/") + c.kind);
    EXPECT_EQ(spawns[0].Position, pb::Vector3(0, 0, 30)) << "on the floor, far from the valve";
    // The yaw is the plain sum of the rotations on the way down and is not wrapped, so a point
    // turned by -180 would fail although it faces the same way.
    EXPECT_EQ(spawns[0].Yaw, 180);
  }
  EXPECT_EQ(pb::Content::ReadJson("Config/Enemies/LaserBossStats").value("BaseHP", 0), 2800);
  EXPECT_EQ(pb::Content::ReadJson("Config/Enemies/TeslaCoilBossStats").value("BaseHP", 0), 3000);
}

// Tries MissingStateBehaviours on small machines. The third case matters most: the behaviour on
// Idle must not excuse Shoot, which is what a search over the whole machine would miss.
TEST_F(EnemyContentTest, AKindsStatesItsCodeWaitsOnCarryTheirBehaviours) {
  struct Case {
    const char* name;
    const char* states;
    size_t missing;
  };
  const std::map<std::string, std::string> needs = {{"Shoot", "EnemyAttackBehaviour"}};
  for (Case c :
       {Case{"with the attack flag", R"([{"Name": "Shoot", "Behaviours": ["EnemyAttackBehaviour"]}])", 0},
        Case{"without", R"([{"Name": "Shoot"}])", 1},
        Case{"another state's",
             R"([{"Name": "Shoot"}, {"Name": "Idle", "Behaviours": ["EnemyAttackBehaviour"]}])", 1},
        Case{"no such state", R"([{"Name": "Idle"}])", 1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MissingStateBehaviours(Json{{"States", Json::parse(c.states)}}, needs).size(), c.missing);
  }
}

/// What the bomb spawners of a template lack: the templates its host kind throws (all of
/// them), or any template at all; every template named must exist.
std::vector<std::string> BombSpawnerFaults(const Json& object, const std::string& kind) {
  // Kinds listed here need every template named for them. Any other kind passes with one of the
  // three, since nothing says which of them it throws.
  static const std::map<std::string, std::vector<std::string>> thrown = {
      {"ChemistBoss", {"_smokeBombTemplate", "_explosiveBombTemplate"}},
      {"FlameBoss", {"_flameBombTemplate"}},
  };
  std::vector<std::string> faults;
  const std::string name = object.value("name", "");
  for (auto& c : object.value("components", Json::array())) {
    if (c.value("type", "") != "EnemyBombSpawner") continue;
    const Json& f = c.contains("fields") ? c["fields"] : Json::object();
    auto needs = thrown.find(kind);
    std::vector<std::string> fields =
        needs != thrown.end()
            ? needs->second
            : std::vector<std::string>{"_smokeBombTemplate", "_explosiveBombTemplate", "_flameBombTemplate"};
    size_t set = 0;
    for (auto& field : fields) {
      std::string path = f.value(field, "");
      if (path.empty()) {
        // Only a kind with known needs is faulted for each empty field; for the rest an empty
        // field just leaves `set` as it was.
        if (needs != thrown.end()) faults.push_back(name + ": no " + field);
        continue;
      }
      // Counted before the file is looked for, so a wrong path gives one fault and not a second
      // one for a spawner without templates.
      ++set;
      if (!pb::Content::Exists(path)) faults.push_back(name + ": " + field + " " + path + " does not exist");
    }
    if (needs == thrown.end() && set == 0) faults.push_back(name + ": a bomb spawner without templates");
  }
  // The kind goes down unchanged, because the spawner usually sits on a child while the needs
  // belong to the template's root.
  for (auto& child : object.value("children", Json::array()))
    for (auto& f : BombSpawnerFaults(child, kind)) faults.push_back(f);
  return faults;
}

// The chemist boss needs two templates, so with one of them absent, or naming a file that does not
// exist, it gives exactly one fault. The spawner of an unlisted kind gives one for having none at
// all.
TEST_F(EnemyContentTest, BombSpawnersCarryTheTemplatesTheirKindThrows) {
  struct Case {
    const char* name;
    const char* kind;
    const char* fields;
    size_t faults;
  };
  for (Case c :
       {Case{"both bombs", "ChemistBoss",
             R"({"_smokeBombTemplate": "Prefabs/Enemies/Hazards/SmokeBomb",
                          "_explosiveBombTemplate": "Prefabs/Enemies/Hazards/ExplosiveBomb"})",
             0},
        Case{"no smoke bomb", "ChemistBoss",
             R"({"_explosiveBombTemplate": "Prefabs/Enemies/Hazards/ExplosiveBomb"})", 1},
        Case{"a missing file", "ChemistBoss",
             R"({"_smokeBombTemplate": "Prefabs/Enemies/Hazards/NoSuchBomb",
                          "_explosiveBombTemplate": "Prefabs/Enemies/Hazards/ExplosiveBomb"})",
             1},
        Case{"no barrel", "FlameBoss", R"({})", 1}, Case{"another kind's, empty", "Other", R"({})", 1}}) {
    SCOPED_TRACE(c.name);
    Json object = {
        {"name", c.kind},
        {"children", Json::array({{{"name", "BombSpawner"},
                                   {"components", Json::array({{{"type", "EnemyBombSpawner"},
                                                                {"fields", Json::parse(c.fields)}}})}}})}};
    EXPECT_EQ(BombSpawnerFaults(object, c.kind).size(), c.faults);
  }
  for (auto& entry : std::filesystem::recursive_directory_iterator(pb::Content::Root() / "Prefabs")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    const Json file = Json::parse(in);
    const Json object = file.value("object", Json::object());
    // The root's name stands for the kind, so a template under a name not listed in the checker
    // falls under the looser rule.
    EXPECT_EQ(BombSpawnerFaults(object, object.value("name", "")), std::vector<std::string>{});
  }
}

/// The world height of the top of the section's "Floor" box, through its parents.
std::optional<float> FloorTop(const Json& object, float parentY) {
  // Adds up heights alone; a rotated or scaled parent would not be taken into account.
  float y = parentY + (object.contains("position") ? object["position"][1].get<float>() : 0.0f);
  if (object.value("name", "") == "Floor")
    if (const Json* box = Component(object, "BoxCollider")) {
      const Json& f = (*box)["fields"];
      float centre = f.contains("Center") ? f["Center"][1].get<float>() : 0.0f;
      // The top is the object's height plus the box's centre and half its size: a floor at -0.5
      // with a box 1 high ends at -0.5 + 0 + 0.5 = 0.
      return y + centre + f["Size"][1].get<float>() / 2;
    }
  // Depth first, and the first floor found ends the search. An object called Floor without a box
  // does not count, but its children are still searched.
  for (auto& child : object.value("children", Json::array()))
    if (auto top = FloorTop(child, y)) return top;
  return std::nullopt;
}

TEST_F(EnemyContentTest, BossArenasKeepTheirFloorAtHeightZero) {
  // The bosses' landing points, markers and smoke sit at height 0.
  for (const char* section : {"Frio/Sections/Boss01", "Frio/Sections/Boss02", "Frio/Sections/Boss03",
                              "Taren/Sections/Boss04", "Sotaka/Sections/Boss01"}) {
    SCOPED_TRACE(section);
    const Json scene = pb::Content::ReadJson(std::string("Game/Scenes/") + section);
    std::optional<float> top;
    // The remaining objects are skipped once a floor is found, so a section is judged by its first
    // one.
    for (auto& o : scene["objects"])
      if (!top) top = FloorTop(o, 0);
    ASSERT_TRUE(top);
    EXPECT_FLOAT_EQ(*top, 0);
  }
}

TEST_F(EnemyContentTest, EachFirstBossStandsAloneAtTheFarEndOfItsArenaFacingTheEntrance) {
  struct Case {
    const char* section;
    const char* kind;
  };
  for (Case c : {Case{"Frio/Sections/Boss01", "SlasherBoss"}, Case{"Frio/Sections/Boss02", "FlameBoss"},
                 Case{"Frio/Sections/Boss03", "MissileBoss"}, Case{"Taren/Sections/Boss04", "ChemistBoss"},
                 Case{"Sotaka/Sections/Boss01", "ChemistBoss"}}) {
    SCOPED_TRACE(c.section);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].Template, std::string("Prefabs/Enemies/") + c.kind);
    EXPECT_EQ(spawns[0].Position, pb::Vector3(0, 0, 30));
    const Json section = pb::Content::ReadJson(std::string("Game/Scenes/") + c.section);
    const Json* point = nullptr;
    // A std::function held by name, because a lambda stored in auto cannot call itself. It keeps
    // the last spawn point it meets.
    std::function<void(const Json&)> find = [&](const Json& o) {
      if (Component(o, "EnemySpawnPoint")) point = &o;
      if (o.contains("children"))
        for (auto& child : o["children"]) find(child);
    };
    for (auto& o : section["objects"]) find(o);
    ASSERT_NE(point, nullptr);
    // Compares the point's own rotation as written, all three angles, where the Yaw in SpawnPoint
    // would also include its parents'.
    EXPECT_EQ((*point)["rotation"], Json::array({0, 180, 0}));
    bool bossWave = false;
    // Looks only at the section's top-level objects, so a wave component nested deeper would not
    // be found.
    for (auto& o : section["objects"]) bossWave |= Component(o, "BossWave") != nullptr;
    EXPECT_TRUE(bossWave) << "its reinforcements";
  }
}

TEST_F(EnemyContentTest, TheChemistBossesStatsAnimationBombsAndShot) {
  EXPECT_EQ(pb::Content::ReadJson("Config/Enemies/ChemistBossStats").value("BaseHP", 0), 2600);
  const Json anim = pb::Content::ReadJson("Animation/Enemies/ChemistBoss");
  std::map<std::string, Json> states;
  for (auto& st : anim["States"]) states[st["Name"]] = st;
  EXPECT_EQ(states["Bomb"].value("Length", 0.0f), 0.4f);
  EXPECT_EQ(states["Melee"].value("Length", 0.0f), 1.2f);
  // Compares the whole list, so a second event or an extra key on this one fails as well.
  EXPECT_EQ(states["Melee"]["Events"], Json::parse(R"([{"Time": 0.6, "Function": "MeleeHit"}])"));
  EXPECT_EQ(states["Shoot"].value("Length", 0.0f), 0.8f);
  EXPECT_EQ(states["Shoot"]["Events"], Json::parse(R"([{"Time": 0.4, "Function": "AttackHit"}])"));
  EXPECT_TRUE(states["Move"].value("Loop", false));

  for (const char* bomb : {"ExplosiveBomb", "SmokeBomb"}) {
    SCOPED_TRACE(bomb);
    const Json root = pb::Content::ReadJson(std::string("Prefabs/Enemies/Hazards/") + bomb)["object"];
    // On this layer the bomb meets only the ground and the covers, as the layer test lays down, so
    // it rolls through the robot and the enemies.
    EXPECT_EQ(root.value("layer", ""), "Debris") << "rolls on the ground, passes the rest";
    const Json* sphere = Component(root, "SphereCollider");
    ASSERT_NE(sphere, nullptr);
    // The fallback is false, so a collider that leaves the field out counts as solid; the body
    // below is read the same way and counts as dynamic.
    EXPECT_FALSE((*sphere)["fields"].value("IsTrigger", false)) << "solid";
    const Json* body = Component(root, "Rigidbody");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE((*body)["fields"].value("IsKinematic", false)) << "dynamic";
    const Json& f = (*Component(root, bomb))["fields"];
    EXPECT_EQ(f.value("_groundSymbolTemplate", ""), "Prefabs/Enemies/Markers/Ground");
    EXPECT_EQ(f.value("_stats", ""), "Config/Enemies/ChemistBossStats");
  }
  const Json smoke = pb::Content::ReadJson("Prefabs/Enemies/Hazards/SmokeBomb")["object"];
  EXPECT_EQ((*Component(smoke, "SmokeBomb"))["fields"].value("_smokeVfxTemplate", ""),
            "Prefabs/Enemies/Effects/SmokeCloud");
  // The path alone proves nothing, so the effect's file is looked up too.
  EXPECT_TRUE(pb::Content::Exists("Prefabs/Enemies/Effects/SmokeCloud"));

  const Json shot = pb::Content::ReadJson("Prefabs/Enemies/Projectiles/ChemistBossProjectile")["object"];
  EXPECT_EQ(shot.value("layer", ""), "EnemyProjectiles");
  EXPECT_TRUE((*Component(shot, "SphereCollider"))["fields"].value("IsTrigger", false));
  EXPECT_TRUE((*Component(shot, "Rigidbody"))["fields"].value("IsKinematic", false));
  EXPECT_NE(Component(shot, "ChemistBossProjectile"), nullptr);
}

TEST_F(EnemyContentTest, TheMissileBossesStatsAimLineTrailAndFourTubes) {
  EXPECT_EQ(pb::Content::ReadJson("Config/Enemies/MissileBossStats").value("BaseHP", 0), 2400);
  const Json root = pb::Content::ReadJson("Prefabs/Enemies/MissileBoss")["object"];
  const Json& host = (*Component(root, "MissileBoss"))["fields"];
  // These three values are ids, while the objects are found below by their names, AimLine, Trail
  // and Launcher.
  EXPECT_EQ(host.value("_aimLine", ""), "aimLine");
  EXPECT_EQ(host.value("_trail", ""), "trail");
  EXPECT_EQ(host.value("_missileSpawner", ""), "launcher");
  const Json* line = Child(*Child(root, "AimPivot"), "AimLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ((*line)["rotation"], Json::array({0, -90, 0})) << "its local x is the boss's forward";
  const Json* model = Child(root, "Model");
  const Json* trail = Child(*model, "Trail");
  ASSERT_NE(trail, nullptr);
  // A missing field is read as true and fails, so the trail has to be switched off explicitly in
  // the file.
  EXPECT_FALSE((*Component(*trail, "TrailRenderer"))["fields"].value("Emitting", true))
      << "only while charging";
  const Json* launcher = Child(*model, "Launcher");
  ASSERT_NE(launcher, nullptr);
  const Json& spawner = (*Component(*launcher, "MissileBossSpawner"))["fields"];
  EXPECT_EQ(spawner["_spawnPositions"].size(), 4u);
  EXPECT_EQ(spawner.value("_missileTemplate", ""), "Prefabs/Enemies/Projectiles/LobbedMissile");
  EXPECT_TRUE(pb::Content::Exists(spawner.value("_missileTemplate", "")));
}

TEST_F(EnemyContentTest, TheSlashersAndTheFlameBossTheirHazardsAndTheMinionsPlaces) {
  BuildArena();
  for (auto [kind, hp] : {std::pair{"SlasherMinion", 30}, {"SlasherBoss", 2000}, {"FlameBoss", 2200}})
    EXPECT_EQ(pb::Content::ReadJson(std::string("Config/Enemies/") + kind + "Stats").value("BaseHP", 0), hp)
        << kind;

  // The blades glow in slot 1 of their renderer.
  for (const char* kind : {"SlasherMinion", "SlasherBoss"}) {
    SCOPED_TRACE(kind);
    pb::LogCapture log;
    auto* enemy = engine->Instantiate(pb::Prefab{std::string("Prefabs/Enemies/") + kind}, {0, 0, 10},
                                      pb::Quat::Identity);
    Frame();
    // Starts at false for each kind and is raised by any renderer in the tree that fits, so other
    // renderers on the enemy do no harm.
    bool found = false;
    // Slots count from 0, so slot 1 exists only from two materials up, and the count is tested
    // before the colour is read. Black emission is the blade at rest.
    for (auto* r : enemy->GetComponentsInChildren<pb::Renderer>())
      if (r->MaterialCount() >= 2 && r->GetVisibleColor("_EmissionColor", 1) == pb::Color(0, 0, 0, 1))
        found = true;
    EXPECT_TRUE(found) << "a blade renderer at rest in slot 1";
    for (auto& e : log.Entries()) EXPECT_NE(e.Level, pb::LogLevel::Error) << e.Message;
    enemy->Destroy();
    Frame();
  }
  const Json boss = pb::Content::ReadJson("Prefabs/Enemies/SlasherBoss")["object"];
  const Json* sound = Child(*Child(boss, "Model"), "BladesSound");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ((*Component(*sound, "SlasherBossFeedback"))["fields"]["_bladeTrails"].size(), 4u);
  const Json anim = pb::Content::ReadJson("Animation/Enemies/SlasherBoss");
  for (auto& st : anim["States"]) {
    if (st["Name"] != "Throw") continue;
    EXPECT_EQ(st.value("Length", 0.0f), 1.2f);
    std::vector<float> times;
    for (auto& e : st["Events"]) times.push_back(e["Time"]);
    // Also fixes the order of the events: three throws, a quarter of a second apart, all inside
    // the 1.2 s clip.
    EXPECT_EQ(times, (std::vector<float>{0.3f, 0.55f, 0.8f}));
  }

  // Three jets a third of a turn apart on the flame boss's body bone, on "Triggers".
  const Json flame = pb::Content::ReadJson("Prefabs/Enemies/FlameBoss")["object"];
  const Json* body = Child(*Child(flame, "Model"), "Body");
  ASSERT_NE(body, nullptr);
  std::vector<float> yaws;
  // Every child of the bone has to be a jet, since one without these components would fail in the
  // loop. The yaws are compared in file order.
  for (auto& jet : (*body)["children"]) {
    EXPECT_EQ(jet.value("layer", ""), "Triggers");
    EXPECT_TRUE((*Component(jet, "BoxCollider"))["fields"].value("IsTrigger", false));
    EXPECT_NE(Component(jet, "FlameBossFlame"), nullptr);
    yaws.push_back(jet["rotation"][1]);
  }
  EXPECT_EQ(yaws, (std::vector<float>{0, 120, 240}));
  const Json* launcher = Child(*Child(flame, "AimPivot"), "BarrelSpawner");
  ASSERT_NE(launcher, nullptr);
  const Json& spawner = (*Component(*launcher, "EnemyBombSpawner"))["fields"];
  EXPECT_EQ(spawner.value("_flameBombTemplate", ""), "Prefabs/Enemies/Hazards/FlameBarrel");
  // The first listener of the same event that the launcher raises for flame barrels; the file
  // names its method as text, so renaming the method means changing this too.
  EXPECT_EQ(spawner["OnBarrelSpawned"][0].value("method", ""), "PlayBarrelSpawned");

  // The hazards' bodies.
  struct Hazard {
    const char* path;
    const char* layer;
    // The blade is a kinematic trigger, while the barrel is a solid dynamic body that can roll,
    // like the chemist boss's bombs.
    bool kinematic, trigger;
  };
  for (Hazard h : {Hazard{"Prefabs/Enemies/Hazards/SlasherBlade", "EnemyProjectiles", true, true},
                   Hazard{"Prefabs/Enemies/Hazards/FlameBarrel", "Debris", false, false}}) {
    SCOPED_TRACE(h.path);
    const Json root = pb::Content::ReadJson(h.path)["object"];
    EXPECT_EQ(root.value("layer", ""), h.layer);
    EXPECT_EQ((*Component(root, "Rigidbody"))["fields"].value("IsKinematic", false), h.kinematic);
    EXPECT_EQ((*Component(root, "SphereCollider"))["fields"].value("IsTrigger", false), h.trigger);
  }
  // Written as one chain, so the pointer from Component is used up before a document that lives
  // only for this expression is gone.
  EXPECT_EQ((*Component(pb::Content::ReadJson("Prefabs/Enemies/Hazards/FlameBarrel")["object"],
                        "FlameBarrel"))["fields"]
                .value("_groundSymbolTemplate", ""),
            "Prefabs/Enemies/Markers/Ground");

  // The minions stand in the far half of their arenas, facing the entrance (the bosses' places
  // are checked with the other first bosses'): alone where they are met first, then in mixes.
  struct Placed {
    const char* section;
    size_t count;
  };
  for (Placed c : {Placed{"Sotaka/Sections/Arena01", 2}, Placed{"Sotaka/Sections/Arena02", 3},
                   Placed{"Sotaka/Sections/Arena06", 4}, Placed{"Sotaka/Sections/Arena19", 4}}) {
    SCOPED_TRACE(c.section);
    const std::vector<SpawnPoint> spawns = SpawnsOf(c.section);
    size_t count = 0;
    for (auto& s : spawns) {
      if (s.Template != "Prefabs/Enemies/SlasherMinion") continue;
      ++count;
      // Adding 360 before the remainder makes -180 and 180 equal: 180 and 540 both leave 180.
      EXPECT_NEAR(std::fmod(s.Yaw + 360, 360.0f), 180, 1e-3f);
      EXPECT_GT(s.Position.z, 15);
      EXPECT_LT(std::abs(s.Position.x), 9.5f);
    }
    EXPECT_EQ(count, c.count);
  }
}

}  // namespace
}  // namespace enemiestest
