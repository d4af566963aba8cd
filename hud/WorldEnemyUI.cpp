/*
 * Keeps one marker in step with its enemy: each Update copies the position, passes on the health
 * fraction and decides whether the missile arrows show. Update does nothing until SetEnemy has
 * been called. The range flags come from outside; the primary one starts its tween at once, the
 * missile one is read on the next Update.
 */
#include "hud/WorldEnemyUI.h"

#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyHealth.h"
#include "hud/AttackUI.h"
#include "hud/WorldEnemyMissile.h"
#include "hud/WorldWidgetTweens.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldEnemyUI);

planetbot::Enemy* WorldEnemyUI::Enemy() const {
  auto* enemy = _enemy.Get();
  // An enemy whose object goes at the end of this frame is gone for the marker already.
  return enemy && !enemy->GetGameObject().IsDestroyRequested() ? enemy : nullptr;
}

void WorldEnemyUI::SetEnemy(planetbot::Enemy& enemy, planetbot::EnemyHealth* health) {
  _enemy = &enemy;
  _enemyHealth = health;
}

void WorldEnemyUI::Start() {
  if (auto* ring = _primaryImage.Get()) {
    ring->GetTransform().SetLocalScale(pb::Vector3(0));
    ring->GetGameObject().SetActive(false);
  }
  if (auto* fill = _healthBarImage.Get()) fill->SetFillAmount(1);
  // The background stays hidden until the health first differs from the initial 1.
  if (auto* background = _healthBackgroundImage.Get()) background->GetGameObject().SetActive(false);
}

void WorldEnemyUI::Update() {
  auto* enemy = Enemy();
  // Once the enemy is gone the marker keeps its last position and health; it does not remove
  // itself, its owner has to call Remove.
  if (!enemy) return;
  GetTransform().SetPosition(enemy->GetTransform().GetPosition() + _positionOffset);
  if (auto* health = _enemyHealth.Get()) SetHealth(health->FractionHP());
  UpdateMissile();
}

void WorldEnemyUI::SetHealth(float fraction) {
  // _health holds the last target, not the fill shown. Update calls this every frame, and without
  // the check the fill tween would start anew each time.
  if (pb::Mathf::Approximately(fraction, _health)) return;
  _health = fraction;
  if (auto* background = _healthBackgroundImage.Get()) background->GetGameObject().SetActive(true);
  if (auto* fill = _healthBarImage.Get()) {
    // A change during a running fill starts again from the fill shown now.
    pb::Tweens::Kill(fill);
    WorldWidgetTweens::FillAtSpeed(_healthBarImage, fraction, _fillSpeed);
  }
}

void WorldEnemyUI::UpdateMissile() {
  auto* missile = _missileUI.Get();
  if (!missile) return;
  // Without an attack panel nothing reloads: the missile button counts as ready.
  auto* panel = AttackUI::Instance();
  const bool reloading = panel && panel->MissileButtonReloading();
  // Show ignores an unchanged value, so calling it every frame does not restart the fade.
  missile->Show(_missileRange && !reloading);
}

void WorldEnemyUI::SetPrimaryRange(bool primary) {
  if (primary == _primaryRange) return;
  _primaryRange = primary;
  auto* ring = _primaryImage.Get();
  if (!ring) return;
  pb::Transform& transform = ring->GetTransform();
  // The ring has to be active before it grows; when shrinking it stays active until the tween
  // completes.
  if (primary) ring->GetGameObject().SetActive(true);
  // Stops a shrink still under way, whose completion would otherwise switch off a ring that has
  // just been shown again.
  pb::Tweens::Kill(&transform);
  auto tween = pb::Tweens::Scale(transform, primary ? 1.0f : 0.0f, _scaleDuration).SetEase(_scaleEase);
  if (!primary) {
    // The callback holds a handle instead of the raw pointer, because the image may be gone by the
    // time the shrink ends.
    pb::Handle<pb::CanvasImage> handle = _primaryImage;
    tween.OnComplete([handle] {
      if (auto* r = handle.Get()) r->GetGameObject().SetActive(false);
    });
  }
}

// Tweens are stopped before the destroy request, so none goes on working on a marker that is going
// away.
void WorldEnemyUI::Remove() {
  if (auto* fill = _healthBarImage.Get()) pb::Tweens::Kill(fill);
  if (auto* missile = _missileUI.Get()) missile->Kill();
  if (auto* ring = _primaryImage.Get()) pb::Tweens::Kill(&ring->GetTransform());
  if (auto* background = _healthBackgroundImage.Get()) pb::Tweens::Kill(&background->GetTransform());
  pb::Object::Destroy(&GetGameObject());
}

}  // namespace planetbot
