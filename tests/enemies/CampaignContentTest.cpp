// The campaign's stages as content: every enemy a stage places or sends in waves is a template
// that exists, and every boss stage fights its level's boss in the section before its end.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/core/Enemy.h"
#include "platform/core/Content.h"
#include "rules/campaign/LevelConfig.h"
#include "rules/campaign/PlanetConfig.h"
#include "rules/campaign/StageConfig.h"
#include "rules/campaign/StoryConfig.h"

namespace enemiestest {
namespace {

using Json = nlohmann::json;
using planetbot::StoryConfig;

/// Every string under `node` that names a template ("Prefabs/...").
void CollectTemplates(const Json& node, std::set<std::string>& into) {
  if (node.is_string()) {
    const std::string text = node.get<std::string>();
    if (text.starts_with("Prefabs/Enemies/") || text.starts_with("Prefabs/Waves/")) into.insert(text);
  } else if (node.is_array() || node.is_object()) {
    for (const auto& child : node) CollectTemplates(child, into);
  }
}

struct StageContent {
  int PlayerLevel = 0;
  int CampaignLevel = 0;  ///< 1-based, as the menu counts levels
  bool BossFight = false;
  std::vector<std::string> Sections;             ///< scene paths, in play order
  std::vector<std::set<std::string>> Templates;  ///< per section, what it references
};

std::vector<StageContent> Stages() {
  auto story = pb::Assets::Load<StoryConfig>("Config/StoryConfig");
  std::vector<StageContent> stages;
  int playerLevel = 0;
  for (size_t l = 0; l < story->Levels.size(); ++l) {
    const auto& level = *story->Levels[l];
    const auto& planet = story->GetPlanet(level.Planet);
    for (const auto& stage : level.Stages) {
      StageContent s;
      s.PlayerLevel = playerLevel++;
      s.CampaignLevel = static_cast<int>(l) + 1;
      s.BossFight = stage.BossFight;
      for (const auto& section : stage.Sections) {
        s.Sections.push_back(planet.Root + section);
        std::set<std::string> templates;
        CollectTemplates(pb::Content::ReadJson(planet.Root + section), templates);
        s.Templates.push_back(templates);
      }
      stages.push_back(s);
    }
  }
  return stages;
}

class CampaignContentTest : public EnemyTest {
 protected:
  /// Whether an enemy template is a boss, as its host says once built.
  bool IsBoss(const std::string& enemyTemplate) {
    auto known = _bosses.find(enemyTemplate);
    if (known != _bosses.end()) return known->second;
    auto* enemy = engine->Instantiate(pb::Prefab{enemyTemplate}, {0, 0, 0}, pb::Quat::Identity);
    auto* host = enemy ? enemy->GetComponent<planetbot::Enemy>() : nullptr;
    const bool boss = host && host->IsBoss();
    if (enemy) pb::Object::Destroy(enemy);
    return _bosses[enemyTemplate] = boss;
  }

 private:
  std::map<std::string, bool> _bosses;
};

TEST_F(CampaignContentTest, EveryEnemyAndWaveAStageReferencesIsATemplateThatExists) {
  const auto stages = Stages();
  ASSERT_EQ(stages.size(), 37u);
  std::set<std::string> checked;
  for (const auto& stage : stages)
    for (size_t i = 0; i < stage.Sections.size(); ++i)
      for (const auto& t : stage.Templates[i]) {
        if (!checked.insert(t).second) continue;
        EXPECT_TRUE(pb::Content::Exists(t)) << stage.Sections[i] << " (player level " << stage.PlayerLevel
                                            << ") names " << t << ", which is not in the content";
        if (!t.starts_with("Prefabs/Waves/") || !pb::Content::Exists(t)) continue;
        // A wave's template places enemies of its own.
        std::set<std::string> inner;
        CollectTemplates(pb::Content::ReadJson(t), inner);
        for (const auto& e : inner) EXPECT_TRUE(pb::Content::Exists(e)) << t << " names " << e;
      }
}

TEST_F(CampaignContentTest, EveryBossStageFightsItsLevelsBossRightBeforeItsEnd) {
  // The boss of each campaign level, in the order the planets introduce them.
  const std::map<int, std::string> bossOfLevel = {{1, "SlasherBoss"}, {2, "FlameBoss"}, {3, "MissileBoss"},
                                                  {4, "ChemistBoss"}, {5, "LaserBoss"}, {6, "TeslaCoilBoss"},
                                                  {7, "ChemistBoss"}, {8, "LaserBoss"}, {9, "TeslaCoilBoss"}};
  int bossStages = 0;
  for (const auto& stage : Stages()) {
    SCOPED_TRACE("player level " + std::to_string(stage.PlayerLevel));
    std::vector<std::pair<size_t, std::string>> bosses;
    for (size_t i = 0; i < stage.Sections.size(); ++i)
      for (const auto& t : stage.Templates[i])
        if (t.starts_with("Prefabs/Enemies/") && pb::Content::Exists(t) && IsBoss(t))
          bosses.emplace_back(i, t.substr(std::string("Prefabs/Enemies/").size()));
    if (!stage.BossFight) {
      EXPECT_TRUE(bosses.empty()) << "a boss outside a boss stage: " << bosses.front().second;
      continue;
    }
    ++bossStages;
    ASSERT_EQ(bosses.size(), 1u) << "one boss per boss stage";
    EXPECT_EQ(bosses.front().second, bossOfLevel.at(stage.CampaignLevel));
    EXPECT_EQ(bosses.front().first + 2, stage.Sections.size())
        << "the boss section comes right before the end: " << stage.Sections[bosses.front().first];
    // The end section after the boss holds the end marker.
    const Json end = pb::Content::ReadJson(stage.Sections.back());
    EXPECT_NE(end.dump().find("\"GameEnd\":"), std::string::npos) << stage.Sections.back();
  }
  EXPECT_EQ(bossStages, 9) << "a boss at the end of each level";
}

TEST_F(CampaignContentTest, OnlyTheTutorialMeetsTheTrainingDroid) {
  // The training droid is the plain kind of tests and harnesses; past the tutorial every stage
  // places and sends its planet's own kinds, through its wave templates as well.
  const std::string droid = "Prefabs/Enemies/TrainingDroid";
  bool tutorialHasOne = false;
  for (const auto& stage : Stages())
    for (size_t i = 0; i < stage.Sections.size(); ++i) {
      std::set<std::string> met = stage.Templates[i];
      for (const auto& t : stage.Templates[i])
        if (t.starts_with("Prefabs/Waves/") && pb::Content::Exists(t))
          CollectTemplates(pb::Content::ReadJson(t), met);
      if (stage.PlayerLevel == 0) {
        tutorialHasOne = tutorialHasOne || met.contains(droid);
        continue;
      }
      EXPECT_FALSE(met.contains(droid))
          << stage.Sections[i] << " (player level " << stage.PlayerLevel << ") meets a training droid";
    }
  EXPECT_TRUE(tutorialHasOne) << "the tutorial teaches on training droids";
}

}  // namespace
}  // namespace enemiestest
