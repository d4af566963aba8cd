#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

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
  uint32_t Serial = 0;  // gives its retired objects their own place
  std::unique_ptr<btCollisionShape> Shape;
  std::unique_ptr<btCompoundShape> Compound;  // the shape placed at the collider's centre
  // Both kinds are kept once made, and stay in Bullet's world once added, the one not in use
  // retired (see `PhysicsWorld::Retire`): a collider switched between plain and body, or
  // disabled and enabled again (pooled shots), is rebuilt in place and allocates nothing,
  // neither here nor in Bullet's broadphase.
  std::unique_ptr<btCollisionObject> Plain;
  std::unique_ptr<btRigidBody> Rigid;
  bool PlainAdded = false;              // Plain is in Bullet's world
  bool RigidAdded = false;              // Rigid is in Bullet's world ...
  bool RigidKinematic = false;          // ... added as kinematic (Bullet keeps those apart)
  btCollisionObject* Object = nullptr;  // the one in use: Rigid when it gives a body its shape
  Rigidbody* Body = nullptr;            // the body this entry is the shape of
  Rigidbody* Attached = nullptr;        // the body this collider moves with
  bool Moving = false;                  // attached to a body or a character controller
  bool Controller = false;
  bool Trigger = false;
  bool InWorld = false;  // Object takes part: seen by queries, pairs and the step
  int Layer = 0;
  uint64_t Version = 0;
  Vector3 Scale{1, 1, 1};
  std::array<float, 6> Key{};
};

/// The entry of a Bullet object that takes part in the world now, or null (a retired one).
const ColliderEntry* LiveEntry(const btCollisionObject* object) {
  auto* e = object ? static_cast<const ColliderEntry*>(object->getUserPointer()) : nullptr;
  return e && e->InWorld && e->Object == object ? e : nullptr;
}

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsWorld& world) : _world(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a->getUserPointer() || !b->getUserPointer()) return true;
    const ColliderEntry* ea = LiveEntry(a);
    const ColliderEntry* eb = LiveEntry(b);
    if (!ea || !eb) return false;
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

/// Makes a Bullet object anew in its own storage, so it starts exactly as a new one would; one
/// that Bullet's world holds keeps its place there (its broadphase entry and list index).
template <class T, class... Args>
void Renew(T& object, const Args&... args) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  const int index = object.getWorldArrayIndex();
  std::destroy_at(&object);
  new (&object) T(args...);
  object.setBroadphaseHandle(proxy);
  object.setWorldArrayIndex(index);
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
/// `targets` is a stack shared by nested deliveries (a callback that disables a collider
/// sends its exits at once): each call uses its own top part and gives it back.
template <class Fn>
void DeliverTo(Collider& self, std::vector<Handle<Component>>& targets, Fn fn) {
  const size_t base = targets.size();
  auto collect = [&](GameObject& go) {
    for (auto& c : go.GetComponentList())
      if (c) targets.emplace_back(c.get());
  };
  collect(self.GetGameObject());
  if (Rigidbody* body = self.GetAttachedRigidbody())
    if (&body->GetGameObject() != &self.GetGameObject()) collect(body->GetGameObject());
  const size_t end = targets.size();
  for (size_t i = base; i < end; ++i) {
    Component* c = targets[i].Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    try {
      fn(*c);
    } catch (...) {
      detail::LogListenerException(std::current_exception(), "physics callback");
    }
  }
  targets.resize(base);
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
    Drop(*e);
    e->Owner->_entry = nullptr;
  }
  _entries.clear();
  for (auto& e : _parked) {
    Drop(*e);
    e->Owner->_parked = nullptr;
  }
  _parked.clear();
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
  const ColliderEntry* e = detail::LiveEntry(object);
  if (!e) return false;
  if (e->Trigger && !hitTriggers) return false;
  return (layerMask >> e->Layer) & 1u;
}

btCollisionObject* PhysicsWorld::ObjectOf(const Collider& collider) const {
  return collider._entry ? collider._entry->Object : nullptr;
}

