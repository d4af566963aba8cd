#pragma once

#include "platform/core/Math.h"

namespace pb {

/// An axis-aligned rectangle: its lower left corner and its size.
struct CanvasRect {
  float X = 0, Y = 0, Width = 0, Height = 0;

  Vector2 Min() const { return {X, Y}; }
  Vector2 Max() const { return {X + Width, Y + Height}; }
  Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
  /// Inclusive of the edges.
  bool Contains(Vector2 p) const { return p.x >= X && p.y >= Y && p.x <= X + Width && p.y <= Y + Height; }
};

}  // namespace pb
