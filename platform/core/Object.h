#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>

namespace pb {

using InstanceId = int32_t;

/// Base of everything that lives in a scene: objects and their components (and, in the
/// physics layer, colliders). Each has a unique non-zero instance id and a slot in the
/// handle table, so handles to it read as none once it is destroyed.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Objects and components live in size-class slabs (see ObjectStorage), not one heap
  // block each: a level makes and drops many of them a second.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept;

  InstanceId GetInstanceID() const { return _instanceId; }
  uint32_t HandleSlot() const { return _slot; }
  uint32_t HandleGeneration() const;

  /// Destroys a game object (with its children and components) or a component at the
  /// end of the frame, or after `delay` seconds of game time. The earliest request wins.
  static void Destroy(Object* object, float delay = 0.0f);
  /// Whether a destroy has been requested (the object still exists until the end of the frame).
  bool IsDestroyRequested() const { return _destroyRequested; }

 protected:
  friend class Engine;
  bool _destroyRequested = false;

 private:
  InstanceId _instanceId;
  uint32_t _slot;
};

namespace detail {
Object* LookupHandle(uint32_t slot, uint32_t generation);
}

/// A reference that outlives its target: it reads as none once the target is destroyed.
/// Hold these across frames, never raw pointers.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) {
      const Object* o = target;
      _slot = o->HandleSlot();
      _generation = o->HandleGeneration();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const {
    if (_slot == 0) return nullptr;
    Object* o = detail::LookupHandle(_slot, _generation);
    if constexpr (std::is_same_v<T, Object>) {
      return o;
    } else {
      return static_cast<T*>(o);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNone() const { return Get() == nullptr; }
  void Reset() { _slot = _generation = 0; }
  bool operator==(const Handle& other) const {
    return _slot == other._slot && _generation == other._generation;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool Is(const T* target) const { return target && Get() == target; }

 private:
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// A handle to a derived type, or none when the target is of another type.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& h) {
  return Handle<To>(dynamic_cast<To*>(h.Get()));
}

}  // namespace pb
