#pragma once

#include "menu/map/ScrollViewPaging.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The level map's canvas behind the play tab: kept inside the screen's safe area, shown
/// with the tab (hiding it disables every map component under it), scrolled to a level and
/// asked which level's page is centred.
class PlayCanvasController : public pb::Component {
 public:
  void Show();
  void Hide();
  void ScrollToLevel(int level);
  /// The rounded page of the map.
  int GetSelectedLevel() const;
  bool Hidden() const { return _hidden; }

  static void Describe(pb::Fields<PlayCanvasController>& f) {
    f.Field("_backgroundRect", &PlayCanvasController::_backgroundRect)
        .Field("_scrollView", &PlayCanvasController::_scrollView)
        .Field("_scrollViewPaging", &PlayCanvasController::_scrollViewPaging);
  }

 protected:
  void Start() override;

 private:
  pb::Handle<pb::RectTransform> _backgroundRect;
  pb::Handle<pb::RectTransform> _scrollView;
  pb::Handle<ScrollViewPaging> _scrollViewPaging;
  bool _hidden = false;
};

}  // namespace planetbot
