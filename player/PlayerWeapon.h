#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The weapon in the robot's hands, shrunk away while it falls off the level.
class PlayerWeapon : public pb::Component {
 public:
  /// Animates the weapon bone's scale to zero (hide) or one; a change of mind mid-way takes
  /// over from where the bone is.
  void HideWeapon(bool hide);
  bool WeaponHidden() const { return _weaponHidden; }

  static void Describe(pb::Fields<PlayerWeapon>& f) {
    f.Field("_weaponBone", &PlayerWeapon::_weaponBone)
        .Field("_hideWeaponDuration", &PlayerWeapon::_hideWeaponDuration);
  }

 private:
  pb::Handle<pb::GameObject> _weaponBone;
  float _hideWeaponDuration = 0.25f;  ///< seconds of the scale animation, >= 0
  bool _weaponHidden = false;
};

}  // namespace planetbot
