#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace pb {

namespace detail {

struct ColliderEntry {
  Collider* Owner = nullptr;
  std::unique_ptr<btCollisionShape> Shape;
  std::unique_ptr<btCompoundShape> Compound;  // the shape placed at the collider's centre
  std::unique_ptr<btCollisionObject> Object;  // a btRigidBody when it gives a body its shape
  Rigidbody* Body = nullptr;                  // the body this entry is the shape of
  Rigidbody* Attached = nullptr;              // the body this collider moves with
  bool Moving = false;                        // attached to a body or a character controller
  bool Controller = false;
  bool Trigger = false;
  bool InWorld = false;
  int Layer = 0;
  uint64_t Version = 0;
  Vector3 Scale{1, 1, 1};
  std::array<float, 6> Key{};
};

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : _world(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    auto* ea = static_cast<const ColliderEntry*>(a->getUserPointer());
    auto* eb = static_cast<const ColliderEntry*>(b->getUserPointer());
    if (!ea || !eb) return true;
    // Plain colliders never meet each other: nothing would move them apart or report.
    if (!ea->Moving && !eb->Moving) return false;
    if (&ea->Owner->GetGameObject() == &eb->Owner->GetGameObject()) return false;
    if (ea->Attached && ea->Attached == eb->Attached) return false;
    return _world.GetLayerCollision(ea->Layer, eb->Layer);
  }

 private:
  const PhysicsWorld& _world;
};

struct BulletParts {
  explicit BulletParts(const PhysicsWorld& w) : Filter(w) {
    World.getPairCache()->setOverlapFilterCallback(&Filter);
    World.setForceUpdateAllAabbs(false);
  }
  btDefaultCollisionConfiguration Config;
  btCollisionDispatcher Dispatcher{&Config};
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Config};
  PairFilter Filter;
};

}  // namespace detail

using detail::ColliderEntry;

namespace {

int32_t IdOf(const Collider* c) {
  return c->GetInstanceID();
}

bool IsDynamic(const ColliderEntry& e) {
  return e.Attached && !e.Attached->GetIsKinematic();
}

Vector3 VelocityOf(const ColliderEntry& e) {
  if (!e.Attached) return Vec3::Zero;
  return e.Attached->GetVelocity();
}

/// Calls `fn` on every live, enabled component of the object (and of the collider's rigid
/// body's object when that is another one), tolerating changes made by the callbacks.
template <class Fn>
void DeliverTo(Collider& self, Fn fn) {
  std::vector<Handle<Component>> targets;
  auto collect = [&](GameObject& go) {
    for (auto& c : go.GetComponentList())
      if (c) targets.emplace_back(c.get());
  };
  collect(self.GetGameObject());
  if (Rigidbody* body = self.GetAttachedRigidbody())
    if (&body->GetGameObject() != &self.GetGameObject()) collect(body->GetGameObject());
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      fn(*c);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "physics callback");
    }
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine), _bt(std::make_unique<detail::BulletParts>(*this)) {
  std::fill(std::begin(_matrix), std::end(_matrix), 0xffffffffu);
  PhysicsSettings settings;
  if (Content::Exists("Settings/Physics")) {
    try {
      settings = *Assets::Load<PhysicsSettings>("Settings/Physics");
    } catch (const ContentError& e) {
      Log::Error(e.what());
    }
  }
  ApplySettings(settings);
  _fixedHook = engine.AddHook(FramePhase::FixedStep, 0, [this] { FixedStep(); });
  _afterHook = engine.AddHook(FramePhase::AfterFixedStep, 0, [this] { DeliverEvents(); });
}

PhysicsWorld::~PhysicsWorld() {
  _engine.RemoveHook(_fixedHook);
  _engine.RemoveHook(_afterHook);
  for (auto& e : _entries) {
    RemoveFromWorld(*e);
    e->Owner->_entry = nullptr;
  }
  _entries.clear();
  for (auto* b : _bodies) b->_registered = false;
}

PhysicsWorld& PhysicsWorld::Get() {
  return Engine::Current().GetSystem<PhysicsWorld>();
}