btRigidBody* PhysicsWorld::BodyOf(const Rigidbody& body) const {
  return body._body;
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
  if (collider._entry) return;
  if (ColliderEntry* kept = collider._parked) {
    // Back from being disabled: its Bullet objects are rebuilt in place.
    auto it = std::find_if(_parked.begin(), _parked.end(), [kept](const auto& e) { return e.get() == kept; });
    _entries.push_back(std::move(*it));
    _parked.erase(it);
    collider._parked = nullptr;
  } else {
    auto entry = std::make_unique<ColliderEntry>();
    entry->Owner = &collider;
    entry->Serial = _serial++;
    _entries.push_back(std::move(entry));
  }
  collider._entry = _entries.back().get();
  _recent.push_back(collider._entry);
  Rebuild(*collider._entry);
}

void PhysicsWorld::Unregister(Collider& collider) {
  ColliderEntry* entry = collider._entry;
  if (!entry) return;
  Rigidbody* drove = entry->Body;
  RemoveFromWorld(*entry);
  entry->Body = entry->Attached = nullptr;  // the bodies may go before the collider comes back
  collider._entry = nullptr;
  std::erase(_dirty, entry);
  std::erase(_recent, entry);
  auto it =
      std::find_if(_entries.begin(), _entries.end(), [entry](const auto& e) { return e.get() == entry; });
  _parked.push_back(std::move(*it));
  _entries.erase(it);
  collider._parked = entry;
  // The body loses its shape: another collider of its object may take over.
  if (drove) RefreshBody(*drove);
  // Last, once the world is consistent again: the callbacks may do anything.
  SendExitsOf(collider);
}

void PhysicsWorld::Forget(Collider& collider) {
  ColliderEntry* kept = collider._parked;
  if (!kept) return;
  collider._parked = nullptr;
  Drop(*kept);
  std::erase_if(_parked, [kept](const auto& e) { return e.get() == kept; });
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
  if (e.Body && e.Object && e.Body->_body == e.Object) e.Body->_body = nullptr;
  if (!e.InWorld) return;
  e.InWorld = false;
  Retire(e, *e.Object);
}

namespace {

// Where retired objects wait, far from any level: one 0.5 m box each, 1 m apart.
constexpr float RetiredAt = 1e5f;
constexpr uint32_t RetiredRow = 10000;

}  // namespace

void PhysicsWorld::Retire(ColliderEntry& e, btCollisionObject& object) {
  // Bullet's broadphase frees a removed object's entries and allocates them anew when it is
  // added back, which pooled shots do many times a second. A retired object stays in the
  // world instead: the filters pass over it (`LiveEntry`), it has no pairs, Bullet does not
  // simulate it, and its box waits far away, out of every query's and body's way.
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  _bt->World.getPairCache()->removeOverlappingPairsContainingProxy(proxy, &_bt->Dispatcher);
  object.forceActivationState(DISABLE_SIMULATION);
  const uint32_t slot = 2 * (e.Serial % RetiredRow) + (&object == e.Rigid.get() ? 1 : 0);
  const btVector3 low(RetiredAt + static_cast<float>(slot % 200), RetiredAt,
                      RetiredAt + static_cast<float>(slot / 200));
  _bt->Broadphase.setAabb(proxy, low, low + btVector3(0.5f, 0.5f, 0.5f), &_bt->Dispatcher);
}

void PhysicsWorld::Drop(ColliderEntry& e) {
  if (e.Body && e.Rigid && e.Body->_body == e.Rigid.get()) e.Body->_body = nullptr;
  e.InWorld = false;
  if (e.RigidAdded) _bt->World.removeRigidBody(e.Rigid.get());
  if (e.PlainAdded) _bt->World.removeCollisionObject(e.Plain.get());
  e.RigidAdded = e.PlainAdded = false;
}

