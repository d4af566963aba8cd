// playthrough: plays the campaign's stages with the autoplayer through the real game and writes
// a report (test tooling; tools/playthrough runs it).
//
//   playthrough [--stages FIRST-LAST] [--power-scale X] [--jobs N] [--seed S] [--content DIR]
//               [--binary PATH] [--not-won-yet N,N,...] [--progression] OUT
//
// A new player first plays the tutorial (stage 0) on a fresh data directory. Every later stage
// starts from a copy of that directory whose stored profile the tool moves to the stage (its
// level) with gear worth the stage's expected power (the catalogue's optimal power, times
// --power-scale); the game then plays it from the menu's play button. OUT receives one data
// directory and log per stage, report.json and report.md. The exit status is 0 when every
// stage asked for was won, apart from those --not-won-yet names (the README lists them); one
// of those that is won now is reported, so that the list can shrink. --progression also sums
// what the stages won added to the stored profile, in order (what a new player who wins them
// once each holds), and fails when a sum is off the progression table of the content's
// README.md by more than its tolerance, or when a stage's gain is not the loot it collected.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cloud/ProfileStore.h"
#include "platform/core/Content.h"
#include "rules/campaign/LevelConfig.h"
#include "rules/campaign/StageConfig.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/catalogue/InventoryItem.h"
#include "rules/profile/InventoryItemDTO.h"
#include "rules/profile/PlayerDataDTO.h"
#include "rules/profile/ProfileJson.h"

namespace fs = std::filesystem;
using planetbot::InventoryConfig;
using planetbot::InventoryItemDTO;
using planetbot::PlayerDataDTO;

namespace {

struct Options {
  int First = 0;
  int Last = -1;  ///< -1: the campaign's last stage
  double PowerScale = 1;
  int Jobs = 3;
  long Seed = 1;
  std::string Content = std::string(PLANETBOT_SOURCE_DIR) + "/content";
  std::string Binary = PLANETBOT_BINARY;
  fs::path Out;
  std::set<int> NotWonYet;  ///< stages whose loss does not fail the run
  bool Progression = false;
};

/// How far the loot of the stages won may be off the progression table's sums over the same
/// stages. Under it: the autoplayer walks on from a cleared section before every pickup has
/// reached it (its sums run 10 to 25 % under the table, power cores the most). Over it only by
/// the draws' spread: more than that means a stage pays more than the table says.
constexpr double ProgressionShortfall = 0.35;
constexpr double ProgressionExcess = 0.1;

struct StageRun {
  int Stage = 0;
  std::string Kind;  ///< "tutorial", "stage", "hard", "boss"
  int TargetPower = 0;
  int Power = 0;
  double WallSeconds = 0;
  int ExitCode = 0;
  nlohmann::json Result;  ///< the autoplayer's report; null when it wrote none
  nlohmann::json ProfileBefore;
  nlohmann::json ProfileAfter;
};

int Usage() {
  std::cerr
      << "usage: playthrough [--stages FIRST-LAST] [--power-scale X] [--jobs N] [--seed S] [--content DIR] "
         "[--binary PATH] [--not-won-yet N,N,...] [--progression] OUT\n";
  return 2;
}

std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// What the report keeps of a profile: level, balance, materials and gear.
nlohmann::json ProfileSummary(const PlayerDataDTO& profile, const InventoryConfig& catalogue) {
  int hp = 0, atk = 0;
  catalogue.CalculatePlayerStats(profile.Inventory, hp, atk);
  nlohmann::json gear = nlohmann::json::object();
  for (const auto& item : profile.Inventory)
    if (item) gear[item->Type] = {item->Level, item->Rank};
  const nlohmann::json full = planetbot::ProfileJson::EncodeProfile(profile);
  return {{"Level", profile.Level},
          {"Balance", full.contains("Balance") ? full["Balance"] : nlohmann::json()},
          {"Materials", full.contains("Materials") ? full["Materials"] : nlohmann::json()},
          {"Gear", gear},
          {"Power", InventoryConfig::CalculatePower(hp, atk)}};
}

/// Gear worth at least `target` power: the catalogue's items at rank 1, taken in turn and
/// raised a level at a time; none when the bare robot already reaches it.
std::vector<std::shared_ptr<InventoryItemDTO>> GearFor(int target, const InventoryConfig& catalogue,
                                                       int& power) {
  std::vector<std::shared_ptr<InventoryItemDTO>> gear;
  int hp = 0, atk = 0;
  catalogue.CalculatePlayerStats(gear, hp, atk);
  power = InventoryConfig::CalculatePower(hp, atk);
  for (int round = 0; power < target && round < 70 * 8; ++round) {
    const auto& item = catalogue.Items[round % catalogue.Items.size()];
    if (!item) continue;
    auto held = std::find_if(gear.begin(), gear.end(), [&](const auto& g) { return g->Type == item->Type; });
    if (held == gear.end())
      gear.push_back(std::make_shared<InventoryItemDTO>(InventoryItemDTO{item->Type, 1, 1}));
    else if ((*held)->Level < 70)
      ++(*held)->Level;
    catalogue.CalculatePlayerStats(gear, hp, atk);
    power = InventoryConfig::CalculatePower(hp, atk);
  }
  return gear;
}

int RunGame(const Options& options, const fs::path& dataDir, const fs::path& report, long seed,
            const fs::path& log) {
  const std::string command = Quote(options.Binary) + " --fast --seconds 900 --content " +
                              Quote(options.Content) + " --data-dir " + Quote(dataDir.string()) +
                              " --autoplay " + std::to_string(seed) + " --autoplay-report " +
                              Quote(report.string()) + " > " + Quote(log.string()) + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

std::string PlayerIdIn(const std::string& log) {
  std::smatch match;
  return std::regex_search(log, match, std::regex("Player ID: ([0-9a-f]+)")) ? match[1].str() : std::string();
}

std::string Cell(const nlohmann::json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) return "-";
  const auto& v = j[key];
  if (v.is_number_float()) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v.get<double>());
    return buffer;
  }
  return v.dump();
}

