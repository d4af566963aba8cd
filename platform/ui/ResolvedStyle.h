#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/StyleKeywords.h"
#include "platform/ui/StyleLength.h"
#include "platform/ui/StyleProperty.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/TimingFunction.h"

namespace pb {

/// One transition of a property (or of every property when `Property` is "all").
struct StyleTransition {
  std::string Property;
  float Duration = 0;  ///< seconds of real time, >= 0
  TimingFunction Function = TimingFunction::Ease;
  float Delay = 0;  ///< seconds of real time before the easing starts
};

/// The values of every style property of an element: the style sheets' rules, then the
/// inline values, with running transitions at their current point.
struct ResolvedStyle {
  DisplayStyle Display = DisplayStyle::Flex;
  VisibilityStyle Visibility = VisibilityStyle::Visible;
  float Opacity = 1;
  Vector2 Scale{1, 1};
  StyleTranslate Translate;
  float Rotate = 0;  ///< degrees, clockwise
  StyleLength Width = StyleLength::Auto();
  StyleLength Height = StyleLength::Auto();
  StyleLength Top = StyleLength::Auto();
  StyleLength Left = StyleLength::Auto();
  StyleLength Right = StyleLength::Auto();
  StyleLength Bottom = StyleLength::Auto();
  StyleLength PaddingTop, PaddingRight, PaddingBottom, PaddingLeft;
  StyleLength MarginTop, MarginRight, MarginBottom, MarginLeft;
  std::string BackgroundImage;  ///< picture name, empty for none
  Color BackgroundImageTint{1, 1, 1, 1};
  Color BackgroundColor{0, 0, 0, 0};
  Color TextColor{1, 1, 1, 1};
  StyleLength BackgroundPositionX, BackgroundPositionY;
  PickingMode Picking = PickingMode::Position;
  PositionStyle Position = PositionStyle::Relative;
  FlexDirectionStyle FlexDirection = FlexDirectionStyle::Column;
  float FlexGrow = 0;
  JustifyStyle JustifyContent = JustifyStyle::FlexStart;
  AlignStyle AlignItems = AlignStyle::Stretch;
  float FontSize = 24;  ///< panel units
  std::vector<std::string> TransitionProperty;
  std::vector<float> TransitionDuration;
  std::vector<std::string> TransitionTimingFunction;
  std::vector<float> TransitionDelay;

  bool operator==(const ResolvedStyle& other) const = default;

  StyleValue Get(StyleProperty property) const;
  /// Stores a value; one of the wrong alternative for the property is ignored.
  void Set(StyleProperty property, const StyleValue& value);

  /// The transition that applies to a property, if any: the last entry naming it or "all",
  /// the duration, ease and delay lists repeated as needed.
  bool FindTransition(StyleProperty property, StyleTransition& out) const;
};

/// Eases between two values of one property; values that cannot be eased give `to`.
StyleValue InterpolateStyle(const StyleValue& from, const StyleValue& to, float t);

}  // namespace pb
