#pragma once

#include <memory>

#include "platform/canvas/DrivenRectTransformTracker.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

/// Sizes the map's scroll content from the page count: a page is the own width less the
/// padding share, and the content holds every page plus one padding (w (p + (1 - p) n)).
class DriveContentSize : public pb::Component {
 public:
  void Apply();
  const pb::DrivenRectTransformTracker& Tracker() const { return _tracker; }

  static void Describe(pb::Fields<DriveContentSize>& f) {
    f.Field("_storyConfig", &DriveContentSize::_storyConfig)
        .Field("_scrollContent", &DriveContentSize::_scrollContent)
        .Field("_pagePaddingPercentage", &DriveContentSize::_pagePaddingPercentage);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const StoryConfig> _storyConfig;
  pb::Handle<pb::RectTransform> _scrollContent;
  float _pagePaddingPercentage = 0.1f;  ///< share of a page width kept as padding, 0..1
  pb::Handle<pb::RectTransform> _rectTransform;
  pb::DrivenRectTransformTracker _tracker;
  pb::Subscription _sizeWatch;
};

}  // namespace planetbot
