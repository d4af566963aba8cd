#pragma once

namespace pb {
class GameObject;
}

namespace planetbot {

/// Mirrors a canvas layout about the vertical axis, for left-handed players.
class LayoutMirror {
 public:
  /// Flips the anchors, pivots and anchored x of `root`'s rect and of every rect below it
  /// (hidden ones too), so the on-screen arrangement becomes its mirror image. Twice restores it.
  static void MirrorHorizontally(pb::GameObject& root);
};

}  // namespace planetbot
