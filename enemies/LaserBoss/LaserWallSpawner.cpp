/*
 * Plays the muzzle effect and creates a wall on the ground plane, turned the way it is to fly.
 */
#include "enemies/LaserBoss/LaserWallSpawner.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LaserWallSpawner);

pb::GameObject* LaserWallSpawner::SpawnWall(const pb::Vector3& direction) {
  if (auto* particles = _muzzleParticles.Get()) particles->Play();
  if (!_wallTemplate.IsSet()) return nullptr;
  const pb::Vector3 at = GetTransform().GetPosition();
  pb::Vector3 flat(direction.x, 0, direction.z);
  // A vertical direction such as (0, 1, 0) flattens to zero length and gives no heading, so the
  // spawner's own rotation is used.
  pb::Quaternion facing =
      pb::Vec3::SqrMagnitude(flat) > 1e-10f ? pb::Quat::LookRotation(flat) : GetTransform().GetRotation();
  return pb::Engine::Current().Instantiate(_wallTemplate, {at.x, 0, at.z}, facing);
}

}  // namespace planetbot
