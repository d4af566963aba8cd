/*
 * Pins the exact text and rounding that the formatting functions give, much of it through tables
 * of input and expected result. Number formatting comes first, then rounding to a double or an
 * integer, then the shortest form, and last the patterns whose placeholders take specifiers such
 * as N0 and D2. A decimal count out of range throws in the number functions, while a bad
 * placeholder stays in the text and leaves a warning in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace pb {
namespace {

struct NCase {
  double Value;
  int Decimals;
  const char* Expected;
};

TEST(FormatTest, NGroupsDigitsAndRoundsHalfToEven) {
  const NCase cases[] = {
      {12345, 0, "12,345"},
      {-12345, 0, "-12,345"},
      {0, 0, "0"},
      {999, 0, "999"},
      {1000, 0, "1,000"},
      {1234567.49, 0, "1,234,567"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {-2.5, 0, "-2"},
      {-3.5, 0, "-4"},
      {999.5, 0, "1,000"},
      {999999.5, 0, "1,000,000"},
      {2.5000000000000004, 0, "3"},  // the double just above the tie
      {2.4999999999999996, 0, "2"},
      {-0.4, 0, "0"},  // no "-0"
      {-0.0, 0, "0"},
      {1e20, 0, "100,000,000,000,000,000,000"},
      {1234.5678, 2, "1,234.57"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {1.015, 2, "1.02"},  // rounded as written, not by its binary expansion 1.01499...
      {9.995, 2, "10.00"},
      {-0.001, 2, "0.00"},
      {0.0005, 3, "0.000"},
      {0.0015, 3, "0.002"},
      {0.05, 1, "0.0"},
      {0.15, 1, "0.2"},
      {1e-7, 2, "0.00"},
      {5, 1, "5.0"},
      {0.6, 0, "1"},
      {-1234567.891, 1, "-1,234,567.9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format::N(c.Value, c.Decimals), c.Expected) << c.Value << " with " << c.Decimals << " decimals";
  }
  EXPECT_EQ(Format::N0(2.5), "2");
  EXPECT_EQ(Format::N(std::nan(""), 2), "NaN");
  EXPECT_EQ(Format::N(-INFINITY, 0), "-Infinity");
}

TEST(FormatTest, NRejectsADecimalCountOutOfRange) {
  EXPECT_THROW(Format::N(1.0, -1), ArgumentError);
  EXPECT_THROW(Format::N(1.0, 100), ArgumentError);
}

TEST(FormatTest, IntegersGroupAndPadExactly) {
  EXPECT_EQ(Format::N0(int64_t{1234567}), "1,234,567");
  EXPECT_EQ(Format::N0(int64_t{-1000}), "-1,000");
  // The minimum has no positive counterpart in int64_t, so a plain negation before grouping would
  // overflow.
  EXPECT_EQ(Format::N0(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Format::N0(std::numeric_limits<int64_t>::max()), "9,223,372,036,854,775,807");
  EXPECT_EQ(Format::D2(5), "05");
  // The width counts digits only, so the sign comes on top, and a longer number such as 123 is not
  // cut.
  EXPECT_EQ(Format::D2(-5), "-05");
  EXPECT_EQ(Format::D2(0), "00");
  EXPECT_EQ(Format::D2(123), "123");
  EXPECT_EQ(Format::D2(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(FormatTest, RoundHalfEvenAndRoundToInt) {
  const std::pair<double, double> cases[] = {
      {0.5, 0},       {1.5, 2},
      {2.5, 2},       {-2.5, -2},
      {-0.5, 0},      {2.6, 3},
      {-2.6, -3},     {2.4, 2},
      {1e300, 1e300}, {4503599627370495.5, 4503599627370496.0},  // 2^52 - 0.5: the largest double with a half
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Format::RoundHalfEven(value), expected) << value;
  EXPECT_EQ(Format::RoundToInt(2.5), 2);
  EXPECT_EQ(Format::RoundToInt(-3.5), -4);
  // Values beyond int64_t stop at its limits and NaN gives 0; a plain cast of these doubles would
  // be undefined behaviour.
  EXPECT_EQ(Format::RoundToInt(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Format::RoundToInt(-1e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Format::RoundToInt(std::nan("")), 0);
}

TEST(FormatTest, ShortestPrintsNumbersTheNaturalWay) {
  // Exponent form starts at 1e15 and below 0.0001, with a signed exponent of at least two digits.
  const std::pair<double, const char*> cases[] = {
      {1.5, "1.5"},        {2.0, "2"},           {0.1, "0.1"},       {-0.25, "-0.25"},
      {-0.0, "0"},         {123.456, "123.456"}, {100, "100"},       {1e14, "100000000000000"},
      {1e15, "1E+15"},     {1e20, "1E+20"},      {0.0001, "0.0001"}, {0.00001, "1E-05"},
      {1.5e-7, "1.5E-07"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Format::Shortest(value), expected) << value;
  // The float must be printed at its own precision: widened to double, 0.1f would read
  // 0.10000000149011612.
  EXPECT_EQ(Format::Shortest(0.1f), "0.1");
  EXPECT_EQ(Format::Shortest(std::nan("")), "NaN");
}

TEST(FormatTest, PatternFillsPlaceholders) {
  EXPECT_EQ(Format::Pattern("Wave {0}/{1}", 2, 5), "Wave 2/5");
  EXPECT_EQ(Format::Pattern("{1} {0}", "a", std::string("b")), "b a");
  EXPECT_EQ(Format::Pattern("No placeholders here"), "No placeholders here");
  EXPECT_EQ(Format::Pattern(""), "");
  EXPECT_EQ(Format::Pattern("{0}{0}", 'x'), "xx");
  // Doubled braces stand for literal ones, so the first {0} takes no argument and only the second
  // becomes 7.
  EXPECT_EQ(Format::Pattern("{{0}} is {0}", 7), "{0} is 7");
  EXPECT_EQ(Format::Pattern("{0}", true), "True");
}

TEST(FormatTest, PatternPrintsIntegersAndFloatsNaturally) {
  EXPECT_EQ(Format::Pattern("{0}", 1.5), "1.5");
  EXPECT_EQ(Format::Pattern("{0}", 2.0), "2");
  EXPECT_EQ(Format::Pattern("{0}", 2.0f), "2");
  EXPECT_EQ(Format::Pattern("{0}", 0.1f), "0.1");
  EXPECT_EQ(Format::Pattern("{0}", -42), "-42");
  EXPECT_EQ(Format::Pattern("{0}", uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(FormatTest, PatternAppliesSpecifiers) {
  // The letter may be of either case. N without a count gives two decimals, as in 1.50, and D
  // without one adds no zeros.
  const std::pair<std::string, const char*> cases[] = {
      {Format::Pattern("{0:N0} coins", 12345), "12,345 coins"},
      {Format::Pattern("{0:N0}", 2.5), "2"},
      {Format::Pattern("{0:N0}", -12345.0f), "-12,345"},
      {Format::Pattern("{0:N2}", 1234.5), "1,234.50"},
      {Format::Pattern("{0:n1}", 3), "3.0"},
      {Format::Pattern("{0:N}", 1.5), "1.50"},
      {Format::Pattern("{0:D2}:{1:D2}", 3, 17), "03:17"},
      {Format::Pattern("{0:D2}", -5), "-05"},
      {Format::Pattern("{0:d3}", 7), "007"},
      {Format::Pattern("{0:D}", -7), "-7"},
      {Format::Pattern("{0:N0}", int64_t{9007199254740993}), "9,007,199,254,740,993"},  // past double's
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, SpecifiersThatDoNotApplyGiveThePlainText) {
  EXPECT_EQ(Format::Pattern("{0:X4}", 255), "255");
  EXPECT_EQ(Format::Pattern("{0:N0}", "abc"), "abc");
  EXPECT_EQ(Format::Pattern("{0:D2}", 2.5), "2.5");  // D is for integers
  // A count this large falls back to the plain text here, whereas Format::N throws for 100.
  EXPECT_EQ(Format::Pattern("{0:N123}", 1.5), "1.5");
  EXPECT_EQ(Format::Pattern("{0:}", 4), "4");
}

TEST(FormatTest, BadPlaceholdersStayAsWrittenAndAreLogged) {
  const std::pair<const char*, const char*> cases[] = {
      {"Wave {2}", "Wave {2}"}, {"{abc} {0}", "{abc} 1"},           {"{-1}", "{-1}"},
      {"Open {0", "Open {0"},   {"{99999999999}", "{99999999999}"},
  };
  // With the single argument 1, index 2 is out of range, and 99999999999 does not fit a 32-bit
  // int. A bad placeholder does not stop a good one after it, as "{abc} 1" shows.
  for (const auto& [pattern, expected] : cases) {
    LogCapture log;
    EXPECT_EQ(Format::Pattern(pattern, 1), expected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, pattern)) << pattern;
  }
  LogCapture log;
  EXPECT_EQ(Format::Pattern("a } b", 1), "a } b");
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace pb
