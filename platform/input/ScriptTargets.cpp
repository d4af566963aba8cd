/*
 * Lets input scripts find targets by path, or name what lies at a screen point, through callbacks
 * installed at run time. Elements and objects each have a resolver and a picker in one
 * process-wide set, and a kind without a callback gives a plain "not found" or an empty name.
 */
#include "platform/input/ScriptTargets.h"

namespace pb {

namespace {

struct Resolvers {
  ScriptTargets::Resolver Element, Object;
  ScriptTargets::Picker ElementPicker, ObjectPicker;
};

Resolvers& CurrentScriptTargets() {
  static Resolvers resolvers;
  return resolvers;
}

ScriptTarget NotFound() {
  ScriptTarget target;
  target.Seen = "not found";
  return target;
}

}  // namespace

// Replaces both callbacks together; passing empty ones uninstalls them.
void ScriptTargets::SetElementResolver(Resolver resolver, Picker picker) {
  CurrentScriptTargets().Element = std::move(resolver);
  CurrentScriptTargets().ElementPicker = std::move(picker);
}

void ScriptTargets::SetObjectResolver(Resolver resolver, Picker picker) {
  CurrentScriptTargets().Object = std::move(resolver);
  CurrentScriptTargets().ObjectPicker = std::move(picker);
}

ScriptTarget ScriptTargets::Element(const std::string& path) {
  return CurrentScriptTargets().Element ? CurrentScriptTargets().Element(path) : NotFound();
}

ScriptTarget ScriptTargets::Object(const std::string& path) {
  return CurrentScriptTargets().Object ? CurrentScriptTargets().Object(path) : NotFound();
}

std::string ScriptTargets::PickAt(Vector2 screenPoint) {
  if (CurrentScriptTargets().ElementPicker) {
    std::string name = CurrentScriptTargets().ElementPicker(screenPoint);
    // An empty name means no element was hit, so the point falls through to the objects; an
    // element hides any object there.
    if (!name.empty()) return name;
  }
  return CurrentScriptTargets().ObjectPicker ? CurrentScriptTargets().ObjectPicker(screenPoint)
                                             : std::string();
}

}  // namespace pb
