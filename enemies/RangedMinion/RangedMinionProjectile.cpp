/*
 * Registers the minion's shot and hides it by deactivating its model object, if one is set.
 */
#include "enemies/RangedMinion/RangedMinionProjectile.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RangedMinionProjectile);

void RangedMinionProjectile::HideBullet() {
  if (auto* model = _model.Get()) model->SetActive(false);
}

}  // namespace planetbot
