/*
 * Gives access to the fields of a resolved style by property id, and blends style values for
 * transitions. Get and Set translate between a typed field and the StyleValue variant, with
 * keyword enums travelling as int. FindTransition picks the transition settings that apply to one
 * property, and InterpolateStyle computes the value between two ends. The two work on their own,
 * so the caller has to turn elapsed time, delay and timing function into the fraction t.
 */
#include "platform/ui/ResolvedStyle.h"

namespace pb {

namespace {

// Writes only when the variant holds exactly T; otherwise the field keeps its value and no error
// is reported. There is no conversion: an int given to a float field is ignored.
template <class T>
void Assign(T& field, const StyleValue& v) {
  if (auto p = std::get_if<T>(&v)) field = *p;
}

// Keywords arrive as int and are cast without a range check, so the number must be a valid
// enumerator of E.
template <class E>
void AssignKeyword(E& field, const StyleValue& v) {
  if (auto p = std::get_if<int>(&v)) field = static_cast<E>(*p);
}

StyleLength LerpLength(const StyleLength& a, const StyleLength& b, float t) {
  // With equal units the numbers blend directly: 10 to 30 at t = 0.25 gives 15.
  if (a.Unit == b.Unit) return {a.Value + (b.Value - a.Value) * t, a.Unit};
  // 0 is 0 in any unit, so a slide from 0 px to 100 % still eases.
  if (a.Unit != LengthUnit::Auto && b.Unit != LengthUnit::Auto) {
    // The result takes the unit of the end that is not zero: 0 px to 100 % at t = 0.25 gives 25 %,
    // and 40 px to 0 % gives 30 px.
    if (a.Value == 0) return {b.Value * t, b.Unit};
    if (b.Value == 0) return {a.Value * (1 - t), a.Unit};
  }
  // Other mixed units, and auto against a length, cannot be blended here, so the start value holds
  // until t reaches 1 and then jumps.
  return t < 1 ? a : b;
}

}  // namespace

StyleValue ResolvedStyle::Get(StyleProperty p) const {
  switch (p) {
    case StyleProperty::Display:
      return static_cast<int>(Display);
    case StyleProperty::Visibility:
      return static_cast<int>(Visibility);
    case StyleProperty::Opacity:
      return Opacity;
    case StyleProperty::Scale:
      return Scale;
    case StyleProperty::Translate:
      return Translate;
    case StyleProperty::Rotate:
      return Rotate;
    case StyleProperty::Width:
      return Width;
    case StyleProperty::Height:
      return Height;
    case StyleProperty::Top:
      return Top;
    case StyleProperty::Left:
      return Left;
    case StyleProperty::Right:
      return Right;
    case StyleProperty::Bottom:
      return Bottom;
    case StyleProperty::PaddingTop:
      return PaddingTop;
    case StyleProperty::PaddingRight:
      return PaddingRight;
    case StyleProperty::PaddingBottom:
      return PaddingBottom;
    case StyleProperty::PaddingLeft:
      return PaddingLeft;
    case StyleProperty::MarginTop:
      return MarginTop;
    case StyleProperty::MarginRight:
      return MarginRight;
    case StyleProperty::MarginBottom:
      return MarginBottom;
    case StyleProperty::MarginLeft:
      return MarginLeft;
    case StyleProperty::BackgroundImage:
      return BackgroundImage;
    case StyleProperty::BackgroundImageTint:
      return BackgroundImageTint;
    case StyleProperty::BackgroundColor:
      return BackgroundColor;
    // The field for this property is TextColor; Set writes the same one.
    case StyleProperty::Color:
      return TextColor;
    case StyleProperty::BackgroundPositionX:
      return BackgroundPositionX;
    case StyleProperty::BackgroundPositionY:
      return BackgroundPositionY;
    case StyleProperty::PickingMode:
      return static_cast<int>(Picking);
    case StyleProperty::Position:
      return static_cast<int>(Position);
    case StyleProperty::FlexDirection:
      return static_cast<int>(FlexDirection);
    case StyleProperty::FlexGrow:
      return FlexGrow;
    case StyleProperty::JustifyContent:
      return static_cast<int>(JustifyContent);
    case StyleProperty::AlignItems:
      return static_cast<int>(AlignItems);
    case StyleProperty::FontSize:
      return FontSize;
    // The four transition lists belong together by index, as FindTransition reads them.
    case StyleProperty::TransitionProperty:
      return TransitionProperty;
    case StyleProperty::TransitionDuration:
      return TransitionDuration;
    case StyleProperty::TransitionTimingFunction:
      return TransitionTimingFunction;
    case StyleProperty::TransitionDelay:
      return TransitionDelay;
    // Count has no field behind it. As the switch has no default label, a compiler that warns
    // about unhandled enumerators can point out a property added without a case.
    case StyleProperty::Count:
      break;
  }
  return 0;
}

// Mirrors Get: a new property needs a case in both, with AssignKeyword here wherever Get casts to
// int, or a value read from one style would not carry over to another.
void ResolvedStyle::Set(StyleProperty p, const StyleValue& v) {
  switch (p) {
    case StyleProperty::Display:
      AssignKeyword(Display, v);
      break;
    case StyleProperty::Visibility:
      AssignKeyword(Visibility, v);
      break;
    case StyleProperty::Opacity:
      Assign(Opacity, v);
      break;
    case StyleProperty::Scale:
      Assign(Scale, v);
      break;
    case StyleProperty::Translate:
      Assign(Translate, v);
      break;
    case StyleProperty::Rotate:
      Assign(Rotate, v);
      break;
    case StyleProperty::Width:
      Assign(Width, v);
      break;
    case StyleProperty::Height:
      Assign(Height, v);
      break;
    case StyleProperty::Top:
      Assign(Top, v);
      break;
    case StyleProperty::Left:
      Assign(Left, v);
      break;
    case StyleProperty::Right:
      Assign(Right, v);
      break;
    case StyleProperty::Bottom:
      Assign(Bottom, v);
      break;
    case StyleProperty::PaddingTop:
      Assign(PaddingTop, v);
      break;
    case StyleProperty::PaddingRight:
      Assign(PaddingRight, v);
      break;
    case StyleProperty::PaddingBottom:
      Assign(PaddingBottom, v);
      break;
    case StyleProperty::PaddingLeft:
      Assign(PaddingLeft, v);
      break;
    case StyleProperty::MarginTop:
      Assign(MarginTop, v);
      break;
    case StyleProperty::MarginRight:
      Assign(MarginRight, v);
      break;
    case StyleProperty::MarginBottom:
      Assign(MarginBottom, v);
      break;
    case StyleProperty::MarginLeft:
      Assign(MarginLeft, v);
      break;
    case StyleProperty::BackgroundImage:
      Assign(BackgroundImage, v);
      break;
    case StyleProperty::BackgroundImageTint:
      Assign(BackgroundImageTint, v);
      break;
    case StyleProperty::BackgroundColor:
      Assign(BackgroundColor, v);
      break;
    case StyleProperty::Color:
      Assign(TextColor, v);
      break;
    case StyleProperty::BackgroundPositionX:
      Assign(BackgroundPositionX, v);
      break;
    case StyleProperty::BackgroundPositionY:
      Assign(BackgroundPositionY, v);
      break;
    case StyleProperty::PickingMode:
      AssignKeyword(Picking, v);
      break;
    case StyleProperty::Position:
      AssignKeyword(Position, v);
      break;
    case StyleProperty::FlexDirection:
      AssignKeyword(FlexDirection, v);
      break;
    case StyleProperty::FlexGrow:
      Assign(FlexGrow, v);
      break;
    case StyleProperty::JustifyContent:
      AssignKeyword(JustifyContent, v);
      break;
    case StyleProperty::AlignItems:
      AssignKeyword(AlignItems, v);
      break;
    case StyleProperty::FontSize:
      Assign(FontSize, v);
      break;
    case StyleProperty::TransitionProperty:
      Assign(TransitionProperty, v);
      break;
    case StyleProperty::TransitionDuration:
      Assign(TransitionDuration, v);
      break;
    case StyleProperty::TransitionTimingFunction:
      Assign(TransitionTimingFunction, v);
      break;
    case StyleProperty::TransitionDelay:
      Assign(TransitionDelay, v);
      break;
    case StyleProperty::Count:
      break;
  }
}

bool ResolvedStyle::FindTransition(StyleProperty property, StyleTransition& out) const {
  const std::string name = StylePropertyName(property);
  // Goes backwards so that the last matching entry wins: with opacity followed by all, even
  // opacity takes the settings of all. The test decrements i before the body, which keeps the
  // unsigned index from wrapping at 0.
  for (size_t i = TransitionProperty.size(); i-- > 0;) {
    const std::string& p = TransitionProperty[i];
    if (p != name && p != "all") continue;
    out.Property = p;
    // Shorter lists repeat from their start: with three properties and two durations, the third
    // property (i = 2) uses duration 2 % 2 = 0, the first one. An empty list means 0.
    out.Duration = TransitionDuration.empty() ? 0 : TransitionDuration[i % TransitionDuration.size()];
    out.Delay = TransitionDelay.empty() ? 0 : TransitionDelay[i % TransitionDelay.size()];
    out.Function = TimingFunction::Ease;
    if (!TransitionTimingFunction.empty()) {
      auto f = TimingFunctionFromName(TransitionTimingFunction[i % TransitionTimingFunction.size()]);
      // An unrecognised name leaves the Ease set above.
      if (f) out.Function = *f;
    }
    return true;
  }
  // No entry matched, and out has not been touched.
  return false;
}

StyleValue InterpolateStyle(const StyleValue& from, const StyleValue& to, float t) {
  // Values of different types cannot be blended, so the target applies at once. Past this check
  // both variants hold the same alternative, so the std::get calls below cannot throw.
  if (from.index() != to.index()) return to;
  // t is not clamped, so a value above 1 overshoots: 0 to 10 at t = 1.2 gives 12.
  if (auto a = std::get_if<float>(&from)) return *a + (std::get<float>(to) - *a) * t;
  if (auto a = std::get_if<StyleLength>(&from)) return LerpLength(*a, std::get<StyleLength>(to), t);
  if (auto a = std::get_if<Color>(&from)) return *a + (std::get<Color>(to) - *a) * t;
  if (auto a = std::get_if<Vector2>(&from)) return *a + (std::get<Vector2>(to) - *a) * t;
  if (auto a = std::get_if<StyleTranslate>(&from)) {
    const auto& b = std::get<StyleTranslate>(to);
    // Each axis blends by itself, so X may ease while Y, with units that do not mix, waits for t =
    // 1.
    return StyleTranslate{LerpLength(a->X, b.X, t), LerpLength(a->Y, b.Y, t)};
  }
  // Types without a blend, such as the int keywords, switch to the target immediately, even at t =
  // 0.
  return to;
}

}  // namespace pb
