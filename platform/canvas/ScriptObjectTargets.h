#pragma once

namespace pb {

/// Lets input scripts find canvas objects by their path in the hierarchy ("Scene/Hud/Pause":
/// the scene's name, then each object's name from the root down). Called by the canvas event
/// system; the lookups go to the current engine's objects.
void RegisterScriptObjectTargets();

}  // namespace pb
