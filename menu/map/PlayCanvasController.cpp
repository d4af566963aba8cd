/*
 * Fits the map's scroll view and background to the safe area once at start, then switches the
 * map's object on and off and passes level requests to the paging component. Level and page
 * numbers are the same here, both counted from zero.
 */
#include "menu/map/PlayCanvasController.h"

#include "menu/map/ScrollViewPaging.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Preferences.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayCanvasController);

void PlayCanvasController::Start() {
  const pb::Vector2 screen = pb::Canvas::ScreenSize();
  // The anchors below are fractions of the screen, so an empty screen size would divide by zero.
  if (screen.x <= 0 || screen.y <= 0) return;
  const pb::SafeArea safe = pb::Device::GetSafeArea();
  for (auto* rect : {_scrollView.Get(), _backgroundRect.Get()}) {
    if (!rect) continue;
    rect->AnchorMin = {safe.X / screen.x, safe.Y / screen.y};
    // On a screen 2000 high with Y = 100 and Height = 1800 the vertical anchors are 0.05 and 0.95.
    rect->AnchorMax = {(safe.X + safe.Width) / screen.x, (safe.Y + safe.Height) / screen.y};
    rect->AnchoredPosition = {0, 0};
    rect->SizeDelta = {0, 0};
  }
}

void PlayCanvasController::Show() {
  if (!_hidden) return;
  _hidden = false;
  GetGameObject().SetActive(true);
}

void PlayCanvasController::Hide() {
  if (_hidden) return;
  _hidden = true;
  GetGameObject().SetActive(false);
}

void PlayCanvasController::ScrollToLevel(int level) {
  if (auto* paging = _scrollViewPaging.Get()) paging->ScrollToPage(level);
}

int PlayCanvasController::GetSelectedLevel() const {
  auto* paging = _scrollViewPaging.Get();
  // Without a paging component the first level counts as selected.
  return paging ? paging->GetCurrentPage() : 0;
}

}  // namespace planetbot
