#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace pb {

/// One argument of `Format::Pattern`, as the pattern sees it.
struct FormatArgument {
  enum class Kind { Text, Integer, Float };
  Kind Type = Kind::Text;
  std::string Text;     ///< the plain "{0}" text
  int64_t Integer = 0;  ///< the value when Type is Integer
  double Number = 0;    ///< the value when Type is Integer or Float
};

/// Formatting with a fixed culture (invariant: "," groups thousands, "." separates decimals).
/// Values are rounded as written: by their shortest decimal form (the one that reads back as the
/// same double), half to even, so 0.125 and 1.015 round the way they read ("0.12", "1.02").
class Format {
 public:
  /// "{0:N0}": digit grouping, no decimals, rounded half to even ("12,345", "-1,000").
  static std::string N0(double value);
  static std::string N0(int64_t value);
  /// "{0:D2}": at least two digits, zero-padded ("05", "123", "-05").
  static std::string D2(int64_t value);
  /// "{0:N1}", "{0:N2}"... digit grouping with `decimals` decimals, half to even.
  /// `decimals` is 0..99. A value that rounds to zero prints without a sign ("0", never "-0").
  static std::string N(double value, int decimals);
  /// Rounds half to even (banker's rounding), as the game's whole-second displays do.
  static double RoundHalfEven(double value);
  /// Half to even, saturated to the int64 range; NaN gives 0.
  static int64_t RoundToInt(double value);
  /// The shortest natural text of a number: "1.5", "2", "0.1", "1E+20" (as C# ToString() prints).
  static std::string Shortest(double value);
  static std::string Shortest(float value);
  /// Replaces "{0}", "{1}", ... and "{0:N0}", "{0:D2}" in a pattern with the arguments.
  /// Integers print as integers, floats in their shortest natural form, bools as "True"/"False".
  /// The specifiers are N<decimals> and D<digits> (either case) for numbers; any other specifier,
  /// or one a string argument cannot take, gives the plain text. "{{" and "}}" print a brace.
  /// A placeholder naming a missing argument, or a malformed one, is kept as written and logged
  /// as a warning.
  template <class... Args>
  static std::string Pattern(std::string_view pattern, const Args&... args);

 private:
  static std::string Apply(std::string_view pattern, const FormatArgument* args, int count);
};

namespace detail {
inline FormatArgument MakeFormatArgument(const std::string& s) {
  return {FormatArgument::Kind::Text, s};
}
inline FormatArgument MakeFormatArgument(const char* s) {
  return {FormatArgument::Kind::Text, s ? s : ""};
}
inline FormatArgument MakeFormatArgument(std::string_view s) {
  return {FormatArgument::Kind::Text, std::string(s)};
}
inline FormatArgument MakeFormatArgument(bool b) {
  return {FormatArgument::Kind::Text, b ? "True" : "False"};
}
inline FormatArgument MakeFormatArgument(char c) {
  return {FormatArgument::Kind::Text, std::string(1, c)};
}
template <class N>
requires std::is_arithmetic_v<N> FormatArgument MakeFormatArgument(N n) {
  FormatArgument a;
  a.Number = static_cast<double>(n);
  if constexpr (std::is_floating_point_v<N>) {
    a.Type = FormatArgument::Kind::Float;
    // A float prints by its own shortest form: 0.1f is "0.1", not its double expansion.
    a.Text = std::is_same_v<N, float> ? Format::Shortest(static_cast<float>(n)) : Format::Shortest(a.Number);
  } else {
    a.Text = std::to_string(n);
    if constexpr (std::is_unsigned_v<N> && sizeof(N) >= sizeof(int64_t)) {
      // Beyond the int64 range the grouping works from the double (the plain text stays exact).
      if (n > static_cast<N>(INT64_MAX)) {
        a.Type = FormatArgument::Kind::Float;
        return a;
      }
    }
    a.Type = FormatArgument::Kind::Integer;
    a.Integer = static_cast<int64_t>(n);
  }
  return a;
}
}  // namespace detail

template <class... Args>
std::string Format::Pattern(std::string_view pattern, const Args&... args) {
  constexpr int n = sizeof...(Args);
  if constexpr (n == 0) {
    return Apply(pattern, nullptr, 0);
  } else {
    const FormatArgument converted[n] = {detail::MakeFormatArgument(args)...};
    return Apply(pattern, converted, n);
  }
}

}  // namespace pb
