#include "enemies/harness/ArenaContent.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace planetbot {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

bool ValidKind(const std::string& kind) {
  if (kind.empty() || kind.size() > 64) return false;
  for (char c : kind)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

Json Box(const char* name, const char* layer, Json position, Json size, const char* material) {
  return {{"name", name},
          {"layer", layer},
          {"position", std::move(position)},
          {"components",
           {{{"type", "BoxCollider"}, {"fields", {{"Size", std::move(size)}}}},
            {{"type", "Renderer"}, {"fields", {{"SharedMaterial", material}}}},
            {{"type", "StaticObject"}}}}};
}

Json Arena(const std::vector<ArenaContent::Enemies>& spawns) {
  Json points = Json::array();
  int i = 0;
  for (const auto& s : spawns)
    for (int n = 0; n < s.Count; ++n, ++i) {
      // Rows of five across the far half, a little apart so that the agents start clear. The
      // second row stands in front of the first and the later ones behind it: from where the
      // fight scripts stop, both first rows are in the blaster's reach (12 m), so kinds that
      // stand their ground fall to it too.
      static constexpr float RowZ[] = {22.0f, 19.5f, 24.5f, 27.0f, 29.5f};
      float x = -4.0f + 2.0f * static_cast<float>(i % 5);
      float z = RowZ[i / 5 % 5];
      points.push_back({{"name", "Spawn" + std::to_string(i + 1)},
                        {"position", {x, 0, z}},
                        {"rotation", {0, 180, 0}},
                        {"components",
                         {{{"type", "EnemySpawnPoint"},
                           {"fields", {{"_enemies", Json::array({"Prefabs/Enemies/" + s.Kind})}}}}}}});
    }
  Json covers = Json::array({
      Box("RailL", "Covers", {-11.25, 0.5, 18}, {0.5, 1, 36}, "Materials/Level/Snow"),
      Box("RailR", "Covers", {11.25, 0.5, 18}, {0.5, 1, 36}, "Materials/Level/Snow"),
      Box("Cover1L", "Covers", {-3.5, 0.75, 8}, {1.5, 1.5, 1}, "Materials/Level/Snow"),
      Box("Cover1R", "Covers", {3.5, 0.75, 8}, {1.5, 1.5, 1}, "Materials/Level/Snow"),
      Box("Cover2L", "Covers", {-4.5, 0.75, 18}, {1.5, 1.5, 1}, "Materials/Level/Snow"),
      Box("Cover2R", "Covers", {4.5, 0.75, 18}, {1.5, 1.5, 1}, "Materials/Level/Snow"),
      Box("Cover3L", "Covers", {-5.5, 0.75, 28}, {1.5, 1.5, 1}, "Materials/Level/Snow"),
      Box("Cover3R", "Covers", {5.5, 0.75, 28}, {1.5, 1.5, 1}, "Materials/Level/Snow"),
  });
  Json section = {
      {"id", "section"},
      {"name", ArenaContent::ArenaName},
      {"components",
       {{{"type", "Section"},
         {"fields",
          {{"PlayType", 0},
           {"StaticBatch", "section"},
           {"PrevSectionLink", "prev"},
           {"NextSectionLink", "next"},
           {"SpawnPoints", "spawns"},
           {"CameraGuide", "guide"},
           {"Valve", "valve"},
           {"DisplayArenaUI", true}}}},
        {{"type", "StaticBatch"}}}},
      {"children",
       {{{"id", "prev"}, {"name", "PrevSectionLink"}, {"position", {0, 0, 0}}},
        {{"id", "next"}, {"name", "NextSectionLink"}, {"position", {0, 0, 36}}},
        {{"id", "spawns"}, {"name", "SpawnPoints"}, {"children", points}},
        {{"id", "guide"}, {"name", "CameraGuide"}, {"position", {0, 0, 18}}},
        {{"name", "Ground"},
         {"components", {{{"type", "StaticGroup"}}}},
         {"children", {Box("Floor", "Ground", {0, -0.5, 18}, {22, 1, 36}, "Materials/Level/Ice")}}},
        {{"name", "Covers"}, {"components", {{{"type", "StaticGroup"}}}}, {"children", covers}},
        {{"id", "valve"},
         {"name", "Valve"},
         {"position", {0, 1.25, 1.5}},
         {"components",
          {{{"type", "BoxCollider"}, {"fields", {{"Size", {22, 2.5, 1.5}}}}}, {{"type", "Valve"}}}},
         {"children",
          {{{"name", "Gate"},
            {"components",
             {{{"type", "Renderer"}, {"fields", {{"SharedMaterial", "Materials/Level/Gate"}}}},
              {{"type", "DynamicObject"}}}}}}}}}}};
  return {{"objects", Json::array({section})}};
}

constexpr float WalkOnAhead = 1;  ///< seconds ahead between the walk on's side steps
constexpr float WalkOnSide =
    0.6f;  ///< seconds of a side step, about 3.6 m: past a cover and the robot's width

Json Stick(float at, float x, float y) {
  return {{"At", at}, {"Action", "Value"}, {"Path", "<Gamepad>/leftStick"}, {"Value", {x, y}}};
}

// The robot walks in, fights for `stand` seconds and walks on to the end; with `strafe` it
// side-steps between bursts of shots. The walk on steps aside now and then, so that a robot
// pushed behind a cover during the fight gets past it instead of standing against it.
Json FightScript(float stand, bool strafe) {
  Json steps = Json::array();
  steps.push_back(Stick(0, 0, 1));
  float t = ArenaContent::WalkInSeconds;
  steps.push_back(Stick(t, 0, 0));
  const float end = t + stand;
  if (strafe) {
    constexpr float Step = 0.3f, Burst = 1.2f;
    float side = 1;
    for (float at = t + Burst; at + Step < end; at += Step + Burst, side = -side) {
      steps.push_back(Stick(at, side, 0));
      steps.push_back(Stick(at + Step, 0, 0));
    }
  }
  // Ahead, a side step to the right, ahead, a side step back to the left, and so on: a cover
  // that stops the robot on one line leaves the other line clear.
  float side = 1;
  for (float at = end; at < end + ArenaContent::WalkOnSeconds; at += WalkOnAhead + WalkOnSide, side = -side) {
    steps.push_back(Stick(at, 0, 1));
    steps.push_back(Stick(at + WalkOnAhead, side, 0));
  }
  return {{"Scope", "Level"}, {"steps", steps}};
}

bool ReadFile(const fs::path& path, Json& into, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path.string();
    return false;
  }
  try {
    into = Json::parse(in);
  } catch (const Json::parse_error& e) {
    error = path.string() + " is not valid JSON: " + e.what();
    return false;
  }
  return true;
}