void PhysicsWorld::ApplySettings(const PhysicsSettings& settings) {
  SetGravity(settings.Gravity);
  _queriesHitTriggers = settings.QueriesHitTriggers;
  std::fill(std::begin(_matrix), std::end(_matrix), 0xffffffffu);
  for (auto& pair : settings.IgnoredPairs) {
    int a = LayerMask::NameToLayer(pair.A), b = LayerMask::NameToLayer(pair.B);
    if (a < 0 || b < 0) {
      Log::Error("The physics settings name an unknown layer in the pair \"" + pair.A + "\" / \"" + pair.B +
                 "\"; the pair is left colliding.");
      continue;
    }
    IgnoreLayerCollision(a, b, true);
  }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  _gravity = gravity;
  for (auto* b : _bodies)
    if (auto* rb = b->Body()) rb->setGravity(b->UseGravity ? detail::ToBullet(gravity) : btVector3(0, 0, 0));
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (_matrix[a] >> b) & 1u;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) throw ArgumentError("A layer index must lie between 0 and 31.");
  if (ignore) {
    _matrix[a] &= ~(1u << b);
    _matrix[b] &= ~(1u << a);
  } else {
    _matrix[a] |= 1u << b;
    _matrix[b] |= 1u << a;
  }
  // Pairs already found were accepted under the old matrix.
  for (auto& e : _entries)
    if (e->Layer == a || e->Layer == b) _dirty.push_back(e.get());
}

btCollisionWorld& PhysicsWorld::CollisionWorld() {
  return _bt->World;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
  if (!object) return nullptr;
  auto* e = static_cast<const ColliderEntry*>(object->getUserPointer());
  return e ? e->Owner : nullptr;
}

bool PhysicsWorld::Accepts(const btCollisionObject* object, uint32_t layerMask, bool hitTriggers) {
  auto* e = object ? static_cast<const ColliderEntry*>(object->getUserPointer()) : nullptr;
  if (!e) return false;
  if (e->Trigger && !hitTriggers) return false;
  return (layerMask >> e->Layer) & 1u;
}

btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) const {
  return collider._entry ? collider._entry->Object.get() : nullptr;
}

btRigidBody* PhysicsWorld::BodyOf(const Rigidbody& body) const {
  return body._body;
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
  if (collider._entry) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->Owner = &collider;
  collider._entry = entry.get();
  _entries.push_back(std::move(entry));
  _recent.push_back(collider._entry);
  Rebuild(*collider._entry);
}

void PhysicsWorld::Unregister(Collider& collider) {
  ColliderEntry* entry = collider._entry;
  if (!entry) return;
  Rigidbody* drove = entry->Body;
  RemoveFromWorld(*entry);
  collider._entry = nullptr;
  std::erase(_dirty, entry);
  std::erase(_recent, entry);
  std::erase_if(_entries, [entry](const auto& e) { return e.get() == entry; });
  // The body loses its shape: another collider of its object may take over.
  if (drove) RefreshBody(*drove);
  // Last, once the world is consistent again: the callbacks may do anything.
  SendExitsOf(collider);
}

void PhysicsWorld::RegisterBody(Rigidbody& body) {
  if (body._registered) return;
  body._registered = true;
  _bodies.push_back(&body);
  RefreshBody(body);
}

void PhysicsWorld::UnregisterBody(Rigidbody& body) {
  if (!body._registered) return;
  body._registered = false;
  std::erase(_bodies, &body);
  // Rebuilt at once: the entries must not keep a body that is going away.
  for (auto& e : _entries)
    if (e->Body == &body || e->Attached == &body) Rebuild(*e);
}

void PhysicsWorld::Refresh(Collider& collider) {
  if (collider._entry) Rebuild(*collider._entry);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
  GameObject* root = &body.GetGameObject();
  for (auto& e : _entries) {
    for (GameObject* o = &e->Owner->GetGameObject(); o; o = o->GetParent())
      if (o == root) {
        Rebuild(*e);
        break;
      }
  }
}

void PhysicsWorld::RemoveFromWorld(ColliderEntry& e) {
  if (e.Body && e.Body->_body == e.Object.get()) e.Body->_body = nullptr;
  if (!e.InWorld) return;
  if (auto* rb = btRigidBody::upcast(e.Object.get()))
    _bt->World.removeRigidBody(rb);
  else
    _bt->World.removeCollisionObject(e.Object.get());
  e.InWorld = false;
}

