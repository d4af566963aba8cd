/*
 * Checks the item catalogue in two ways. Some tests load Config/InventoryConfig and pin its item
 * order, ranks and unlocked effects. Others build a small catalogue by hand, so that the exact
 * figures for stats and effects do not move when the content is retuned. Held items meet catalogue
 * items through their type string alone, which makes the spelling and case used here part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/profile/InventoryItemDTO.h"

namespace planetbot {
namespace {

std::shared_ptr<InventoryItemDTO> Held(const char* type, int level, int rank) {
  // The braces fill the members by position, so level must stay before rank; both are ints and a
  // swap would still compile.
  return std::make_shared<InventoryItemDTO>(InventoryItemDTO{type, level, rank});
}

TEST(InventoryConfigTest, ContentCataloguesTheEightTypesInDeclaredOrder) {
  std::vector<std::string> problems;
  const auto config = pb::Assets::LoadCopy<InventoryConfig>("Config/InventoryConfig", &problems);
  // The streamed front() is evaluated only when the check fails, which means the list has an entry
  // to read.
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(config.BaseHp, 400);
  EXPECT_EQ(config.BaseAtk, 20);
  EXPECT_EQ(config.BaseOptimalPower, 600);
  std::vector<std::string> types;
  for (const auto& item : config.Items) {
    ASSERT_NE(item, nullptr);
    types.push_back(item->Type);
    EXPECT_FALSE(item->Title.empty());
    EXPECT_GT(item->PlayerHpIncrementPerLevel + item->PlayerAtkIncrementPerLevel, 0) << item->Type;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"BLASTER", "ARMOR", "HELMET", "BOOTS", "GLOVES", "JETPACK",
                                             "SHOULDER_PADS", "KNEE_PADS"}));
  for (int rank = 0; rank <= 7; ++rank) {
    RarityItem rarity;
    EXPECT_TRUE(config.FindRarity(rank, rarity)) << rank;
    EXPECT_EQ(rarity.Rank, rank);
  }
  // Every effect but None is unlocked by some rank of some item.
  std::set<UniqueEffect> effects;
  for (const auto& item : config.Items)
    for (const auto& unlock : item->RarityUnlocks) {
      EXPECT_GE(unlock.Rank, 1);
      EXPECT_LE(unlock.Rank, 7);
      effects.insert(unlock.UniqueEffectId);
    }
  // The set folds repeats, so an effect unlocked by several items counts once.
  EXPECT_EQ(effects.size(), 16u);
  EXPECT_EQ(effects.count(UniqueEffect::None), 0u);
}

TEST(InventoryConfigTest, FindItemComparesTypesExactly) {
  const auto config = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
  std::shared_ptr<const InventoryItem> item;
  EXPECT_TRUE(config->FindItem("KNEE_PADS", item));
  EXPECT_EQ(item->Type, "KNEE_PADS");
  EXPECT_FALSE(config->FindItem("knee_pads", item));
  // The pointer still held KNEE_PADS from the hit above, so null here shows that a miss clears the
  // output.
  EXPECT_EQ(item, nullptr);
  RarityItem rarity;
  EXPECT_FALSE(config->FindRarity(8, rarity));
}

TEST(InventoryConfigTest, DuplicateEntriesAreAContentError) {
  InventoryConfig config;
  auto blaster = std::make_shared<InventoryItem>();
  blaster->Type = "BLASTER";
  // The same object listed twice is still a duplicate: the lookup raises instead of returning the
  // first match.
  config.Items = {blaster, blaster};
  config.Rarities = {RarityItem{2, ""}, RarityItem{2, ""}};
  std::shared_ptr<const InventoryItem> item;
  EXPECT_THROW(config.FindItem("BLASTER", item), pb::InvalidOperationError);
  RarityItem rarity;
  EXPECT_THROW(config.FindRarity(2, rarity), pb::InvalidOperationError);
}

TEST(InventoryConfigTest, PickRandomItemsGivesDistinctItemsCutToTheCount) {
  const auto config = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
  pb::Random::InitState(7);
  const auto two = config->PickRandomItems(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0]->Type, two[1]->Type);
  // A count above the catalogue's size is cut to eight instead of failing or repeating items.
  EXPECT_EQ(config->PickRandomItems(20).size(), 8u);
  EXPECT_TRUE(config->PickRandomItems(0).empty());
  std::set<std::string> firsts;
  // Fifty single picks must show at least two types, so a pick that just took the first catalogue
  // item would fail.
  for (int i = 0; i < 50; ++i) firsts.insert(config->PickRandomItems(1)[0]->Type);
  EXPECT_GT(firsts.size(), 1u);
}

TEST(InventoryConfigTest, PowerAndOptimalPower) {
  EXPECT_EQ(InventoryConfig::CalculatePower(400, 20), 500);
  struct Case {
    int Level;
    int Base;
    int Optimal;
  };
  // Up to level 4 the base comes back unchanged; above it the cases fit 10% of the base per level,
  // so level 10 gives 100 x 1.6 = 160. Halves go to the even number: 27.5 becomes 28, but 16.5
  // becomes 16.
  for (const Case& c : {Case{10, 100, 160}, Case{5, 25, 28}, Case{5, 15, 16}, Case{4, 600, 600},
                        Case{0, 600, 600}, Case{-3, 600, 600}, Case{14, 600, 1200}})
    EXPECT_EQ(InventoryConfig::CalculateOptimalPower(c.Level, c.Base), c.Optimal) << c.Level << " " << c.Base;
  InventoryConfig config;
  // Without a base argument the config's own BaseOptimalPower is used: 600 x 1.1 = 660.
  EXPECT_EQ(config.CalculateOptimalPower(5), 660);
}

TEST(InventoryConfigTest, PlayerStatsAddTheHeldCatalogueItems) {
  InventoryConfig config;
  auto armor = std::make_shared<InventoryItem>();
  armor->Type = "ARMOR";
  armor->PlayerHpIncrementPerLevel = 12;
  armor->GrantHpByRank = true;
  armor->RarityUnlocks = {{UniqueEffect::ReduceFireDamage, 2, ""}, {UniqueEffect::TripleRockets, 5, ""}};
  auto blaster = std::make_shared<InventoryItem>();
  blaster->Type = "BLASTER";
  blaster->PlayerAtkIncrementPerLevel = 4;
  blaster->GrantAtkByRank = true;
  blaster->RarityUnlocks = {{UniqueEffect::ReduceFireDamage, 1, ""}};
  config.Items = {armor, blaster};

  int hp = 0, atk = 0;
  config.CalculatePlayerStats({}, hp, atk);
  EXPECT_EQ(hp, 400);
  EXPECT_EQ(atk, 20);
  EXPECT_EQ(InventoryConfig::CalculatePower(hp, atk), 500);

  const std::vector<std::shared_ptr<InventoryItemDTO>> held = {Held("BLASTER", 5, 1), Held("ARMOR", 10, 3),
                                                               Held("SHIELD", 9, 7), Held("ARMOR", 1, 0)};
  // The outputs are overwritten, not added to, so the 400 and 20 left by the first call do not
  // count twice. ARMOR gives 12 x 9 + 175 = 283 and BLASTER 4 x 4 + 10 = 26. SHIELD is not in the
  // catalogue and adds nothing, nor does the second ARMOR at level 1, rank 0.
  config.CalculatePlayerStats(held, hp, atk);
  EXPECT_EQ(hp, 400 + 283);
  EXPECT_EQ(atk, 20 + 26);
  // Catalogue order, list order, duplicates kept; the rank-5 effect is not reached.
  EXPECT_EQ(config.GetActiveUniqueEffects(held),
            (std::vector<UniqueEffect>{UniqueEffect::ReduceFireDamage, UniqueEffect::ReduceFireDamage}));
}

}  // namespace
}  // namespace planetbot
