#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/StyleLength.h"

namespace pb {

/// One value of a style property. Which alternative a property holds is fixed per property:
/// keywords (display, position...) as `int`, plain numbers (opacity, rotate in degrees,
/// flex-grow) as `float`, lengths, colours, a scale as a 2D vector, a translation, a picture
/// name as text, and the transition lists as lists.
using StyleValue = std::variant<int, float, StyleLength, Color, Vector2, StyleTranslate, std::string,
                                std::vector<std::string>, std::vector<float>>;

}  // namespace pb
