/*
 * Takes a landed bomb from fuse to blast. OnBombLanded starts the timer, and Update polls it: near
 * the end it launches Blink once, and at expiry it clears the timer and calls Explode. Explode
 * plays the particles, deals the damage and schedules the object's removal. Until the bomb has
 * landed the timer is null and Update does nothing.
 */
#include "enemies/ChemistBoss/ExplosiveBomb.h"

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

PB_REGISTER_COMPONENT(ExplosiveBomb);

namespace {
constexpr float RemoveAfterExplosion = 5;
}  // namespace

// The static fallback outlives the call, so the returned reference stays valid when no stats are
// set.
const ChemistBossStats& ExplosiveBomb::BossStats() const {
  static const ChemistBossStats defaults;
  return _stats ? *_stats : defaults;
}

void ExplosiveBomb::OnBombLanded() {
  _explodeTimer = SimpleTimer::CreateFromSeconds(Data.ExplodeTime);
}

void ExplosiveBomb::Update() {
  if (!_explodeTimer) return;
  // With the default 0.05 s and 2 repeats the blink lasts 0.05 * 2 * 2 = 0.2 s, so it starts when
  // less than 0.2 s of fuse is left. The flag keeps later frames from starting a second one.
  if (!_animated && _explodeTimer->RemainingTime() < ExplodeAnimationDuration()) {
    _animated = true;
    StartCoroutine(Blink());
  }
  if (SimpleTimer::Expired(_explodeTimer)) {
    // The object outlives the blast by 5 s, so the null timer is what stops Update from exploding
    // it again.
    _explodeTimer.reset();
    Explode();
  }
}

pb::StepList ExplosiveBomb::Blink() {
  for (int i = 0; i < _explodeAnimationRepeat; ++i) {
    // The handle is resolved again after each wait, because the model may be gone by the time the
    // coroutine resumes.
    if (auto* model = _model.Get()) model->SetActive(false);
    co_await pb::WaitForSeconds(_explodeAnimationInterval);
    if (auto* model = _model.Get()) model->SetActive(true);
    co_await pb::WaitForSeconds(_explodeAnimationInterval);
  }
  if (auto* model = _model.Get()) model->SetActive(false);
}

void ExplosiveBomb::Explode() {
  _exploded = true;
  if (auto* particles = _explosionParticles.Get()) {
    particles->GetTransform().SetRotation(pb::Quat::Identity);
    particles->Play();
  }
  DealDamage();
  GetGameObject().Destroy(RemoveAfterExplosion);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_ChemistBoss_BombExploded();
}

float ExplosiveBomb::ExplodeDamage(float distance) const {
  const ChemistBossStats& s = BossStats();
  const float falloff =
      s.ExplosiveBombRadius > 0 ? std::clamp(1 - distance / s.ExplosiveBombRadius, 0.0f, 1.0f) : 0.0f;
  // With a radius of 4 and a damage of 80, distance 1 gives 80 * 0.75 = 60. The sphere can touch a
  // collider whose origin lies beyond the radius; the clamp then gives 0 and the floor makes it 1.
  return std::max(1.0f, s.GetExplosiveBombDamage() * falloff);
}

void ExplosiveBomb::DealDamage() {
  const pb::Vector3 at = GetTransform().GetPosition();
  for (pb::Collider* collider :
       pb::Physics::OverlapSphere(at, BossStats().ExplosiveBombRadius, pb::LayerMask::GetMask({"Players"}))) {
    const pb::Vector3 position = collider->GetTransform().GetPosition();
    if (!Vector3Extensions::LineOfSightV2(at, position)) continue;
    if (auto* player = collider->GetGameObject().GetComponent<Player>())
      player->TakeDamage(ExplodeDamage(pb::Vec3::Distance(at, position)), PlayerDamageSource::Default);
  }
}

}  // namespace planetbot
