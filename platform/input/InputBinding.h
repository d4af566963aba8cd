#pragma once

#include <string>

#include "platform/core/Reflection.h"

namespace pb {

/// One source of an action's value: a single control (`Path`), or, with `Path` empty, a
/// two-dimensional composite of four button controls (keyboard keys, typically), giving
/// (right - left, up - down).
struct InputBinding {
  std::string Path;                   ///< control path, "<Device>/control"
  std::string Up, Down, Left, Right;  ///< composite part paths; used only when `Path` is empty

  static InputBinding Control(std::string path) {
    InputBinding b;
    b.Path = std::move(path);
    return b;
  }
  static InputBinding Composite(std::string up, std::string down, std::string left, std::string right) {
    InputBinding b;
    b.Up = std::move(up);
    b.Down = std::move(down);
    b.Left = std::move(left);
    b.Right = std::move(right);
    return b;
  }

  bool IsComposite() const { return Path.empty(); }
  /// Whether the binding reads the control at `path`.
  bool Reads(const std::string& path) const;

  static void Describe(Fields<InputBinding>& f) {
    f.Field("Path", &InputBinding::Path)
        .Field("Up", &InputBinding::Up)
        .Field("Down", &InputBinding::Down)
        .Field("Left", &InputBinding::Left)
        .Field("Right", &InputBinding::Right);
  }
};

}  // namespace pb
