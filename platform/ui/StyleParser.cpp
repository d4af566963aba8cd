/*
 * Turns style text into typed property values. Inline text is cut into declarations at semicolons,
 * and each goes through `ParseDeclaration`, which expands shorthands or picks a value parser by
 * property. Those parsers return false on bad text and write their result only on success, so a
 * failed declaration adds nothing to the output list. One splitter serves every list, and it works
 * on views of the input, so the text must outlive the parts.
 */
#include "platform/ui/StyleParser.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/ui/StyleKeywords.h"
#include "platform/ui/TimingFunction.h"

namespace pb {

// The result is a view into the same text. The casts matter because `std::isspace` is undefined
// for negative `char` values.
std::string_view TrimStyleText(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

namespace {

// Splits only outside parentheses, so the commas in "rgb(1, 2, 3)" or a semicolon inside
// "url(...)" do not end a part. A space as separator stands for any white space. Parts are trimmed
// and empty ones dropped, so a trailing separator or a run of spaces adds nothing.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    bool split = separator == ' ' ? std::isspace(static_cast<unsigned char>(c)) != 0 : c == separator;
    if (split && depth == 0) {
      auto part = TrimStyleText(text.substr(start, i - start));
      if (!part.empty()) parts.push_back(part);
      start = i + 1;
    }
  }
  auto part = TrimStyleText(text.substr(start));
  if (!part.empty()) parts.push_back(part);
  return parts;
}

bool EndsWith(std::string_view t, std::string_view suffix) {
  return t.size() >= suffix.size() && t.substr(t.size() - suffix.size()) == suffix;
}

struct Keyword {
  std::string_view Name;
  int Value;
};

// Matches the exact spelling, case included; `out` is left alone when no keyword fits.
bool ParseKeyword(std::string_view text, std::initializer_list<Keyword> keywords, int& out) {
  for (auto& k : keywords)
    if (k.Name == text) {
      out = k.Value;
      return true;
    }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// `std::from_chars` does not accept a leading plus, so it is removed first. The end pointer must
// reach the end of the text, which rejects "12abc", and the finite check rejects "inf" and "nan",
// which `from_chars` would accept.
bool StyleParser::ParseNumber(std::string_view text, float& out) {
  text = TrimStyleText(text);
  if (text.empty()) return false;
  if (text.front() == '+') text.remove_prefix(1);
  float v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// A bare number counts as pixels: "12" and "12px" both give 12 px, while "50%" keeps 50 as a
// percentage to be resolved later against a reference size.
bool StyleParser::ParseLength(std::string_view text, StyleLength& out) {
  text = TrimStyleText(text);
  if (text == "auto") {
    out = StyleLength::Auto();
    return true;
  }
  float v = 0;
  if (EndsWith(text, "%")) {
    if (!ParseNumber(text.substr(0, text.size() - 1), v)) return false;
    out = StyleLength::Percent(v);
    return true;
  }
  if (EndsWith(text, "px")) text.remove_suffix(2);
  if (!ParseNumber(text, v)) return false;
  out = StyleLength::Px(v);
  return true;
}

bool StyleParser::ParseColor(std::string_view text, Color& out) {
  text = TrimStyleText(text);
  struct Named {
    std::string_view Name;
    Color Value;
  };
  static const Named names[] = {{"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
                                {"transparent", {0, 0, 0, 0}},   {"clear", {0, 0, 0, 0}},
                                {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
                                {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
                                {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  for (auto& n : names)
    if (n.Name == text) {
      out = n.Value;
      return true;
    }
  if (!text.empty() && text.front() == '#') {
    auto hex = text.substr(1);
    std::vector<int> digits;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return false;
      digits.push_back(d);
    }
    // Alpha starts at 1, so the forms with three or six digits are opaque.
    Color c{0, 0, 0, 1};
    if (digits.size() == 3 || digits.size() == 4) {
      // Multiplying by 17 doubles the digit, as in CSS: f becomes 15 * 17 = 255 and 8 becomes 136,
      // the same as "88".
      for (size_t i = 0; i < digits.size(); ++i) c[static_cast<int>(i)] = (digits[i] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
      for (size_t i = 0; i < digits.size() / 2; ++i)
        c[static_cast<int>(i)] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    } else {
      return false;
    }
    out = c;
    return true;
  }
  bool hasAlpha = text.starts_with("rgba(");
  // A matched prefix means the text is not empty, which `back()` requires.
  if ((hasAlpha || text.starts_with("rgb(")) && text.back() == ')') {
    auto inner = text.substr(hasAlpha ? 5 : 4);
    inner.remove_suffix(1);
    auto parts = Split(inner, ',');
    if (parts.size() != (hasAlpha ? 4u : 3u)) return false;
    Color c{0, 0, 0, 1};
    for (size_t i = 0; i < parts.size(); ++i) {
      float v = 0;
      if (!ParseNumber(parts[i], v)) return false;
      // Colour channels are written as 0 to 255 but alpha already as a fraction: "rgba(255, 0, 51,
      // 0.5)" gives 1, 0, 0.2, 0.5.
      c[static_cast<int>(i)] = i < 3 ? v / 255.0f : v;
    }
    out = c;
    return true;
  }
  return false;
}

// Gives seconds: "200ms" becomes 0.2, and a number without a unit is taken as seconds. "ms" has to
// be tested before "s", since it ends in "s" too. Negative times are rejected, for delays as well
// as durations.
bool StyleParser::ParseTime(std::string_view text, float& out) {
  text = TrimStyleText(text);
  float scale = 1;
  if (EndsWith(text, "ms")) {
    text.remove_suffix(2);
    scale = 0.001f;
  } else if (EndsWith(text, "s")) {
    text.remove_suffix(1);
  }
  float v = 0;
  if (!ParseNumber(text, v) || v < 0) return false;
  out = v * scale;
  return true;
}

// Appends one entry for a plain property and four for a shorthand. Values are parsed completely
// before the first append, so on failure `out` is unchanged and `error` holds the message.
bool StyleParser::ParseDeclaration(std::string_view name, std::string_view value,
                                   std::vector<StyleDeclaration>& out, std::string& error) {
  name = TrimStyleText(name);
  value = TrimStyleText(value);
  const std::string quoted = "\"" + std::string(value) + "\"";
  // Returns false so that a failing branch can set the message and leave in one statement.
  auto bad = [&](const char* expected) {
    error = "the value " + quoted + " of \"" + std::string(name) + "\" is not " + expected;
    return false;
  };

  // Shorthands first.
  if (name == "padding" || name == "margin") {
    // Missing sides are copied from those given: "4px 8px" makes top and bottom 4 and left and
    // right 8, while a third length changes only the bottom.
    auto parts = Split(value, ' ');
    if (parts.empty() || parts.size() > 4) return bad("one to four lengths");
    std::vector<StyleLength> l;
    for (auto p : parts) {
      StyleLength x;
      if (!ParseLength(p, x)) return bad("one to four lengths");
      l.push_back(x);
    }
    // top, right, bottom, left, as in CSS.
    StyleLength top = l[0], right = l.size() > 1 ? l[1] : l[0], bottom = l.size() > 2 ? l[2] : l[0],
                left = l.size() > 3 ? l[3] : right;
    bool pad = name == "padding";
    out.emplace_back(pad ? StyleProperty::PaddingTop : StyleProperty::MarginTop, top);
    out.emplace_back(pad ? StyleProperty::PaddingRight : StyleProperty::MarginRight, right);
    out.emplace_back(pad ? StyleProperty::PaddingBottom : StyleProperty::MarginBottom, bottom);
    out.emplace_back(pad ? StyleProperty::PaddingLeft : StyleProperty::MarginLeft, left);
    return true;
  }
  if (name == "transition") {
    std::vector<std::string> props, eases;
    std::vector<float> durations, delays;
    // Words may come in any order, because each is recognised by its kind; only the times depend
    // on position, the first being the duration and a later one the delay. "all 0.2s 100ms" gives
    // duration 0.2, delay 0.1 and the default ease.
    for (auto item : Split(value, ',')) {
      auto words = Split(item, ' ');
      std::string prop = "all";
      float duration = 0, delay = 0;
      std::string ease = "ease";
      int times = 0;
      for (auto w : words) {
        float t = 0;
        if (TimingFunctionFromName(w))
          ease = std::string(w);
        else if (ParseTime(w, t))
          (times++ == 0 ? duration : delay) = t;
        else if (w == "all" || StylePropertyFromName(w))
          prop = std::string(w);
        else
          return bad("a list of transitions (property, duration, ease, delay)");
      }
      props.push_back(prop);
      durations.push_back(duration);
      eases.push_back(ease);
      delays.push_back(delay);
    }
    // The four lists have one entry per transition, so equal indices belong together. An empty
    // value gives four empty lists.
    out.emplace_back(StyleProperty::TransitionProperty, props);
    out.emplace_back(StyleProperty::TransitionDuration, durations);
    out.emplace_back(StyleProperty::TransitionTimingFunction, eases);
    out.emplace_back(StyleProperty::TransitionDelay, delays);
    return true;
  }

  auto property = StylePropertyFromName(name);
  if (!property) {
    error = "unknown style property \"" + std::string(name) + "\"";
    return false;
  }
  StyleProperty p = *property;
  int k = 0;
  float f = 0;
  StyleLength len;
  Color col;
  // The keyword numbers below repeat the enumerator values in StyleKeywords.h and are stored as
  // plain integers, so a renumbered enum has to be matched here.
  switch (p) {
    case StyleProperty::Display:
      if (!ParseKeyword(value, {{"flex", 0}, {"none", 1}}, k)) return bad("flex or none");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::Visibility:
      if (!ParseKeyword(value, {{"visible", 0}, {"hidden", 1}}, k)) return bad("visible or hidden");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::PickingMode:
      if (!ParseKeyword(value, {{"position", 0}, {"ignore", 1}}, k)) return bad("position or ignore");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::Position:
      if (!ParseKeyword(value, {{"relative", 0}, {"absolute", 1}}, k)) return bad("relative or absolute");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::FlexDirection:
      if (!ParseKeyword(value, {{"column", 0}, {"row", 1}}, k)) return bad("column or row");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::JustifyContent:
      if (!ParseKeyword(value, {{"flex-start", 0}, {"center", 1}, {"flex-end", 2}, {"space-between", 3}}, k))
        return bad("flex-start, center, flex-end or space-between");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::AlignItems:
      if (!ParseKeyword(value, {{"stretch", 0}, {"flex-start", 1}, {"center", 2}, {"flex-end", 3}}, k))
        return bad("stretch, flex-start, center or flex-end");
      out.emplace_back(p, k);
      return true;
    case StyleProperty::Opacity:
    case StyleProperty::FlexGrow:
      if (!ParseNumber(value, f)) return bad("a number");
      out.emplace_back(p, f);
      return true;
    case StyleProperty::FontSize: {
      // Only the number is stored, so a percentage or auto, which would lose its unit, is refused.
      if (!ParseLength(value, len) || len.Unit != LengthUnit::Pixel) return bad("a length in px");
      out.emplace_back(p, len.Value);
      return true;
    }
    case StyleProperty::Rotate: {
      auto v = value;
      if (EndsWith(v, "deg")) v.remove_suffix(3);
      if (!ParseNumber(v, f)) return bad("an angle in degrees");
      out.emplace_back(p, f);
      return true;
    }
    case StyleProperty::Scale: {
      auto parts = Split(value, ' ');
      float x = 0, y = 0;
      if (parts.empty() || parts.size() > 2 || !ParseNumber(parts[0], x)) return bad("one or two numbers");
      // A single number scales both axes: "2" gives (2, 2).
      y = x;
      if (parts.size() == 2 && !ParseNumber(parts[1], y)) return bad("one or two numbers");
      out.emplace_back(p, Vector2{x, y});
      return true;
    }
    case StyleProperty::Translate: {
      auto parts = Split(value, ' ');
      // With one length given, the vertical shift stays 0. Percentages are allowed, but auto is
      // not.
      StyleLength x, y = StyleLength::Px(0);
      if (parts.empty() || parts.size() > 2 || !ParseLength(parts[0], x) || x.IsAuto())
        return bad("one or two lengths");
      if (parts.size() == 2 && (!ParseLength(parts[1], y) || y.IsAuto())) return bad("one or two lengths");
      out.emplace_back(p, StyleTranslate{x, y});
      return true;
    }
    case StyleProperty::BackgroundImage: {
      auto v = value;
      // "none" is stored as an empty name, which is how the resolved style marks the absence of a
      // picture.
      if (v == "none") {
        out.emplace_back(p, std::string());
        return true;
      }
      if (v.starts_with("url(") && v.back() == ')') {
        // Removes the four characters of "url(" and the closing bracket, five in all. Quotes come
        // off afterwards, so url("a"), "a" and a bare a all name the same picture.
        v = TrimStyleText(v.substr(4, v.size() - 5));
      }
      if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
      if (v.empty()) return bad("a picture (url(\"name\") or none)");
      out.emplace_back(p, std::string(v));
      return true;
    }
    case StyleProperty::BackgroundImageTint:
    case StyleProperty::BackgroundColor:
    case StyleProperty::Color:
      if (!ParseColor(value, col)) return bad("a colour");
      out.emplace_back(p, col);
      return true;
    case StyleProperty::TransitionProperty: {
      std::vector<std::string> names;
      for (auto n : Split(value, ',')) {
        // Names are checked here but kept as text, since "all" stands for no single property.
        if (n != "all" && !StylePropertyFromName(n)) return bad("a list of property names");
        names.emplace_back(n);
      }
      out.emplace_back(p, names);
      return true;
    }
    case StyleProperty::TransitionDuration:
    case StyleProperty::TransitionDelay: {
      std::vector<float> times;
      for (auto n : Split(value, ',')) {
        float t = 0;
        if (!ParseTime(n, t)) return bad("a list of times");
        times.push_back(t);
      }
      out.emplace_back(p, times);
      return true;
    }
    case StyleProperty::TransitionTimingFunction: {
      std::vector<std::string> names;
      for (auto n : Split(value, ',')) {
        if (!TimingFunctionFromName(n)) return bad("a list of eases");
        names.emplace_back(n);
      }
      out.emplace_back(p, names);
      return true;
    }
    // A property whose value is not a length needs its own case above; otherwise its text is read
    // as a length.
    default:
      // The lengths: sizes, offsets, paddings, margins, background positions.
      if (!ParseLength(value, len)) return bad("a length");
      out.emplace_back(p, len);
      return true;
  }
}

// One bad declaration does not stop the rest: its message goes to `errors` and the good ones are
// still returned, in the order written.
std::vector<StyleDeclaration> StyleParser::ParseInline(std::string_view text,
                                                       std::vector<std::string>& errors) {
  std::vector<StyleDeclaration> out;
  for (auto decl : Split(text, ';')) {
    // Only the first colon separates name from value, so the value may contain more of them.
    auto colon = decl.find(':');
    if (colon == std::string_view::npos) {
      errors.push_back("\"" + std::string(decl) + "\" is not a declaration (name: value)");
      continue;
    }
    std::string error;
    if (!ParseDeclaration(decl.substr(0, colon), decl.substr(colon + 1), out, error)) errors.push_back(error);
  }
  return out;
}

}  // namespace pb
