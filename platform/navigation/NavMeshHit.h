#pragma once

#include "platform/core/Math.h"

namespace pb {

/// The answer of a navigation-mesh query.
struct NavMeshHit {
  Vector3 Position{0, 0, 0};  ///< the point found on the mesh (or where a ray stopped)
  Vector3 Normal{0, 0, 0};    ///< the edge's normal for a ray that hit one
  float Distance = 0;         ///< metres from the query's source
  bool Hit = false;           ///< whether something was found (a point, an edge)
};

}  // namespace pb
