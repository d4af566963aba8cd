/*
 * Searches the navigation mesh near an enemy for a point from which it can fire at its target.
 * FindStrafPosition generates candidates by ring and angle, and TestAngle snaps each one to the
 * mesh and has its range and sight checked. The first point that passes ends the search. Mesh
 * points tried on the way stay in _gizmos until the next search clears them.
 */
#include "enemies/core/EnemyStrafing.h"

#include "enemies/core/EnemyState.h"
#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyStrafing);

void EnemyStrafing::Awake() {
  _instance = this;
}

void EnemyStrafing::OnDestroy() {
  // Clears the handle only while it still points here, so a component that woke later stays
  // registered when an older one goes.
  if (_instance.Is(this)) _instance.Reset();
}

bool EnemyStrafing::FindStrafPosition(const pb::Transform& enemy, const pb::Transform& target,
                                      float maxDistance, pb::Vector3& position) {
  _gizmos.clear();
  for (size_t ring = 1; ring <= _strafSteps.size(); ++ring) {
    pb::Vector3 d = target.GetPosition() - enemy.GetPosition();
    float length = pb::Vec3::Magnitude(d);
    // An enemy standing on its target gives no direction; the zero vector avoids dividing by a
    // length near zero.
    d = length > 1e-5f ? d / length : pb::Vec3::Zero;
    pb::Vector3 v = d * _strafRadius * static_cast<float>(ring);
    int n = _strafSteps[ring - 1];
    if (n < 0) continue;
    // n steps give n + 1 angles, both ends included: 2 steps between 70 and 30 degrees try 70, 50
    // and 30, each to both sides.
    for (int j = 0; j <= n; ++j) {
      // A ring of no steps has one angle: the widest (dividing by its zero steps would send
      // an undefined angle to the mesh).
      float angle = n == 0 ? _maxStrafAngle
                           : _maxStrafAngle - static_cast<float>(j) * (_maxStrafAngle - _minStrafAngle) / n;
      if (TestAngle(enemy, target, maxDistance, v, angle, position)) return true;
      if (TestAngle(enemy, target, maxDistance, v, -angle, position)) return true;
    }
  }
  // Also covers a search whose rings were all skipped. Zero can be a real place, so callers must
  // go by the return value.
  position = pb::Vec3::Zero;
  return false;
}

bool EnemyStrafing::TestAngle(const pb::Transform& enemy, const pb::Transform& target, float maxDistance,
                              const pb::Vector3& direction, float angle, pb::Vector3& strafPosition) {
  strafPosition = pb::Vec3::Zero;
  pb::Vector3 candidate = enemy.GetPosition() + EnemyState::TurnAboutUp(direction, angle);
  pb::NavMeshHit hit;
  if (!pb::NavMesh::SamplePosition(candidate, hit, 0.25f)) return false;
  // Tests the snapped point, not the candidate, because that is where the enemy would stand.
  bool valid = IsValidAttackPosition(target, hit.Position, maxDistance);
  _gizmos.push_back({hit.Position, valid});
  if (valid) strafPosition = hit.Position;
  return valid;
}

bool EnemyStrafing::IsValidAttackPosition(const pb::Transform& target, const pb::Vector3& position,
                                          float maxDistance) {
  if (maxDistance > 0 && Vector3Extensions::GroundDistance(position, target.GetPosition()) > maxDistance)
    return false;
  return LineOfSight(position, target);
}

bool EnemyStrafing::LineOfSight(const pb::Vector3& enemyPosition, const pb::Transform& target) {
  return EnemyState::LineOfSight(enemyPosition, target.GetPosition());
}

}  // namespace planetbot
