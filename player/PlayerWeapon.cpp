/*
 * Scales the weapon bone between zero and one, starting a tween only when the requested state
 * changes.
 */
#include "player/PlayerWeapon.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerWeapon);

void PlayerWeapon::HideWeapon(bool hide) {
  if (hide == _weaponHidden) return;
  _weaponHidden = hide;
  auto* bone = _weaponBone.Get();
  if (!bone) return;
  pb::Transform& t = bone->GetTransform();
  // Ends a running tween first, or two would drive the same scale.
  pb::Tweens::Kill(&t);
  pb::Tweens::Scale(t, hide ? 0.0f : 1.0f, _hideWeaponDuration);
}

}  // namespace planetbot
