#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace pb {

/// What an input script sees of a named target on screen.
struct ScriptTarget {
  bool Found = false;
  bool Shown = false;    ///< displayed, visible, not faded out, its centre on screen
  bool Settled = false;  ///< no transition running on it or above it
  Vector2 Centre{0, 0};  ///< screen pixels from the bottom left
  bool HasText = false;  ///< a label or button
  std::string Text;
  std::string Seen;  ///< what was found, for messages ("display none", "opacity 0", "not found")
};

/// The interface layers above the input system answer script lookups through: the document
/// UI resolves element paths ("alert-locked/close-button"), the canvas resolves object paths.
/// Each resolver is set once by the layer that owns the targets; without one, nothing is found.
class ScriptTargets {
 public:
  using Resolver = std::function<ScriptTarget(const std::string& path)>;
  /// The name of what lies topmost under a screen point, for the tap log; empty when nothing.
  using Picker = std::function<std::string(Vector2 screenPoint)>;

  static void SetElementResolver(Resolver resolver, Picker picker);
  static void SetObjectResolver(Resolver resolver, Picker picker);
  static ScriptTarget Element(const std::string& path);
  static ScriptTarget Object(const std::string& path);
  /// The topmost element under the point, else the topmost canvas object.
  static std::string PickAt(Vector2 screenPoint);
};

}  // namespace pb