void PhysicsWorld::Rebuild(ColliderEntry& e) {
  RemoveFromWorld(e);
  Collider& c = *e.Owner;
  GameObject& go = c.GetGameObject();
  Transform& t = go.GetTransform();
  e.Scale = t.GetLossyScale();
  e.Key = c.ShapeKey();
  e.Layer = go.GetLayer();
  auto* controller = dynamic_cast<CharacterController*>(&c);
  e.Controller = controller != nullptr;
  e.Trigger = c.IsTrigger && !controller;
  e.Attached = controller ? nullptr : c.GetAttachedRigidbody();
  e.Moving = e.Attached || controller;
  e.Body = (e.Attached && e.Attached->PrimaryCollider() == &c) ? e.Attached : nullptr;

  auto shape = c.CreateShape(e.Scale);
  auto compound = std::make_unique<btCompoundShape>(false, 1);
  btTransform local(btQuaternion::getIdentity(), detail::ToBullet(c.Center * e.Scale));
  btTransform pose = detail::ToBullet(t.GetPosition(), t.GetRotation());
  if (e.Body && &e.Body->GetGameObject() != &go) {
    // The body moves the object it sits on; a shape from a child is placed relative to it.
    Transform& bt = e.Body->GetTransform();
    btTransform bodyPose = detail::ToBullet(bt.GetPosition(), bt.GetRotation());
    local = bodyPose.inverse() * pose * local;
    pose = bodyPose;
  }
  compound->addChildShape(local, shape.get());

  std::unique_ptr<btCollisionObject> object;
  if (e.Body) {
    Rigidbody& b = *e.Body;
    bool kinematic = b.GetIsKinematic();
    float mass = kinematic ? 0.0f : std::max(b.Mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) compound->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = pose;
    auto rb = std::make_unique<btRigidBody>(info);
    // Keep the velocity across a rebuild (a trigger switch, a new collider).
    if (e.Object)
      if (auto* old = btRigidBody::upcast(e.Object.get())) {
        if (!kinematic) {
          rb->setLinearVelocity(old->getLinearVelocity());
          rb->setAngularVelocity(old->getAngularVelocity());
        }
      }
    rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = rb->getCollisionFlags();
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (e.Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb->setCollisionFlags(flags);
    if (kinematic) rb->setActivationState(DISABLE_DEACTIVATION);
    if (b.FreezeRotation) rb->setAngularFactor(0);
    b._appliedMass = b.Mass;
    b._appliedDrag = b.Drag;
    b._appliedAngularDrag = b.AngularDrag;
    b._appliedGravity = b.UseGravity;
    b._appliedFreeze = b.FreezeRotation;
    object = std::move(rb);
  } else {
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(compound.get());
    object->setWorldTransform(pose);
    int flags = e.Moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Plain colliders sleep: they only meet moving ones, and a sleeping body resting in a
    // static trigger keeps its contact instead of being dropped.
    object->setActivationState(e.Moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  }
  object->setUserPointer(&e);
  e.Object = std::move(object);
  e.Compound = std::move(compound);
  e.Shape = std::move(shape);

  if (auto* rb = btRigidBody::upcast(e.Object.get()); rb && e.Body) {
    _bt->World.addRigidBody(rb);
    e.Body->_body = rb;
    rb->setGravity(e.Body->UseGravity ? detail::ToBullet(_gravity) : btVector3(0, 0, 0));
  } else {
    _bt->World.addCollisionObject(e.Object.get());
  }
  e.InWorld = true;
  e.Version = t.WorldVersion();
  _bt->World.updateSingleAabb(e.Object.get());
}

// ---- transforms ----

void PhysicsWorld::SyncEntry(ColliderEntry& e, bool force) {
  Transform& own = e.Owner->GetTransform();
  uint64_t version = own.WorldVersion();
  if (!force && version == e.Version) return;
  // A new scale, or a new parent that brings or takes away a rigid body, needs a new object.
  if (own.GetLossyScale() != e.Scale || (!e.Controller && e.Owner->GetAttachedRigidbody() != e.Attached)) {
    Rebuild(e);
    return;
  }
  Transform& t = e.Body ? e.Body->GetTransform() : own;
  btTransform pose = detail::ToBullet(t.GetPosition(), t.GetRotation());
  btCollisionObject* o = e.Object.get();
  o->setWorldTransform(pose);
  if (auto* rb = btRigidBody::upcast(o); rb && e.Body && !e.Body->GetIsKinematic()) {
    rb->setInterpolationWorldTransform(pose);
    rb->activate(true);
  }
  _bt->World.updateSingleAabb(o);
  e.Version = version;
}

void PhysicsWorld::SyncOne(Collider& collider) {
  if (collider._entry) SyncEntry(*collider._entry, false);
}

bool PhysicsWorld::FieldsChanged(const ColliderEntry& e) const {
  const Collider& c = *e.Owner;
  bool trigger = c.IsTrigger && !e.Controller;
  return trigger != e.Trigger || c.GetGameObject().GetLayer() != e.Layer || c.ShapeKey() != e.Key;
}

void PhysicsWorld::SyncTransforms() {
  Sync(false);
}

void PhysicsWorld::Sync(bool full) {
  while (!_dirty.empty()) {
    ColliderEntry* e = _dirty.back();
    _dirty.pop_back();
    Rebuild(*e);
  }
  // Fields are plain values the game may change at any time: all are compared at each
  // step and once a frame; colliders added this frame (whose fields are usually set right
  // after they are added) at every query. Transforms are compared only when one moved.
  int64_t frame = _engine.FrameCount();
  if (full || frame != _checkedFrame) {
    _checkedFrame = frame;
    _recent.clear();
    for (auto& e : _entries) {
      if (FieldsChanged(*e))
        Rebuild(*e);
      else
        SyncEntry(*e, false);
    }
    _stamp = Transform::LatestVersion();
    return;
  }
  for (ColliderEntry* e : _recent)
    if (FieldsChanged(*e)) Rebuild(*e);
  if (Transform::LatestVersion() != _stamp) {
    for (auto& e : _entries) SyncEntry(*e, false);
    _stamp = Transform::LatestVersion();
  }
}

void PhysicsWorld::WriteBack() {
  for (auto* b : _bodies) {
    if (b->GetIsKinematic()) continue;
    btRigidBody* rb = BodyOf(*b);
    if (!rb || !rb->isActive()) continue;
    const btTransform& pose = rb->getWorldTransform();
    Transform& t = b->GetTransform();
    t.SetPositionAndRotation(detail::FromBullet(pose.getOrigin()), detail::FromBullet(pose.getRotation()));
    if (Collider* primary = b->PrimaryCollider(); primary && primary->_entry)
      primary->_entry->Version = primary->GetTransform().WorldVersion();
  }
}

// ---- the step ----

void PhysicsWorld::FixedStep() {
  float dt = _engine.FixedDeltaTime();
  // Body settings changed by the game since the last step.
  for (auto* b : _bodies) {
    if (b->Mass != b->_appliedMass || b->FreezeRotation != b->_appliedFreeze) {
      if (Collider* p = b->PrimaryCollider()) _dirty.push_back(p->_entry);
    }
    if (b->UseGravity != b->_appliedGravity) {
      b->_appliedGravity = b->UseGravity;
      if (auto* rb = b->Body())
        rb->setGravity(b->UseGravity ? detail::ToBullet(_gravity) : btVector3(0, 0, 0));
    }
    b->ApplyPendingMove();
  }
  Sync(true);
  // Swept moves are clipped once everything else stands where the game left it.
  bool clipped = false;
  for (auto* b : _bodies)
    if (b->_sweepFrom) {
      Vector3 from = *b->_sweepFrom;
      b->_sweepFrom.reset();
      clipped |= Sweep(*b, from);
    }
  if (clipped) Sync(false);  // the colliders that ride on a clipped body
  for (auto* b : _bodies) {
    if (b->GetIsKinematic()) continue;
    btRigidBody* rb = BodyOf(*b);
    if (!rb) continue;
    // Drag as a fraction lost per second: Bullet's own damping tops out at 1.
    if (b->Drag > 0) rb->setLinearVelocity(rb->getLinearVelocity() * (1.0f / (1.0f + b->Drag * dt)));
    if (b->AngularDrag > 0)
      rb->setAngularVelocity(rb->getAngularVelocity() * (1.0f / (1.0f + b->AngularDrag * dt)));
  }
  _bt->World.stepSimulation(dt, 0, dt);
  WriteBack();
  SyncTransforms();  // colliders that follow a body that moved
  CollectContacts();
}

namespace {

/// The closest solid collider a swept body meets: its own colliders, triggers, layers it
/// ignores and colliders it already touches are let through.
class SweepFilter : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepFilter(const btVector3& from, const btVector3& to, const PhysicsWorld& world, const Rigidbody& body,
              int layer, const std::vector<int32_t>& touching)
      : ClosestConvexResultCallback(from, to),
        _world(world),
        _body(body),
        _layer(layer),
        _touching(touching) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* e = o ? static_cast<const ColliderEntry*>(o->getUserPointer()) : nullptr;
    if (!e || e->Trigger || e->Attached == &_body) return false;
    if (&e->Owner->GetGameObject() == &_body.GetGameObject()) return false;
    if (!_world.GetLayerCollision(_layer, e->Layer)) return false;
    return std::find(_touching.begin(), _touching.end(), IdOf(e->Owner)) == _touching.end();
  }

 private:
  const PhysicsWorld& _world;
  const Rigidbody& _body;
  int _layer;
  const std::vector<int32_t>& _touching;
};

// How far a clipped move reaches into what stopped it, so the step's contact test sees the
// overlap rather than a touch.
constexpr float SweepReach = 0.02f;

}  // namespace

