/*
 * Reads and writes the animator's enums and animation events as JSON, and looks up states and
 * parameters by name. Both enum codecs share one pair of table-driven helpers. Bad input is
 * reported through the ReadContext and leaves the destination value as it was, or skips just the
 * faulty part of an event.
 */
#include "platform/presentation/AnimatorController.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace pb {

namespace {

// Matches exact, case-sensitive names. An unmatched string and a value that is no string end in
// the same type report, with v untouched.
template <class E, size_t N>
void ReadName(const std::array<std::pair<const char*, E>, N>& names, const char* what, const Json& j, E& v,
              ReadContext& ctx) {
  if (j.is_string()) {
    for (auto& [n, e] : names)
      if (j.get<std::string>() == n) {
        v = e;
        return;
      }
  }
  detail::ReportType(ctx, what, j);
}

template <class E, size_t N>
Json WriteName(const std::array<std::pair<const char*, E>, N>& names, E v) {
  for (auto& [n, e] : names)
    if (e == v) return n;
  // A value outside the table is written as its number.
  return static_cast<int>(v);
}

constexpr std::array<std::pair<const char*, AnimatorParameterType>, 4> kTypes{
    {{"Float", AnimatorParameterType::Float},
     {"Int", AnimatorParameterType::Int},
     {"Bool", AnimatorParameterType::Bool},
     {"Trigger", AnimatorParameterType::Trigger}}};

constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 6> kModes{
    {{"If", AnimatorConditionMode::If},
     {"IfNot", AnimatorConditionMode::IfNot},
     {"Greater", AnimatorConditionMode::Greater},
     {"Less", AnimatorConditionMode::Less},
     {"Equals", AnimatorConditionMode::Equals},
     {"NotEqual", AnimatorConditionMode::NotEqual}}};

}  // namespace

void Codec<AnimatorParameterType>::Read(const Json& j, AnimatorParameterType& v, ReadContext& ctx) {
  ReadName(kTypes, "a parameter type (Float, Int, Bool or Trigger)", j, v, ctx);
}
void Codec<AnimatorParameterType>::Write(AnimatorParameterType v, Json& out, WriteContext&) {
  out = WriteName(kTypes, v);
}

void Codec<AnimatorConditionMode>::Read(const Json& j, AnimatorConditionMode& v, ReadContext& ctx) {
  ReadName(kModes, "a condition mode (If, IfNot, Greater, Less, Equals or NotEqual)", j, v, ctx);
}
void Codec<AnimatorConditionMode>::Write(AnimatorConditionMode v, Json& out, WriteContext&) {
  out = WriteName(kModes, v);
}

void Codec<AnimationEvent>::Read(const Json& j, AnimationEvent& v, ReadContext& ctx) {
  if (!j.is_object()) {
    detail::ReportType(ctx, "an animation event object", j);
    return;
  }
  // Filled separately, so v changes only if the event turns out usable.
  AnimationEvent out;
  if (j.contains("Time")) {
    // Each Push needs its Pop, or later reports would carry the wrong path.
    ctx.Push(".Time");
    Codec<float>::Read(j["Time"], out.Time, ctx);
    ctx.Pop();
  }
  if (j.contains("Function")) {
    ctx.Push(".Function");
    Codec<std::string>::Read(j["Function"], out.Function, ctx);
    ctx.Pop();
  }
  if (j.contains("Args")) {
    if (j["Args"].is_array()) {
      // Arguments stay raw JSON here, with no check against the target method.
      for (auto& a : j["Args"]) out.Args.push_back(a);
    } else {
      ctx.Push(".Args");
      detail::ReportType(ctx, "an array", j["Args"]);
      ctx.Pop();
    }
  }
  // Unknown keys are reported, which exposes misspellings, but do not reject the event.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "Time" && it.key() != "Function" && it.key() != "Args") {
      ctx.Push("." + it.key());
      ctx.Report("unknown field");
      ctx.Pop();
    }
  // Without a function name there is nothing to call, so the whole event is dropped.
  if (out.Function.empty()) {
    ctx.Report("an animation event needs a Function");
    return;
  }
  v = std::move(out);
}

void Codec<AnimationEvent>::Write(const AnimationEvent& v, Json& out, WriteContext&) {
  Json j = {{"Time", v.Time}, {"Function", v.Function}};
  // Empty Args are left out; reading treats a missing key as an empty list.
  if (!v.Args.empty()) j["Args"] = v.Args;
  out = std::move(j);
}

AnimationEvent::AnimationEvent() = default;
AnimationEvent::~AnimationEvent() = default;
AnimationEvent::AnimationEvent(const AnimationEvent&) = default;
AnimationEvent::AnimationEvent(AnimationEvent&&) noexcept = default;
AnimationEvent& AnimationEvent::operator=(const AnimationEvent&) = default;
AnimationEvent& AnimationEvent::operator=(AnimationEvent&&) noexcept = default;

// With duplicate names the first wins. The pointer refers into States, so it holds only while that
// vector is unchanged.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (auto& s : States)
    if (s.Name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (auto& p : Parameters)
    if (p.Name == name) return &p;
  return nullptr;
}

// A DefaultState that matches nothing falls back to the first state, just like an empty one; null
// means there are no states.
const AnimatorState* AnimatorController::Default() const {
  if (!DefaultState.empty())
    if (auto s = FindState(DefaultState)) return s;
  return States.empty() ? nullptr : &States.front();
}

}  // namespace pb
