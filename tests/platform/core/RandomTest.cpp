/*
 * Checks the seeded random generator and the Perlin noise function for range, spread and
 * repeatability. The generator is static state shared by the whole process: InitState sets it and
 * each draw moves it on, so the order of draws matters. RandomTest therefore seeds it before and
 * after each of its tests, which also makes the statistical limits give the same outcome on each
 * run. The noise tests use no fixture, and the one that seeds the generator puts the usual seed
 * back itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace pb {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(12345); }
  void TearDown() override { Random::InitState(12345); }
};

std::vector<float> Draws(uint32_t seed, int count) {
  // Seeding here makes each call independent of earlier draws, so two calls can be compared in
  // either order of evaluation.
  Random::InitState(seed);
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::Value());
  return values;
}

TEST_F(RandomTest, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
  EXPECT_EQ(Draws(7, 100), Draws(7, 100));
  EXPECT_NE(Draws(7, 100), Draws(8, 100));
}

TEST_F(RandomTest, SequenceIsFixedAcrossMachines) {
  // Pinned from an independent model of the generator: a change of generator, seeding or float
  // derivation would change every seeded level.
  Random::InitState(1);
  std::vector<int> ints;
  for (int i = 0; i < 5; ++i) ints.push_back(Random::Range(0, 1000));
  EXPECT_EQ(ints, (std::vector<int>{859, 546, 675, 532, 673}));
  Random::InitState(1);
  // The comparison is exact on purpose. 8388607 is 2^23 - 1, and both it and the numerators are
  // exactly representable as floats.
  EXPECT_EQ(Random::Value(), 8385962.0f / 8388607.0f);
  EXPECT_EQ(Random::Value(), 6494986.0f / 8388607.0f);
}

TEST_F(RandomTest, IntRangeNeverReturnsMaxAndCoversEveryValueBelow) {
  std::set<int> seen;
  // Seven values are possible, so 10000 draws give each about 1400 hits and a missing one means a
  // real gap.
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(RandomTest, IntRangeReturnsMinWhenMaxIsNotAboveIt) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, IntRangeHandlesTheWholeIntSpan) {
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which does not fit in an int, so a plain signed
    // subtraction of the ends would overflow.
    int v = Random::Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(v, INT32_MAX);
  }
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEndsAndReachesThem) {
  // Both start far outside the range, so the first draw replaces them.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 200000; ++i) {
    float v = Random::Range(2.0f, 3.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 3.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // An even spread puts about 200 of the 200000 draws in the lowest thousandth, and as many in the
  // highest.
  EXPECT_LT(lowest, 2.001f);
  EXPECT_GT(highest, 2.999f);
}

TEST_F(RandomTest, FloatRangeWithSwappedEndsStaysBetweenThem) {
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Range(3.0f, -1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 3.0f);
  }
  EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
}

TEST_F(RandomTest, ValueIsInTheClosedUnitInterval) {
  double sum = 0;
  constexpr int n = 100000;
  for (int i = 0; i < n; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST_F(RandomTest, PointsInsideCircleAndSphereStayInsideAndFillThem) {
  bool outerCircle = false, outerSphere = false;
  for (int i = 0; i < 10000; ++i) {
    glm::vec2 c = Random::InsideUnitCircle();
    glm::vec3 s = Random::InsideUnitSphere();
    ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(s), 1.0f + 1e-6f);
    // With an even fill, about 10% of the circle's area and 14% of the sphere's volume lie beyond
    // 0.95, so 10000 points that miss it would mean a shape that is too small.
    outerCircle |= glm::length(c) > 0.95f;
    outerSphere |= glm::length(s) > 0.95f;
  }
  EXPECT_TRUE(outerCircle);
  EXPECT_TRUE(outerSphere);
}

TEST_F(RandomTest, PointsOnSphereHaveUnitLengthAndNoFavouredSide) {
  glm::vec3 mean(0);
  constexpr int n = 20000;
  for (int i = 0; i < n; ++i) {
    glm::vec3 p = Random::OnUnitSphere();
    ASSERT_NEAR(glm::length(p), 1.0f, 1e-5f);
    mean += p;
  }
  mean /= static_cast<float>(n);
  // The mean of 20000 evenly spread unit vectors has a length near 1/sqrt(20000), about 0.007, so
  // 0.03 leaves room for chance but not for a clear lean.
  EXPECT_LT(glm::length(mean), 0.03f);
}

TEST_F(RandomTest, RotationsAreUnitQuaternionsThatTurnAnAxisEverywhere) {
  glm::vec3 mean(0);
  constexpr int n = 20000;
  for (int i = 0; i < n; ++i) {
    glm::quat q = Random::Rotation();
    ASSERT_NEAR(glm::length(q), 1.0f, 1e-5f);
    // A quaternion can have unit length and still favour some directions, so the turned z axis is
    // averaged as well.
    mean += q * glm::vec3(0, 0, 1);
  }
  mean /= static_cast<float>(n);
  EXPECT_LT(glm::length(mean), 0.03f);
}

TEST(PerlinNoiseTest, StaysInUnitRangeAndIsHalfAtLatticePoints) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      // The samples run from -17 to about 17.4 in x and from -11 to about 27 in y, so negative
      // cells are covered too.
      float v = PerlinNoise(i * 0.173f - 17.0f, j * 0.191f - 11.0f);
      ASSERT_GE(v, 0.0f);
      ASSERT_LE(v, 1.0f);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
  }
  EXPECT_LT(lowest, 0.3f);  // it varies, not a constant
  EXPECT_GT(highest, 0.7f);
  for (float x : {0.0f, 3.0f, -8.0f, 1000.0f}) EXPECT_FLOAT_EQ(PerlinNoise(x, 5.0f), 0.5f);
}

TEST(PerlinNoiseTest, IsContinuous) {
  for (int i = 0; i < 1000; ++i) {
    float x = i * 0.0371f - 9.0f, y = i * 0.0213f + 2.0f;
    // Across lattice lines too: the step below crosses many cell borders.
    EXPECT_NEAR(PerlinNoise(x, y), PerlinNoise(x + 1e-3f, y + 1e-3f), 0.01f) << x << ", " << y;
  }
}

TEST(PerlinNoiseTest, DoesNotDependOnOrDisturbTheSeed) {
  Random::InitState(1);
  float a = PerlinNoise(1.3f, 2.7f);
  float first = Random::Value();
  Random::InitState(999);
  // Another seed is active by now, so an equal result shows that the noise does not read it.
  EXPECT_EQ(PerlinNoise(1.3f, 2.7f), a);
  Random::InitState(1);
  (void)PerlinNoise(4.2f, 0.1f);
  EXPECT_EQ(Random::Value(), first);
  Random::InitState(12345);
}

TEST(PerlinNoiseTest, HugeAndNonFiniteInputsGiveAValue) {
  // Huge finite inputs need only stay in range, while NaN and infinity must give the middle value
  // 0.5.
  for (float x : {1e30f, -1e30f, 3.4e38f}) {
    float v = PerlinNoise(x, 0.25f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  EXPECT_FLOAT_EQ(PerlinNoise(std::nanf(""), 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(PerlinNoise(INFINITY, 1.0f), 0.5f);
}

}  // namespace
}  // namespace pb
