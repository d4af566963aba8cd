/*
 * Moves a capsule by collide and slide. Move makes up to three passes: up by the step height and
 * any rise, sideways with slides, then down by the step and any fall. Each pass asks Sweep how far
 * the capsule can go and advances a local position; the transform is written once at the end, and
 * the physics world is then synced for this collider. Touches gather in the flags, and the
 * grounded state follows from them.
 */
#include "platform/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace pb {

PB_REGISTER_COMPONENT(CharacterController);

namespace {

constexpr int MaxSlides = 4;
constexpr float Tiny = 1e-5f;

// Finds the closest hit of a swept capsule, skipping the controller itself, objects the mask or
// layer rules refuse, and its own children.
struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
  ControllerSweep(const btVector3& from, const btVector3& to, const CharacterController& self, uint32_t mask,
                  const PhysicsWorld& world)
      : ClosestConvexResultCallback(from, to), Self(self), Mask(mask), World(world) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Collider* other = PhysicsWorld::ColliderOf(object);
    if (!other || other == &Self || !PhysicsWorld::Accepts(object, Mask, false)) return false;
    if (!World.GetLayerCollision(Self.GetGameObject().GetLayer(), other->GetGameObject().GetLayer()))
      return false;
    // The controller's own object and its children (weapons, sensors) never block it.
    for (const GameObject* o = &other->GetGameObject(); o; o = o->GetParent())
      if (o == &Self.GetGameObject()) return false;
    return true;
  }

  const CharacterController& Self;
  uint32_t Mask;
  const PhysicsWorld& World;
};

}  // namespace

