/*
 * Holds the table of component types, looked up by content name or by C++ type. Type lookups go
 * through the name, so both kinds end at the same entry.
 */
#include "platform/core/ComponentRegistry.h"

#include <map>

#include "platform/core/Component.h"

namespace pb {
namespace {
struct Tables {
  std::map<std::string, ComponentRegistry::Entry> ByName;
  std::map<std::type_index, std::string> ByType;
};
Tables& Get() {
  // Built on first use because registrations run during static initialisation, in no fixed order
  // across source files; not deleted, so it outlasts static destruction.
  static Tables* t = new Tables();
  return *t;
}
}  // namespace

void ComponentRegistry::Add(Entry e) {
  auto& t = Get();
  // Must come before the move below, which empties the name.
  t.ByType[e.Type] = e.Name;
  t.ByName[e.Name] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
  auto& t = Get();
  auto it = t.ByName.find(name);
  return it == t.ByName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
  auto& t = Get();
  auto it = t.ByType.find(type);
  return it == t.ByType.end() ? nullptr : Find(it->second);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const Component& component) {
  return Find(std::type_index(typeid(component)));
}

const MethodInfo* ComponentRegistry::FindMethod(const Component& target, const std::string& method) {
  auto e = Find(target);
  if (!e || !e->Methods) return nullptr;
  for (auto& m : *e->Methods)
    if (m.Name == method) return &m;
  return nullptr;
}

}  // namespace pb
