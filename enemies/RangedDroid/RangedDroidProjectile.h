#pragma once

#include "enemies/common/EnemyProjectile.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The ranged droid's shot: the base shot with the ranged hit feedback.
class RangedDroidProjectile : public EnemyProjectile {
 public:
  static void Describe(pb::Fields<RangedDroidProjectile>& f) { DescribeProjectile(f); }

 protected:
  void OnPlayerHit() override;
};

}  // namespace planetbot
