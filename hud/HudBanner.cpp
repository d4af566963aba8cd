/*
 * Fades a canvas group behind a shown flag. The flag flips before the fade starts, so `Visible`
 * tells what was last asked for, not what the alpha has reached.
 */
#include "hud/HudBanner.h"

#include "hud/CanvasGroupFade.h"

namespace planetbot {

void HudBanner::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void HudBanner::Start() {
  CanvasGroupFade::Hide(_canvasGroup);
}

bool HudBanner::BeginShow() {
  if (_visible) return false;
  _visible = true;
  _fade.Kill();
  _fade = CanvasGroupFade::To(_canvasGroup, 1, _fadeInDuration).SetTarget(this, this);
  return true;
}

bool HudBanner::BeginHide() {
  if (!_visible) return false;
  _visible = false;
  _fade.Kill();
  _fade = CanvasGroupFade::To(_canvasGroup, 0, _fadeOutDuration).SetTarget(this, this);
  return true;
}

}  // namespace planetbot
