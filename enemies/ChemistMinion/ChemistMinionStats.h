#pragma once

#include "enemies/common/SelfDestructStats.h"

namespace planetbot {

/// The chemist minion ("Config/Enemies/ChemistMinionStats"): waits for its turn, aims, dashes
/// and blows itself up, with a shorter aim and a smaller, weaker blast than the droid's.
class ChemistMinionStats : public SelfDestructStats {
 public:
  ChemistMinionStats() {
    AimTime = 1.8f;
    BaseDamage = 60;
    DamageRadius = 2.5f;
    AggroAimTime = 0.8f;
  }

  planetbot::EnemyType EnemyType() const override { return planetbot::EnemyType::Minion; }

  static void Describe(pb::Fields<ChemistMinionStats>& f) { DescribeSelfDestruct(f); }
};

}  // namespace planetbot
