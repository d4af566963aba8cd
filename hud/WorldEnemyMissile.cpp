/*
 * Plays the arrows in an endless cycle paced by a single timer. Show flips the flag and fades the
 * whole group, while Update starts the next arrow whenever the timer has run out. Kill ends both
 * for good.
 */
#include "hud/WorldEnemyMissile.h"

#include "hud/WorldWidgetTweens.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldEnemyMissile);

void WorldEnemyMissile::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void WorldEnemyMissile::Start() {
  if (auto* group = _canvasGroup.Get()) group->Alpha = 0;
  for (auto& arrow : _arrows)
    if (auto* a = arrow.Get()) a->GetGameObject().SetActive(false);
}

void WorldEnemyMissile::Update() {
  if (_killed || SimpleTimer::Running(_arrowTimer)) return;
  if (!_visible) {
    // Hiding restarts the burst count but not _arrowIndex, so the next burst goes on with the
    // arrow after the last one played.
    _arrowCount = 0;
    return;
  }
  if (_arrows.empty()) return;
  AnimateNext();
  float wait = _delaySegment;
  // With three arrows and the default delays the waits are 0.5, 0.5 and 1 second, then the count
  // starts over.
  if (_arrowCount + 1 < _arrows.size()) {
    ++_arrowCount;
    wait = _delayArrow;
  } else {
    _arrowCount = 0;
  }
  _arrowTimer = SimpleTimer::CreateFromSeconds(wait);
}

void WorldEnemyMissile::AnimateNext() {
  pb::Handle<pb::CanvasImage> arrow = _arrows[_arrowIndex];
  // Moves on before the null check, so a missing image uses up its turn instead of stopping the
  // cycle.
  _arrowIndex = (_arrowIndex + 1) % _arrows.size();
  auto* image = arrow.Get();
  if (!image) return;
  image->GetGameObject().SetActive(true);
  image->SetAlpha(0);
  WorldWidgetTweens::FadeGraphic(arrow, 1, _fadeInDuration);
  // With the defaults the fade-out waits 1 - 0.25 = 0.75 seconds and ends together with the
  // scaling.
  WorldWidgetTweens::FadeGraphic(arrow, 0, _fadeOutDuration).SetDelay(_scaleDuration - _fadeOutDuration);
  pb::Transform& transform = image->GetTransform();
  transform.SetLocalScale(pb::Vector3(_maxScale));
  pb::Tweens::Scale(transform, _minScale, _scaleDuration).SetEase(_scaleEase);
}

void WorldEnemyMissile::Show(bool show) {
  if (_killed || show == _visible) return;
  _visible = show;
  auto* group = _canvasGroup.Get();
  if (!group) return;
  pb::Tweens::Kill(group);
  WorldWidgetTweens::FadeGroup(_canvasGroup, show ? 1.0f : 0.0f, _canvasGroupFadeDuration);
}

void WorldEnemyMissile::Kill() {
  if (_killed) return;
  _killed = true;
  if (auto* group = _canvasGroup.Get()) pb::Tweens::Kill(group);
  for (auto& arrow : _arrows) {
    if (auto* a = arrow.Get()) {
      pb::Tweens::Kill(a);
      // The scaling targets the transform, not the image, so it needs its own Kill.
      pb::Tweens::Kill(&a->GetTransform());
    }
  }
}

}  // namespace planetbot
