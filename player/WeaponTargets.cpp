/*
 * Resolves colliders to the enemy or barrel that carries them; the sphere query runs each overlap
 * through the single-collider lookup and drops repeats.
 */
#include "player/WeaponTargets.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace planetbot {

WeaponHit WeaponTargets::Of(pb::Collider& collider) {
  pb::GameObject& o = collider.GetGameObject();
  WeaponHit hit;
  // An enemy takes precedence: a barrel is looked for only when no enemy is found.
  if (auto* target = o.GetComponentInParent<IWeaponTarget>(true)) {
    if (auto* c = dynamic_cast<pb::Component*>(target)) hit = {target, nullptr, &c->GetGameObject()};
  } else if (auto* barrel = o.GetComponentInParent<IBarrel>(true)) {
    if (auto* c = dynamic_cast<pb::Component*>(barrel)) hit = {nullptr, barrel, &c->GetGameObject()};
  }
  return hit;
}

void WeaponTargets::InSphere(const pb::Vector3& center, float radius, uint32_t layerMask,
                             std::vector<WeaponHit>& out) {
  out.clear();
  for (pb::Collider* c : pb::Physics::OverlapSphere(center, radius, layerMask)) {
    WeaponHit hit = Of(*c);
    // Colliders that belong to neither, such as plain scenery, leave Object null.
    if (!hit.Object) continue;
    // Compares carrying objects, so a second collider of one enemy adds nothing.
    if (std::any_of(out.begin(), out.end(), [&](const WeaponHit& h) { return h.Object == hit.Object; }))
      continue;
    out.push_back(hit);
  }
}

}  // namespace planetbot
