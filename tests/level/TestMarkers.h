#pragma once

#include <optional>

#include "hud/WorldSpaceUI.h"
#include "platform/core/Reflection.h"

namespace leveltest {

/// The marker layer with the fight's answers set by the test: whether an enemy chases the
/// robot and the marked boss's health (none by default). Its rings are the real ones.
class TestMarkers : public planetbot::WorldSpaceUI {
 public:
  bool InCombat = false;
  std::optional<float> BossHealth;

  bool IsInCombat() const override { return InCombat; }
  bool GetBossHealthPercent(float& health) const override {
    health = BossHealth.value_or(0);
    return BossHealth.has_value();
  }
  static void Describe(pb::Fields<TestMarkers>&) {}
};

}  // namespace leveltest
