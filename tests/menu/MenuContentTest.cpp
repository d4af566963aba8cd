// The unlock levels the menu's locks read, as shipped.

#include <gtest/gtest.h>

#include "MenuFixture.h"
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

}  // namespace
}  // namespace menutest
