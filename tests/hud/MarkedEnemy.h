/*
 * Supplies an enemy whose type a test can change after it is built. `Stats` and `SharedStats` both
 * hand out the one `Kind` record, and the default state has empty handlers, so it never asks for a
 * transition.
 */
#pragma once

// An enemy kind for the marker tests: it stands where the test puts it and does nothing else.

#include <memory>

#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyStats.h"

namespace planetbot {

class MarkedEnemyStats : public EnemyStats {
 public:
  // The `EnemyType` method hides the enum's name inside this class, hence the qualified type.
  planetbot::EnemyType Type = planetbot::EnemyType::Minion;
  planetbot::EnemyType EnemyType() const override { return Type; }
};

class StandStillState : public IEnemyState {
 public:
  void Enter(EnemyContext) override {}
  void Update(EnemyContext) override {}
  void Exit(EnemyContext) override {}
  void Transition(EnemyContext, IEnemyStateManager&) override {}
};

class MarkedEnemy : public Enemy {
 public:
  // Each enemy makes its own record, so changing one type leaves the others alone.
  std::shared_ptr<MarkedEnemyStats> Kind = std::make_shared<MarkedEnemyStats>();

  const EnemyStats& Stats() const override { return *Kind; }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return Kind; }
  EnemyStateRef DefaultActiveState() const override { return _idle; }
  static void Describe(pb::Fields<MarkedEnemy>& f) { DescribeEnemy(f); }

 protected:
  void OnEnemyDestroy() override {}

 private:
  EnemyStateRef _idle = std::make_shared<StandStillState>();
};

}  // namespace planetbot
