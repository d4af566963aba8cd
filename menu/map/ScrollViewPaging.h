#pragma once

#include <memory>
#include <optional>

#include "platform/canvas/CanvasScrollRect.h"
#include "platform/canvas/IBeginDragHandler.h"
#include "platform/canvas/IEndDragHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

/// Snaps the level map's scroll view page by page: a slow release settles on the nearest
/// page, a flick moves one page further its way, never more than one page from where the
/// drag began; past either end the scroll view's own spring brings it back first.
///
/// One page (a campaign of one level) has no width: it always sits at position 0.
class ScrollViewPaging : public pb::Component, public pb::IBeginDragHandler, public pb::IEndDragHandler {
 public:
  /// Pages of the story (at least 1).
  int PageCount() const;
  /// The page width in normalized scroll units (0 for a single page).
  float PageWidth() const;
  /// The rounded page under the scroll position.
  int GetCurrentPage() const;
  /// Glides to `page`; ignored while dragging and for pages outside the story.
  void ScrollToPage(int page);
  int TargetPage() const { return _targetPage; }
  bool IsDragging() const { return _isDragging; }

  void OnBeginDrag(const pb::PointerEventData& eventData) override;
  void OnEndDrag(const pb::PointerEventData& eventData) override;

  static void Describe(pb::Fields<ScrollViewPaging>& f) {
    f.Field("_storyConfig", &ScrollViewPaging::_storyConfig)
        .Field("_flipVelocity", &ScrollViewPaging::_flipVelocity)
        .Field("_snappingSpeed", &ScrollViewPaging::_snappingSpeed);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float Position() const;
  int PageAt(float position) const;

  std::shared_ptr<const StoryConfig> _storyConfig;
  float _flipVelocity = 1;    ///< pages per second a release must exceed to flip a page
  float _snappingSpeed = 10;  ///< per second, the share of the way to the page glided
  pb::Handle<pb::CanvasScrollRect> _scrollRect;
  int _targetPage = 0;
  float _targetHorizontalPosition = 0;
  bool _isDragging = false;
  float _prevHorizontalPosition = 0;
  std::optional<float> _dragVelocity;
  int _prevPage = 0;
};

}  // namespace planetbot
