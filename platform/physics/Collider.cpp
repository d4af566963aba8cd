/*
 * Ties a collider to the physics world: enabling registers it, disabling unregisters it, and
 * destruction also makes the world forget it. Raycast depends on that registration and tests this
 * collider's Bullet object alone. For the navigation mesh, the default AppendTriangles hands the
 * enclosing box to AppendBox, so a shape that does not override it counts as a box there.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace pb {

Collider::~Collider() {
  // Either pointer means the world still holds something for this collider. The engine or its
  // physics system may already be gone, and then there is nothing to undo.
  if ((_entry || _parked) && Engine::HasCurrent())
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) {
      world->Unregister(*this);
      world->Forget(*this);
    }
}

void Collider::OnEnable() {
  PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
  if (!Engine::HasCurrent()) return;
  if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Unregister(*this);
}

Rigidbody* Collider::GetAttachedRigidbody() const {
  // The search starts at the collider's own object; a body that is not registered is passed over
  // and the climb goes on to the parent.
  for (const GameObject* o = &GetGameObject(); o; o = o->GetParent())
    if (auto* body = o->GetComponent<Rigidbody>(); body && body->_registered) return body;
  return nullptr;
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                       float maxDistance) const {
  if (!_entry || !Engine::HasCurrent()) return false;
  auto& world = PhysicsWorld::Get();
  world.SyncTransforms();
  btCollisionObject* object = world.ObjectOf(*this);
  Vector3 dir = Vec3::Normalized(direction);
  // Written as a negation so that a NaN distance is refused too.
  if (!object || dir == Vec3::Zero || !(maxDistance > 0)) return false;
  // The cap keeps the ray's end finite when maxDistance is infinite. The hit fraction is scaled by
  // this length: 0.25 of 40 metres is 10.
  float length = std::min(maxDistance, 1e5f);
  btVector3 from = detail::ToBullet(origin), to = detail::ToBullet(origin + dir * length);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
  btCollisionWorld::rayTestSingle(fromT, toT, object, object->getCollisionShape(),
                                  object->getWorldTransform(), result);
  if (!result.hasHit()) return false;
  hit.HitCollider = const_cast<Collider*>(this);
  hit.Point = detail::FromBullet(result.m_hitPointWorld);
  hit.Normal = Vec3::Normalized(detail::FromBullet(result.m_hitNormalWorld));
  hit.Distance = static_cast<float>(result.m_closestHitFraction) * length;
  return true;
}

void Collider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
  AppendBox(Center, LocalHalfExtents(), vertices, indices);
}

void Collider::AppendBox(const Vector3& c, const Vector3& h, std::vector<Vector3>& vertices,
                         std::vector<int>& indices) const {
  const Transform& t = GetTransform();
  // Each face as a quad of corners, wound so its normal points out of the box: the
  // navigation builder only walks on faces that face up.
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vector3 corners[4];
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        Vector3 p = c;
        p[axis] += sign * h[axis];
        p[u] += su[k] * h[u];
        p[v] += sv[k] * h[v];
        corners[k] = t.TransformPoint(p);
      }
      Vector3 outward =
          t.TransformDirection(Vector3(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0));
      // The corners run around the positive axis, so on an unmirrored object the faces with sign
      // -1 get the reversed index order below.
      Vector3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
      // Indices count from the vertices already in the list, so several colliders can share one;
      // each box adds 24 vertices and 36 indices.
      int base = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(), corners, corners + 4);
      if (glm::dot(n, outward) >= 0)
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      else
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

}  // namespace pb
