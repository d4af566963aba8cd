#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pb {

/// Formatting with a fixed culture (invariant: "," groups thousands, "." separates decimals).
class Format {
 public:
  /// "{0:N0}": digit grouping, no decimals, rounded half to even ("12,345", "-1,000").
  static std::string N0(double value);
  static std::string N0(int64_t value);
  /// "{0:D2}": at least two digits, zero-padded ("05", "123", "-05").
  static std::string D2(int64_t value);
  /// "{0:N1}", "{0:N2}"... digit grouping with `decimals` decimals, half to even.
  static std::string N(double value, int decimals);
  /// Rounds half to even (banker's rounding), as the game's whole-second displays do.
  static double RoundHalfEven(double value);
  static int64_t RoundToInt(double value);
  /// Replaces "{0}", "{1}", ... and "{0:N0}", "{0:D2}" in a pattern with the arguments.
  template <class... Args>
  static std::string Pattern(std::string_view pattern, const Args&... args);

 private:
  static std::string Apply(std::string_view pattern, const std::string* texts, const double* numbers,
                           const bool* isNumber, int count);
};

namespace detail {
inline void FormatArg(const std::string& s, std::string& t, double&, bool& isNumber) { t = s; isNumber = false; }
inline void FormatArg(const char* s, std::string& t, double&, bool& isNumber) { t = s; isNumber = false; }
inline void FormatArg(std::string_view s, std::string& t, double&, bool& isNumber) { t = std::string(s); isNumber = false; }
template <class N>
void FormatArg(N n, std::string& t, double& d, bool& isNumber) {
  d = static_cast<double>(n);
  isNumber = true;
  t = std::to_string(n);
}
}  // namespace detail

template <class... Args>
std::string Format::Pattern(std::string_view pattern, const Args&... args) {
  constexpr int n = sizeof...(Args);
  std::string texts[n + 1];
  double numbers[n + 1] = {};
  bool isNumber[n + 1] = {};
  int i = 0;
  ((detail::FormatArg(args, texts[i], numbers[i], isNumber[i]), ++i), ...);
  return Apply(pattern, texts, numbers, isNumber, n);
}

}  // namespace pb
