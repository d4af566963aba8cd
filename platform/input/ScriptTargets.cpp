#include "platform/input/ScriptTargets.h"

namespace pb {

namespace {

struct Resolvers {
  ScriptTargets::Resolver Element, Object;
  ScriptTargets::Picker ElementPicker, ObjectPicker;
};

Resolvers& Current() {
  static Resolvers resolvers;
  return resolvers;
}

ScriptTarget NotFound() {
  ScriptTarget target;
  target.Seen = "not found";
  return target;
}

}  // namespace

void ScriptTargets::SetElementResolver(Resolver resolver, Picker picker) {
  Current().Element = std::move(resolver);
  Current().ElementPicker = std::move(picker);
}

void ScriptTargets::SetObjectResolver(Resolver resolver, Picker picker) {
  Current().Object = std::move(resolver);
  Current().ObjectPicker = std::move(picker);
}

ScriptTarget ScriptTargets::Element(const std::string& path) {
  return Current().Element ? Current().Element(path) : NotFound();
}

ScriptTarget ScriptTargets::Object(const std::string& path) {
  return Current().Object ? Current().Object(path) : NotFound();
}

std::string ScriptTargets::PickAt(Vector2 screenPoint) {
  if (Current().ElementPicker) {
    std::string name = Current().ElementPicker(screenPoint);
    if (!name.empty()) return name;
  }
  return Current().ObjectPicker ? Current().ObjectPicker(screenPoint) : std::string();
}

}  // namespace pb