/// A stage's expected coins, parts, power cores and materials, as the progression table of the
/// content's README.md lists them; empty when the README has no table.
std::map<int, std::array<double, 4>> ReadProgressionTable(const fs::path& readme) {
  std::map<int, std::array<double, 4>> table;
  const std::string text = ReadText(readme);
  const size_t start = text.find("<!-- progression table");
  const size_t end = text.find("<!-- end of the progression table -->");
  if (start == std::string::npos || end == std::string::npos) return table;
  std::stringstream lines(text.substr(start, end - start));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ") || line.starts_with("| stage")) continue;
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    // stage | kind | enemies | coins | parts | cores | materials of the level / of the chest pick | ...
    if (cells.size() < 7) continue;
    try {
      table[std::stoi(cells[0])] = {std::stod(cells[3]), std::stod(cells[4]), std::stod(cells[5]),
                                    std::stod(cells[6])};
    } catch (const std::exception&) {
    }
  }
  return table;
}

/// What a stage's run added to the profile the cloud stores: coins, tech parts, power cores and
/// materials (a summary without a balance, the tutorial's fresh profile, counts as empty).
std::array<double, 4> ProfileGain(const StageRun& r) {
  auto balance = [](const nlohmann::json& profile, const char* key) {
    return profile.contains("Balance") ? profile["Balance"].value(key, 0.0) : 0.0;
  };
  auto materials = [](const nlohmann::json& profile) {
    double sum = 0;
    if (profile.contains("Materials"))
      for (const auto& [name, count] : profile["Materials"].items()) sum += count.get<double>();
    return sum;
  };
  const nlohmann::json& before = r.ProfileBefore;
  const nlohmann::json& after = r.ProfileAfter;
  return {balance(after, "Coins") - balance(before, "Coins"),
          balance(after, "Parts") - balance(before, "Parts"),
          balance(after, "PowerCores") - balance(before, "PowerCores"), materials(after) - materials(before)};
}