void PhysicsWorld::KeepRetiredAwake() {
  // The broadphase moves a box that was not updated for two steps into its tree of resting
  // ones, and back when it moves again, allocating a tree node each way: retired boxes are
  // touched at each step so that they stay where they are.
  auto touch = [this](const ColliderEntry& e, btCollisionObject* object, bool added) {
    if (!added || (e.InWorld && e.Object == object)) return;
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    _bt->Broadphase.setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, &_bt->Dispatcher);
  };
  for (auto* list : {&_entries, &_parked})
    for (auto& e : *list) {
      touch(*e, e->Plain.get(), e->PlainAdded);
      touch(*e, e->Rigid.get(), e->RigidAdded);
    }
}

void PhysicsWorld::Rebuild(ColliderEntry& e) {
  // Keep the velocity across a rebuild in the world (a trigger switch, a new collider); a
  // collider coming back from being disabled starts at rest, as a new one would.
  btVector3 linear(0, 0, 0), angular(0, 0, 0);
  bool moving = false;
  if (e.InWorld)
    if (auto* old = btRigidBody::upcast(e.Object)) {
      linear = old->getLinearVelocity();
      angular = old->getAngularVelocity();
      moving = true;
    }
  RemoveFromWorld(e);
  Collider& c = *e.Owner;
  GameObject& go = c.GetGameObject();
  Transform& t = go.GetTransform();
  const Vector3 scale = t.GetLossyScale();
  const std::array<float, 6> key = c.ShapeKey();
  // A mesh's triangles may change under the same key; other shapes are their key and scale.
  const bool sameShape = e.Shape && key == e.Key && scale == e.Scale && !dynamic_cast<MeshCollider*>(&c);
  e.Scale = scale;
  e.Key = key;
  e.Layer = go.GetLayer();
  auto* controller = dynamic_cast<CharacterController*>(&c);
  e.Controller = controller != nullptr;
  e.Trigger = c.IsTrigger && !controller;
  e.Attached = controller ? nullptr : c.GetAttachedRigidbody();
  e.Moving = e.Attached || controller;
  e.Body = (e.Attached && e.Attached->PrimaryCollider() == &c) ? e.Attached : nullptr;

  btTransform local(btQuaternion::getIdentity(), detail::ToBullet(c.Center * e.Scale));
  btTransform pose = detail::ToBullet(t.GetPosition(), t.GetRotation());
  if (e.Body && &e.Body->GetGameObject() != &go) {
    // The body moves the object it sits on; a shape from a child is placed relative to it.
    Transform& bt = e.Body->GetTransform();
    btTransform bodyPose = detail::ToBullet(bt.GetPosition(), bt.GetRotation());
    local = bodyPose.inverse() * pose * local;
    pose = bodyPose;
  }
  if (!e.Compound) e.Compound = std::make_unique<btCompoundShape>(false, 1);
  btCompoundShape& compound = *e.Compound;
  if (sameShape) {
    compound.updateChildTransform(0, local, true);
  } else {
    auto shape = c.CreateShape(e.Scale);
    while (compound.getNumChildShapes() > 0)
      compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    compound.addChildShape(local, shape.get());
    e.Shape = std::move(shape);
  }

  if (e.Body) {
    Rigidbody& b = *e.Body;
    bool kinematic = b.GetIsKinematic();
    float mass = kinematic ? 0.0f : std::max(b.Mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) compound.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &compound, inertia);
    info.m_startWorldTransform = pose;
    // Made anew in the storage it had, so it starts exactly as a new body would. Bullet
    // keeps kinematic bodies apart from dynamic ones: one that changed kind goes in again.
    if (e.RigidAdded && e.RigidKinematic != kinematic) {
      _bt->World.removeRigidBody(e.Rigid.get());
      e.RigidAdded = false;
    }
    if (e.Rigid) {
      Renew(*e.Rigid, info);
    } else {
      e.Rigid = std::make_unique<btRigidBody>(info);
    }
    btRigidBody* rb = e.Rigid.get();
    if (moving && !kinematic) {
      rb->setLinearVelocity(linear);
      rb->setAngularVelocity(angular);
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
    e.Object = rb;
  } else {
    if (e.Plain) {
      Renew(*e.Plain);
    } else {
      e.Plain = std::make_unique<btCollisionObject>();
    }
    btCollisionObject* object = e.Plain.get();
    object->setCollisionShape(&compound);
    object->setWorldTransform(pose);
    int flags = e.Moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Plain colliders sleep: they only meet moving ones, and a sleeping body resting in a
    // static trigger keeps its contact instead of being dropped.
    object->setActivationState(e.Moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.Object = object;
  }
  e.Object->setUserPointer(&e);

  // Live before it is added: adding it finds its pairs, which the filter only grants live ones.
  e.InWorld = true;
  if (e.Body) {
    if (!e.RigidAdded) {
      _bt->World.addRigidBody(e.Rigid.get());
      e.RigidAdded = true;
      e.RigidKinematic = e.Body->GetIsKinematic();
    }
    e.Body->_body = e.Rigid.get();
    e.Rigid->setGravity(e.Body->UseGravity ? detail::ToBullet(_gravity) : btVector3(0, 0, 0));
  } else if (!e.PlainAdded) {
    _bt->World.addCollisionObject(e.Object);
    e.PlainAdded = true;
  }
  e.Version = t.WorldVersion();
  // A retired object comes back from its waiting place, which finds its pairs again.
  _bt->World.updateSingleAabb(e.Object);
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
  btCollisionObject* o = e.Object;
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
  KeepRetiredAwake();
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
class SweptMoveFilter : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweptMoveFilter(const btVector3& from, const btVector3& to, const PhysicsWorld& world,
                  const Rigidbody& body, int layer, const std::vector<int32_t>& touching)
      : ClosestConvexResultCallback(from, to),
        _world(world),
        _body(body),
        _layer(layer),
        _touching(touching) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const ColliderEntry* e = detail::LiveEntry(static_cast<const btCollisionObject*>(proxy->m_clientObject));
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
  SweptMoveFilter filter(start.getOrigin(), end.getOrigin(), *this, body, e.Layer, _sweepTouching);
  _bt->World.convexSweepTest(convex, start, end, filter);
  if (!filter.hasHit()) return false;
  float reach = std::min(length, length * filter.m_closestHitFraction + SweepReach);
  t.SetPosition(from + move * (reach / length));
  return true;
}

bool PhysicsWorld::Reports(const Collider& a, const Collider& b) const {
  return a._entry && b._entry && (a._entry->Moving || b._entry->Moving);
}

std::vector<std::pair<PhysicsWorld::PairKey, PhysicsWorld::Pair>>::iterator PhysicsWorld::FindPair(
    const PairKey& key) {
  auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                             [](const auto& entry, const PairKey& k) { return entry.first < k; });
  return it != _pairs.end() && it->first == key ? it : _pairs.end();
}

