#pragma once

#include "enemies/common/EnemyProjectile.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The sniper's shot: it stops only at the robot and at the one cover its droid's probe
/// found (the collider id it carries), and flies through everything else.
class SniperDroidProjectile : public EnemyProjectile {
 public:
  static void Describe(pb::Fields<SniperDroidProjectile>& f) { DescribeProjectile(f); }

 protected:
  void OnTriggerEnter(pb::Collider& other) override;
  void OnPlayerHit() override;
};

}  // namespace planetbot
