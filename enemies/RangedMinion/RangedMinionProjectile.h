#pragma once

#include "enemies/common/EnemyProjectile.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The ranged minion's shot: no hit feedback and no impact effect; its model goes at the hit.
class RangedMinionProjectile : public EnemyProjectile {
 public:
  static void Describe(pb::Fields<RangedMinionProjectile>& f) {
    DescribeProjectile(f);
    f.Field("_model", &RangedMinionProjectile::_model);
  }

 protected:
  void OnPlayerHit() override {}
  void PlayHitVfx(pb::Collider&) override {}
  void HideBullet() override;

 private:
  pb::Handle<pb::GameObject> _model;  ///< the visible shot
};

}  // namespace planetbot
