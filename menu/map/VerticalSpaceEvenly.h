#pragma once

#include "platform/canvas/CanvasLayoutGroup.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Spaces its children evenly down its height (equal gaps above, between and below, inside
/// the padding), each across the full width at its own height.
class VerticalSpaceEvenly : public pb::CanvasLayoutGroup {
 public:
  void SetLayoutHorizontal() override { Arrange(); }
  void SetLayoutVertical() override { Arrange(); }
  void CalculateLayoutInputVertical() override { Arrange(); }

  static void Describe(pb::Fields<VerticalSpaceEvenly>& f) {
    f.Field("Padding", static_cast<pb::CanvasPadding VerticalSpaceEvenly::*>(&VerticalSpaceEvenly::Padding));
  }

 private:
  void Arrange();
};

}  // namespace planetbot
