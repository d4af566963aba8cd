/*
 * Switches a line renderer on and off and stretches it each frame to the ground distance of the
 * current target. `_aimHidden` flips at once in Show and Hide, while the renderer may still be
 * blinking in the hide coroutine, so the flag holds the wanted state and not what is drawn.
 */
#include "enemies/common/EnemyAimLine.h"

#include "foundation/geometry/Vector3Extensions.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyAimLine);

void EnemyAimLine::Awake() {
  _line = GetComponent<pb::LineRenderer>();
}

void EnemyAimLine::Start() {
  SetVisible(false);
}

pb::Transform* EnemyAimLine::Target() const {
  auto* target = _target.Get();
  return target ? &target->GetTransform() : nullptr;
}

void EnemyAimLine::SetVisible(bool visible) {
  if (auto* line = _line.Get()) line->SetEnabled(visible);
}

void EnemyAimLine::Show(pb::Transform& target) {
  if (!_aimHidden) return;
  _aimHidden = false;
  // Comes before the new target is stored: a blink left running would later reset that target and
  // switch the line off.
  StopHideAnimation();
  _target = &target.GetGameObject();
  SetVisible(true);
}

void EnemyAimLine::Hide(bool animated) {
  if (_aimHidden) return;
  _aimHidden = true;
  StopHideAnimation();
  _hideRoutine = StartCoroutine(HideRoutine(animated));
}

void EnemyAimLine::StopHideAnimation() {
  if (_hideRoutine) StopCoroutine(_hideRoutine);
  _hideRoutine = {};
}

pb::StepList EnemyAimLine::HideRoutine(bool animated) {
  if (animated) {
    for (int32_t i = 0; i < _aimAnimationRepeat; ++i) {
      SetVisible(false);
      auto off = pb::WaitForSeconds(_aimAnimationInterval);
      co_await off;
      SetVisible(true);
      auto on = pb::WaitForSeconds(_aimAnimationInterval);
      co_await on;
    }
  }
  // The target is kept until the blink ends, as Update needs it to draw the on phases.
  _target.Reset();
  SetVisible(false);
}

void EnemyAimLine::Update() {
  auto* line = _line.Get();
  pb::Transform* target = Target();
  if (!line || !target || !line->GetEnabled()) return;
  float d = Vector3Extensions::GroundDistance(target->GetPosition(), GetTransform().GetPosition());
  line->SetPositions({{0, 0, 0}, {d, 0, 0}});
}

}  // namespace planetbot
