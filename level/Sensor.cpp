/*
 * Finds the nearest object in sight. Awake turns the layer names into masks, Update spaces the
 * scans with a timer, and Scan leaves its result in _nearestTarget for the accessors to read
 * between scans.
 */
#include "level/Sensor.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Sensor);

void Sensor::Awake() {
  _scanMask = pb::LayerMask::GetMask(_scanLayerMask);
  _occlusionMask = pb::LayerMask::GetMask(_occlusionLayerMask);
}

void Sensor::Update() {
  if (!Active) return;
  if (_scanTimer && !SimpleTimer::Expired(_scanTimer)) return;
  Scan();
  // 5 scans a second gives a 0.2 s timer; a frequency of zero or less gives a 0 s timer instead of
  // a division by zero.
  _scanTimer = SimpleTimer::CreateFromSeconds(_scanFrequency > 0 ? 1.0f / _scanFrequency : 0.0f);
}

void Sensor::Scan() {
  const pb::Vector3 raise(0, _height, 0);
  const pb::Vector3 origin = GetTransform().GetPosition() + raise;
  struct Candidate {
    pb::GameObject* Object;
    pb::Vector3 Sight;
    float Distance;
  };
  std::vector<Candidate> candidates;
  for (pb::Collider* collider : pb::Physics::OverlapSphere(origin, _distance, _scanMask)) {
    pb::GameObject& object = collider->GetGameObject();
    pb::Vector3 sight = object.GetTransform().GetPosition() + raise;
    candidates.push_back({&object, sight, pb::Vec3::Distance(origin, sight)});
  }
  // Nearest first, so the loop below stops at the first clear line and spares the remaining casts.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.Distance < b.Distance; });
  // Cleared up front, so a scan whose candidates are all blocked leaves no target.
  _nearestTarget.Reset();
  for (const Candidate& c : candidates) {
    if (pb::Physics::Linecast(origin, c.Sight, _occlusionMask)) continue;
    _nearestTarget = c.Object;
    return;
  }
}

}  // namespace planetbot