bool PhysicsWorld::Sweep(Rigidbody& body, const Vector3& from) {
  Collider* primary = body.PrimaryCollider();
  if (!primary || !primary->_entry || !primary->_entry->InWorld) return false;
  ColliderEntry& e = *primary->_entry;
  auto* convex = dynamic_cast<btConvexShape*>(e.Shape.get());
  if (!convex || e.Compound->getNumChildShapes() != 1) return false;
  Transform& t = body.GetTransform();
  Vector3 to = t.GetPosition();
  Vector3 move = to - from;
  float length = Vec3::Magnitude(move);
  if (length < 1e-5f) return false;
  // What the body touches after the last step is already reported (a shot flying on out of
  // the enemy it just hit) and must not hold it.
  int32_t self = IdOf(primary);
  _sweepTouching.clear();
  for (auto& [key, pair] : _pairs) {
    if (key.first == self) _sweepTouching.push_back(key.second);
    if (key.second == self) _sweepTouching.push_back(key.first);
  }
  const btTransform& local = e.Compound->getChildTransform(0);
  btTransform start = detail::ToBullet(from, t.GetRotation()) * local;
  btTransform end = detail::ToBullet(to, t.GetRotation()) * local;
  SweepFilter filter(start.getOrigin(), end.getOrigin(), *this, body, e.Layer, _sweepTouching);
  _bt->World.convexSweepTest(convex, start, end, filter);
  if (!filter.hasHit()) return false;
  float reach = std::min(length, length * filter.m_closestHitFraction + SweepReach);
  t.SetPosition(from + move * (reach / length));
  return true;
}

