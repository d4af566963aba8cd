/*
 * Maps linear progress to eased progress, and reads and writes eases in content. EaseValue settles
 * both ends itself, so the curve formulas see only values strictly between 0 and 1. The codec uses
 * one name table in both directions, and its size also bounds the numbers it accepts, so a new
 * ease needs an entry there as well as a case in the switch.
 */
#include "platform/presentation/Ease.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace pb {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four arcs of the same parabola, each shifted to its own low point and raised so that they meet
// at 1. At t = 2/2.75 the third arc gives 0.0625 + 0.9375 = 1, and its low point is 0.9375.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

constexpr std::array<std::pair<const char*, Ease>, 7> kNames{{{"Linear", Ease::Linear},
                                                              {"InSine", Ease::InSine},
                                                              {"OutSine", Ease::OutSine},
                                                              {"InOutSine", Ease::InOutSine},
                                                              {"OutQuad", Ease::OutQuad},
                                                              {"OutBack", Ease::OutBack},
                                                              {"OutBounce", Ease::OutBounce}}};

}  // namespace

float EaseValue(Ease ease, float t) {
  // Progress outside the range is held at the ends, which also keeps rounding in the formulas from
  // leaving a tween just short.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::OutBack: {
      // c3 must be c1 + 1 for the curve to start at 0, as 1 - c3 + c1 shows. At t = 0.5 it is
      // already about 1.09.
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

void Codec<Ease>::Read(const Json& j, Ease& v, ReadContext& ctx) {
  if (j.is_string()) {
    for (auto& [name, e] : kNames)
      if (j.get<std::string>() == name) {
        v = e;
        return;
      }
    // A failed read leaves v as it was.
    ctx.Report("unknown ease \"" + j.get<std::string>() + "\"");
    return;
  }
  if (j.is_number_integer()) {
    int64_t n = j.get<int64_t>();
    // Seven names allow 0 to 6; other integers fall through to the type report.
    if (n >= 0 && n < static_cast<int64_t>(kNames.size())) {
      v = static_cast<Ease>(n);
      return;
    }
  }
  detail::ReportType(ctx, "an ease name", j);
}

void Codec<Ease>::Write(Ease v, Json& out, WriteContext&) {
  for (auto& [name, e] : kNames) {
    if (e == v) {
      out = name;
      return;
    }
  }
  // A value without a name is written as its number, which Read would then reject.
  out = static_cast<int>(v);
}

}  // namespace pb
