/*
 * Ties each style property to the name written in sheets and answers three yes-or-no questions
 * about it. Both name lookups go through one table whose position equals the enum value, so the
 * table and the enum have to change together. The three questions are plain functions of the
 * property and keep no state.
 */
#include "platform/ui/StyleProperty.h"

#include <array>

namespace pb {

namespace {
// The order must follow the enum exactly, since the position is the only link between the two. The
// size comes from Count: one name too many does not compile, but one too few leaves a null pointer
// at the end.
constexpr std::array<const char*, static_cast<size_t>(StyleProperty::Count)> Names = {
    "display",
    "visibility",
    "opacity",
    "scale",
    "translate",
    "rotate",
    "width",
    "height",
    "top",
    "left",
    "right",
    "bottom",
    "padding-top",
    "padding-right",
    "padding-bottom",
    "padding-left",
    "margin-top",
    "margin-right",
    "margin-bottom",
    "margin-left",
    "background-image",
    "background-image-tint",
    "background-color",
    "color",
    "background-position-x",
    "background-position-y",
    "picking-mode",
    "position",
    "flex-direction",
    "flex-grow",
    "justify-content",
    "align-items",
    "font-size",
    "transition-property",
    "transition-duration",
    "transition-timing-function",
    "transition-delay",
};
}  // namespace

// Count equals the table size, so it gives "?" just as any value beyond it does.
const char* StylePropertyName(StyleProperty property) {
  auto i = static_cast<size_t>(property);
  return i < Names.size() ? Names[i] : "?";
}

// Compares exactly, case included, without trimming: "opacity" is found at index 2 and becomes
// StyleProperty::Opacity.
std::optional<StyleProperty> StylePropertyFromName(std::string_view name) {
  for (size_t i = 0; i < Names.size(); ++i)
    if (name == Names[i]) return static_cast<StyleProperty>(i);
  return std::nullopt;
}

// The properties that cannot be eased are the ones listed, so a new enum value counts as
// animatable until it is added here.
bool IsAnimatable(StyleProperty p) {
  switch (p) {
    case StyleProperty::Display:
    case StyleProperty::Visibility:
    case StyleProperty::BackgroundImage:
    case StyleProperty::PickingMode:
    case StyleProperty::Position:
    case StyleProperty::FlexDirection:
    case StyleProperty::JustifyContent:
    case StyleProperty::AlignItems:
    case StyleProperty::TransitionProperty:
    case StyleProperty::TransitionDuration:
    case StyleProperty::TransitionTimingFunction:
    case StyleProperty::TransitionDelay:
    case StyleProperty::Count:
      return false;
    default:
      return true;
  }
}

bool IsInherited(StyleProperty p) {
  return p == StyleProperty::Color || p == StyleProperty::FontSize || p == StyleProperty::Visibility;
}

// Here the default is the other way round: a property missing from the list, such as Scale or
// Translate, is taken to leave the layout alone.
bool AffectsLayout(StyleProperty p) {
  switch (p) {
    case StyleProperty::Display:
    case StyleProperty::Width:
    case StyleProperty::Height:
    case StyleProperty::Top:
    case StyleProperty::Left:
    case StyleProperty::Right:
    case StyleProperty::Bottom:
    case StyleProperty::PaddingTop:
    case StyleProperty::PaddingRight:
    case StyleProperty::PaddingBottom:
    case StyleProperty::PaddingLeft:
    case StyleProperty::MarginTop:
    case StyleProperty::MarginRight:
    case StyleProperty::MarginBottom:
    case StyleProperty::MarginLeft:
    case StyleProperty::Position:
    case StyleProperty::FlexDirection:
    case StyleProperty::FlexGrow:
    case StyleProperty::JustifyContent:
    case StyleProperty::AlignItems:
    case StyleProperty::FontSize:
      return true;
    default:
      return false;
  }
}

}  // namespace pb
