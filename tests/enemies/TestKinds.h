#pragma once

// Test kinds of the shared enemy weapons: the projectile and the bomb are abstract, their
// shipped kinds come with the ranged and boss enemies.

#include <vector>

#include "enemies/common/EnemyBomb.h"
#include "enemies/common/EnemyProjectile.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace planetbot {

/// Counts the robot hits.
class TestProjectile : public EnemyProjectile {
 public:
  int PlayerHits = 0;

  static void Describe(pb::Fields<TestProjectile>& f) { DescribeProjectile(f); }

 protected:
  void OnPlayerHit() override { ++PlayerHits; }
};

/// Records its landings: when and where.
class TestBomb : public EnemyBomb {
 public:
  std::vector<float> LandedAt;
  pb::Vector3 LandedPosition{0, 0, 0};

  static void Describe(pb::Fields<TestBomb>& f) { DescribeBomb(f); }

 protected:
  void OnBombLanded() override {
    LandedAt.push_back(pb::Time::GameTime());
    LandedPosition = GetTransform().GetPosition();
  }
};

}  // namespace planetbot
