#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pb {
namespace {

// Marsaglia's xorshift128, seeded the way the Mersenne Twister spreads one 32-bit seed over its
// state. Everything below draws from this state with plain integer arithmetic, so a seed gives
// the same sequence with every compiler and standard library.
struct Xorshift128 {
  uint32_t X, Y, Z, W;

  static constexpr Xorshift128 FromSeed(uint32_t seed) {
    Xorshift128 s{seed, 0, 0, 0};
    s.Y = s.X * 1812433253u + 1u;
    s.Z = s.Y * 1812433253u + 1u;
    s.W = s.Z * 1812433253u + 1u;
    return s;  // Y is never 0 after this, so the state is never all zeros
  }

  uint32_t Next() {
    uint32_t t = X ^ (X << 11);
    X = Y;
    Y = Z;
    Z = W;
    W = W ^ (W >> 19) ^ t ^ (t >> 8);
    return W;
  }
};

constexpr uint32_t DefaultSeed = 12345;  // the engine's default seed as well
Xorshift128 state = Xorshift128::FromSeed(DefaultSeed);

constexpr uint32_t Mantissa = (1u << 23) - 1u;

// 23 random bits over 2^23 - 1 steps: both 0 and 1 are reachable.
float UnitInclusive() {
  return static_cast<float>(state.Next() & Mantissa) / static_cast<float>(Mantissa);
}

// 24 random bits: [0, 1), exactly representable in a float.
float UnitExclusive() {
  return static_cast<float>(state.Next() >> 8) * (1.0f / 16777216.0f);
}

float Signed() {
  return UnitInclusive() * 2.0f - 1.0f;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  state = Xorshift128::FromSeed(seed);
}

float Random::Range(float min, float max) {
  float t = UnitInclusive();
  // The two-product form lands exactly on min at t = 0 and on max at t = 1; the clamp catches the
  // last-bit overshoot the rounding of the products can give in between.
  float v = (1.0f - t) * min + t * max;
  float lo = std::min(min, max);
  float hi = std::max(min, max);
  return std::clamp(v, lo, hi);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Lemire's multiply-and-shift with rejection: unbiased for every span up to 2^32 - 1.
  uint64_t m = static_cast<uint64_t>(state.Next()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    uint32_t threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(state.Next()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
  return UnitInclusive();
}

glm::vec2 Random::InsideUnitCircle() {
  // Rejection from the enclosing square keeps the density uniform (a random radius would not).
  for (;;) {
    glm::vec2 p(Signed(), Signed());
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Signed(), Signed(), Signed());
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 p(Signed(), Signed(), Signed());
    float lengthSquared = glm::dot(p, p);
    // Points very near the centre have no reliable direction after normalising.
    if (lengthSquared <= 1.0f && lengthSquared > 1e-8f) return p / std::sqrt(lengthSquared);
  }
}

glm::quat Random::Rotation() {
  // Shoemake's uniform random unit quaternion from three uniform numbers.
  constexpr float TwoPi = 6.28318530717958647692f;
  float u1 = UnitExclusive();
  float u2 = UnitExclusive() * TwoPi;
  float u3 = UnitExclusive() * TwoPi;
  float a = std::sqrt(1.0f - u1);
  float b = std::sqrt(u1);
  glm::quat q;
  q.x = a * std::sin(u2);
  q.y = a * std::cos(u2);
  q.z = b * std::sin(u3);
  q.w = b * std::cos(u3);
  return glm::normalize(q);
}

namespace {

// A fixed permutation of 0..255, built once from its own generator so the noise never depends on
// (or disturbs) the game's random state.
struct NoiseTable {
  std::array<uint8_t, 512> P{};

  NoiseTable() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    Xorshift128 g = Xorshift128::FromSeed(0x5eed1e55u);
    for (int i = 255; i > 0; --i) {
      int j = static_cast<int>(g.Next() % static_cast<uint32_t>(i + 1));
      std::swap(p[i], p[j]);
    }
    for (int i = 0; i < 512; ++i) P[i] = p[i & 255];
  }
};

const NoiseTable& Table() {
  static const NoiseTable table;
  return table;
}

double Fade(double t) {
  return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double Lerp(double a, double b, double t) {
  return a + t * (b - a);
}

// Eight gradients: the axes and the diagonals. With these the raw noise stays within [-1, 1].
double Gradient(uint8_t hash, double x, double y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

// The lattice cell of a coordinate, wrapped to the table, without converting a huge float to int.
int Cell(double floored) {
  double wrapped = std::fmod(floored, 256.0);
  if (wrapped < 0) wrapped += 256.0;
  return static_cast<int>(wrapped) & 255;
}

}  // namespace

float PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const auto& p = Table().P;
  double fx = std::floor(static_cast<double>(x));
  double fy = std::floor(static_cast<double>(y));
  double dx = static_cast<double>(x) - fx;
  double dy = static_cast<double>(y) - fy;
  int xi = Cell(fx);
  int yi = Cell(fy);
  uint8_t aa = p[p[xi] + yi];
  uint8_t ab = p[p[xi] + yi + 1];
  uint8_t ba = p[p[xi + 1] + yi];
  uint8_t bb = p[p[xi + 1] + yi + 1];
  double u = Fade(dx);
  double v = Fade(dy);
  double bottom = Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0, dy), u);
  double top = Lerp(Gradient(ab, dx, dy - 1.0), Gradient(bb, dx - 1.0, dy - 1.0), u);
  double n = Lerp(bottom, top, v);
  return static_cast<float>(std::clamp(0.5 + 0.5 * n, 0.0, 1.0));
}

}  // namespace pb
