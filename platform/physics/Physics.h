#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace pb {

class Collider;

/// Queries against the running engine's physics world. Masks are built from layer names
/// (`LayerMask::GetMask({"Ground"})`). Triggers are left out unless the query or the world
/// setting says otherwise. Every query sees objects where their transforms are now.
class Physics {
 public:
  static constexpr uint32_t AllLayers = 0xffffffffu;
  static constexpr float Infinity = 1e5f;  ///< metres, the longest ray the world answers

  /// The closest collider along a ray (direction need not be unit).
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                      uint32_t layerMask = AllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Whether any collider lies on the segment from `start` to `end`.
  static bool Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask = AllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       uint32_t layerMask = AllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Colliders touching or inside the sphere, in creation order (by instance id).
  static std::vector<Collider*> OverlapSphere(
      const Vector3& center, float radius, uint32_t layerMask = AllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The first collider a sphere meets when moved along a ray; colliders already touching
  /// the sphere at its start are not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace pb
