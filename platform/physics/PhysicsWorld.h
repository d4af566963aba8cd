#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

class btCollisionWorld;
class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace pb {

class Engine;
class Component;
class Collider;
class Rigidbody;
class CharacterController;

namespace detail {
struct ColliderEntry;
struct BulletParts;
}  // namespace detail

/// The engine's physics system: one Bullet world holding every enabled collider.
///
/// It steps only at the engine's fixed step (`FramePhase::FixedStep`): moved transforms are
/// pushed in, the world advances by the fixed delta, dynamic bodies write their poses back,
/// and the new and ended contacts are collected. They are delivered at
/// `FramePhase::AfterFixedStep`, in the order of the pair's instance ids, to the components
/// of both objects (and of the rigid body's object when that is another one). A collider
/// that is disabled or destroyed while it overlaps sends its trigger exits at once.
///
/// Trigger and collision reports need a rigid body (dynamic or kinematic) or a character
/// controller on at least one side; two plain colliders never report to each other, so
/// level geometry resting inside a trigger does not count as being in it.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The running engine's world (made on first use).
  static PhysicsWorld& Get();

  /// Applies settings (gravity, the query default, the collision matrix).
  void ApplySettings(const PhysicsSettings& settings);
  Vector3 GetGravity() const { return _gravity; }
  void SetGravity(const Vector3& gravity);
  /// Whether queries report triggers unless a query says otherwise (default false).
  bool GetQueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
  /// Whether colliders on the two layers touch and trigger each other.
  bool GetLayerCollision(int a, int b) const;
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool HitsTriggers(QueryTriggerInteraction q) const {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
  }

  /// Pushes every transform that moved (and every collider that changed) into the world.
  /// Queries call it themselves, so they see objects where they are now.
  void SyncTransforms();
  /// Number of colliders in the world.
  int ColliderCount() const { return static_cast<int>(_entries.size()); }

  // ---- used by the components and queries of this module ----
  void Register(Collider& collider);
  /// Takes the collider out of the world; its Bullet objects are kept for its next `Register`.
  void Unregister(Collider& collider);
  /// Frees what the world kept of an unregistered collider (it is being destroyed).
  void Forget(Collider& collider);
  void RegisterBody(Rigidbody& body);
  void UnregisterBody(Rigidbody& body);
  /// Rebuilds what Bullet holds for the collider (its shape, its body).
  void Refresh(Collider& collider);
  /// Rebuilds every collider a rigid body drives.
  void RefreshBody(Rigidbody& body);
  btCollisionWorld& CollisionWorld();
  /// The collider a Bullet object belongs to, or null.
  static Collider* ColliderOf(const btCollisionObject* object);
  /// Whether a query on `layerMask` reports this Bullet object.
  static bool Accepts(const btCollisionObject* object, uint32_t layerMask, bool hitTriggers);
  /// The world's collision object of a registered collider, or null.
  btCollisionObject* ObjectOf(const Collider& collider) const;
  /// Moves a registered collider's Bullet object to its transform now.
  void SyncOne(Collider& collider);
  /// The world's Bullet body of a rigid body, or null when it has none yet.
  btRigidBody* BodyOf(const Rigidbody& body) const;

 private:
  struct Pair {
    Collider* A;
    Collider* B;
    bool Trigger;
  };
  using PairKey = std::pair<int32_t, int32_t>;

  void FixedStep();
  void DeliverEvents();
  void CollectContacts();
  void Rebuild(detail::ColliderEntry& entry);
  /// Takes the entry's object out of play; Bullet's world keeps it, retired.
  void RemoveFromWorld(detail::ColliderEntry& entry);
  void Retire(detail::ColliderEntry& entry, btCollisionObject& object);
  /// Takes the entry's objects out of Bullet's world (it is going away).
  void Drop(detail::ColliderEntry& entry);
  void KeepRetiredAwake();
  void SyncEntry(detail::ColliderEntry& entry, bool force);
  void Sync(bool full);
  bool FieldsChanged(const detail::ColliderEntry& entry) const;
  void WriteBack();
  bool Reports(const Collider& a, const Collider& b) const;
  void SendExitsOf(Collider& collider);
  /// Stops a swept kinematic move at the first solid collider on its way; true when it did.
  bool Sweep(Rigidbody& body, const Vector3& from);

  Engine& _engine;
  std::unique_ptr<detail::BulletParts> _bt;
  std::vector<std::unique_ptr<detail::ColliderEntry>> _entries;  // registration order
  std::vector<std::unique_ptr<detail::ColliderEntry>> _parked;   // of disabled colliders
  std::vector<Rigidbody*> _bodies;
  std::vector<detail::ColliderEntry*> _dirty;
  std::vector<detail::ColliderEntry*> _recent;  // registered since the last full check
  int64_t _checkedFrame = -1;                   // frame of the last full check
  uint64_t _stamp = 0;                          // newest transform stamp seen then
  uint32_t _serial = 0;                         // of the next entry
  // Contacts alive after the last step, sorted by key; kept vectors, since the step
  // rebuilds them each time and must not allocate while the same contacts go on.
  std::vector<std::pair<PairKey, Pair>> _pairs;
  struct Found {
    PairKey Key;
    Pair P;
    Vector3 Point, Normal;
    float Separation;
  };
  std::vector<Found> _found;  // the step's contacts, reused by each collection
  std::vector<std::pair<PairKey, Pair>>::iterator FindPair(const PairKey& key);
  struct PendingEvent {
    enum Kind { TriggerEnter, TriggerExit, CollisionEnter } What;
    PairKey Key;
    Collider* A;
    Collider* B;
    Vector3 RelativeVelocity;
    Vector3 Point;
    Vector3 Normal;
    float Separation;
  };
  std::vector<PendingEvent> _pending;
  std::vector<PendingEvent> _handing;                // the buffer _pending swaps with to deliver
  std::vector<PendingEvent>* _delivering = nullptr;  // the events being handed out now
  std::vector<Pair> _exits;                          // a stack: exits sent from inside callbacks nest
  std::vector<Handle<Component>> _targets;           // a stack, for the same reason
  std::vector<int32_t> _sweepTouching;               // reused by each swept move
  uint32_t _matrix[32];
  Vector3 _gravity{0, -9.81f, 0};
  bool _queriesHitTriggers = false;
  int _fixedHook = 0;
  int _afterHook = 0;
};

}  // namespace pb
