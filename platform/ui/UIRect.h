#pragma once

#include "platform/core/Math.h"

namespace pb {

/// A rectangle in panel units, origin top left, y down.
struct UIRect {
  float X = 0, Y = 0, Width = 0, Height = 0;

  Vector2 Position() const { return {X, Y}; }
  Vector2 Size() const { return {Width, Height}; }
  Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  float XMax() const { return X + Width; }
  float YMax() const { return Y + Height; }
  bool Contains(Vector2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
  /// Whether the two rectangles share an area: rectangles that only touch along an edge or
  /// at a corner do not overlap.
  bool Overlaps(const UIRect& other) const {
    return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
  }
  bool operator==(const UIRect& other) const = default;
};

}  // namespace pb
