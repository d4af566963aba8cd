#pragma once

namespace pb {

enum class DisplayStyle { Flex = 0, None = 1 };
enum class VisibilityStyle { Visible = 0, Hidden = 1 };
enum class PositionStyle { Relative = 0, Absolute = 1 };
/// Whether an element can be the target of pointer input (its children are tested either way).
enum class PickingMode { Position = 0, Ignore = 1 };
enum class FlexDirectionStyle { Column = 0, Row = 1 };
enum class JustifyStyle { FlexStart = 0, Center = 1, FlexEnd = 2, SpaceBetween = 3 };
enum class AlignStyle { Stretch = 0, FlexStart = 1, Center = 2, FlexEnd = 3 };

}  // namespace pb
