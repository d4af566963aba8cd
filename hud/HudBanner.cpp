#include "hud/HudBanner.h"

#include "platform/presentation/Tweens.h"

namespace planetbot {

pb::Tween HudBanner::FadeGroup(const pb::Handle<pb::CanvasGroup>& group, float to, float duration) {
  return pb::Tweens::To(
      [group] {
        auto* g = group.Get();
        return g ? g->Alpha : 0.0f;
      },
      [group](const float& a) {
        if (auto* g = group.Get()) g->Alpha = a;
      },
      to, duration);
}

void HudBanner::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void HudBanner::Start() {
  if (auto* g = _canvasGroup.Get()) {
    g->Alpha = 0;
    g->Interactable = false;
    g->BlocksRaycasts = false;
  }
}

bool HudBanner::BeginShow() {
  if (_visible) return false;
  _visible = true;
  _fade.Kill();
  _fade = FadeGroup(_canvasGroup, 1, _fadeInDuration).SetTarget(this, this);
  return true;
}

bool HudBanner::BeginHide() {
  if (!_visible) return false;
  _visible = false;
  _fade.Kill();
  _fade = FadeGroup(_canvasGroup, 0, _fadeOutDuration).SetTarget(this, this);
  return true;
}

}  // namespace planetbot
