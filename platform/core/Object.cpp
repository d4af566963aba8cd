/*
 * Maintains the slot table through which handles notice that their object is gone. Construction
 * claims a freed slot or appends one, and destruction empties it and raises its generation. A
 * lookup succeeds only while the handle's generation still matches.
 */
#include "platform/core/Object.h"

#include <atomic>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/ObjectStorage.h"

namespace pb {
namespace {

struct Slot {
  Object* Target = nullptr;
  uint32_t Generation = 1;
};

// Objects are created and destroyed on the main thread only.
struct HandleTable {
  std::vector<Slot> Slots{Slot{}};  // slot 0 is "none"
  std::vector<uint32_t> Free;
};

HandleTable& Table() {
  // Never deleted, so objects destroyed during static teardown still find the table.
  static HandleTable* table = new HandleTable();
  return *table;
}

InstanceId NextInstanceId() {
  static InstanceId next = 0;
  return ++next;
}

}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {
  auto& t = Table();
  if (!t.Free.empty()) {
    _slot = t.Free.back();
    t.Free.pop_back();
  } else {
    _slot = static_cast<uint32_t>(t.Slots.size());
    t.Slots.push_back(Slot{});
  }
  t.Slots[_slot].Target = this;
}

Object::~Object() {
  auto& t = Table();
  // Derived destructors have already run by now; handles still resolved while they did.
  t.Slots[_slot].Target = nullptr;
  // Without this, a handle to slot 5, generation 1, would resolve to whichever object reuses slot
  // 5.
  ++t.Slots[_slot].Generation;
  t.Free.push_back(_slot);
}

void* Object::operator new(std::size_t size) {
  return detail::ObjectStorage::Allocate(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
  detail::ObjectStorage::Free(block, size);
}

// Over-aligned kinds are rare; they take the global heap.
void* Object::operator new(std::size_t size, std::align_val_t align) {
  return ::operator new(size, align);
}

void Object::operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
  ::operator delete(block, size, align);
}

uint32_t Object::HandleGeneration() const {
  return Table().Slots[_slot].Generation;
}

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  // Only files a request with the engine; nothing is deleted here.
  Engine::Current().RequestDestroy(object, delay);
}

namespace detail {
Object* LookupHandle(uint32_t slot, uint32_t generation) {
  auto& t = Table();
  if (slot >= t.Slots.size()) return nullptr;
  const Slot& s = t.Slots[slot];
  return s.Generation == generation ? s.Target : nullptr;
}
}  // namespace detail

}  // namespace pb
