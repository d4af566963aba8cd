// The unlock levels the menu's locks read, as shipped.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuFixture.h"
#include "menu/TasksConfig.h"
#include "platform/core/Content.h"
#include "rules/unlocks/LockingConfig.h"

namespace menutest {
namespace {

class MenuContentTest : public MenuFixture {};

TEST_F(MenuContentTest, TheShopOpensDuringTheHardStageItsLockedTextNames) {
  auto locking = pb::Assets::Load<planetbot::LockingConfig>("Config/LockingConfig");
  ASSERT_NE(locking, nullptr);
  // The shop opens at its level once the hard stage was tried; were the hard stage at a lower
  // level, a player at the shop's level would already have tried it and the rule would say
  // nothing. Both are the level of the player who plays the hard stage.
  EXPECT_EQ(locking->HardStageLevel, locking->ShopUnlockLevel);
  EXPECT_EQ(locking->GetShopLockedText(),
            "Unlocks during stage " + std::to_string(locking->HardStageLevel + 1) + ".");
  EXPECT_LT(locking->InventoryUnlockLevel, locking->ShopUnlockLevel);
}

TEST_F(MenuContentTest, TheTasksViewShowsEveryTaskTheCloudDrawsAndNoOther) {
  auto tasks = pb::Assets::Load<planetbot::TasksConfig>("Config/TasksConfig");
  ASSERT_NE(tasks, nullptr);
  std::set<std::string> shown;
  for (const auto& quest : tasks->Quests) {
    SCOPED_TRACE(quest.Id);
    // The row's name carries the id after its one "-".
    EXPECT_EQ(quest.Id.find('-'), std::string::npos);
    EXPECT_NE(quest.Description.find("{x}"), std::string::npos) << "the goal is shown";
    EXPECT_TRUE(shown.insert(quest.Id).second) << "listed once";
  }
  std::set<std::string> drawn;
  const pb::Json cloud = pb::Content::ReadJson("Config/CloudConfig");
  for (const auto& task : cloud.at("Tasks")) drawn.insert(task.at("Id").get<std::string>());
  EXPECT_EQ(shown, drawn);
}

}  // namespace
}  // namespace menutest
