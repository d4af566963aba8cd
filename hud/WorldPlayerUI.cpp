/*
 * Shows health that is pushed in from outside; there is no Update here. SetHealth swaps the
 * picture at once, lets the fill move to the new amount at a fixed speed and starts the bounce,
 * all through tweens that Remove stops.
 */
#include "hud/WorldPlayerUI.h"

#include "hud/WorldWidgetTweens.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldPlayerUI);

void WorldPlayerUI::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void WorldPlayerUI::Start() {
  if (auto* group = _canvasGroup.Get()) {
    group->Alpha = 1;
    group->Interactable = false;
    group->BlocksRaycasts = false;
  }
  if (auto* fill = _healthBarImage.Get()) {
    fill->SetFillAmount(1);
    fill->Sprite = _healthFullSprite;
  }
  if (auto* background = _healthBackgroundImage.Get()) background->SetEnabled(false);
}

void WorldPlayerUI::SetPlayerPosition(const pb::Vector3& position) {
  GetTransform().SetPosition(position + _positionOffset);
}

const std::string& WorldPlayerUI::GetHealthSprite(float fraction) const {
  if (pb::Mathf::Approximately(fraction, 1)) return _healthFullSprite;
  if (fraction > 0.6666667f) return _healthHighSprite;
  if (fraction > 0.33333334f) return _healthMediumSprite;
  return _healthLowSprite;
}

void WorldPlayerUI::SetHealth(float fraction) {
  auto* fill = _healthBarImage.Get();
  // Without a fill image there is nothing to compare with, so every call goes on to the background
  // and the bounce.
  if (fill && pb::Mathf::Approximately(fraction, fill->FillAmount)) return;
  if (fill) fill->Sprite = GetHealthSprite(fraction);
  // The background shows only below full health and is switched off again when the robot is healed
  // completely.
  if (auto* background = _healthBackgroundImage.Get())
    background->SetEnabled(!pb::Mathf::Approximately(fraction, 1));
  if (fill) {
    pb::Tweens::Kill(fill);
    WorldWidgetTweens::FillAtSpeed(_healthBarImage, fraction, _fillSpeed);
  }
  AnimateHit();
}

void WorldPlayerUI::AnimateHit() {
  auto* rect = _healthBackgroundRect.Get();
  if (!rect) return;
  pb::Transform& transform = rect->GetTransform();
  // Both halves of a bounce target this transform, so one Kill also stops a shrink that is still
  // waiting for its delay.
  pb::Tweens::Kill(&transform);
  pb::Tweens::Scale(transform, _hitScaleUp, _hitScaleUpDuration);
  // The delay lets the growth finish first: with the defaults 0.1 seconds up to 1.3, then 0.175
  // back to 1, 0.275 in all.
  pb::Tweens::Scale(transform, 1.0f, _hitScaleDownDuration).SetDelay(_hitScaleUpDuration);
}

// Stops the tweens on the fill, the bouncing background and the group before the object is
// destroyed.
void WorldPlayerUI::Remove() {
  if (auto* fill = _healthBarImage.Get()) pb::Tweens::Kill(fill);
  if (auto* rect = _healthBackgroundRect.Get()) pb::Tweens::Kill(&rect->GetTransform());
  if (auto* group = _canvasGroup.Get()) pb::Tweens::Kill(group);
  pb::Object::Destroy(&GetGameObject());
}

}  // namespace planetbot
