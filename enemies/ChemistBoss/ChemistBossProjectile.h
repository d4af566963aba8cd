#pragma once

#include "enemies/common/EnemyProjectile.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The chemist boss's aimed shot; its visible model goes at the hit.
class ChemistBossProjectile : public EnemyProjectile {
 public:
  static void Describe(pb::Fields<ChemistBossProjectile>& f) {
    DescribeProjectile(f);
    f.Field("_model", &ChemistBossProjectile::_model);
  }

 protected:
  void OnPlayerHit() override;
  void HideBullet() override;

 private:
  pb::Handle<pb::GameObject> _model;
};

}  // namespace planetbot
