#pragma once

namespace pb {

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal,  ///< the world's setting (`PhysicsWorld::GetQueriesHitTriggers`)
  Ignore,
  Collide,
};

}  // namespace pb