bool PhysicsWorld::Reports(const Collider& a, const Collider& b) const {
  return a._entry && b._entry && (a._entry->Moving || b._entry->Moving);
}

void PhysicsWorld::CollectContacts() {
  struct Found {
    Pair P;
    Vector3 Point, Normal;
    float Separation;
  };
  std::map<PairKey, Found> now;
  btCollisionDispatcher& d = _bt->Dispatcher;
  for (int i = 0, n = d.getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    Collider* c0 = ColliderOf(m->getBody0());
    Collider* c1 = ColliderOf(m->getBody1());
    if (!c0 || !c1 || !Reports(*c0, *c1)) continue;
    bool trigger = c0->_entry->Trigger || c1->_entry->Trigger;
    int best = 0;
    for (int j = 1; j < m->getNumContacts(); ++j)
      if (m->getContactPoint(j).getDistance() < m->getContactPoint(best).getDistance()) best = j;
    const btManifoldPoint& pt = m->getContactPoint(best);
    float separation = static_cast<float>(pt.getDistance());
    if (separation > (trigger ? 0.0f : 0.01f)) continue;
    bool swap = IdOf(c1) < IdOf(c0);
    Collider* a = swap ? c1 : c0;
    Collider* b = swap ? c0 : c1;
    // Bullet's normal points from body 1 towards body 0; keep it from B towards A.
    Vector3 normal = detail::FromBullet(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
    now[{IdOf(a), IdOf(b)}] =
        Found{Pair{a, b, trigger}, detail::FromBullet(pt.getPositionWorldOnB()), normal, separation};
  }
  for (auto& [key, old] : _pairs) {
    auto it = now.find(key);
    if ((it == now.end() || it->second.P.Trigger != old.Trigger) && old.Trigger)
      _pending.push_back({PendingEvent::TriggerExit, key, old.A, old.B, {}, {}, {}, 0});
  }
  for (auto& [key, f] : now) {
    auto it = _pairs.find(key);
    if (it != _pairs.end() && it->second.Trigger == f.P.Trigger) continue;
    if (f.P.Trigger) {
      _pending.push_back({PendingEvent::TriggerEnter, key, f.P.A, f.P.B, {}, {}, {}, 0});
    } else if (IsDynamic(*f.P.A->_entry) || IsDynamic(*f.P.B->_entry)) {
      _pending.push_back({PendingEvent::CollisionEnter, key, f.P.A, f.P.B,
                          VelocityOf(*f.P.A->_entry) - VelocityOf(*f.P.B->_entry), f.Point, f.Normal,
                          f.Separation});
    }
  }
  _pairs.clear();
  for (auto& [key, f] : now) _pairs[key] = f.P;
}

void PhysicsWorld::DeliverEvents() {
  std::vector<PendingEvent> events;
  events.swap(_pending);
  _delivering = &events;
  for (size_t i = 0; i < events.size(); ++i) {
    PendingEvent ev = events[i];
    if (!ev.A || !ev.B) continue;  // one side went away during an earlier callback
    Collider& a = *ev.A;
    Collider& b = *ev.B;
    switch (ev.What) {
      case PendingEvent::TriggerEnter:
        DeliverTo(a, [&](Component& c) { c.OnTriggerEnter(b); });
        if (events[i].A && events[i].B) DeliverTo(b, [&](Component& c) { c.OnTriggerEnter(a); });
        break;
      case PendingEvent::TriggerExit:
        DeliverTo(a, [&](Component& c) { c.OnTriggerExit(b); });
        if (events[i].A && events[i].B) DeliverTo(b, [&](Component& c) { c.OnTriggerExit(a); });
        break;
      case PendingEvent::CollisionEnter: {
        Collision forA{
            &b, b.GetAttachedRigidbody(), ev.RelativeVelocity, {{ev.Point, ev.Normal, ev.Separation}}};
        Collision forB{
            &a, a.GetAttachedRigidbody(), -ev.RelativeVelocity, {{ev.Point, -ev.Normal, ev.Separation}}};
        DeliverTo(a, [&](Component& c) { c.OnCollisionEnter(forA); });
        if (events[i].A && events[i].B) DeliverTo(b, [&](Component& c) { c.OnCollisionEnter(forB); });
        break;
      }
    }
  }
  _delivering = nullptr;
}

void PhysicsWorld::SendExitsOf(Collider& collider) {
  int32_t id = IdOf(&collider);
  auto involves = [id](const PairKey& k) { return k.first == id || k.second == id; };
  // An enter not yet delivered is dropped together with its exit.
  for (auto& ev : _pending)
    if (involves(ev.Key) && ev.What == PendingEvent::TriggerEnter) _pairs.erase(ev.Key);
  std::erase_if(_pending, [&](const PendingEvent& ev) { return involves(ev.Key); });
  if (_delivering)
    for (auto& ev : *_delivering)
      if (involves(ev.Key)) {
        if (ev.What == PendingEvent::TriggerEnter && ev.A) _pairs.erase(ev.Key);
        ev.A = ev.B = nullptr;
      }
  std::vector<Pair> exits;
  for (auto it = _pairs.begin(); it != _pairs.end();) {
    if (involves(it->first)) {
      if (it->second.Trigger) exits.push_back(it->second);
      it = _pairs.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : exits) {
    DeliverTo(*p.A, [&](Component& c) { c.OnTriggerExit(*p.B); });
    DeliverTo(*p.B, [&](Component& c) { c.OnTriggerExit(*p.A); });
  }
}

}  // namespace pb
