/*
 * Throws the debris pieces apart, each with its own random force, then starts the blast effect and
 * notifies the listeners.
 */
#include "level/BarrelExplode.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BarrelExplode);

namespace {
constexpr float ExplosionEffectSeconds = 5;
}

void BarrelExplode::Play() {
  pb::GameObject* centre = _explosionPoint.Get();
  // Without an explosion point the debris object's own position serves. Its height is then dropped
  // to 0, so the force comes from ground level and pushes pieces above it upwards too.
  pb::Vector3 p = (centre ? centre : &GetGameObject())->GetTransform().GetPosition();
  const pb::Vector3 point(p.x, 0, p.z);
  if (auto* model = _model.Get())
    for (auto& piece : model->GetChildren())
      if (auto* body = piece->GetComponent<pb::Rigidbody>())
        body->AddExplosionForce(pb::Random::Range(_minForce, _maxForce), point, _radius);
  if (_explosionTemplate.IsSet())
    if (auto* effect = pb::Engine::Current().Instantiate(_explosionTemplate, GetTransform().GetPosition(),
                                                         pb::Quat::Identity))
      effect->Destroy(ExplosionEffectSeconds);
  OnExplode.Invoke();
}

}  // namespace planetbot
