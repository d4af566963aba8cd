#pragma once

namespace pb {

/// Lets input scripts find document elements by a path of names ("alert-locked/close-button":
/// each name the first match below the one before), in the running documents topmost first.
/// Called by the UI system; the lookups go to the current engine's documents.
void RegisterScriptElementTargets();

}  // namespace pb
