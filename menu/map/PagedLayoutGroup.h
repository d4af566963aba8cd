#pragma once

#include <memory>

#include "platform/canvas/CanvasLayoutGroup.h"
#include "platform/core/Content.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

/// Places each page of the map's content at its level's slot (a `PlayViewPage`'s index, or
/// the child's position for any other child), full height.
class PagedLayoutGroup : public pb::CanvasLayoutGroup {
 public:
  void SetLayoutHorizontal() override { Arrange(); }
  void SetLayoutVertical() override { Arrange(); }
  void CalculateLayoutInputVertical() override { Arrange(); }

  static void Describe(pb::Fields<PagedLayoutGroup>& f) {
    f.Field("_storyConfig", &PagedLayoutGroup::_storyConfig)
        .Field("_pagePaddingPercentage", &PagedLayoutGroup::_pagePaddingPercentage);
  }

 private:
  void Arrange();

  std::shared_ptr<const StoryConfig> _storyConfig;
  float _pagePaddingPercentage = 0.1f;  ///< share of a page width kept as padding, 0..1
};

}  // namespace planetbot
