/*
 * Finds a random spot by rejection: SamplePosition draws candidates around the target and
 * TestPosition accepts or refuses each, until one passes or the attempts run out. The list of
 * earlier points is only read, so the caller must add the result for later points to keep clear of
 * it.
 */
#include "foundation/geometry/Poisson.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"

namespace planetbot {

bool Poisson::SamplePosition(const pb::Vector3& target, pb::Vector3& result, float radius, float minDistance,
                             const std::vector<pb::Vector3>& previousPositions, int maxAttempts) {
  int attempts = 0;
  do {
    ++attempts;
    float angle = pb::Random::Range(0.0f, 2 * pb::Mathf::PI);
    // Uniform in distance, not in area: about half the candidates fall within half the radius, a
    // quarter of the disc.
    float distance = pb::Random::Range(0.0f, radius);
    pb::Vector3 candidate(target.x + std::cos(angle) * distance, 0, target.z + std::sin(angle) * distance);
    if (TestPosition(candidate, previousPositions, minDistance)) {
      result = candidate;
      return true;
    }
  } while (attempts < maxAttempts);
  pb::Log::Warning(pb::Format::Pattern("Position not found after {0} attempts.", maxAttempts));
  result = pb::Vec3::Zero;
  return false;
}

bool Poisson::TestPosition(const pb::Vector3& position, const std::vector<pb::Vector3>& previousPositions,
                           float minDistance) {
  pb::NavMeshHit hit;
  // Only the existence of a mesh point counts; hit is not used to move the candidate onto the
  // mesh.
  if (!pb::NavMesh::SamplePosition(position, hit, 0.1f, pb::NavMesh::AllAreas)) return false;
  for (const pb::Vector3& p : previousPositions)
    if (pb::Vec3::Distance(position, p) < minDistance) return false;
  return true;
}

}  // namespace planetbot
