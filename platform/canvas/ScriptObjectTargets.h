#pragma once

#include <string>

namespace pb {

class GameObject;

/// Lets input scripts find canvas objects by their path in the hierarchy ("Scene/Hud/Pause":
/// the scene's name, then each object's name from the root down). Called by the canvas event
/// system; the lookups go to the current engine's objects.
void RegisterScriptObjectTargets();

/// The path an input script names `object` by.
std::string ScriptObjectPath(const GameObject& object);

}  // namespace pb
