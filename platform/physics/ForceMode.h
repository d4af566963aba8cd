#pragma once

namespace pb {

/// How a force given to a rigid body is applied.
enum class ForceMode {
  Force,           ///< newtons, over the fixed step, mass counts
  Acceleration,    ///< metres per second squared, over the fixed step, mass ignored
  Impulse,         ///< newton seconds, at once, mass counts
  VelocityChange,  ///< metres per second, at once, mass ignored
};

}  // namespace pb