/// A new player's profile after winning the stages won, each once and in order: sums what each
/// of those runs added to the stored profile (coins, parts, power cores, and the materials picked
/// up in the level: the playthrough leaves the victory's material chest closed) and compares each
/// sum with the table's over the same stages. Every stage's gain must also be the loot its level
/// collected: loot the cloud did not keep is a fault. True when every sum is within the bounds.
bool CheckProgression(const Options& options, const std::vector<StageRun>& runs) {
  const fs::path readme = fs::path(options.Content) / "README.md";
  const auto table = ReadProgressionTable(readme);
  if (table.empty()) {
    std::cout << "progression: no progression table in " << readme.string() << "\n";
    return false;
  }
  std::array<double, 4> expected{}, actual{};
  int won = 0;
  for (const StageRun& r : runs) {
    if (!r.Result.is_object() || !r.Result.value("Won", false)) continue;
    auto row = table.find(r.Stage);
    if (row == table.end()) {
      std::cout << "progression: stage " << r.Stage << " is not in the table\n";
      return false;
    }
    ++won;
    const nlohmann::json& loot = r.Result["Loot"];
    const std::array<double, 4> collected = {loot.value("Coins", 0.0), loot.value("Parts", 0.0),
                                             loot.value("PowerCores", 0.0), loot.value("Materials", 0.0)};
    const std::array<double, 4> gain = ProfileGain(r);
    if (gain != collected) {
      std::cout << "progression: stage " << r.Stage << " collected " << collected[0] << " coins, "
                << collected[1] << " tech parts, " << collected[2] << " power cores and " << collected[3]
                << " materials, but its stored profile gained " << gain[0] << ", " << gain[1] << ", "
                << gain[2] << " and " << gain[3] << "\n";
      return false;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      actual[i] += gain[i];
      expected[i] += row->second[i];
    }
  }
  const char* names[] = {"coins", "tech parts", "power cores", "materials picked up"};
  bool within = true;
  std::cout << "progression: a new player's profile after the " << won << " stages won (within "
            << ProgressionShortfall * 100 << " % under to " << ProgressionExcess * 100
            << " % over the table):";
  for (size_t i = 0; i < expected.size(); ++i) {
    const bool ok = actual[i] >= (1 - ProgressionShortfall) * expected[i] &&
                    actual[i] <= (1 + ProgressionExcess) * expected[i];
    within = within && ok;
    std::cout << (i ? "," : "") << " " << names[i] << " " << actual[i] << " of " << expected[i]
              << (ok ? "" : " (OFF THE TABLE)");
  }
  std::cout << "\n";
  return within;
}

