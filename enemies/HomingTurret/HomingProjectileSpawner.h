#pragma once

#include "enemies/HomingTurret/HomingTurretProjectile.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/PlayerDamageSource.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// The homing turret's launcher, at the barrel's mouth facing along it: each launch makes a
/// missile here, flashes the muzzle and slides the barrel bone back along its local height
/// and home again.
class HomingProjectileSpawner : public pb::Component {
 public:
  /// Launches one missile at `target` (may be none); answers it, or null without a template.
  HomingTurretProjectile* SpawnProjectile(pb::Transform* target, float damage, float speed,
                                          float angularSpeed, float angularDeceleration, float maxAngle,
                                          PlayerDamageSource damageSource);

  static void Describe(pb::Fields<HomingProjectileSpawner>& f) {
    f.Field("_projectileTemplate", &HomingProjectileSpawner::_projectileTemplate)
        .Field("_barrelBone", &HomingProjectileSpawner::_barrelBone)
        .Field("_recoilDelta", &HomingProjectileSpawner::_recoilDelta)
        .Field("_recoilDuration", &HomingProjectileSpawner::_recoilDuration)
        .Field("_recoilEase", &HomingProjectileSpawner::_recoilEase)
        .Field("_recoveryDuration", &HomingProjectileSpawner::_recoveryDuration)
        .Field("_recoveryEase", &HomingProjectileSpawner::_recoveryEase)
        .Field("_muzzleParticles", &HomingProjectileSpawner::_muzzleParticles);
  }

 protected:
  void OnDestroy() override;

 private:
  void Recoil();

  pb::Prefab _projectileTemplate;
  pb::Handle<pb::GameObject> _barrelBone;  ///< may be none
  float _recoilDelta = -1.25f;             ///< local height of the barrel at full recoil
  float _recoilDuration = 0.1f;
  pb::Ease _recoilEase = pb::Ease::OutSine;
  float _recoveryDuration = 0.75f;
  pb::Ease _recoveryEase = pb::Ease::OutSine;
  pb::Handle<pb::ParticleSystem> _muzzleParticles;
};

}  // namespace planetbot
