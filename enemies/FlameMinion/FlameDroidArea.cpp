/*
 * Shows and blinks out a ground marker and deals timed damage inside a cone. The two keep separate
 * state, so either can run without the other. StartDamage only sets a flag and a timer; Update
 * does the ticking and calls DealDamage, which finds colliders in a sphere and narrows them by
 * angle.
 */
#include "enemies/FlameMinion/FlameDroidArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(FlameDroidArea);

const FlameDroidStats& FlameDroidArea::Stats() const {
  static const FlameDroidStats defaults;
  return _stats ? *_stats : defaults;
}

void FlameDroidArea::Start() {
  // Matches _aimHidden, which starts true: HideAim would return early and could not turn off a
  // marker left enabled.
  SetMarkerVisible(false);
}

bool FlameDroidArea::MarkerVisible() const {
  auto* symbol = _groundSymbol.Get();
  return symbol && symbol->GetEnabled();
}

void FlameDroidArea::SetMarkerVisible(bool visible) {
  if (auto* symbol = _groundSymbol.Get()) symbol->SetEnabled(visible);
}

void FlameDroidArea::ShowAim() {
  if (!_aimHidden) return;
  _aimHidden = false;
  StopHideRoutine();
  SetMarkerVisible(true);
}

void FlameDroidArea::HideAim(bool animated) {
  if (_aimHidden) return;
  // Set before the blink has played, so a ShowAim during it is not ignored: it stops the routine
  // and turns the marker back on.
  _aimHidden = true;
  StopHideRoutine();
  _hideRoutine = StartCoroutine(HideRoutine(animated));
}

void FlameDroidArea::StopHideRoutine() {
  if (_hideRoutine) StopCoroutine(_hideRoutine);
  _hideRoutine = {};
}

pb::StepList FlameDroidArea::HideRoutine(bool animated) {
  if (animated) {
    for (int32_t i = 0; i < _aimAnimationRepeat; ++i) {
      SetMarkerVisible(false);
      auto off = pb::WaitForSeconds(_aimAnimationInterval);
      co_await off;
      SetMarkerVisible(true);
      auto on = pb::WaitForSeconds(_aimAnimationInterval);
      co_await on;
    }
  }
  SetMarkerVisible(false);
}

void FlameDroidArea::StartDamage() {
  _damage = true;
  _damageTimer = SimpleTimer::CreateFromSeconds(Stats().DamageDelay);
}

void FlameDroidArea::Update() {
  if (!_damage || SimpleTimer::Running(_damageTimer)) return;
  // Counted from this frame, so a long frame yields one tick and missed ones are not made up.
  _damageTimer = SimpleTimer::CreateFromSeconds(Stats().DamageInterval);
  DealDamage();
}

bool FlameDroidArea::CheckDamageAngle(const pb::Transform& target) const {
  pb::Vector3 line = target.GetPosition() - GetTransform().GetPosition();
  pb::Vector3 forward = GetTransform().Forward();
  float denominator = std::sqrt(pb::Vec3::SqrMagnitude(line) * pb::Vec3::SqrMagnitude(forward));
  float angle = 0;  // a target at the area itself is dead ahead
  if (denominator >= 1e-15f) {
    // Rounding can push the quotient just past 1, where acos gives NaN and a target dead ahead
    // would count as outside.
    float cos = std::clamp(pb::Vec3::Dot(line, forward) / denominator, -1.0f, 1.0f);
    angle = std::acos(cos) * pb::Mathf::Rad2Deg;
  }
  // With a DamageAngle of 60, a target 29 degrees off the axis is hit and one at exactly 30 is
  // not.
  return angle < Stats().DamageAngle / 2;
}

void FlameDroidArea::DealDamage() {
  const FlameDroidStats& stats = Stats();
  static const uint32_t mask = pb::LayerMask::GetMask({"Players"});
  for (pb::Collider* c : pb::Physics::OverlapSphere(GetTransform().GetPosition(), stats.DamageRadius, mask)) {
    if (!CheckDamageAngle(c->GetTransform())) continue;
    // The first collider in the cone takes the tick, whatever it is.
    if (auto* player = c->GetGameObject().GetComponent<Player>()) {
      player->SetOnFire();
      player->TakeDamage(stats.GetDamage(), PlayerDamageSource::Flame);
    }
    return;
  }
}

}  // namespace planetbot