void CharacterController::OnEnable() {
  _grounded = false;
  _flags = None;
  _velocity = Vec3::Zero;
  Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale) const {
  Vector3 s = glm::abs(scale);
  float r = std::max(Radius * std::max(s.x, s.z), 1e-3f);
  float h = std::max(Height * s.y, 2 * r);
  return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

std::array<float, 6> CharacterController::ShapeKey() const {
  return {Radius, Height, Center.x, Center.y, Center.z, 0};
}

bool CharacterController::Walkable(const Vector3& normal) const {
  // Compares cosines, so no angle is computed: a limit of 45 degrees accepts a normal.y from about
  // 0.707 up. The 1e-4 keeps ground exactly at the limit walkable despite rounding.
  return normal.y >= std::cos(std::clamp(SlopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f;
}

float CharacterController::Sweep(const Vector3& from, const Vector3& delta, Vector3& normal,
                                 bool& hit) const {
  float length = Vec3::Magnitude(delta);
  hit = false;
  if (length < Tiny) return 0;
  auto& world = PhysicsWorld::Get();
  Vector3 s = glm::abs(GetTransform().GetLossyScale());
  float r = std::max(Radius * std::max(s.x, s.z), 1e-3f);
  float h = std::max(Height * s.y, 2 * r);
  btCapsuleShape capsule(r, h - 2 * r);
  Vector3 dir = delta / length;
  // Swept a skin further than asked, so the move stops a skin short of what it meets.
  float reach = length + SkinWidth;
  btTransform a(btQuaternion::getIdentity(), detail::ToBullet(from));
  btTransform b(btQuaternion::getIdentity(), detail::ToBullet(from + dir * reach));
  ControllerSweep result(a.getOrigin(), b.getOrigin(), *this, ~ExcludeLayers, world);
  world.CollisionWorld().convexSweepTest(&capsule, a, b, result);
  if (!result.hasHit()) return length;
  Vector3 n = Vec3::Normalized(detail::FromBullet(result.m_hitNormalWorld));
  // The normal is made to face against the motion, so `along` below is never negative.
  if (glm::dot(n, dir) > 0) n = -n;
  float along = -glm::dot(n, dir);
  // The skin is measured along the normal, so a slanted hit backs off further along the path: skin
  // 0.08 with `along` 0.5 backs off 0.16. Near-grazing hits use the plain skin, as the division
  // would grow without bound.
  float backoff = along > 0.05f ? std::min(SkinWidth / along, reach) : SkinWidth;
  float free = static_cast<float>(result.m_closestHitFraction) * reach - backoff;
  // What was met lies beyond the asked distance plus its backoff, so the move is free and no hit
  // is reported.
  if (free >= length) return length;
  hit = true;
  normal = n;
  return std::max(0.0f, free);
}

int CharacterController::Move(const Vector3& motion) {
  if (!IsActiveAndEnabled() || !PhysicsWorld::Get().ObjectOf(*this))
    throw InvalidOperationError("Cannot move a character controller that is not active and enabled.");
  auto& world = PhysicsWorld::Get();
  world.SyncTransforms();
  Transform& t = GetTransform();
  Vector3 scale = t.GetLossyScale();
  // Sweeps run from the capsule's centre, not the object's origin; the same offset is taken off
  // again when the transform is written.
  Vector3 offset = t.GetRotation() * (Center * scale);
  Vector3 start = t.GetPosition() + offset;
  _flags = None;
  // A skipped move clears the flags and velocity but leaves the grounded state of the last full
  // move. With MinMoveDistance 0 nothing is skipped.
  if (Vec3::Magnitude(motion) < MinMoveDistance) {
    _velocity = Vec3::Zero;
    return _flags;
  }

  Vector3 pos = start;
  Vector3 normal;
  bool hit = false;
  Vector3 horizontal(motion.x, 0, motion.z);
  bool climbing = Vec3::SqrMagnitude(horizontal) > Tiny * Tiny;

  // 1. Up: the rise asked for, plus the step height when walking.
  float stepUp = climbing ? std::max(StepOffset, 0.0f) : 0.0f;
  float up = stepUp + std::max(motion.y, 0.0f);
  if (up > 0) {
    float free = Sweep(pos, Vector3(0, up, 0), normal, hit);
    pos.y += free;
    // Only a cut in the asked rise counts as touching above; a ceiling that merely limits the step
    // lift does not.
    if (hit && motion.y > 0 && free < motion.y) _flags |= Above;
    // Keeps the lift that was really gained beyond the asked rise: StepOffset 0.3 with 0.1 free
    // gives 0.1, so the down pass does not take back more than was raised.
    stepUp = std::max(0.0f, std::min(stepUp, free - std::max(motion.y, 0.0f)));
    if (hit && free < std::max(motion.y, 0.0f)) stepUp = 0;
  }

  // 2. Sideways with slides along what is hit; steep ground is a wall.
  auto slide = [&](bool lifted) {
    Vector3 remaining = horizontal;
    for (int i = 0; i < MaxSlides && Vec3::SqrMagnitude(remaining) > Tiny * Tiny; ++i) {
      float length = Vec3::Magnitude(remaining);
      Vector3 dir = remaining / length;
      float free = Sweep(pos, remaining, normal, hit);
      pos += dir * free;
      if (!hit) break;
      _flags |= Sides;
      Vector3 n = normal;
      if (!Walkable(n) || lifted) {
        // While lifted by the step height the slide stays level: the down pass finds the floor.
        n.y = 0;
        n = Vec3::Normalized(n);
        if (n == Vec3::Zero) break;
      }
      Vector3 left = dir * (length - free);
      // Removes the part heading into the surface. Unlifted, with `left` (1, 0, 0) and a 45 degree
      // normal (-0.71, 0.71, 0), about (0.5, 0.5, 0) remains, which climbs the slope.
      remaining = left - n * glm::dot(left, n);
      // Stops once the slide would no longer advance in the asked direction, as in a corner.
      if (glm::dot(remaining, horizontal) <= 0) break;
    }
  };
  slide(stepUp > 0);

  // 3. Down: the step height back, plus the fall asked for.
  float down = stepUp + std::max(-motion.y, 0.0f);
  if (down > 0) {
    float free = Sweep(pos, Vector3(0, -down, 0), normal, hit);
    pos.y -= free;
    if (hit && normal.y > 0) {
      _flags |= Below;
      // A step up onto ground too steep to stand on is undone: the move is made again on the
      // level, sliding along what it meets (a ledge too high to step onto is a wall).
      if (!Walkable(normal) && stepUp > 0 && pos.y > start.y + 1e-3f) {
        pos = start;
        slide(false);
        float fall = Sweep(pos, Vector3(0, -std::max(-motion.y, 0.0f), 0), normal, hit);
        pos.y -= fall;
      }
    }
  }

  _grounded = (_flags & Below) != 0;
  float dt = Engine::Current().DeltaTime();
  // Taken from the distance really covered, so motion blocked by a wall does not show up as
  // velocity.
  _velocity = dt > 0 ? (pos - start) / dt : Vec3::Zero;
  t.SetPosition(pos - offset);
  world.SyncOne(*this);
  return _flags;
}

}  // namespace pb
