// What the campaign's stages pay, from the shipped content: every stage's most possible loot is
// within what the cloud accepts for a level end, and the progression table of content/README.md
// adds up (set PLANETBOT_WRITE_PROGRESSION=1 to write it afresh from the content first;
// tools/progression-table does that).

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "StageYields.h"
#include "enemies/core/Enemy.h"
#include "platform/core/Content.h"
#include "rules/catalogue/InventoryConfig.h"

namespace leveltest {
namespace {

constexpr const char* TableStart = "<!-- progression table: tools/progression-table writes it -->";
constexpr const char* TableEnd = "<!-- end of the progression table -->";

std::filesystem::path ContentReadme() {
  return std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content" / "README.md";
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class StageYieldsTest : public LevelTest {
 protected:
  StageYieldsTest() : LevelTest(true) {}

  std::vector<StageYield> Yields() {
    return ComputeStageYields([this](const std::string& t) { return IsBoss(t); });
  }

  std::shared_ptr<const planetbot::InventoryConfig> Catalogue() {
    return pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig");
  }

 private:
  bool IsBoss(const std::string& enemyTemplate) {
    auto known = _bosses.find(enemyTemplate);
    if (known != _bosses.end()) return known->second;
    pb::LogCapture quiet;  // built alone, outside a level, the enemy misses its scaler
    auto* enemy = engine->Instantiate(pb::Prefab{enemyTemplate}, {0, -50, 0}, pb::Quat::Identity);
    auto* host = enemy ? enemy->GetComponent<planetbot::Enemy>() : nullptr;
    const bool boss = host && host->IsBoss();
    if (enemy) pb::Object::Destroy(enemy);
    return _bosses[enemyTemplate] = boss;
  }

  std::map<std::string, bool> _bosses;
};

TEST_F(StageYieldsTest, EveryStagesMostPossibleLootIsWithinWhatTheCloudAcceptsForALevelEnd) {
  const pb::Json cloud = pb::Content::ReadJson("Config/CloudConfig");
  const auto stages = Yields();
  ASSERT_EQ(stages.size(), 37u);
  int bosses = 0;
  for (const auto& s : stages) {
    SCOPED_TRACE("player level " + std::to_string(s.PlayerLevel));
    bosses += s.Bosses;
    EXPECT_GT(s.Enemies, 0);
    const int level = s.PlayerLevel;
    EXPECT_LE(s.MaxCoins,
              cloud.at("MaxLevelCoins").get<int>() + cloud.at("LevelCoinsGrowth").get<int>() * level);
    EXPECT_LE(s.MaxParts,
              cloud.at("MaxLevelParts").get<int>() + cloud.at("LevelPartsGrowth").get<int>() * level);
    EXPECT_LE(s.MaxPowerCores, cloud.at("MaxLevelPowerCores").get<int>());
    EXPECT_LE(s.Enemies, cloud.at("MaxLevelKills").get<int>());
    // The chest's one material pickup goes out as one command, and all of a level's together.
    EXPECT_LE(s.MaxMaterials, cloud.at("MaxCollectMaterial").get<int>());
    EXPECT_LE(s.MaxMaterials, cloud.at("MaxLevelMaterials").get<int>());
    EXPECT_LE(s.MaxChestPick, cloud.at("MaxChestPick").get<int>());
    EXPECT_LE(s.Coins, s.MaxCoins);
    EXPECT_LE(s.Parts, s.MaxParts);
    EXPECT_LE(s.PowerCores, s.MaxPowerCores);
  }
  EXPECT_EQ(bosses, 9) << "one boss a level";
}

TEST(StageYieldsCountTest, EveryEnemyASectionCanReleaseCountsOnceAndAPointThatMayPlaceABossIsTheBoss) {
  // The test content's YieldArena: two placed points (one may place the boss), a point inside a
  // placed template, and a pair of enemies in each of an arena wave and a boss wave.
  const auto saved = pb::Content::Root();
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/level/content");
  pb::Assets::ClearCache();
  const auto stages = ComputeStageYields([](const std::string& t) { return t == "Prefabs/Enemies/Boss"; },
                                         "Config/YieldStory");
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(stages[0].Enemies, 7);
  EXPECT_EQ(stages[0].Bosses, 1);
  EXPECT_EQ(stages[1].Enemies, 14) << "a section used twice counts twice";
  EXPECT_EQ(stages[1].Kind, "boss");
  // The default loot, first campaign level (2 parts a scrap pickup): six common kills of at most
  // 4 pickups and a boss of at most 6, each grown 15 % and rounded (5 and 7), and a basic chest's 4.
  EXPECT_EQ(stages[0].MaxParts, (6 * 5 + 7) * 2 + 4 * 2);
  pb::Content::SetRoot(saved);
  pb::Assets::ClearCache();
}

TEST(StageYieldsPowerTest, PowerBoughtSpendsMaterialsOnRanksAndPartsOnLevelsWithinTheRanksCap) {
  const auto saved = pb::Content::Root();
  pb::Content::SetRoot(std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content");
  pb::Assets::ClearCache();
  const auto catalogue = pb::Assets::Load<planetbot::InventoryConfig>("Config/InventoryConfig");
  ASSERT_NE(catalogue, nullptr);
  // The starting blaster (level 1, rank 1) on the bare robot.
  const int start = planetbot::InventoryConfig::CalculatePower(catalogue->BaseHp, catalogue->BaseAtk) + 50;
  struct Case {
    double Parts, Materials;
    bool Pooled;
    int Power;
    const char* Why;
  };
  const Case cases[] = {
      {0, 0, true, start, "nothing to spend"},
      {199, 0, true, start, "one part short of the blaster's first upgrade"},
      {200, 0, true, start + 20, "the blaster's first upgrade: 4 attack"},
      {1e9, 0, true, start + 4 * 20, "rank 1 stops the blaster at level 5"},
      {0, 3, true, start + 50, "three materials unlock a second item at rank 1"},
      {0, 3, false, start, "spread over eight types, three unlock nothing"},
      {0, 24, false, start + 7 * 50, "three of each type unlock the seven locked items"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PowerBought(c.Parts, c.Materials, c.Pooled, *catalogue), c.Power) << c.Why;
  pb::Content::SetRoot(saved);
  pb::Assets::ClearCache();
}

/// The numbers of one table line, in column order (the kind column gives none).
std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  std::stringstream cells(line);
  std::string cell;
  int column = 0;
  while (std::getline(cells, cell, '|')) {
    if (column++ == 0 || column == 3) continue;  // before the first bar; the kind
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), number); it != std::sregex_iterator(); ++it)
      values.push_back(std::stod(it->str()));
  }
  return values;
}

TEST_F(StageYieldsTest, TheProgressionTableOfTheContentReadmeAddsUp) {
  const auto catalogue = Catalogue();
  ASSERT_NE(catalogue, nullptr);
  std::string readme = ReadText(ContentReadme());
  size_t start = readme.find(TableStart), end = readme.find(TableEnd);
  ASSERT_NE(start, std::string::npos) << ContentReadme();
  ASSERT_NE(end, std::string::npos);
  if (std::getenv("PLANETBOT_WRITE_PROGRESSION")) {
    const pb::Json cloud = pb::Content::ReadJson("Config/CloudConfig");
    const std::string table = ProgressionTable(Progression(Yields(), *catalogue), cloud.at("MaxLevelCoins"),
                                               cloud.at("LevelCoinsGrowth"), cloud.at("MaxLevelParts"),
                                               cloud.at("LevelPartsGrowth"), cloud.at("MaxLevelPowerCores"));
    start += std::string(TableStart).size();
    readme.replace(start, end - start, "\n" + table);
    std::ofstream(ContentReadme()) << readme;
    start = readme.find(TableStart);
    end = readme.find(TableEnd);
  }

  std::stringstream lines(readme.substr(start, end - start));
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("| ") && !line.starts_with("| stage")) rows.push_back(Numbers(line));
  ASSERT_EQ(rows.size(), 37u);
  // stage, enemies, coins, parts, cores, materials of the level and of the chest pick, coins and
  // limit, parts and limit, cores and limit, the four totals, the two powers, the optimal power.
  double coins = 0, parts = 0, cores = 0, materials = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    ASSERT_EQ(r.size(), 20u) << "line " << i;
    SCOPED_TRACE("stage " + std::to_string(static_cast<int>(r[0])));
    EXPECT_EQ(r[0], static_cast<double>(i));
    coins += r[2];
    parts += r[3];
    cores += r[4];
    materials += r[5] + r[6];
    // Each figure is rounded to a tenth, so the totals may drift by a twentieth a line.
    const double drift = 0.05 * static_cast<double>(i + 2) + 1e-9;
    EXPECT_NEAR(r[13], coins, drift);
    EXPECT_NEAR(r[14], parts, drift);
    EXPECT_NEAR(r[15], cores, drift);
    EXPECT_NEAR(r[16], materials, 2 * drift);  // two figures a line
    for (int most : {7, 9, 11}) EXPECT_LE(r[most], r[most + 1]) << "above the cloud's limit";
    EXPECT_EQ(r[17], PowerBought(r[14], r[16], true, *catalogue));
    EXPECT_EQ(r[18], PowerBought(r[14], r[16], false, *catalogue));
    EXPECT_EQ(r[19], catalogue->CalculateOptimalPower(static_cast<int>(i)));
  }
}

}  // namespace
}  // namespace leveltest