bool WriteFile(const fs::path& path, const Json& value, std::string& error) {
  std::ofstream out(path, std::ios::trunc);
  out << value.dump(1) << "\n";
  if (!out) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool ArenaContent::ParseSpawn(const std::string& text, Enemies& into) {
  auto colon = text.find(':');
  std::string kind = text.substr(0, colon);
  int count = 1;
  if (colon != std::string::npos) {
    std::string n = text.substr(colon + 1);
    if (n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos) return false;
    count = std::stoi(n);
  }
  if (!ValidKind(kind) || count < 1) return false;
  into = {kind, count};
  return true;
}

bool ArenaContent::Write(const fs::path& source, const fs::path& out, std::string& error) const {
  std::error_code ec;
  fs::path from = fs::weakly_canonical(source, ec);
  fs::path to = fs::weakly_canonical(out, ec);
  if (!fs::is_directory(from)) {
    error = "no content folder at " + source.string();
    return false;
  }
  auto [end, rest] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
  if (end == from.end()) {
    error = "the output folder must lie outside the content folder";
    return false;
  }
  for (const auto& s : Spawns) {
    if (!ValidKind(s.Kind) || s.Count < 1) {
      error = "not an enemy kind and count: " + s.Kind + ":" + std::to_string(s.Count);
      return false;
    }
    if (!fs::is_regular_file(from / "Prefabs/Enemies" / (s.Kind + ".json"))) {
      error = "no enemy template Prefabs/Enemies/" + s.Kind;
      return false;
    }
  }
  if ((BaseHp && *BaseHp <= 0) || (BaseAtk && *BaseAtk < 0)) {
    error = "the base hit points must be above 0 and the attack at least 0";
    return false;
  }
  if (!(StandSeconds > 0) || StandSeconds > 3600) {
    error = "the standing time must be above 0 and at most an hour";
    return false;
  }

  fs::create_directories(to, ec);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    error = "cannot copy the content: " + ec.message();
    return false;
  }

  // The first stage of the first level is the new player's.
  Json story;
  if (!ReadFile(to / "Config/StoryConfig.json", story, error)) return false;
  if (!story.contains("Levels") || story["Levels"].empty() || !story["Levels"][0].is_string()) {
    error = "the story has no levels";
    return false;
  }
  fs::path levelFile = to / (story["Levels"][0].get<std::string>() + ".json");
  Json level;
  if (!ReadFile(levelFile, level, error)) return false;
  if (!level.contains("Stages") || level["Stages"].empty()) {
    error = "the first level has no stages";
    return false;
  }
  level["Stages"][0]["Sections"] =
      Json::array({"Sections/TutorialStart", std::string("Sections/") + ArenaName, "Sections/TutorialEnd"});
  if (!WriteFile(levelFile, level, error)) return false;

  // The arena goes next to the sections of the level's planet.
  static const char* const planets[] = {"", "Frio", "Taren", "Sotaka"};
  int planetIndex = level.value("Planet", 0);
  std::string planetPath = planetIndex >= 1 && planetIndex <= 3 ? story.value(planets[planetIndex], "") : "";
  if (planetPath.empty()) {
    error = "the first level's planet is not in the story";
    return false;
  }
  Json planet;
  if (!ReadFile(to / (planetPath + ".json"), planet, error)) return false;
  fs::path sections = to / planet.value("Root", "") / "Sections";
  fs::create_directories(sections, ec);
  if (!WriteFile(sections / (std::string(ArenaName) + ".json"), Arena(Spawns), error)) return false;

  fs::create_directories(to / "Input/Arena", ec);
  if (!WriteFile(to / "Input/Arena/StandAndFight.json", FightScript(StandSeconds, false), error))
    return false;
  if (!WriteFile(to / "Input/Arena/Strafe.json", FightScript(StandSeconds, true), error)) return false;

  if (BaseHp || BaseAtk) {
    Json inventory;
    if (!ReadFile(to / "Config/InventoryConfig.json", inventory, error)) return false;
    if (BaseHp) inventory["BaseHp"] = *BaseHp;
    if (BaseAtk) inventory["BaseAtk"] = *BaseAtk;
    if (!WriteFile(to / "Config/InventoryConfig.json", inventory, error)) return false;
  }
  return true;
}

}  // namespace planetbot
