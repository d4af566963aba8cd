#pragma once

#include <optional>
#include <string_view>

namespace pb {

/// Every style property of the toolkit, as written in style sheets and inline styles.
enum class StyleProperty {
  Display,
  Visibility,
  Opacity,
  Scale,
  Translate,
  Rotate,
  Width,
  Height,
  Top,
  Left,
  Right,
  Bottom,
  PaddingTop,
  PaddingRight,
  PaddingBottom,
  PaddingLeft,
  MarginTop,
  MarginRight,
  MarginBottom,
  MarginLeft,
  BackgroundImage,
  BackgroundImageTint,
  BackgroundColor,
  Color,
  BackgroundPositionX,
  BackgroundPositionY,
  PickingMode,
  Position,
  FlexDirection,
  FlexGrow,
  JustifyContent,
  AlignItems,
  FontSize,
  TransitionProperty,
  TransitionDuration,
  TransitionTimingFunction,
  TransitionDelay,
  Count
};

/// The name written in sheets ("background-image-tint").
const char* StylePropertyName(StyleProperty property);
std::optional<StyleProperty> StylePropertyFromName(std::string_view name);
/// Whether a change of the property can be eased by a transition.
bool IsAnimatable(StyleProperty property);
/// Whether children take the property from their parent when no rule sets it.
bool IsInherited(StyleProperty property);
/// Whether a change of the property can move or resize elements.
bool AffectsLayout(StyleProperty property);

}  // namespace pb