void PhysicsWorld::CollectContacts() {
  _found.clear();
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
    _found.push_back(Found{{IdOf(a), IdOf(b)},
                           Pair{a, b, trigger},
                           detail::FromBullet(pt.getPositionWorldOnB()),
                           normal,
                           separation});
  }
  // One contact per pair, the last manifold's as before; then both lists are in key order.
  std::stable_sort(_found.begin(), _found.end(),
                   [](const Found& x, const Found& y) { return x.Key < y.Key; });
  size_t kept = 0;
  for (size_t i = 0; i < _found.size(); ++i) {
    if (kept > 0 && _found[kept - 1].Key == _found[i].Key)
      _found[kept - 1] = _found[i];
    else
      _found[kept++] = _found[i];
  }
  _found.resize(kept);
  auto findNow = [this](const PairKey& key) {
    auto it = std::lower_bound(_found.begin(), _found.end(), key,
                               [](const Found& f, const PairKey& k) { return f.Key < k; });
    return it != _found.end() && it->Key == key ? &*it : nullptr;
  };
  for (auto& [key, old] : _pairs) {
    const Found* f = findNow(key);
    if ((!f || f->P.Trigger != old.Trigger) && old.Trigger)
      _pending.push_back({PendingEvent::TriggerExit, key, old.A, old.B, {}, {}, {}, 0});
  }
  for (const Found& f : _found) {
    auto it = FindPair(f.Key);
    if (it != _pairs.end() && it->second.Trigger == f.P.Trigger) continue;
    if (f.P.Trigger) {
      _pending.push_back({PendingEvent::TriggerEnter, f.Key, f.P.A, f.P.B, {}, {}, {}, 0});
    } else if (IsDynamic(*f.P.A->_entry) || IsDynamic(*f.P.B->_entry)) {
      _pending.push_back({PendingEvent::CollisionEnter, f.Key, f.P.A, f.P.B,
                          VelocityOf(*f.P.A->_entry) - VelocityOf(*f.P.B->_entry), f.Point, f.Normal,
                          f.Separation});
    }
  }
  _pairs.clear();
  for (const Found& f : _found) _pairs.emplace_back(f.Key, f.P);
}

