#pragma once

#include <cstdint>
#include <limits>

namespace planetbot {

// Profile counters come from outside; changing one at the edge of the 64-bit range stops at
// the edge instead of wrapping around (or, for signed integers, being undefined).

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingSubtract(int64_t a, int64_t b) {
  int64_t out;
  if (!__builtin_sub_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline void AddTo(int64_t& value, int64_t amount) {
  value = SaturatingAdd(value, amount);
}
inline void SubtractFrom(int64_t& value, int64_t amount) {
  value = SaturatingSubtract(value, amount);
}

}  // namespace planetbot
