/*
 * Turns numbers into text with fixed decimals, zero padding or shortest round-trip digits, and
 * fills numbered placeholders in patterns. Floating-point values first become a string of decimal
 * digits with a point position, and rounding and layout then work on those characters rather than
 * on binary arithmetic. Integers take their own path and keep full 64-bit precision. A bad
 * placeholder in a pattern is logged and copied through as written, while a decimal count out of
 * range throws.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace pb {
namespace {

// A finite value as its shortest round-trip decimal digits: |value| = 0.<Digits> * 10^Point.
struct Decimal {
  bool Negative = false;
  std::string Digits;
  // May be zero or negative: 1234.5 is "12345" with Point 4, and 0.05 is "5" with Point -1.
  int Point = 0;
};

// Kept generic so that a float yields its own shortest digits: 0.1f gives "1", not the long tail
// it would show once widened to double. The value must be finite, as the parsing expects an
// exponent.
template <class F>
Decimal ToDecimal(F value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  Decimal d;
  size_t i = 0;
  if (text[i] == '-') {
    d.Negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') d.Digits += text[i];
  }
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so the '+' of "e+03" is stepped over.
  std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  d.Point = exponent + 1;
  return d;
}

bool IsZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// Rounds to `decimals` places half to even; leaves the integer and fraction digits.
void RoundDecimal(const Decimal& d, int decimals, std::string& integer, std::string& fraction) {
  std::string digits = d.Digits;
  int point = d.Point;
  // Number of leading digits that survive. For 2.345 at 2 decimals, "2345" with point 1 keeps 3;
  // the next digit is a 5 with nothing beyond it and the last kept digit, 4, is even, so the
  // result is 2.34.
  int keep = point + decimals;
  if (keep < static_cast<int>(digits.size())) {
    if (keep < 0) {
      digits = "0";
      point = 1 - decimals;  // below half a unit in the last place: rounds to zero
    } else {
      char next = digits[keep];
      bool beyond = digits.find_first_not_of('0', keep + 1) != std::string::npos;
      bool lastOdd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
      bool up = next > '5' || (next == '5' && (beyond || lastOdd));
      digits.resize(keep);
      if (up) {
        int i = keep - 1;
        // Carries through trailing nines. 9.99 at 1 decimal keeps "99", which turns to "00", gains
        // a leading 1 and moves the point, giving 10.0.
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
          ++digits[i];
        } else {
          digits.insert(digits.begin(), '1');
          ++point;
        }
      }
      // Nothing was kept and nothing rounded up, as for 0.5 at 0 decimals, where the tie goes to
      // the even zero.
      if (digits.empty()) {
        digits = "0";
        point = 1 - decimals;
      }
    }
  }
  integer.clear();
  fraction.clear();
  for (int p = 0; p < point; ++p) integer += p < static_cast<int>(digits.size()) ? digits[p] : '0';
  if (integer.empty()) integer = "0";
  size_t first = integer.find_first_not_of('0');
  integer = first == std::string::npos ? "0" : integer.substr(first);
  for (int p = point; p < point + decimals; ++p) {
    // `p` is negative for the zeros between the point and the first digit: 0.05 at 2 decimals
    // starts at p = -1 and yields "05".
    fraction += p >= 0 && p < static_cast<int>(digits.size()) ? digits[p] : '0';
  }
}

std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // Counts from the right, so "1234" gets its comma before index 1, where three digits remain.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

uint64_t Magnitude(int64_t value) {
  // Negated as unsigned because the lowest int64_t has no positive counterpart in the signed type.
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string NInteger(int64_t value, int decimals) {
  std::string out = value < 0 ? "-" : "";
  out += Group(std::to_string(Magnitude(value)));
  if (decimals > 0) out += "." + std::string(static_cast<size_t>(decimals), '0');
  return out;
}

std::string DInteger(int64_t value, int digits) {
  std::string text = std::to_string(Magnitude(value));
  // The sign does not count towards the width: -5 with 2 digits becomes "-05".
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

void CheckDecimals(int decimals) {
  if (decimals < 0 || decimals > 99) {
    throw ArgumentError("Cannot format a number with " + std::to_string(decimals) +
                        " decimals; the count must be between 0 and 99.");
  }
}

template <class F>
std::string ShortestText(F value) {
  if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
  // Also catches negative zero, which therefore prints without a sign.
  if (value == 0) return "0";
  Decimal d = ToDecimal(value);
  std::string out = d.Negative ? "-" : "";
  int exponent = d.Point - 1;
  // Plain notation covers exponents -4 to 14: 0.0001 stays as it is, while 0.00001 becomes "1E-05"
  // and 1e15 becomes "1E+15".
  if (exponent >= 15 || exponent <= -5) {
    out += d.Digits[0];
    if (d.Digits.size() > 1) out += "." + d.Digits.substr(1);
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 2) e.insert(0, "0");
    return out + "E" + (exponent < 0 ? "-" : "+") + e;
  }
  if (d.Point <= 0) return out + "0." + std::string(static_cast<size_t>(-d.Point), '0') + d.Digits;
  int n = static_cast<int>(d.Digits.size());
  if (d.Point >= n) return out + d.Digits + std::string(static_cast<size_t>(d.Point - n), '0');
  return out + d.Digits.substr(0, d.Point) + "." + d.Digits.substr(d.Point);
}

// "N<decimals>" or "D<digits>" in either case; the count is optional (N defaults to 2 decimals).
bool ParseSpecifier(std::string_view spec, char& kind, int& count) {
  // One letter and at most two digits, which holds the count to 99.
  if (spec.empty() || spec.size() > 3) return false;
  // Clearing this bit turns a lower-case ASCII letter into upper case.
  kind = static_cast<char>(spec[0] & ~0x20);
  if (kind != 'N' && kind != 'D') return false;
  count = kind == 'N' ? 2 : 0;
  if (spec.size() == 1) return true;
  count = 0;
  for (char c : spec.substr(1)) {
    if (c < '0' || c > '9') return false;
    count = count * 10 + (c - '0');
  }
  return true;
}

std::string FormatOne(const FormatArgument& arg, std::string_view spec) {
  char kind = 0;
  int count = 0;
  // An unknown specifier is not reported; the argument falls back to its plain text.
  if (spec.empty() || arg.Type == FormatArgument::Kind::Text || !ParseSpecifier(spec, kind, count)) {
    return arg.Text;
  }
  if (kind == 'N') {
    return arg.Type == FormatArgument::Kind::Integer ? NInteger(arg.Integer, count)
                                                     : Format::N(arg.Number, count);
  }
  // Like C#, "D" is for integers only; a float keeps its plain text.
  return arg.Type == FormatArgument::Kind::Integer ? DInteger(arg.Integer, count) : arg.Text;
}

}  // namespace

std::string Format::N0(double value) {
  return N(value, 0);
}

std::string Format::N0(int64_t value) {
  return NInteger(value, 0);
}

std::string Format::D2(int64_t value) {
  return DInteger(value, 2);
}

std::string Format::N(double value, int decimals) {
  CheckDecimals(decimals);
  if (!std::isfinite(value)) return NonFinite(value);
  std::string integer, fraction;
  Decimal d = value == 0 ? Decimal{false, "0", 1} : ToDecimal(value);
  RoundDecimal(d, decimals, integer, fraction);
  // Decided after rounding, so -0.001 at 2 decimals gives "0.00" rather than "-0.00".
  bool zero = IsZero(integer) && IsZero(fraction);
  std::string out = d.Negative && !zero ? "-" : "";
  out += Group(integer);
  if (decimals > 0) out += "." + fraction;
  return out;
}

double Format::RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double floor = std::floor(value);
  double rest = value - floor;  // exact: both are within one unit of each other
  if (rest < 0.5) return floor;
  if (rest > 0.5) return floor + 1.0;
  // Exactly halfway: 2.5 goes to 2 and 3.5 to 4. For -2.5 the floor is -3, which is odd, so the
  // result is -2.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int64_t Format::RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  // The largest int64_t is not representable as a double, so the upper test is against 2^63 itself
  // and includes it. The lower bound, -2^63, is a valid result and passes.
  if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (r < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

std::string Format::Shortest(double value) {
  return ShortestText(value);
}

std::string Format::Shortest(float value) {
  return ShortestText(value);
}

std::string Format::Apply(std::string_view pattern, const FormatArgument* args, int count) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      out += '}';
      // A doubled brace and a lone one both print a single '}'.
      i += i + 1 < pattern.size() && pattern[i + 1] == '}' ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      Log::Warning("Format pattern \"" + std::string(pattern) + "\" has an unclosed placeholder.");
      out += pattern.substr(i);
      break;
    }
    std::string_view inside = pattern.substr(i + 1, close - i - 1);
    std::string_view indexText = inside.substr(0, inside.find(':'));
    std::string_view spec = indexText.size() < inside.size() ? inside.substr(indexText.size() + 1) : "";
    int index = -1;
    // Digits only, so "{-1}", "{ 0}" and "{0,5}" leave the index at -1 and stay in the output
    // unchanged.
    if (!indexText.empty() && indexText.size() <= 4 &&
        indexText.find_first_not_of("0123456789") == std::string_view::npos) {
      std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    }
    if (index < 0 || index >= count) {
      Log::Warning("Format pattern \"" + std::string(pattern) + "\" has a placeholder \"{" +
                   std::string(inside) + "}\" with no matching argument.");
      out += pattern.substr(i, close - i + 1);
    } else {
      out += FormatOne(args[index], spec);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace pb