void PhysicsWorld::DeliverEvents() {
  // The kept buffer is handed out while new events (from the callbacks) gather in _pending.
  std::vector<PendingEvent>& events = _handing;
  events.clear();
  events.swap(_pending);
  _delivering = &events;
  for (size_t i = 0; i < events.size(); ++i) {
    PendingEvent ev = events[i];
    if (!ev.A || !ev.B) continue;  // one side went away during an earlier callback
    Collider& a = *ev.A;
    Collider& b = *ev.B;
    switch (ev.What) {
      case PendingEvent::TriggerEnter:
        DeliverTo(a, _targets, [&](Component& c) { c.OnTriggerEnter(b); });
        if (events[i].A && events[i].B) DeliverTo(b, _targets, [&](Component& c) { c.OnTriggerEnter(a); });
        break;
      case PendingEvent::TriggerExit:
        DeliverTo(a, _targets, [&](Component& c) { c.OnTriggerExit(b); });
        if (events[i].A && events[i].B) DeliverTo(b, _targets, [&](Component& c) { c.OnTriggerExit(a); });
        break;
      case PendingEvent::CollisionEnter: {
        Collision forA{
            &b, b.GetAttachedRigidbody(), ev.RelativeVelocity, {{ev.Point, ev.Normal, ev.Separation}}};
        Collision forB{
            &a, a.GetAttachedRigidbody(), -ev.RelativeVelocity, {{ev.Point, -ev.Normal, ev.Separation}}};
        DeliverTo(a, _targets, [&](Component& c) { c.OnCollisionEnter(forA); });
        if (events[i].A && events[i].B)
          DeliverTo(b, _targets, [&](Component& c) { c.OnCollisionEnter(forB); });
        break;
      }
    }
  }
  _delivering = nullptr;
  events.clear();
}

void PhysicsWorld::SendExitsOf(Collider& collider) {
  int32_t id = IdOf(&collider);
  auto involves = [id](const PairKey& k) { return k.first == id || k.second == id; };
  auto dropPair = [this](const PairKey& key) {
    if (auto it = FindPair(key); it != _pairs.end()) _pairs.erase(it);
  };
  // An enter not yet delivered is dropped together with its exit.
  for (auto& ev : _pending)
    if (involves(ev.Key) && ev.What == PendingEvent::TriggerEnter) dropPair(ev.Key);
  std::erase_if(_pending, [&](const PendingEvent& ev) { return involves(ev.Key); });
  if (_delivering)
    for (auto& ev : *_delivering)
      if (involves(ev.Key)) {
        if (ev.What == PendingEvent::TriggerEnter && ev.A) dropPair(ev.Key);
        ev.A = ev.B = nullptr;
      }
  // _exits is a stack: an exit's callback may disable another collider and come back here.
  const size_t base = _exits.size();
  std::erase_if(_pairs, [&](const auto& entry) {
    if (!involves(entry.first)) return false;
    if (entry.second.Trigger) _exits.push_back(entry.second);
    return true;
  });
  const size_t end = _exits.size();
  for (size_t i = base; i < end; ++i) {
    Pair p = _exits[i];
    DeliverTo(*p.A, _targets, [&](Component& c) { c.OnTriggerExit(*p.B); });
    DeliverTo(*p.B, _targets, [&](Component& c) { c.OnTriggerExit(*p.A); });
  }
  _exits.resize(base);
}

}  // namespace pb
