#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pb {

/// The one seedable random source of the game. Deterministic for a given seed, on every machine
/// (xorshift128; floats are derived from its bits, not by the standard distributions). Before any
/// `InitState` it is seeded with 12345, the engine's default seed.
class Random {
 public:
  static void InitState(uint32_t seed);
  /// Float in [min, max] (both ends inclusive); min > max swaps the ends.
  static float Range(float min, float max);
  /// Integer in [min, max) (max exclusive); returns min when max <= min.
  static int Range(int min, int max);
  /// Float in [0, 1] inclusive.
  static float Value();
  /// Uniform point inside the unit circle.
  static glm::vec2 InsideUnitCircle();
  /// Uniform point inside the unit sphere.
  static glm::vec3 InsideUnitSphere();
  /// Uniform point on the unit sphere.
  static glm::vec3 OnUnitSphere();
  /// Uniformly distributed rotation.
  static glm::quat Rotation();
};

/// Smooth 2D gradient noise with values in [0, 1]; the same input always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace pb
