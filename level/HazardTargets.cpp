/*
 * Turns the colliders in a blast's sphere into distinct targets and gives the flat direction for a
 * push.
 */
#include "level/HazardTargets.h"

#include <algorithm>

#include "level/ISectionEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

std::vector<HazardTarget> HazardTargets::Find(const pb::Vector3& center, float radius,
                                              std::initializer_list<const char*> layers) {
  std::vector<HazardTarget> found;
  std::vector<const pb::GameObject*> seen;
  for (pb::Collider* collider : pb::Physics::OverlapSphere(center, radius, pb::LayerMask::GetMask(layers))) {
    // A collider on a child (a second hit box) belongs to the object that takes the hit.
    pb::GameObject& object = collider->GetGameObject();
    HazardTarget target;
    const pb::GameObject* owner = nullptr;
    // The robot is looked for first, up through the parents; a collider that belongs to neither
    // robot nor enemy is skipped.
    if (auto* robot = object.GetComponentInParent<Player>()) {
      target.Robot = robot;
      owner = &robot->GetGameObject();
    } else if (auto* enemy = object.GetComponentInParent<ISectionEnemy>()) {
      target.Enemy = enemy;
      // The interface gives no way to its object, so the cast goes across to the component. Each
      // implementer must therefore also be a pb::Component.
      owner = &dynamic_cast<pb::Component*>(enemy)->GetGameObject();
    } else {
      continue;
    }
    if (std::find(seen.begin(), seen.end(), owner) != seen.end()) continue;
    seen.push_back(owner);
    target.Position = owner->GetTransform().GetPosition();
    found.push_back(target);
  }
  return found;
}

pb::Vector3 HazardTargets::GroundDirection(const pb::Vector3& from, const pb::Vector3& to) {
  pb::Vector3 d(to.x - from.x, 0, to.z - from.z);
  float length = pb::Vec3::Magnitude(d);
  // Height is dropped: from (0, 5, 0) to (3, 1, 4) the length is 5 and the result (0.6, 0, 0.8).
  // The threshold avoids dividing by a length near zero.
  return length < 0.00001f ? pb::Vec3::Zero : d / length;
}

}  // namespace planetbot
