/*
 * Answers ray, line, sphere overlap and sphere sweep queries by running Bullet's collision tests
 * on the current `PhysicsWorld`. A query first syncs transforms, so it sees moves made since the
 * last step, then gives Bullet a callback that leaves the choice of colliders to
 * `PhysicsWorld::Accepts`. The ray and line overloads all end in `CastRay`. Rays and sweeps
 * without a direction or a positive distance return false before the world is touched, while a bad
 * radius throws.
 */
#include "platform/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace pb {

namespace {

// Keeps the closest hit. The override replaces Bullet's own group and mask test, so only the layer
// bits decide: a mask of 4 (bit 2) admits layer 2 alone.
struct RayFilter : btCollisionWorld::ClosestRayResultCallback {
  RayFilter(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), Mask(mask), Triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), Mask,
                                 Triggers);
  }
  uint32_t Mask;
  bool Triggers;
};

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
  SweepFilter(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestConvexResultCallback(from, to), Mask(mask), Triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), Mask,
                                 Triggers);
  }
  uint32_t Mask;
  bool Triggers;
};

// Gathers colliders from the contact points Bullet reports. One collider can have several points,
// so `Found` may hold duplicates, which `OverlapSphere` removes.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(uint32_t mask, bool triggers) : Mask(mask), Triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return PhysicsWorld::Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), Mask,
                                 Triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A positive distance is a gap between the surfaces; 0 is a touch and counts.
    if (cp.getDistance() > 0) return 0;
    // The probe may be either side. It carries no user pointer, so `ColliderOf` gives null for it
    // and only the other side is kept.
    for (auto* w : {a, b})
      if (Collider* c = PhysicsWorld::ColliderOf(w->getCollisionObject())) Found.push_back(c);
    return 0;
  }
  uint32_t Mask;
  bool Triggers;
  std::vector<Collider*> Found;
};

bool CastRay(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
             uint32_t mask, QueryTriggerInteraction q) {
  Vector3 dir = Vec3::Normalized(direction);
  // Written as a negated comparison so that NaN is refused too. A linecast whose ends coincide
  // also stops here.
  if (dir == Vec3::Zero || !(maxDistance > 0)) return false;
  // Clamped before the end point is computed, since an infinite distance would give Bullet an end
  // that is not finite.
  float length = std::min(maxDistance, Physics::Infinity);
  auto& world = PhysicsWorld::Get();
  world.SyncTransforms();
  btVector3 from = detail::ToBullet(origin), to = detail::ToBullet(origin + dir * length);
  RayFilter result(from, to, mask, world.HitsTriggers(q));
  world.CollisionWorld().rayTest(from, to, result);
  // A miss leaves the caller's `hit` as it was.
  if (!result.hasHit()) return false;
  if (hit) {
    hit->HitCollider = PhysicsWorld::ColliderOf(result.m_collisionObject);
    hit->Point = detail::FromBullet(result.m_hitPointWorld);
    hit->Normal = Vec3::Normalized(detail::FromBullet(result.m_hitNormalWorld));
    // The fraction is relative to the clamped length: 0.25 of a 40 m ray is 10 m.
    hit->Distance = static_cast<float>(result.m_closestHitFraction) * length;
  }
  return true;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  return CastRay(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  return CastRay(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
  // `CastRay` normalizes the direction, so the segment's length has to be passed separately.
  return CastRay(start, end - start, nullptr, Vec3::Distance(start, end), layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
  return CastRay(start, end - start, &hit, Vec3::Distance(start, end), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  // NaN throws as well; 0 is allowed and becomes a tiny sphere below.
  if (!(radius >= 0)) throw ArgumentError("The radius of an overlap sphere must not be negative.");
  auto& world = PhysicsWorld::Get();
  world.SyncTransforms();
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world and only points to `sphere`, which must outlive the
  // test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBullet(center)));
  OverlapCollector result(layerMask, world.HitsTriggers(triggers));
  world.CollisionWorld().contactTest(&probe, result);
  std::vector<Collider*> out;
  for (Collider* c : result.Found)
    if (c && world.ObjectOf(*c)) out.push_back(c);
  // Sorting by id rather than address makes the order repeatable, and brings duplicates together,
  // as `std::unique` needs.
  std::sort(out.begin(), out.end(),
            [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Unlike the overlap query, a radius of 0 is refused here.
  if (!(radius > 0)) throw ArgumentError("The radius of a sphere cast must be above 0.");
  Vector3 dir = Vec3::Normalized(direction);
  if (dir == Vec3::Zero || !(maxDistance > 0)) return false;
  float length = std::min(maxDistance, Infinity);
  auto& world = PhysicsWorld::Get();
  world.SyncTransforms();
  btSphereShape sphere(radius);
  btVector3 from = detail::ToBullet(origin), to = detail::ToBullet(origin + dir * length);
  SweepFilter result(from, to, layerMask, world.HitsTriggers(triggers));
  // Both poses share the identity rotation, so the sphere only translates.
  world.CollisionWorld().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                         btTransform(btQuaternion::getIdentity(), to), result);
  if (!result.hasHit()) return false;
  hit.HitCollider = PhysicsWorld::ColliderOf(result.m_hitCollisionObject);
  hit.Point = detail::FromBullet(result.m_hitPointWorld);
  hit.Normal = Vec3::Normalized(detail::FromBullet(result.m_hitNormalWorld));
  // This is how far the sphere's centre travelled, not the distance to `Point`: a 0.5 m sphere
  // cast down from 3 m above a flat floor gives about 2.5.
  hit.Distance = static_cast<float>(result.m_closestHitFraction) * length;
  return true;
}

}  // namespace pb
