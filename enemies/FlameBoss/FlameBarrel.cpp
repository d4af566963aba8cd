/*
 * Runs a barrel from landing to blast. OnBombLanded starts the fuse from the boss's stats, Update
 * waits for it to expire, and Explode hides the model, plays the particles and hurts players in
 * sight. DamageAt turns distance into damage.
 */
#include "enemies/FlameBoss/FlameBarrel.h"

#include <algorithm>

#include "foundation/feedback/FeedbackEvents.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameBarrel);

const FlameBossStats& FlameBarrel::Stats() const {
  static const FlameBossStats defaults;
  return _stats ? *_stats : defaults;
}

void FlameBarrel::OnBombLanded() {
  _explodeTimer = SimpleTimer::CreateFromSeconds(Stats().BarrelExplodeTime);
}

void FlameBarrel::Update() {
  if (!SimpleTimer::Expired(_explodeTimer)) return;
  // Cleared before the blast, because the object stays for 5 s more and Update keeps running on
  // it.
  _explodeTimer.reset();
  Explode();
}

float FlameBarrel::DamageAt(float distance) const {
  const FlameBossStats& s = Stats();
  // A radius of 0 would divide by zero, so it counts as no falloff share and leaves the minimum
  // damage.
  const float falloff =
      s.BarrelDamageRadius > 0 ? std::clamp(1 - distance / s.BarrelDamageRadius, 0.0f, 1.0f) : 0;
  // With a radius of 5 and a damage of 50, distance 2 gives 50 * 0.6 = 30, and distance 5 or more
  // gives 1.
  return std::max(1.0f, s.GetBarrelDamage() * falloff);
}

void FlameBarrel::Explode() {
  _exploded = true;
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* particles = _explosionParticles.Get()) {
    // Undoes the tilt the barrel came to rest with, so the burst stands upright.
    particles->GetTransform().SetRotation(pb::Quat::Identity);
    particles->Play();
  }
  const pb::Vector3 at = GetTransform().GetPosition();
  for (pb::Collider* c :
       pb::Physics::OverlapSphere(at, Stats().BarrelDamageRadius, pb::LayerMask::GetMask({"Players"}))) {
    pb::Transform& target = c->GetTransform();
    if (!Vector3Extensions::LineOfSightV2(at, target.GetPosition())) continue;
    if (auto* player = c->GetGameObject().GetComponent<Player>())
      player->TakeDamage(DamageAt(pb::Vec3::Distance(at, target.GetPosition())), PlayerDamageSource::Default);
  }
  GetGameObject().Destroy(5);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_FlameBoss_BarrelExploded();
}

}  // namespace planetbot