void WriteReports(const Options& options, const std::vector<StageRun>& runs) {
  nlohmann::json all = nlohmann::json::array();
  for (const StageRun& r : runs)
    all.push_back({{"Stage", r.Stage},
                   {"Kind", r.Kind},
                   {"TargetPower", r.TargetPower},
                   {"Power", r.Power},
                   {"WallSeconds", r.WallSeconds},
                   {"ExitCode", r.ExitCode},
                   {"Result", r.Result},
                   {"ProfileBefore", r.ProfileBefore},
                   {"ProfileAfter", r.ProfileAfter}});
  std::ofstream(options.Out / "report.json") << all.dump(1) << "\n";

  std::ofstream md(options.Out / "report.md");
  md << "| stage | kind | power | result | seconds | damage taken | deaths | kills | loot (coins, parts, "
        "cores, "
        "materials) |\n|---|---|---|---|---|---|---|---|---|\n";
  for (const StageRun& r : runs) {
    const nlohmann::json& j = r.Result;
    std::string result = "no report";
    std::string kills = "-", loot = "-";
    if (j.is_object()) {
      result = j.value("Won", false) ? "won" : j.value("TimedOut", false) ? "timed out" : "lost";
      kills.clear();
      for (const auto& [kind, count] : j["Kills"].items())
        kills += (kills.empty() ? "" : ", ") + kind + " " + count.dump();
      if (kills.empty()) kills = "none";
      const auto& l = j["Loot"];
      loot = l["Coins"].dump() + ", " + l["Parts"].dump() + ", " + l["PowerCores"].dump() + ", " +
             l["Materials"].dump();
    }
    md << "| " << r.Stage << " | " << r.Kind << " | " << r.Power << " / " << r.TargetPower << " | " << result
       << " | " << Cell(j, "Seconds") << " | " << Cell(j, "DamageTaken") << " | " << Cell(j, "Deaths")
       << " | " << kills << " | " << loot << " |\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (a == "--stages" && hasValue) {
        const std::string range = argv[++i];
        const size_t dash = range.find('-');
        options.First = std::stoi(range.substr(0, dash));
        options.Last = dash == std::string::npos ? options.First : std::stoi(range.substr(dash + 1));
      } else if (a == "--power-scale" && hasValue) {
        options.PowerScale = std::stod(argv[++i]);
      } else if (a == "--jobs" && hasValue) {
        options.Jobs = std::max(1, std::stoi(argv[++i]));
      } else if (a == "--not-won-yet" && hasValue) {
        std::stringstream list(argv[++i]);
        for (std::string item; std::getline(list, item, ',');) options.NotWonYet.insert(std::stoi(item));
      } else if (a == "--progression") {
        options.Progression = true;
      } else if (a == "--seed" && hasValue) {
        options.Seed = std::stol(argv[++i]);
      } else if (a == "--content" && hasValue) {
        options.Content = argv[++i];
      } else if (a == "--binary" && hasValue) {
        options.Binary = argv[++i];
      } else if (!a.starts_with("--") && options.Out.empty()) {
        options.Out = a;
      } else {
        return Usage();
      }
    } catch (const std::exception&) {
      return Usage();
    }
  }
  if (options.Out.empty() || options.First < 0 || options.PowerScale <= 0) return Usage();

  pb::Content::SetRoot(options.Content);
  const auto story = pb::Assets::Load<planetbot::StoryConfig>("Config/StoryConfig");
  const auto catalogue = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
  if (!story || !catalogue) {
    std::cerr << "playthrough: the content has no campaign or catalogue\n";
    return 1;
  }
  const int maxStage = story->GetMaxPlayerLevel();
  if (options.Last < 0 || options.Last > maxStage) options.Last = maxStage;
  if (options.First > options.Last) return Usage();
  fs::create_directories(options.Out);
  const auto started = std::chrono::steady_clock::now();

  std::vector<StageRun> runs;
  for (int stage = options.First; stage <= options.Last; ++stage) {
    StageRun run;
    run.Stage = stage;
    std::shared_ptr<const planetbot::LevelConfig> level;
    std::shared_ptr<const planetbot::StageConfig> config;
    run.Kind = "stage";
    if (stage == 0)
      run.Kind = "tutorial";
    else if (story->FindCurrentLevel(stage, level, config) && config)
      run.Kind = config->BossFight ? "boss" : config->HardStage ? "hard" : "stage";
    run.TargetPower =
        static_cast<int>(std::lround(catalogue->CalculateOptimalPower(stage) * options.PowerScale));
    runs.push_back(run);
  }

  // The new player: signs up and plays the tutorial; its data directory is every stage's start.
  const fs::path base = options.Out / "new-player";
  fs::remove_all(base);
  fs::create_directories(base);
  const auto t0 = std::chrono::steady_clock::now();
  const int baseExit = RunGame(options, base / "data", base / "result.json", options.Seed, base / "log.txt");
  const std::string playerId = PlayerIdIn(ReadText(base / "log.txt"));
  if (playerId.empty()) {
    std::cerr << "playthrough: the new player did not sign in; see " << (base / "log.txt") << "\n";
    return 1;
  }
  if (options.First == 0) {
    StageRun& tutorial = runs.front();
    tutorial.ExitCode = baseExit;
    tutorial.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int hp = catalogue->BaseHp, atk = catalogue->BaseAtk;
    tutorial.Power = InventoryConfig::CalculatePower(hp, atk);
    tutorial.ProfileBefore = {{"Level", 0}, {"Power", tutorial.Power}};
    if (fs::exists(base / "result.json"))
      tutorial.Result = nlohmann::json::parse(ReadText(base / "result.json"));
    planetbot::cloud::ProfileStore store(base / "data" / "cloud.db");
    if (auto record = store.Load(playerId))
      tutorial.ProfileAfter = ProfileSummary(*record->Profile, *catalogue);
  }

  std::atomic<size_t> next{0};
  std::mutex print;
  auto worker = [&]() {
    for (size_t i = next++; i < runs.size(); i = next++) {
      StageRun& run = runs[i];
      if (run.Stage == 0) continue;
      const fs::path dir = options.Out / ("stage-" + std::to_string(run.Stage));
      fs::remove_all(dir);
      fs::create_directories(dir);
      fs::copy(base / "data", dir / "data", fs::copy_options::recursive);
      try {
        planetbot::cloud::ProfileStore store(dir / "data" / "cloud.db");
        store.Update(playerId, [&](planetbot::cloud::PlayerRecord& record) {
          record.Profile->Level = run.Stage;
          // The stage follows the tutorial's end by seconds of wall time in a fast run; the cloud
          // would take that for a replayed victory, so the copy forgets when a level last ended.
          record.Usage.LastLevelEnd = 0;
          record.Usage.LevelMaterials = 0;
          record.Profile->Inventory = GearFor(run.TargetPower, *catalogue, run.Power);
          run.ProfileBefore = ProfileSummary(*record.Profile, *catalogue);
        });
      } catch (const std::exception& e) {
        std::lock_guard lock(print);
        std::cerr << "playthrough: stage " << run.Stage << ": " << e.what() << "\n";
        continue;
      }
      const auto start = std::chrono::steady_clock::now();
      run.ExitCode =
          RunGame(options, dir / "data", dir / "result.json", options.Seed + run.Stage, dir / "log.txt");
      run.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (fs::exists(dir / "result.json")) {
        try {
          run.Result = nlohmann::json::parse(ReadText(dir / "result.json"));
        } catch (const std::exception&) {
        }
      }
      try {
        planetbot::cloud::ProfileStore store(dir / "data" / "cloud.db");
        if (auto record = store.Load(playerId))
          run.ProfileAfter = ProfileSummary(*record->Profile, *catalogue);
      } catch (const std::exception&) {
      }
      std::lock_guard lock(print);
      std::cout << "stage " << run.Stage << " (" << run.Kind << ", power " << run.Power
                << "): " << (run.Result.is_object() && run.Result.value("Won", false) ? "won" : "NOT WON")
                << " in " << Cell(run.Result, "Seconds") << " s of play, " << run.WallSeconds
                << " s of wall time\n";
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < options.Jobs; ++j) threads.emplace_back(worker);
  for (auto& t : threads) t.join();

  WriteReports(options, runs);
  int notWon = 0, failing = 0;
  for (const StageRun& r : runs) {
    const bool won = r.Result.is_object() && r.Result.value("Won", false);
    const bool expected = options.NotWonYet.count(r.Stage) > 0;
    if (!won) ++notWon;
    if (!won && !expected) {
      ++failing;
      std::cout << "stage " << r.Stage << " was not won; see "
                << (options.Out / ("stage-" + std::to_string(r.Stage))) << "\n";
    }
    if (won && expected) std::cout << "stage " << r.Stage << " is won now: take it off --not-won-yet\n";
  }
  const bool progression = !options.Progression || CheckProgression(options, runs);
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << runs.size() - notWon << " of " << runs.size() << " stages won, " << total << " s; report in "
            << (options.Out / "report.md").string() << "\n";
  return failing == 0 && progression ? 0 : 1;
}
