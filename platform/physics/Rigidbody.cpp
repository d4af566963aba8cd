/*
 * Passes velocity, force and sleep calls on to the Bullet body that PhysicsWorld holds for this
 * component; without one, getters return zero or false and setters do nothing. Enabling registers
 * the component with the world and disabling unregisters it. Kinematic bodies ignore forces and
 * velocity writes. MovePosition and MoveRotation only store a target, which stays pending until
 * ApplyPendingMove writes it to the transform.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace pb {

PB_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::OnEnable() {
  PhysicsWorld::Get().RegisterBody(*this);
}

void Rigidbody::OnDisable() {
  // Looks up an existing world instead of calling Get, which would make one on first use, so
  // disabling during engine shutdown creates nothing.
  if (!Engine::HasCurrent()) return;
  if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->UnregisterBody(*this);
}

btRigidBody* Rigidbody::Body() const {
  return _registered ? _body : nullptr;
}

namespace {

/// The first live collider `usable` takes on the object, else among its descendants depth
/// first; walked in place, since every swept move asks at each step.
template <class Fn>
Collider* FirstCollider(const GameObject& go, const Fn& usable) {
  for (auto& c : go.GetComponentList())
    if (c && !c->IsDestroyRequested())
      if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && usable(collider)) return collider;
  for (auto& child : go.GetChildren())
    if (Collider* found = FirstCollider(*child, usable)) return found;
  return nullptr;
}

}  // namespace

Collider* Rigidbody::PrimaryCollider() const {
  // Its own object's first collider, else the first one among the children it carries.
  auto usable = [this](Collider* c) {
    // The last test rejects a child collider that answers to another Rigidbody nested further
    // down.
    return c->_entry && !dynamic_cast<CharacterController*>(c) && !dynamic_cast<MeshCollider*>(c) &&
           c->GetAttachedRigidbody() == this;
  };
  return FirstCollider(GetGameObject(), usable);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (_kinematic == kinematic) return;
  _kinematic = kinematic;
  // An unregistered body just keeps the flag; a registered one needs its colliders rebuilt for the
  // change to reach Bullet.
  if (_registered) PhysicsWorld::Get().RefreshBody(*this);
}

Vector3 Rigidbody::GetVelocity() const {
  auto* rb = Body();
  return rb ? detail::FromBullet(rb->getLinearVelocity()) : Vec3::Zero;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (auto* rb = Body(); rb && !_kinematic) {
    rb->setLinearVelocity(detail::ToBullet(velocity));
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect.
    rb->activate(true);
  }
}

Vector3 Rigidbody::GetAngularVelocity() const {
  auto* rb = Body();
  return rb ? detail::FromBullet(rb->getAngularVelocity()) : Vec3::Zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (auto* rb = Body(); rb && !_kinematic) {
    rb->setAngularVelocity(detail::ToBullet(velocity));
    rb->activate(true);
  }
}

Vector3 Rigidbody::GetPosition() const {
  return GetTransform().GetPosition();
}
Quaternion Rigidbody::GetRotation() const {
  return GetTransform().GetRotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  auto* rb = Body();
  if (!rb || _kinematic) return;
  btVector3 f = detail::ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      rb->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides force by mass, so multiplying first cancels it: mass 5 and acceleration 2
      // give force 10, hence 2 again. The floor keeps a zero or negative mass from cancelling or
      // reversing the push.
      rb->applyCentralForce(f * std::max(Mass, 1e-4f));
      break;
    case ForceMode::Impulse:
      rb->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      rb->setLinearVelocity(rb->getLinearVelocity() + f);
      break;
  }
  rb->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  auto* rb = Body();
  if (!rb || _kinematic || FreezeRotation) return;
  btVector3 t = detail::ToBullet(torque);
  float dt = Engine::Current().FixedDeltaTime();
  switch (mode) {
    case ForceMode::Force:
      rb->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Changes the spin at once by one fixed step's worth, bypassing inertia: 10 with a step of
      // 0.02 adds 0.2.
      rb->setAngularVelocity(rb->getAngularVelocity() + t * dt);
      break;
    case ForceMode::Impulse:
      rb->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + t);
      break;
  }
  rb->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  auto* rb = Body();
  if (!rb || _kinematic) return;
  btVector3 lo, hi;
  rb->getAabb(lo, hi);
  // Distance is measured to the nearest point of the body's bounding box, so a centre inside the
  // box gives 0 and full force.
  Vector3 closest = glm::clamp(center, detail::FromBullet(lo), detail::FromBullet(hi));
  float distance = Vec3::Distance(closest, center);
  if (radius > 0 && distance > radius) return;
  // Linear falloff: radius 10 and distance 4 leave 0.6 of the force. A radius of zero or less
  // means no limit and no falloff.
  float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // Lowering the origin tilts the push upwards without affecting the falloff, which uses the real
  // centre.
  Vector3 from = center - Vector3(0, upwardsModifier, 0);
  Vector3 dir = Vec3::Normalized(detail::FromBullet(rb->getCenterOfMassPosition()) - from);
  if (dir == Vec3::Zero) dir = Vec3::Up;
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  // A later call before the next ApplyPendingMove replaces this target.
  _movePosition = position;
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
  _moveRotation = rotation;
}

void Rigidbody::ApplyPendingMove() {
  Transform& t = GetTransform();
  _sweepFrom.reset();
  // The start must be read before the transform is overwritten below; the reset above keeps an
  // earlier sweep's start from lingering.
  if (SweepMoves && _kinematic && _movePosition) _sweepFrom = t.GetPosition();
  if (_movePosition && _moveRotation)
    t.SetPositionAndRotation(*_movePosition, *_moveRotation);
  else if (_movePosition)
    t.SetPosition(*_movePosition);
  else if (_moveRotation)
    t.SetRotation(*_moveRotation);
  _movePosition.reset();
  _moveRotation.reset();
}

bool Rigidbody::IsSleeping() const {
  auto* rb = Body();
  return rb && !_kinematic && !rb->isActive();
}

void Rigidbody::WakeUp() {
  if (auto* rb = Body()) rb->activate(true);
}

void Rigidbody::Sleep() {
  if (auto* rb = Body(); rb && !_kinematic) {
    // Velocities are cleared first so that the body does not resume its old motion when woken.
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->setActivationState(ISLAND_SLEEPING);
  }
}

}  // namespace pb
