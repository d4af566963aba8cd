#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace planetbot {

/// Scattered landing points on the navigation mesh (the bosses' heavy bomb and missile
/// attacks), each kept a minimum distance from the points chosen before it.
class Poisson {
 public:
  /// Tries up to `maxAttempts` random points (at least one) around `target`, at height 0,
  /// whose distance from it is uniform in 0..`radius`. The first that passes `TestPosition`
  /// is `result`; otherwise a warning is logged, `result` is zero and the answer false.
  static bool SamplePosition(const pb::Vector3& target, pb::Vector3& result, float radius, float minDistance,
                             const std::vector<pb::Vector3>& previousPositions, int maxAttempts);
  /// The mesh has a point within 0.1 of `position`, and every earlier point is at least
  /// `minDistance` away (3D).
  static bool TestPosition(const pb::Vector3& position, const std::vector<pb::Vector3>& previousPositions,
                           float minDistance);
};

}  // namespace planetbot
