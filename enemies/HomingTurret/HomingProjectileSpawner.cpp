/*
 * Launches a homing missile from this transform's position and rotation and plays the launch
 * effects. SpawnProjectile fills the new missile's Data before returning it, because the missile
 * copies its turning speed from there in Start. Recoil queues two tweens on the barrel bone, and
 * OnDestroy kills them if the launcher goes first.
 */
#include "enemies/HomingTurret/HomingProjectileSpawner.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(HomingProjectileSpawner);

HomingTurretProjectile* HomingProjectileSpawner::SpawnProjectile(pb::Transform* target, float damage,
                                                                 float speed, float angularSpeed,
                                                                 float angularDeceleration, float maxAngle,
                                                                 PlayerDamageSource damageSource) {
  HomingTurretProjectile* missile = nullptr;
  if (_projectileTemplate.IsSet()) {
    pb::Transform& t = GetTransform();
    if (auto* go = pb::Engine::Current().Instantiate(_projectileTemplate, t.GetPosition(), t.GetRotation())) {
      missile = go->GetComponent<HomingTurretProjectile>();
      if (missile) {  // read at its first run
        HomingTurretProjectileData& data = missile->Data;
        data.Damage = damage;
        data.Speed = speed;
        data.AngularSpeed = angularSpeed;
        data.AngularDeceleration = angularDeceleration;
        data.MaxAngle = maxAngle;
        data.Target = target ? &target->GetGameObject() : nullptr;
        data.DamageSource = damageSource;
      }
    }
  }
  // The recoil, flash and feedback run even when no missile was made, so a null result still shows
  // a shot.
  Recoil();
  if (auto* particles = _muzzleParticles.Get()) particles->Play();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_HomingTurret_Shoot();
  return missile;
}

void HomingProjectileSpawner::Recoil() {
  auto* bone = _barrelBone.Get();
  if (!bone) return;
  pb::Transform& t = bone->GetTransform();
  // Both tweens are queued now, and the delay holds the second until the first is done. With the
  // defaults the barrel is at -1.25 after 0.1 s and home after 0.85 s; home is local height 0.
  pb::Tweens::LocalMoveY(t, _recoilDelta, _recoilDuration).SetEase(_recoilEase);
  pb::Tweens::LocalMoveY(t, 0, _recoveryDuration).SetEase(_recoveryEase).SetDelay(_recoilDuration);
}

void HomingProjectileSpawner::OnDestroy() {
  if (auto* bone = _barrelBone.Get()) pb::Tweens::Kill(&bone->GetTransform());
}

}  // namespace planetbot
