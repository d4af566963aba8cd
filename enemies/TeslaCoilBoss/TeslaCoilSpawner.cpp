/*
 * Turns each spawn request into an instance of a template and plays the particles that go with it;
 * a storm also plays a feedback cue. The effects do not depend on the template, so they run even
 * when null is returned.
 */
#include "enemies/TeslaCoilBoss/TeslaCoilSpawner.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TeslaCoilSpawner);

pb::GameObject* TeslaCoilSpawner::SpawnBolt(const pb::Vector3& direction) {
  pb::GameObject* bolt = nullptr;
  if (_boltTemplate.IsSet()) {
    const pb::Vector3 at = GetTransform().GetPosition();
    pb::Vector3 flat(direction.x, 0, direction.z);
    // A zero or purely vertical direction has no heading once flattened. Below a length of 0.00001
    // the bolt takes the spawner's own rotation.
    pb::Quaternion facing =
        pb::Vec3::SqrMagnitude(flat) > 1e-10f ? pb::Quat::LookRotation(flat) : GetTransform().GetRotation();
    bolt = pb::Engine::Current().Instantiate(_boltTemplate, {at.x, 0, at.z}, facing);
  }
  if (auto* particles = _muzzleParticles.Get()) particles->Play();
  return bolt;
}

pb::GameObject* TeslaCoilSpawner::SpawnStorm(const pb::Vector3& position) {
  pb::GameObject* storm = nullptr;
  if (_stormTemplate.IsSet())
    storm = pb::Engine::Current().Instantiate(_stormTemplate, position, pb::Quat::Identity);
  if (auto* particles = _summonParticles.Get()) particles->Play();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TeslaBoss_SummonStorm();
  return storm;
}

}  // namespace planetbot
