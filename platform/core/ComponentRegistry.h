#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Reflection.h"

namespace pb {

class Component;

/// Component types that content can name. A type registers once, in its source file,
/// inside its own namespace:
///
///   PB_REGISTER_COMPONENT(Gameplay);
///
/// Its fields and bindable methods come from its static `Describe(pb::Fields<T>&)`, when it
/// has one.
class ComponentRegistry {
 public:
  struct Entry {
    std::string Name;
    std::type_index Type = typeid(void);
    std::function<std::unique_ptr<Component>()> Create;
    const std::vector<FieldInfo>* Fields = nullptr;
    const std::vector<MethodInfo>* Methods = nullptr;
  };

  template <class T>
  static bool Register(const char* name) {
    Entry e;
    e.Name = name;
    e.Type = typeid(T);
    e.Create = [] { return std::make_unique<T>(); };
    if constexpr (Described<T>) {
      e.Fields = &DescriptionOf<T>().List();
      e.Methods = &DescriptionOf<T>().Methods();
    }
    Add(std::move(e));
    return true;
  }

  static const Entry* Find(const std::string& name);
  static const Entry* Find(std::type_index type);
  static const Entry* Find(const Component& component);
  /// A bindable method of a registered type (or of one of its registered bases).
  static const MethodInfo* FindMethod(const Component& target, const std::string& method);

 private:
  static void Add(Entry e);
};

#define PB_CONCAT_INNER(a, b) a##b
#define PB_CONCAT(a, b) PB_CONCAT_INNER(a, b)
#define PB_REGISTER_COMPONENT(Type)                                   \
  [[maybe_unused]] static const bool PB_CONCAT(pbRegistered_, Type) = \
      ::pb::ComponentRegistry::Register<Type>(#Type)

}  // namespace pb
