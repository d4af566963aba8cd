#include "platform/core/Object.h"

#include <atomic>
#include <vector>

#include "platform/core/Engine.h"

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
  t.Slots[_slot].Target = nullptr;
  ++t.Slots[_slot].Generation;
  t.Free.push_back(_slot);
}

uint32_t Object::HandleGeneration() const {
  return Table().Slots[_slot].Generation;
}

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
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
